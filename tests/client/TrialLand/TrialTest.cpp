// The trial land against a loopback game server, opened from the town's
// building: its messages with their optional parts, its table, the hub and
// the place it reopens after a battle, the stages' open days, the difficulty
// choice's locks and its tests (vigour before attempts), the forest's cards
// and box 5201, and twenty openings that give back what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/TrialLand/TrialFeature.h"
#include "client/TrialLand/TrialMediator.h"
#include "client/TrialLand/TrialProxy.h"
#include "client/TrialLand/TrialView.h"
#include "client/TrialLand/net/TrialMessages.h"
#include "client/TrialLand/view/DragonPanels.h"
#include "client/TrialLand/view/StagePanels.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Error.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace {

using TrialLand::TrialProxy;
using utils::Module;

// ------------------------------------------------------------------ wire helpers

struct Stage {
    // wood() writes the stage in the order of these fields, with a count before each of the two
    // lists.
    int type, monster;
    // Weekdays counted from Sunday as 0 to Saturday as 6. With the day fixed at 1 by open(), {1,
    // 3, 5} is open and {0, 6} is closed.
    std::vector<int> days;
    std::vector<std::pair<int, int>> pieces;  // id, level
    // Attempts left; at 0 a fight that passes the vigour test is refused with warning 6003.
    int left;
};

// Appends one place's body, without its kind, so that park() can put the kind in front. The first
// stage of kMountain takes 17 integers, or 68 bytes: type and monster, a count and 3 days, a count
// and 3 pieces of 3, and the attempts.
void wood(nettest::Body& b, int tili, const std::vector<Stage>& stages) {
    b.i32(tili).i32(static_cast<int>(stages.size()));
    for (const auto& s : stages) {
        b.i32(s.type).i32(s.monster).i32(static_cast<int>(s.days.size()));
        for (int d : s.days) b.i32(d);
        b.i32(static_cast<int>(s.pieces.size()));
        // A piece is three integers on the wire, and its stage's type is not among them; the
        // reader has to carry that over from the stage.
        for (auto [id, level] : s.pieces) b.i32(id).i32(level).i32(0);
        b.i32(s.left);
    }
}

// Box i has type i, value 100 (i + 1), round values 10, 20, 30; box 1 cannot be played.
void hole(nettest::Body& b, int games, int free, int cost, int cycles, int boxes) {
    // The same layout serves as the third place of a park body and, with no kind before it, as the
    // whole body of the refresh answer 5267.
    b.i32(games).i32(free).i32(cost).i32(cycles).i32(boxes);
    // Box 2 goes out as 2, 0, 300, 3, 10, 20, 30: type, the flag that bars play, value, the count
    // of round values and the values. With boxes at 0 the header stands alone.
    for (int i = 0; i < boxes; ++i) b.i32(i).i32(i == 1 ? 1 : 0).i32(100 * (i + 1)).i32(3).i32(10).i32(20).i32(30);
}

// A park body with one place, of kind 3, and the refresh price fixed at 20. The mountain and the
// forest get no data from it, so a test using it should stay in the dragon hole.
nettest::Bytes dragonOnly(int games, int free, int cycles, int boxes = 3) {
    nettest::Body b;
    b.i32(1).i32(3);
    hole(b, games, free, 20, cycles, boxes);
    return b.bytes();
}

// A round's result (5263): the player's and the opponent's gesture, the outcome.
nettest::Bytes round(int mine, int theirs, int win, int cycle, int total, bool revert = false) {
    // An outcome of 0 is a round the player won. The cycle is written twice, with 10 and the total
    // between the two.
    nettest::Body b;
    b.i32(mine).i32(theirs).i32(win).i32(cycle).i32(10).i32(total).i32(cycle).flag(revert);
    // The price follows the one-byte flag only for a round not won, so a reader must already know
    // the outcome to tell whether four more bytes belong to the message.
    if (win != 0) b.i32(15);
    return b.bytes();
}

// Monday (1) opens the mountain's first stage and the forest's first two.
const std::vector<Stage> kMountain = {{1, 22, {1, 3, 5}, {{101, 20}, {102, 40}, {103, 90}}, 3},
                                      {2, 28, {0, 6}, {{201, 20}}, 2}};
// On Monday types 1 and 2 are open and type 3 is locked. Type 1 has two difficulties and type 2
// has one, which lets a test go from a filled second slot to an empty one.
const std::vector<Stage> kForest = {
    {1, 70, {1, 2}, {{301, 20}, {302, 40}}, 2}, {2, 22, {1}, {{401, 20}}, 1}, {3, 28, {4}, {{501, 20}}, 1}};

// Writes the places in the order given, so one set of data can arrive in different orders. The
// vigour prices differ, 5 for the mountain and 6 for the forest, which tells the two apart in a
// check. Only the mountain's stages can be replaced by the caller.
nettest::Bytes park(const std::vector<int>& order, const std::vector<Stage>& mountain = kMountain) {
    nettest::Body b;
    b.i32(static_cast<int>(order.size()));
    for (int kind : order) {
        b.i32(kind);
        if (kind == 1) wood(b, 5, mountain);
        if (kind == 2) wood(b, 6, kForest);
        if (kind == 3) hole(b, 3, 1, 20, 3, 3);
    }
    return b.bytes();
}

// The byte order is set before a message gets the array, since the integers are read in whatever
// order the array holds.
platform::ByteArray bytesOf(const nettest::Bytes& raw) {
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

// ------------------------------------------------------------------ messages and table

TEST(TrialMessages, ReadThePlacesInAnyOrderAndRefuseWhatTheBodyCannotHold) {
    // The arrays are named and kept, because the bytes left in them afterwards show whether a
    // message read its body to the end.
    auto a = bytesOf(park({1, 2, 3}));
    TrialLand::ReciveTrialPark first(a);
    auto b = bytesOf(park({3, 2, 1}));
    TrialLand::ReciveTrialPark reversed(b);
    ASSERT_EQ(first.trials.size(), 3u);
    ASSERT_EQ(reversed.trials.size(), 3u);
    EXPECT_EQ(a.bytesAvailable(), 0u);
    // In the reversed body the mountain comes last, at entry 2, yet its data must be in trialWood:
    // the kind picks the member, not the place in the list.
    const auto& mountain = reversed.trials[2].trialWood;
    EXPECT_EQ(mountain.trialType, 1);
    ASSERT_EQ(mountain.woodVec.size(), 2u);
    EXPECT_EQ(mountain.woodVec[0].opendayVec, (std::vector<std::int32_t>{1, 3, 5}));
    ASSERT_EQ(mountain.woodVec[0].TrialWoodPicesVec.size(), 3u);
    EXPECT_EQ(mountain.woodVec[0].TrialWoodPicesVec[2].id, 103);
    EXPECT_EQ(mountain.woodVec[0].TrialWoodPicesVec[2].type, 1) << "a difficulty knows its stage's type";
    EXPECT_EQ(reversed.trials[1].trailWetBone.trialType, 2);
    const auto& boxes = reversed.trials[0].trailDragonHold.dragonVec;
    ASSERT_EQ(boxes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[static_cast<std::size_t>(i)].index, i) << "a box's index is its place";
    EXPECT_EQ(boxes[2].valueVec, (std::vector<std::int32_t>{10, 20, 30}));

    // An unknown kind is its kind alone: the entry after it is read from the next byte.
    nettest::Body unknown;
    unknown.i32(3).i32(1);
    wood(unknown, 5, kMountain);
    // Kind 7 is written with nothing after it and kind 2 follows at once. A reader that skipped
    // even one integer for the unknown kind would take the forest's vigour price for a kind.
    unknown.i32(7).i32(2);
    wood(unknown, 6, kForest);
    auto u = bytesOf(unknown.bytes());
    TrialLand::ReciveTrialPark after(u);
    ASSERT_EQ(after.trials.size(), 3u);
    EXPECT_EQ(after.trials[1].type, 7);
    EXPECT_EQ(after.trials[2].type, 2);
    EXPECT_EQ(after.trials[2].trailWetBone.tili, 6);
    EXPECT_EQ(after.trials[2].trailWetBone.woodVec.size(), kForest.size());
    EXPECT_EQ(after.unknownKind, 7);
    EXPECT_EQ(u.bytesAvailable(), 0u) << "the whole body read";

    // Counts the remaining bytes cannot hold.
    for (const auto& body : {nettest::Body().i32(1000).i32(1).bytes(),
                             nettest::Body().i32(1).i32(3).i32(3).i32(1).i32(20).i32(3).i32(0x7fffffff).bytes(),
                             nettest::Body().i32(1).i32(1).i32(5).i32(1).i32(1).i32(22).i32(-1).bytes()}) {
        // The bodies claim 1000 places with four bytes left, 0x7fffffff boxes with none left, and
        // -1 open days. The middle one is the largest 32-bit integer, so a size worked out from it
        // in 32 bits would overflow; it must still end in RangeError.
        auto bad = bytesOf(body);
        EXPECT_THROW(TrialLand::ReciveTrialPark{bad}, platform::RangeError);
    }
}

TEST(TrialMessages, ARoundResultHasItsPriceOnlyWhenNotWon) {
    struct Case {
        int win;
        std::size_t bytes;
        int cost;
    };
    // Seven integers and a one-byte flag make 29 bytes, and the price brings them to 33. Outcomes
    // 1 and 2 both carry the price.
    for (const Case& c : {Case{0, 29, 0}, Case{1, 33, 15}, Case{2, 33, 15}}) {
        nettest::Body b;
        // The flag is set in the cases that carry a price and clear in the other, so it is read
        // both ways and right before the optional part.
        b.i32(2).i32(0).i32(c.win).i32(1).i32(10).i32(10).i32(1).flag(c.win != 0);
        if (c.win != 0) b.i32(15);
        auto body = bytesOf(b.bytes());
        EXPECT_EQ(body.length(), c.bytes);
        TrialLand::TrialGuessResult r(body);
        EXPECT_EQ(r.cost, c.cost) << "win " << c.win;
        EXPECT_EQ(r.revert, c.win != 0);
        EXPECT_EQ(body.bytesAvailable(), 0u);
    }
    // A lost round without its price is short.
    auto shortBody = bytesOf(nettest::Body().i32(2).i32(0).i32(1).i32(1).i32(0).i32(0).i32(0).flag(false).bytes());
    // The outcome is 1 but the body stops at 29 bytes, so reading the price runs past the end and
    // must throw instead of leaving a cost of 0.
    EXPECT_THROW(TrialLand::TrialGuessResult{shortBody}, platform::RangeError);
}

TEST(TrialTable, GivesAStageTheRewardsOfItsPlacesFirstRowOfItsType) {
    // The table is read from the source tree, so the rewards expected below follow that file and
    // have to be changed along with it.
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/shilianzhidi.xml");
    auto doc = platform::XmlDocument::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    const auto table = TrialLand::readTrialTable(doc.get());
    ASSERT_FALSE(table.mountain.empty());
    ASSERT_FALSE(table.forest.empty());
    TrialProxy p;
    p.table = table;
    // A getter's result is tested before it is followed, since a type without a row gives an empty
    // result, as type 3 does for the mountain.
    ASSERT_TRUE(p.getMontainerAward(2));
    EXPECT_EQ(*p.getMontainerAward(2), (std::vector<std::string>{"7102", "8003"}));
    ASSERT_TRUE(p.getBoneAward(3));
    EXPECT_EQ(p.getBoneAward(3)->size(), 3u);
    EXPECT_FALSE(p.getMontainerAward(3)) << "the mountain has no stage of type 3";
    EXPECT_EQ(table.mountain.front().monster.size(), 3u);
    // A null root gives an empty table and no error.
    EXPECT_TRUE(TrialLand::readTrialTable(nullptr).mountain.empty());
}

// ------------------------------------------------------------------ the screen

class TrialTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Ids of the warnings in the order they opened, repeats kept. Tests compare the whole list, so
    // they clear it before a step whose warnings they count.
    std::vector<int> warnings;
    // The parameters of the latest opening of each message box, by box id, as text.
    std::map<int, std::vector<std::string>> boxParams;
    // The OK callbacks by box id; a test calls one in place of pressing the button. An entry stays
    // after its box has closed, until a box of the same id brings another callback.
    std::map<int, std::function<void(int)>> ok;
    std::vector<com::RecordPtr> wars;
    // Only its address is used: it identifies the observers registered in SetUp so that TearDown
    // can remove the same ones.
    int key = 0;
    battle_test::FakeBattleFlow flow;

    void SetUp() override {
        TownFixture::SetUp();
        flow.provide();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        std::ifstream trial(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/shilianzhidi.xml");
        tables.setRaw("shilianzhidi.xml", std::string(std::istreambuf_iterator<char>(trial), {}));
        const auto& command = TrialLand::feature().commands.at(0);
        // The factory keeps a copy of the maker but a reference to the loop's services, so it must
        // not stay registered beyond this fixture; TearDown replaces it with an empty one.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type, and the record itself may be null too; either
                                     // way the maps stay as they were.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                     std::vector<std::string> params;
                                     // Numbers and strings both become text here, so a count and a
                                     // name can be compared in one list, such as {"2", "攻击型"}.
                                     if (auto* p = (*r)->get<std::vector<std::any>>("params"))
                                         for (const auto& v : *p) params.push_back(GameLogic::mathext::paramText(v));
                                     // Stored even when the box came without parameters, so an
                                     // entry shows that the box opened.
                                     boxParams[id] = params;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        // The player and the list of features arrive, and the loop turns once, before the town is
        // opened, so the town starts with both.
        pushNow(4352, towntest::player("林下客", 3, 40, 56000, 40, 120, 50, "10", "100"));
        pushNow(4554, towntest::features({17, 32, 50}));
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The callbacks hold this fixture, so they are removed before any of it goes away.
        for (auto name :
             {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen, Module::ReqEnterWar})
            facade->removeObserver(std::string(name), &key);
        // A test may have closed the module itself, so it is closed here only if its mediator is
        // still registered.
        if (Module::GetMediator("TrialModule")) Module::CloseModule("TrialModule");
        // Closing the module leaves the proxy registered, so without this line the next test could
        // find the state of this one.
        Module::RemoveProxy(TrialProxy::NAME);
        Module::RemoveCommand("TrialCommand");
        runtime::ModuleCommandTable::setFactory("TrialCommand", {});
        com::LoadCache::releaseCache("TrialModule");
        TownFixture::TearDown();
    }
    // Opens the trial land from the town's building, as a player does, or
    // as the battle router does with the place to reopen.
    std::shared_ptr<TrialLand::TrialView> open(com::RecordPtr body = nullptr) {
        // Takes the frames already waiting and empties the record, so that sentIds() after this
        // call covers this opening alone.
        frames(server);
        received.clear();
        if (body)
            Module::OpenModule("TrialModule", body);
        else
            Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "shilianzhidiMc");
        // The opening takes several turns of the loop: some without any time passing, then the
        // manager's delay before the screen, then one more for what that delay set off.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        // Fixes the day to Monday whatever the day of the run. It has to be done anew for each
        // opening, as it is set on that opening's mediator, and before a test pushes the state
        // that the stages are drawn from.
        if (auto m = mediator()) m->actions().weekDay = [] { return 1; };
        return screen();
    }
    std::shared_ptr<TrialLand::TrialMediator> mediator() {
        return std::dynamic_pointer_cast<TrialLand::TrialMediator>(Module::GetMediator("TrialModule"));
    }
    // Null once the module has closed, which the tests use to see that it is gone.
    std::shared_ptr<TrialLand::TrialView> screen() {
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<TrialProxy> proxy() {
        return std::dynamic_pointer_cast<TrialProxy>(Module::RetrieveProxy(TrialProxy::NAME));
    }
    // The turns after the push let the message be handled before the test looks at the screen; no
    // time passes in them.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Walks a path of names from a container, one child per segment: "homePage/spear/day_0" takes
    // three steps. A name that is not found gives null, and so does a null start.
    static std::shared_ptr<platform::DisplayObject> part(const platform::DisplayObjectContainer* from,
                                                         const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = from;
        std::size_t start = 0;
        while (c) {
            const auto slash = path.find('/', start);
            // For the last segment slash is npos; the length is then larger than what remains and
            // substr cuts it at the end of the path.
            at = c->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            c = dynamic_cast<const platform::DisplayObjectContainer*>(at.get());
            start = slash + 1;
        }
        return at;
    }
    // A failed ASSERT leaves this helper only, not the test that called it, so the steps after a
    // missing part still run.
    void tapPart(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto p = part(from, path);
        ASSERT_TRUE(p) << path;
        tapOn(*p);
    }
    // Gives -1 for a part that is missing or is not a clip, so a wrong path fails the comparison
    // and does not crash.
    static int frameOf(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto c = std::dynamic_pointer_cast<platform::MovieClip>(part(from, path));
        return c ? c->currentFrame() : -1;
    }
    // The marker for a missing field differs from an empty text, which a real field may hold.
    static std::string textOf(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(from, path));
        return tf ? tf->text() : "<none>";
    }
    // The topmost view of the interface layer that holds art of that name.
    static std::shared_ptr<platform::DisplayObjectContainer> topmostWith(const std::string& art) {
        auto layer = GameLogic::LayerManager::uiLayer();
        // Later children lie on top, so the search runs from the last one down and finds the
        // newest of several views with the same art. Only direct children of a view are looked at.
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layer->getChildAt(i));
            if (c && c->getChildByName(art)) return c;
        }
        return nullptr;
    }
    // Changes the local player directly, without a message, so the new figures count from the next
    // tap.
    void setFigures(int level, int vigour) {
        auto p = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(p && p->baseInfo);
        p->baseInfo->level = level;
        p->baseInfo->vigour = vigour;
    }
    void setTeam(std::initializer_list<const char*> types) {
        auto p = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(p);
        // A new list replaces the old one, so a second call leaves no card of the earlier team to
        // be counted.
        p->reelInfoVec = std::make_shared<std::vector<std::shared_ptr<GameLogic::ReelInfo>>>();
        for (const char* t : types) {
            auto reel = std::make_shared<GameLogic::ReelInfo>();
            // Each reel is on board and has a fighter, so the cards differ only in their type.
            reel->onboard = reel->hasFighter = true;
            reel->fighter = std::make_shared<GameLogic::Fighter>();
            reel->fighter->type = t;
            p->reelInfoVec->push_back(reel);
        }
    }
    // Writes the picture for a person to look at; nothing here compares it with another one.
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    // Ten steps of 50 instead of one of 500, so that what moves step by step gets its turns.
    void settle() {
        for (int i = 0; i < 10; ++i) loop.advance(50);
    }
};

TEST_F(TrialTest, OpensFromTheTownAsksForTheStateAndReopensThePlaceItWasLeftOn) {
    auto v = open();
    ASSERT_TRUE(v) << "the trial land opened from its building";
    EXPECT_TRUE(mediator()->picker && mediator()->picker->getSprite("trialLand_ui")) << "opened with its art";
    const auto ids = sentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5258), 1) << "the state is asked for once";
    EXPECT_TRUE(utils::LoadingBar::visible()) << "the spinner waits for the state";
    // The places come in reverse order, so the checks on the proxy below also show that each place
    // is stored by kind.
    push(5259, park({3, 2, 1}));
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_FALSE(v->mountain()) << "opened without a place, the hub shows alone";
    EXPECT_FALSE(v->forest());
    EXPECT_EQ(proxy()->boneMountainInfo.woodVec.size(), 2u);
    EXPECT_EQ(proxy()->dragonInfo.dragonVec.size(), 3u);
    settle();
    screenshot("trial_01_hub.png");

    struct Case {
        const char* panel;
        bool mountain;
    };
    // The third name is no known place and still opens the forest: with a place given, anything
    // but BONEMOUNTAIN leads there. The hub alone is what an opening without a record shows.
    for (const Case& c : {Case{"BONEMOUNTAIN", true}, Case{"BONEWET", false}, Case{"elsewhere", false}}) {
        // The earlier screen has to be closed, and the closing given its delay, before the next
        // opening can count as a new one.
        Module::CloseModule("TrialModule");
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto again = open(com::makeRecord({{"panel", std::string(c.panel)}}));
        ASSERT_TRUE(again) << c.panel;
        EXPECT_FALSE(again->mountain() || again->forest()) << "the place waits for the state";
        push(5259, park({1, 2, 3}));
        EXPECT_EQ(static_cast<bool>(again->mountain()), c.mountain) << c.panel;
        EXPECT_EQ(static_cast<bool>(again->forest()), !c.mountain) << c.panel;
    }
}

TEST_F(TrialTest, AMountainStageOpensOnItsDaysAndItsDifficultiesTestVigourBeforeAttempts) {
    auto v = open();
    ASSERT_TRUE(v);
    // The first stage has no attempts left, so that the refusal for attempts can be reached once
    // the vigour is enough.
    push(5259,
         park({1, 2, 3}, {{1, 22, {1, 3, 5}, {{101, 20}, {102, 40}, {103, 90}}, 0}, {2, 28, {0, 6}, {{201, 20}}, 2}}));
    tapPart(v->ui().get(), "trialBtn1");
    auto* panel = v->mountain();
    ASSERT_TRUE(panel) << "the mountain's button opens its panel";
    const auto* a = panel->ui().get();
    // Monday: the first stage's Monday mark is lit (frame 2), its other days grey.
    EXPECT_TRUE(part(a, "homePage/spear/normalday_0")->visible());
    EXPECT_FALSE(part(a, "homePage/spear/day_0")->visible());
    // The frame is the weekday plus one: Monday is 1 and gives frame 2, Wednesday is 3 and gives
    // 4, Sunday is 0 and gives 1. The number in the part's name is the place in the stage's list
    // of days, not the weekday.
    EXPECT_EQ(frameOf(a, "homePage/spear/normalday_0"), 2);
    EXPECT_EQ(frameOf(a, "homePage/spear/day_1"), 4);
    EXPECT_TRUE(panel->stage(0)->open());
    // The second stage opens on Sunday (frame 1) and Saturday: closed today, greyed.
    EXPECT_FALSE(panel->stage(1)->open());
    EXPECT_EQ(frameOf(a, "homePage/shied/day_0"), 1);
    EXPECT_TRUE(part(a, "homePage/shied/picGrey"));
    tapPart(a, "homePage/shied");
    EXPECT_FALSE(panel->choice()->visible()) << "a closed stage takes no touches";
    // Rewards from the table: the stage of type 1 shows three icons.
    EXPECT_EQ(proxy()->getMontainerAward(1)->size(), 3u);

    tapPart(a, "homePage/spear");
    ASSERT_TRUE(panel->choice()->visible());
    EXPECT_FALSE(part(a, "homePage")->visible());
    EXPECT_FALSE(panel->closeBtn()->visible());
    EXPECT_EQ(textOf(a, "difficulty_selected/leftTimes"), "0");
    // Level 50: difficulty 103 (level 90) is locked and takes no touches.
    EXPECT_EQ(frameOf(a, "difficulty_selected/difficulty_2/frame"), 3);
    EXPECT_TRUE(part(a, "difficulty_selected/difficulty_2/lockMc")->visible());
    EXPECT_EQ(textOf(a, "difficulty_selected/difficulty_2/lockMc/textTF"), "90");
    EXPECT_EQ(frameOf(a, "difficulty_selected/difficulty_0/frame"), 1) << "the first is chosen";
    EXPECT_EQ(frameOf(a, "difficulty_selected/difficulty_1/frame"), 2);
    settle();
    screenshot("trial_02_mountain_difficulty.png");

    struct Case {
        int vigour;
        const char* slot;
        std::vector<int> warned;
    };
    // The price is 5 and no attempts are left. Vigour 4 fails both tests and warns 6004 alone,
    // which shows that vigour is tested first; vigour 5 passes it and meets 6003. The locked slot
    // gives no warning at all, as its touch is not taken.
    for (const Case& c :
         {Case{4, "difficulty_1", {6004}}, Case{5, "difficulty_1", {6003}}, Case{5, "difficulty_2", {}}}) {
        warnings.clear();
        setFigures(50, c.vigour);
        tapPart(a, std::string("difficulty_selected/") + c.slot);
        EXPECT_EQ(warnings, c.warned) << c.vigour << " " << c.slot;
    }
    // The choice moves even though the fight was refused, and the later touch on the locked slot
    // did not move it again.
    EXPECT_EQ(frameOf(a, "difficulty_selected/difficulty_1/frame"), 1) << "the touched slot is chosen";
    EXPECT_TRUE(wars.empty());

    // Back to the stages; a stage with attempts fights at the chosen difficulty.
    tapPart(a, "difficulty_selected/gobackBtn");
    EXPECT_TRUE(part(a, "homePage")->visible());
    EXPECT_FALSE(panel->choice()->visible());
    tapPart(a, "CloseBtn");
    EXPECT_FALSE(v->mountain());

    push(5259, park({1, 2, 3}));
    tapPart(v->ui().get(), "trialBtn1");
    // The closed panel is gone, so the pointer is fetched again; the earlier art pointer belonged
    // to that panel and must not be used from here on.
    panel = v->mountain();
    ASSERT_TRUE(panel);
    tapPart(panel->ui().get(), "homePage/spear");
    tapPart(panel->ui().get(), "difficulty_selected/difficulty_1");
    // This state brings 3 attempts, and the vigour is still 5 from the last case, exactly the
    // price, which is enough.
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 23);
    const auto* params = wars[0]->get<std::vector<std::any>>("params");
    ASSERT_TRUE(params && params->size() == 3u);
    // The three parameters are the place's kind, the stage's type and the difficulty's id. They
    // must be stored as std::int32_t, since any_cast accepts no other integer type.
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[0]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[1]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[2]), 102);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"counted side 1", "trigger 23"}))
        << "the spear stage's type as the side its countdown counts, and the fight";
}

TEST_F(TrialTest, AForestStageAsksForCardsOfItsTypeAndFightsAfterBox5201) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5259, park({1, 2, 3}));
    // Two of the four cards have type 1, which is the count the box has to name for the first
    // stage.
    setTeam({"1", "2", "1", "3"});
    tapPart(v->ui().get(), "trialBtn2");
    auto* panel = v->forest();
    ASSERT_TRUE(panel);
    const auto* a = panel->ui().get();
    EXPECT_EQ(frameOf(a, "homePage/wetBone_1/TfMc"), 2) << "the stage type's look";
    EXPECT_FALSE(part(a, "homePage/wetBone_0/lock")->visible());
    EXPECT_TRUE(part(a, "homePage/wetBone_2/lock")->visible()) << "open on Thursdays only";
    EXPECT_EQ(textOf(a, "difficulty_selected/physicalPower"), "6");
    settle();
    screenshot("trial_03_forest.png");

    // Two cards of type 1, twice: the same count both times.
    for (int time = 0; time < 2; ++time) {
        // The second pass shows that the cards are gathered afresh for each choice: a list that
        // kept growing would hold 4 on the second visit.
        tapPart(a, "homePage/wetBone_0/clickMc");
        ASSERT_TRUE(panel->choice()->visible());
        EXPECT_EQ(panel->choice()->typeVec.size(), 2u);
        tapPart(a, "difficulty_selected/difficulty_1");
        EXPECT_EQ(boxParams[5201], (std::vector<std::string>{"2", "攻击型"}));
        tapPart(a, "difficulty_selected/gobackBtn");
    }
    // Closes the box but not its callback, which stays in the map and is called at the end of this
    // test.
    GameLogic::mathext::closeMessageBox(5201);
    // The second stage's one difficulty empties the slot the first stage's
    // second filled, which then takes no touches.
    tapPart(a, "homePage/wetBone_1/clickMc");
    ASSERT_TRUE(panel->choice()->visible());
    // This stage has difficulty 401 alone, so slot 1 must lose what 302 had left in it and take
    // the frame of a slot that cannot be chosen.
    EXPECT_EQ(frameOf(a, "difficulty_selected/difficulty_1/frame"), 3);
    boxParams.clear();
    tapPart(a, "difficulty_selected/difficulty_1");
    EXPECT_TRUE(boxParams.empty()) << "an empty slot takes no touches";
    tapPart(a, "difficulty_selected/gobackBtn");
    // Without a card of the stage's type: its warning, by type.
    setTeam({"3"});
    warnings.clear();
    tapPart(a, "homePage/wetBone_1/clickMc");
    // Type 2 is asked for while the team has type 3 alone, so the choice does not open.
    EXPECT_EQ(warnings, (std::vector<int>{6006}));
    EXPECT_FALSE(panel->choice()->visible());
    EXPECT_TRUE(wars.empty()) << "nothing before the box's OK";
    ASSERT_TRUE(ok.count(5201));
    // The callback comes from the first stage's box. Though another stage was touched and the team
    // changed since, it must start the fight that box was opened for: place 2, stage type 1,
    // difficulty 302.
    ok[5201](0);
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 24);
    const auto* params = wars[0]->get<std::vector<std::any>>("params");
    ASSERT_TRUE(params && params->size() == 3u);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[0]), 2);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[1]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[2]), 302);
}

TEST(TrialDragonRules, RoundValuesGreyAsTheRoundsArePlayed) {
    struct Case {
        int played;
        bool won;
        std::array<bool, 3> grey;
    };
    // After a won round the values up to the number of rounds played are grey; after a lost one
    // the last played value is not. With 2 played that makes values 1 and 2, or value 1 alone. A
    // number above three counts as three, so 5 with a loss still leaves value 3 ungreyed.
    for (const Case& c : {Case{0, true, {false, false, false}}, Case{1, true, {true, false, false}},
                          Case{1, false, {false, false, false}}, Case{2, true, {true, true, false}},
                          Case{2, false, {true, false, false}}, Case{3, true, {true, true, true}},
                          Case{5, false, {true, true, false}}}) {
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(TrialLand::roundValueGrey(k, c.played, c.won), c.grey[static_cast<std::size_t>(k - 1)])
                << c.played << " " << c.won << " value " << k;
    }
    EXPECT_EQ(TrialLand::dragonOpponent(0), 22);
    EXPECT_EQ(TrialLand::dragonOpponent(1), 28);
    EXPECT_EQ(TrialLand::dragonOpponent(2), 70);
}

TEST_F(TrialTest, TheDragonHoleShowsItsBoxesAndRefusesABoxWithoutGamesLeft) {
    auto v = open();
    ASSERT_TRUE(v);
    // No games are left but one refresh is free, so the two figures can be told apart on the
    // panel.
    push(5259, dragonOnly(0, 1, 3));
    tapPart(v->ui().get(), "trialBtn3");
    ASSERT_TRUE(v->dragon());
    const auto* a = v->dragon()->ui().get();
    EXPECT_TRUE(part(a, "freeMc")->visible()) << "a free refresh is left";
    EXPECT_FALSE(part(a, "moneyMc")->visible());
    EXPECT_EQ(textOf(a, "freeMc/freeTf"), "1");
    EXPECT_EQ(textOf(a, "guessTf"), "0");
    // Box 2 shows only its own look, with its value.
    EXPECT_TRUE(part(a, "item2/box_2")->visible());
    EXPECT_FALSE(part(a, "item2/box_0")->visible());
    // Box 2 has the value 100 times 3.
    EXPECT_EQ(textOf(a, "item2/box_2/outputtTf"), "300");
    // No games left: warning 6001, and no game.
    tapPart(a, "item0/box_0");
    settle();
    EXPECT_EQ(warnings, (std::vector<int>{6001}));
    EXPECT_FALSE(v->guess());
    // The refresh: 5269, and its answer redraws the boxes: no free refresh shows the price.
    frames(server);
    received.clear();
    tapPart(a, "freshBtn");
    settle();
    const auto ids = sentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5269), 1);
    nettest::Body fresh;
    // The answer has 2 games, no free refresh, a price of 30 and only two boxes, so each of these
    // must replace what the panel showed before.
    hole(fresh, 2, 0, 30, 3, 2);
    push(5267, fresh.bytes());
    EXPECT_FALSE(part(a, "freeMc")->visible());
    EXPECT_EQ(textOf(a, "moneyMc/freshMoneyTf"), "30");
    EXPECT_EQ(textOf(a, "guessTf"), "2");
    EXPECT_FALSE(part(a, "item2/box_2")->visible()) << "two boxes leave the third slot empty";
    // A box that cannot be played takes no touches.
    warnings.clear();
    // Games are left by now, so the silence comes from the flag hole() sets on box 1 and not from
    // the test that gave 6001.
    tapPart(a, "item1/box_1");
    settle();
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(v->guess());
    screenshot("trial_04_dragon.png");
}

TEST_F(TrialTest, ADragonGameSendsOneThrowARoundAndEndsAfterItsLastRound) {
    auto v = open();
    ASSERT_TRUE(v);
    // Two rounds make the game short enough to see both a continue that goes on and one that ends
    // it.
    push(5259, dragonOnly(3, 0, 2));
    tapPart(v->ui().get(), "trialBtn3");
    ASSERT_TRUE(v->dragon());
    tapPart(v->dragon()->ui().get(), "item2/box_2");
    settle();
    auto* play = v->guess();
    ASSERT_TRUE(play) << "the box's game";
    EXPECT_FALSE(v->dragon()) << "the dragon panel goes while the game is played";
    EXPECT_EQ(proxy()->curOpenBox.index, 2);
    const auto* a = play->ui().get();
    // Plays one throw and checks its request. The failing ASSERT inside would leave only this
    // lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    auto throwOnce = [&](int expectGesture) {
        frames(server);
        received.clear();
        tapPart(a, "bao");
        tapPart(a, "chui");  // before the request goes: the gesture changes
        // Thirty steps of 50 make 1500 of loop time, in which the chosen gesture is sent.
        for (int i = 0; i < 30; ++i) loop.advance(50);
        tapPart(a, "jiandao");  // after it went: nothing changes
        settle();
        std::vector<nettest::OutFrame> guesses;
        // Frames with other commands may lie among these, so the throws are picked out before they
        // are counted.
        for (const auto& f : frames(server))
            if (f.cmd == 5262) guesses.push_back(f);
        ASSERT_EQ(guesses.size(), 1u) << "one throw a round";
        // The body is the box's index, then the gesture. The 2 expected is that of "chui", the
        // last one touched before the request went.
        EXPECT_EQ(guesses[0].body, nettest::Body().i32(2).i32(expectGesture).bytes());
    };
    ASSERT_NO_FATAL_FAILURE(throwOnce(2));
    // Round 1 won: the hands play, the settlement slides in with "continueBtn".
    push(5263, round(2, 1, 0, 1, 10));
    for (int i = 0; i < 80; ++i) loop.advance(50);
    ASSERT_TRUE(play->result() && play->result()->settlement());
    // This settlement is used again for the second round, so the pointer holds until the game is
    // left.
    const auto* settle1 = play->result()->settlement()->ui().get();
    EXPECT_TRUE(play->result()->settlement()->visible());
    EXPECT_TRUE(part(settle1, "pendant/continueBtn")->visible());
    EXPECT_FALSE(part(settle1, "pendant/lostMc")->visible());
    EXPECT_TRUE(part(settle1, "resultitem_1")->visible());
    EXPECT_TRUE(part(settle1, "graynum1")->visible()) << "the won round's value turns grey";
    screenshot("trial_05_settlement.png");
    tapPart(settle1, "pendant/continueBtn");
    settle();
    // The same game object goes on to the next round; a new one would make the pointers held here
    // invalid.
    ASSERT_EQ(v->guess(), play) << "round 2 of 2";
    EXPECT_EQ(frameOf(play, "round_mc/shuzi"), 2) << "the round clip shows round 2";

    // Round 2 lost, then reversed: the second value greys, "continueBtn" shows.
    ASSERT_NO_FATAL_FAILURE(throwOnce(2));
    // The outcome 1 means lost, so this body also carries the price 15, which is the text expected
    // on the panel. The total stays at 10.
    push(5263, round(2, 0, 1, 2, 10));
    for (int i = 0; i < 80; ++i) loop.advance(50);
    EXPECT_FALSE(part(settle1, "pendant/continueBtn")->visible());
    EXPECT_TRUE(part(settle1, "pendant/lostMc")->visible());
    EXPECT_EQ(textOf(settle1, "pendant/lostMc/moneyTf"), "15");
    frames(server);
    received.clear();
    tapPart(settle1, "pendant/lostMc/yellowBtn");
    auto ids = sentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5265), 1) << "the reversal's request";
    // The reversal is answered by another 5263 for the same round, now with outcome 0, the flag
    // set and a total of 20; being a won round, it carries no price.
    push(5263, round(2, 0, 0, 2, 20, true));
    for (int i = 0; i < 60; ++i) loop.advance(50);
    EXPECT_TRUE(part(settle1, "graynum2")->visible());
    EXPECT_TRUE(part(settle1, "pendant/continueBtn")->visible());
    EXPECT_EQ(textOf(settle1, "hasvalueTf"), "20");
    // The last round's continue returns to the dragon panel and leaves the game once.
    frames(server);
    received.clear();
    // The same button led to round 2 before; with two rounds of two played, it now has to end the
    // game.
    tapPart(settle1, "pendant/continueBtn");
    settle();
    EXPECT_FALSE(v->guess());
    EXPECT_TRUE(v->dragon());
    ids = sentIds();
    // Leaving sends 5264 once, although both the end of the game and the release of its panel
    // happen here.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5264), 1);
}

TEST_F(TrialTest, ClosingTheTrialLandDuringAGameLeavesItOnce) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5259, dragonOnly(3, 0, 3));
    tapPart(v->ui().get(), "trialBtn3");
    ASSERT_TRUE(v->dragon());
    tapPart(v->dragon()->ui().get(), "item0/box_0");
    settle();
    ASSERT_TRUE(v->guess());
    frames(server);
    received.clear();
    // No throw has been made and no round is under way to its end, so the leave request can come
    // only from closing the module.
    Module::CloseModule("TrialModule");
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    const auto ids = sentIds();
    // A count of 0 would mean the server was not told, and 2 that both the panel and the screen
    // told it.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5264), 1);
}

TEST_F(TrialTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5259, park({1, 2, 3}));
    tapPart(v->ui().get(), "CloseBtn");
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    ASSERT_FALSE(screen());
    // Counted after one full opening and closing, so that anything made once and kept is not taken
    // for something left behind.
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto s = open();
        ASSERT_TRUE(s);
        push(5259, park({1, 2, 3}));
        // Odd turns go to the mountain and even ones to the forest, ten times each.
        tapPart(s->ui().get(), i % 2 ? "trialBtn1" : "trialBtn2");
        auto* panel = i % 2 ? s->mountain() : s->forest();
        ASSERT_TRUE(panel);
        if (i % 2) {
            tapPart(panel->ui().get(), "homePage/ruleBtn");
            // The popup is a view on the interface layer and not a part of the panel, so it is
            // looked for there.
            auto rules = topmostWith("rulePanel");
            ASSERT_TRUE(rules) << "the rules popup";
            EXPECT_NE(textOf(rules.get(), "rulePanel/contentTf").find("妙木山"), std::string::npos);
            tapPart(rules.get(), "rulePanel/CloseBtn");
            EXPECT_FALSE(topmostWith("rulePanel")) << "its close button releases it";
            tapPart(panel->ui().get(), "homePage/spear");
            ASSERT_TRUE(panel->choice()->visible());
            tapPart(panel->ui().get(), "difficulty_selected/gobackBtn");
        }
        tapPart(panel->ui().get(), "CloseBtn");
        EXPECT_FALSE(i % 2 ? s->mountain() : s->forest()) << "its close button releases the place";
        tapPart(s->ui().get(), "CloseBtn");
        // The screen goes after the delay, so it is still expected to be there before these turns.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
    }
    // One view left per turn would show as 20 more children here, and one left only by the
    // mountain as 10.
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(proxy()) << "the proxy outlives the screen";
}

}  // namespace
