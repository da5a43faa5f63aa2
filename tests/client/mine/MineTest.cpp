// The silver mine against a loopback game server, opened by the town's mine
// route: its mine state with empty and occupied slots back to back, the areas
// and their entrances, the slots' whole-minute silver on the manual clock
// (once a minute however many countdowns step, none at 0:00:00 nor from
// 6:00:00 to 6:59:00), the own slot's countdown, the dialog's panels, boxes
// and warning by the player's holding, the plunder times' purchase and its
// gold check, the public rooms' pages, and twenty openings that give back
// what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/mainUI/RoleBars.h"
#include "client/mine/MineCommand.h"
#include "client/mine/MineMediator.h"
#include "client/mine/MineProxy.h"
#include "client/mine/MineView.h"
#include "client/mine/net/MineMessages.h"
#include "client/mine/view/MineDialog.h"
#include "client/mine/view/PublicMineView.h"
#include "client/ports/RoleBarPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace {

using mine::MineProxy;
using utils::Module;

// A slot whose guid equals this one counts as the player's own in the screen; the other guids used
// below, such as "g-9", stand for other players.
constexpr const char* kMe = "g-1";  // the role id of towntest::player

// The field order matters, since the tests fill it as an aggregate: {5} is an empty slot with id
// 5, and {4, false, 25, "g-9", "岩生", 5400} is an occupied one with 25 silver a minute and 5400
// seconds left.
struct SlotSpec {
    int id;
    bool empty = true;
    int outputCoin = 20;
    std::string guid = {};
    std::string name = {};
    int left = 0;
    int level = 30;
    int silver = 0;
};

// Writes one slot in the order the message reads it. An empty slot ends after id, flag and output,
// 4 + 1 + 4 = 9 bytes, so nothing more may be written for it or the next slot would be read from
// the wrong place.
void slot(nettest::Body& b, const SlotSpec& s) {
    b.i32(s.id).flag(s.empty).i32(s.outputCoin);
    if (s.empty) return;
    b.str(s.guid).str(s.name).i32(7).i32(s.left).i32(s.level);
    // Stored silver travels as a list of one reward, id -2 with its amount. With no silver the
    // count 0 must still be written, because the reader takes the next slot from right behind the
    // list.
    if (s.silver > 0)
        b.i32(1).i32(-2).i32(s.silver);
    else
        b.i32(0);
}

// Builds ten slots with consecutive ids and then overwrites the taken ones by id. room(3, {{4,
// ...}}) fills ids 3 to 12 and replaces index 4 - 3 = 1. A taken id has to lie between firstId and
// firstId + 9, as the index is not checked.
std::vector<SlotSpec> room(int firstId, std::initializer_list<SlotSpec> taken = {}) {
    std::vector<SlotSpec> out;
    for (int i = 0; i < 10; ++i) out.push_back({firstId + i});
    for (const auto& t : taken) out[static_cast<std::size_t>(t.id - firstId)] = t;
    return out;
}

// Builds the body of a mine state: the private slots behind their count, then the rooms behind
// theirs, each room with its number from 1 and its own slot count. The assistant time goes out
// before the plunder times, the reverse of the parameter order.
nettest::Bytes mineState(const std::vector<SlotSpec>& priv, const std::vector<std::vector<SlotSpec>>& rooms,
                         int times = 3, int assistant = 600) {
    nettest::Body b;
    b.i32(static_cast<int>(priv.size()));
    for (const auto& s : priv) slot(b, s);
    b.i32(static_cast<int>(rooms.size()));
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        b.i32(static_cast<int>(r + 1)).i32(static_cast<int>(rooms[r].size()));
        for (const auto& s : rooms[r]) slot(b, s);
    }
    b.i32(assistant).i32(times);
    return b.bytes();
}

// The bodies hold their integers low byte first, so the array has to be set to little endian
// before a message reads from it.
platform::ByteArray bytesOf(const nettest::Bytes& raw) {
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

TEST(MineMessages, ReadEmptyAndOccupiedSlotsBackToBackAndRefuseWhatTheBodyCannotHold) {
    {
        nettest::Body one;
        slot(one, {5});
        EXPECT_EQ(one.bytes().size(), 9u) << "an empty slot is its id, flag and output";
    }
    auto b = bytesOf(mineState({{1, false, 20, kMe, "远山客", 3601, 31, 40}, {2}},
                               {room(3, {{4, false, 25, "g-9", "岩生", 5400}}), room(13)}, 4, 300));
    mine::ReturnMineInfoSrvPtl s(b);
    // Two private slots and two rooms of ten were written. The rooms' ids run from 3 to 12 and
    // from 13 to 22, which is why the last miner of the second room is 22.
    ASSERT_EQ(s.privateMines.size(), 2u);
    EXPECT_EQ(s.privateMines[0]->guid, kMe);
    EXPECT_EQ(s.privateMines[0]->leftTime, 3601);
    EXPECT_EQ(s.privateMines[0]->silver(), 40);
    EXPECT_TRUE(s.privateMines[1]->empty);
    ASSERT_EQ(s.publicMines.size(), 2u);
    ASSERT_EQ(s.publicMines[0]->miners.size(), 10u);
    EXPECT_EQ(s.publicMines[0]->miners[1]->name, "岩生");
    EXPECT_EQ(s.publicMines[0]->miners[2]->id, 5) << "the slot after an occupied one starts right after its rewards";
    EXPECT_EQ(s.publicMines[1]->miners[9]->id, 22);
    EXPECT_EQ(s.assistantTime, 300);
    EXPECT_EQ(s.times, 4);
    // Nothing left over proves that the reader consumed exactly what was written; a field read too
    // short or too long in any slot would show here.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    // A count beyond the body, and a body cut short, are refused whole.
    for (const nettest::Bytes& bad : {nettest::Bytes{0, 0, 0, 0x40}, nettest::Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0}}) {
        // The first body is a count of 0x40000000 with no slots behind it. The second announces
        // one private slot, gives its id 1 and a flag of 0, and ends before the output.
        auto a = bytesOf(bad);
        EXPECT_THROW(mine::ReturnMineInfoSrvPtl{a}, platform::RangeError);
    }
}

// The observers set up here write what the mine asks of the rest of the client into the vectors
// below. They keep filling during a whole test, so a test clears them just before the step it
// wants to judge.
class MineTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Built from the services of the base class's loop, which exists by then because base members
    // are constructed before those of the derived class.
    mainUI::RoleBars roles{loop.services().ensure<platform::Ports>(), loop.services().ensure<platform::SymbolTable>()};
    std::vector<int> boxes, warnings;
    // The OK callback of the latest box, by box id. No box is drawn, so a test accepts one by
    // calling its entry, and leaving the entry alone stands for a cancel.
    std::map<int, std::function<void(int)>> ok;
    std::vector<com::RecordPtr> wars;
    std::vector<std::string> charges;
    // Its address is the identity under which the observers are registered and removed; the value
    // is not used.
    int key = 0;

    // The factory, the role bar port and the observers are in place before the town opens, and the
    // player and his features are pushed before it too, so that the mine's route finds all of them
    // when a test clicks the building.
    void SetUp() override {
        TownFixture::SetUp();
        // A file that cannot be opened gives an empty string here and no error, so a wrong source
        // directory shows up only later, when a notice is looked up.
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        platform::Ports::current().provide<client::RoleBarPort>(roles);
        // The services are looked up when the command is made, not when the factory is set, so a
        // current Services object must exist at that moment.
        runtime::ModuleCommandTable::setFactory("MineCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<mine::MineCommand>(*platform::Services::currentOrNull()));
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type instead of throwing, and the record pointer
                                     // inside may be null as well; both are passed over.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     // A box without an okCall of exactly this type leaves an
                                     // earlier entry for its id in place, which is why the dialog
                                     // test clears this map between its cases.
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        // The record itself is kept, so that a test can read the battle's type and parameters
        // after the tap.
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        facade->registerObserver(std::string(utils::ModuleDefined::ShareDataCommand), &key,
                                 [this](platform::Notification& n) { charges.push_back(n.type()); });
        pushNow(4352, towntest::player("远山客", 2, 40, 56000, 40, 120, 60, "10", "100"));
        pushNow(4554, towntest::features({18}));
        loop.advance(0);
        openTown();
    }
    // Undoes SetUp. The observers go first, since their lambdas hold this fixture; then the module
    // is closed while its proxy is still registered, and the role bar port is withdrawn before its
    // member object dies. The base class tears down last because all of this still needs its
    // facade and loop.
    void TearDown() override {
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen,
                          Module::ReqEnterWar, utils::ModuleDefined::ShareDataCommand})
            facade->removeObserver(std::string(name), &key);
        if (Module::GetMediator("MineModule")) Module::CloseModule("MineModule");
        Module::RemoveProxy(MineProxy::NAME);
        runtime::ModuleCommandTable::setFactory("MineCommand", {});
        com::LoadCache::releaseCache("MineModule");
        platform::Ports::current().withdraw<client::RoleBarPort>(roles);
        TownFixture::TearDown();
    }
    // Opens the mine by the town's mine route, as its building does.
    std::shared_ptr<mine::MineView> open(com::RecordPtr body = nullptr) {
        // What the client sent before is dropped, so that sent() after an opening lists the
        // messages of that opening alone.
        frames(server);
        received.clear();
        // With a record the module is opened directly, as {state: 2} does for the return from a
        // battle. Without one the click goes through the town, which also tests that route.
        if (body)
            Module::OpenModule("MineModule", body);
        else
            Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "goldmineMc");
        // Time moves only when the loop is advanced. The steps of 0 ms let queued work run in
        // turn, then the load delay has to pass, and a last step runs what became due. The result
        // is null if the screen did not come up.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<mine::MineMediator> mediator() {
        return std::dynamic_pointer_cast<mine::MineMediator>(Module::GetMediator("MineModule"));
    }
    std::shared_ptr<mine::MineView> screen() {
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<MineProxy> proxy() {
        return std::dynamic_pointer_cast<MineProxy>(Module::RetrieveProxy(MineProxy::NAME));
    }
    // Delivers a mine state and lets its effects settle in three steps of 0 ms. No time passes, so
    // the countdowns still stand at the seconds the state gave.
    void push(const nettest::Bytes& body) {
        pushNow(4953, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Returns the ids sent since the last clearing and then clears them, so two calls around a tap
    // separate what came before it from what came after.
    std::vector<int> sent() {
        loop.advance(0);
        auto ids = sentIds();
        received.clear();
        return ids;
    }
    // Steps one second at a time instead of jumping, so that the countdowns pass through each
    // second and a whole minute in between is not skipped.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) loop.advance(1000);
    }
    // Changes the area by its event, 1 for the private slots and 2 for the public rooms, without a
    // tap on the entrance. The two seconds let the change finish and also come off the countdowns:
    // a slot pushed with 3601 seconds stands at 3599 afterwards.
    void enter(int area) {
        Module::SendNotification(MineProxy::EVENT_SWITCHAREA, area);
        seconds(2);
    }
    // Walks down the display tree by child names parted by slashes, as in
    // "private_mc/state_mc/nameTf". A missing child, or a part on the way that is no container,
    // gives null.
    static std::shared_ptr<platform::DisplayObject> part(const mine::MineView& v, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = v.ui();
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const auto slash = path.find('/', start);
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            // For the last name slash is npos, and substr cuts the oversized length down to the
            // rest of the path.
            at = c ? c->getChildByName(path.substr(start, slash - start)) : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    static std::string text(const mine::MineView& v, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(v, path));
        return tf ? tf->text() : "<none>";
    }
    // The same walk as part(), but starting at the dialog's own ui, since the dialog is reached
    // through the mediator and not by a path from the view.
    static std::string dialogText(mine::MineDialog& d, const std::string& path) {
        std::shared_ptr<platform::DisplayObjectContainer> at = d.ui();
        std::size_t start = 0;
        std::shared_ptr<platform::DisplayObject> o;
        while (at) {
            const auto slash = path.find('/', start);
            o = at->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            at = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(o);
            start = slash + 1;
        }
        auto tf = std::dynamic_pointer_cast<platform::TextField>(o);
        return tf ? tf->text() : "<none>";
    }
    // A missing part counts as not shown, so expecting false here does not prove that the part
    // exists.
    static bool shown(const std::shared_ptr<platform::DisplayObject>& o) { return o && o->visible(); }
    // Writes the gold straight into the player's data without a server push. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void setGold(int gold) {
        auto p = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(p && p->baseInfo);
        p->baseInfo->gold = gold;
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    // The private tile's silver and the dialog's, by slot id.
    int silverOf(int id) {
        auto m = mediator();
        // Reads the slots' data and not the texts, private ones first, so it also answers for
        // slots that are on no open page.
        for (const auto& vo : m->privateMines())
            if (vo->id == id) return vo->silver();
        for (const auto& r : m->publicMines())
            for (const auto& vo : r->miners)
                if (vo->id == id) return vo->silver();
        // Negative, so that an unknown id cannot be mistaken for a slot that holds no silver yet.
        return -1;
    }
};

TEST_F(MineTest, OpensOnTheAreaChoiceAndEntersThePrivateArea) {
    auto v = open();
    ASSERT_TRUE(v);
    const auto ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 4952), ids.end()) << "the mine state asked for";
    EXPECT_EQ(GameLogic::SceneManager::curScene(), mine::MineMediator::MINE_SCENE);
    EXPECT_TRUE(shown(part(*v, "privateEnterBtn")));
    EXPECT_TRUE(shown(part(*v, "CloseBtn")));
    EXPECT_FALSE(shown(part(*v, "backBtn")));
    EXPECT_FALSE(shown(part(*v, "private_mc")));
    push(mineState({{1, false, 20, kMe, "远山客", 3601}, {2}}, {room(3), room(13)}, 3));
    EXPECT_EQ(text(*v, "mine_bar/leftTimesTf"), "3");
    EXPECT_EQ(mediator()->avatarKind(), 1);
    screenshot("mine_areas.png");

    // The entrance's effect lights up and fades out again.
    ASSERT_TRUE(part(*v, "enterEff"));
    // The start value is checked first; without it the later return to 0 would also hold for an
    // effect that never ran.
    EXPECT_EQ(part(*v, "enterEff")->alpha(), 0);
    // Taps the entrance itself instead of calling enter(), because the effect belongs to the
    // button's path.
    tapOn(*part(*v, "privateEnterBtn"));
    // Lands in the middle of the fade, where alpha lies strictly between 0 and 1.
    loop.advance(300);
    const double lit = part(*v, "enterEff")->alpha();
    EXPECT_GT(lit, 0) << "the effect animates";
    EXPECT_LT(lit, 1);
    seconds(2);
    EXPECT_EQ(part(*v, "enterEff")->alpha(), 0) << "the effect fades out";
    EXPECT_EQ(mediator()->area(), 1);
    EXPECT_TRUE(shown(part(*v, "private_mc")));
    EXPECT_TRUE(shown(part(*v, "backBtn")));
    EXPECT_FALSE(shown(part(*v, "CloseBtn")));
    EXPECT_FALSE(shown(part(*v, "mine_bar")));
    EXPECT_EQ(text(*v, "private_mc/state_mc/nameTf"), "远山客");
    EXPECT_TRUE(shown(part(*v, "private_mc/is_myself")));
    // 30 is the default level of SlotSpec, as this slot gives none.
    EXPECT_EQ(text(*v, "private_mc/state_mc/lvTf"), "Lv. 30");

    // Back: the dark cover, then the area choice.
    tapOn(*part(*v, "backBtn"));
    seconds(2);
    EXPECT_EQ(mediator()->area(), 0);
    EXPECT_TRUE(shown(part(*v, "privateEnterBtn")));
}

TEST_F(MineTest, SlotsGainTheirOutputAtEachWholeMinuteButAtZeroAndTheSixthHour) {
    auto v = open();
    ASSERT_TRUE(v);
    // Several countdowns step each second: each slot still gains once a minute.
    push(mineState({{1, false, 20, kMe, "远山客", 3601}, {2, false, 30, kMe, "远山客", 21601}},
                   {room(3, {{3, false, 25, "g-9", "岩生", 65}}), room(13)}, 3));
    // The two seconds of enter() take slot 1 from 3601 over 3600 to 3599 and slot 2 from 21601
    // over 21600 to 21599. Slot 3 goes from 65 to 63 and meets no whole minute.
    enter(1);
    // Two seconds passed: 3599 s left for slot 1 (its gain at 1:00:00 came first).
    EXPECT_EQ(silverOf(1), 20);
    EXPECT_EQ(silverOf(2), 0) << "6:00:00 adds nothing";
    EXPECT_EQ(text(*v, "private_mc/state_mc/timeTf"), "00:59:59");
    // Slot 1 arrives at 3540 seconds and slot 2 at 21540, both whole minutes. Slot 3 passes 60 on
    // its way from 63 to 4.
    seconds(59);
    EXPECT_EQ(silverOf(1), 40) << "0:59:00";
    EXPECT_EQ(silverOf(2), 30) << "5:59:00 is the first gain";
    EXPECT_EQ(silverOf(3), 25) << "a public slot gains at its own minutes (0:01:00)";
    // Slot 3 runs out after four of these seconds and gains nothing for it. Slot 1 goes from 3540
    // to 3470 and passes one whole minute, 3480, so its silver grows from 40 to 60.
    seconds(70);
    EXPECT_EQ(silverOf(3), 25) << "none at 0:00:00";
    EXPECT_EQ(silverOf(1), 60);
}

TEST_F(MineTest, TheDialogOffersWhatTheSlotAllowsWithTheBoxesOfThePlayersHolding) {
    auto v = open();
    ASSERT_TRUE(v);
    // Each case says where the player already holds a slot and which confirmation box that must
    // bring. The same box is expected for occupying and for plundering; 0 means that both go ahead
    // without one.
    struct Case {
        const char* holding;
        std::vector<SlotSpec> priv;
        std::vector<SlotSpec> room1;
        int box;  // 0: none
    };
    // The battle's entry closes the screens: the role with no slot plunders last.
    const std::vector<Case> cases = {
        {"a private slot", {{1, false, 20, kMe, "远山客", 3000}}, room(3, {{4, false, 25, "g-9", "岩生", 5400}}), 1901},
        {"a public slot",
         {{1}},
         room(3, {{4, false, 25, "g-9", "岩生", 5400}, {5, false, 25, kMe, "远山客", 600}}),
         1900},
        {"nothing", {{1}}, room(3, {{4, false, 25, "g-9", "岩生", 5400}}), 0},
    };
    // The area is chosen once; the mine states pushed afterwards leave the player in the public
    // rooms, so the tiles can be tapped in every case.
    enter(2);
    // No plunder time left: warning 2100 and no battle.
    push(mineState({{1}}, {room(3, {{4, false, 25, "g-9", "岩生", 5400}}), room(13)}, 0));
    wars.clear();
    tapOn(*mediator()->publicView()->tile(1)->clip());
    // Plundering is refused before any battle is asked for, so the warning and the empty list of
    // wars have to be checked together.
    tapOn(*mediator()->dialog()->plunderBtn()->skin);
    EXPECT_TRUE(wars.empty());
    EXPECT_EQ(warnings, std::vector<int>{2100});
    push(mineState({{1}}, {room(3), room(13)}, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holding);
        push(mineState(c.priv, {c.room1, room(13)}, 2));
        ASSERT_TRUE(mediator()->publicView());
        boxes.clear();
        ok.clear();
        wars.clear();
        // Clears the earlier messages, so that an occupy found below can only come from this case.
        sent();
        // An empty slot: the occupy panel, "矿场", the silver per hour.
        tapOn(*mediator()->publicView()->tile(0)->clip());
        auto* d = mediator()->dialog();
        ASSERT_TRUE(d);
        EXPECT_EQ(dialogText(*d, "nameTf"), "矿场");
        // The dialog shows silver per hour: tile 0 is an empty slot with the default output of 20
        // a minute, and 20 * 60 = 1200.
        EXPECT_EQ(dialogText(*d, "outputTf"), "1200");
        EXPECT_TRUE(shown(d->ui()->getChildByName("occupy_mc")));
        EXPECT_FALSE(shown(d->ui()->getChildByName("plunder_mc")));
        tapOn(*d->occupyBtn()->skin);
        if (c.box) {
            ASSERT_EQ(boxes, std::vector<int>{c.box});
            const auto before = sent();
            EXPECT_EQ(std::find(before.begin(), before.end(), 4954), before.end()) << "nothing before the box's OK";
            // Plays the player's OK by calling the stored callback with the box's id; the occupy
            // may go out only now.
            ok[c.box](c.box);
        }
        auto ids = sent();
        EXPECT_NE(std::find(ids.begin(), ids.end(), 4954), ids.end()) << "the occupy";
        // Another player's slot: the plunder panel, a battle of kind 5 with the slot id.
        boxes.clear();
        tapOn(*d->closeBtn()->skin);
        EXPECT_FALSE(d->visible()) << "its close button hides it";
        tapOn(*mediator()->publicView()->tile(1)->clip());
        // Fetched anew, because the pointer from before belongs to the dialog that was just
        // closed.
        d = mediator()->dialog();
        EXPECT_TRUE(shown(d->ui()->getChildByName("plunder_mc")));
        tapOn(*d->plunderBtn()->skin);
        if (c.box) {
            // Its box's cancel sends nothing.
            EXPECT_EQ(boxes, std::vector<int>{c.box});
            EXPECT_TRUE(wars.empty());
            // The box stays unanswered, so the battle checks below apply only to the player who
            // holds no slot.
            continue;
        }
        ASSERT_EQ(wars.size(), 1u);
        EXPECT_EQ(wars[0]->value<int>("type"), 5);
        auto params = wars[0]->value<std::vector<std::any>>("params");
        ASSERT_EQ(params.size(), 1u);
        // any_cast needs the exact type, so this also fixes that the slot id is handed over as a
        // 32-bit integer. 4 is the id of tile 1, since the room starts at 3.
        EXPECT_EQ(std::any_cast<std::int32_t>(params[0]), 4);
    }
    // A mine state closes the dialog.
    ASSERT_TRUE(mediator());
    push(mineState({{1}}, {room(3), room(13)}, 0));
    EXPECT_FALSE(mediator()->dialog());
}

TEST_F(MineTest, TheOwnSlotsHarvestWaitsForItsFirstSilverAndCountsItsMinerals) {
    auto v = open();
    ASSERT_TRUE(v);
    // 63 seconds are chosen for the steps that follow: entering takes two and leaves 61, so the
    // dialog opens just before the first gain, and one more second reaches 60.
    push(mineState({{1, false, 20, kMe, "远山客", 63}}, {room(3), room(13)}, 2));
    enter(1);
    tapOn(*part(*v, "private_mc"));
    auto* d = mediator()->dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(shown(d->ui()->getChildByName("harvest_mc")));
    EXPECT_FALSE(d->harvestBtn()->enabled()) << "nothing to harvest yet";
    seconds(1);
    EXPECT_EQ(dialogText(*d, "harvest_mc/coinTf"), "20") << "the gain at 0:01:00";
    // The dialog stays open across the gain, so the button and both texts must follow the
    // countdown without a reopening.
    EXPECT_TRUE(d->harvestBtn()->enabled());
    EXPECT_EQ(dialogText(*d, "harvest_mc/timeTf"), "00:01:00");
    screenshot("mine_dialog_own.png");
    sent();
    tapOn(*d->harvestBtn()->skin);
    auto ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 4956), ids.end());
}

TEST_F(MineTest, BuyingPlunderTimesAsksForGoldOfThirtyOrMore) {
    auto v = open();
    ASSERT_TRUE(v);
    push(mineState({{1}}, {room(3), room(13)}, 0));
    // The two amounts lie on either side of the limit: 29 leads to the charge confirmation, 30
    // sends the purchase.
    for (auto [gold, sends] : {std::pair{29, false}, std::pair{30, true}}) {
        SCOPED_TRACE(gold);
        setGold(gold);
        boxes.clear();
        charges.clear();
        sent();
        tapOn(*part(*v, "mine_bar/phBtn"));
        // The box comes up with too little gold as well; the gold is judged only after its OK.
        ASSERT_EQ(boxes, std::vector<int>{1851});
        ok[1851](1851);
        auto ids = sent();
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 4958) != ids.end(), sends);
        EXPECT_EQ(!charges.empty(), !sends) << "the charge confirmation instead";
    }
}

TEST_F(MineTest, ThePublicRoomsPageOneRoomAPageAndKeepThePageAcrossStates) {
    auto v = open();
    ASSERT_TRUE(v);
    // Room one has its taken slot at index 0 (id 3) and room two at index 1 (14 - 13), so the
    // names on the tiles tell which room a page shows.
    push(mineState({{1}},
                   {room(3, {{3, false, 25, "g-9", "岩生", 5400}}), room(13, {{14, false, 40, "g-8", "松溪", 700}})}));
    enter(2);
    auto* pub = mediator()->publicView();
    ASSERT_TRUE(pub);
    auto* flip = pub->flipPage();
    ASSERT_TRUE(flip);
    EXPECT_EQ(pub->currentPage(), 1);
    EXPECT_FALSE(flip->prevBtn()->enabled());
    EXPECT_TRUE(flip->nextBtn()->enabled());
    EXPECT_EQ(flip->pageTf->text(), "第1页");
    EXPECT_EQ(pub->tile(0)->vo()->name, "岩生");
    screenshot("mine_public.png");
    tapOn(*flip->nextBtn()->skin);
    EXPECT_EQ(pub->currentPage(), 2);
    EXPECT_FALSE(flip->nextBtn()->enabled());
    EXPECT_EQ(flip->pageTf->text(), "第2页");
    EXPECT_EQ(pub->tile(1)->vo()->name, "松溪");
    // A new state keeps page 2; a room of fewer slots shows what came.
    push(mineState({{1}}, {room(3), {{13}, {14, false, 40, "g-8", "松溪", 600}}}));
    EXPECT_EQ(pub->currentPage(), 2);
    EXPECT_TRUE(pub->tile(1)->clip()->visible());
    // The second room now came with two slots only, so the third tile must be hidden instead of
    // keeping the slot of the earlier state.
    EXPECT_FALSE(pub->tile(2)->clip()->visible());
    // An other player's slot shows 80402 and its steps never change it.
    seconds(3);
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::TextField>(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                                           pub->tile(1)->clip()->getChildByName("state_mc"))
                                                           ->getChildByName("timeTf"))
            ->text(),
        "空闲");
}

// Back from a plunder battle the mine opens on the public rooms; a won one
// plays the plunder effect half a second later and clears the battle's flag,
// a lost one plays nothing.
TEST_F(MineTest, AWonPlunderPlaysThePlunderEffectHalfASecondAfterTheReopening) {
    battle_test::FakeBattleFlow flow;
    flow.provide();
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // Set before the opening, because the flag is read and cleared while the module opens.
        flow.won = won;
        auto v = open(com::makeRecord({{"state", 2}}));
        ASSERT_TRUE(v);
        EXPECT_EQ(mediator()->area(), 2);
        EXPECT_FALSE(flow.won) << "the flag is taken once";
        // 400 ms are short of the half second and the next 400 ms bring it to 800, past it, so the
        // effect's start is bracketed from both sides.
        loop.advance(400);
        EXPECT_FALSE(v->plunderEffShown()) << "not before half a second";
        loop.advance(400);
        EXPECT_EQ(v->plunderEffShown(), won);
        if (won) screenshot("mine_plunder_effect.png");
        seconds(3);
        EXPECT_FALSE(v->plunderEffShown()) << "the effect fades out";
        // Each round needs an opening of its own, as the effect depends on the flag found at that
        // moment.
        Module::CloseModule("MineModule");
        loop.advance(0);
    }
}

TEST_F(MineTest, SlotTwoShowsTheVipLookFromVipThree) {
    auto v = open();
    ASSERT_TRUE(v);
    for (auto [vip, frame] : {std::pair{2, 1}, std::pair{3, 2}}) {
        // Set before the push, so that the tile is filled with the new VIP level in place.
        utils::CommonUtils::GetPlayer()->baseInfo->vip = vip;
        // Slot 2 is the only private slot sent, so private_mc shows it.
        push(mineState({{2}}, {room(3), room(13)}));
        enter(1);
        auto type = std::dynamic_pointer_cast<platform::MovieClip>(part(*v, "private_mc/mine_type"));
        ASSERT_TRUE(type);
        EXPECT_EQ(type->currentFrame(), frame) << "VIP " << vip;
    }
}

TEST_F(MineTest, TwentyOpeningsGiveBackWhatTheyMadeAndRemoveTheirCountdowns) {
    auto v = open();
    ASSERT_TRUE(v);
    push(mineState({{1, false, 20, kMe, "远山客", 3000}}, {room(3), room(13)}));
    // One opening and closing goes before the counts are taken, so that whatever is made once and
    // kept is part of the baseline and not taken for a leak.
    tapOn(*part(*v, "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    const auto tips = GameLogic::LayerManager::tipsLayer()->numChildren();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(open());
        push(mineState({{1, false, 20, kMe, "远山客", 3000 - i}}, {room(3), room(13)}));
        enter(2);
        tapOn(*mediator()->publicView()->tile(0)->clip());
        tapOn(*mediator()->dialog()->closeBtn()->skin);
        // The way out goes over the area choice, since CloseBtn is hidden inside an area.
        tapOn(*part(*screen(), "backBtn"));
        seconds(2);
        tapOn(*part(*screen(), "CloseBtn"));
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
    }
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tips);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    ASSERT_TRUE(proxy()) << "the proxy outlives the screen";
    // A countdown is named "mine_time" plus the slot's id, and -1 is the answer for one that does
    // not exist.
    EXPECT_EQ(proxy()->cdTimer().getCD("mine_time1"), -1) << "closing removed the countdowns";
    // 3 is the default of mineState(), still held after the last closing.
    EXPECT_EQ(proxy()->plunderTimes, 3);
    // A slot id beyond the usual 22 is removed as well; logging out forgets the plunder times.
    ASSERT_TRUE(open());
    push(mineState({{30, false, 20, kMe, "远山客", 3000}}, {room(3), room(13)}));
    tapOn(*part(*screen(), "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    EXPECT_EQ(proxy()->cdTimer().getCD("mine_time30"), -1);
    Module::SendNotification("game_logout");
    EXPECT_EQ(proxy()->plunderTimes, 0);
}

}  // namespace
