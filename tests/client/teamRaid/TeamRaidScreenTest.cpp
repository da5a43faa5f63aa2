// The team dungeon's entrance screen and section map against a loopback game
// server: the open reply's entrances and locks, the dungeon's map with its
// sections, text and drops, the reset and buy flows with their boxes, the
// leader's return to the map after a fight, the open bodies of a joined room,
// the follower's fight push while the screen is closed, and twenty openings
// that give back what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/teamRaid/TeamRaidFeature.h"
#include "client/teamRaid/TeamRaidMediator.h"
#include "client/teamRaid/TeamRaidProxy.h"
#include "client/teamRaid/TeamRaidView.h"
#include "client/teamRaid/view/BuildTeamPanel.h"
#include "client/teamRaid/view/CreatTeamPanel.h"
#include "client/teamRaid/view/TeamFriendPanel.h"
#include "client/teamRaid/view/TeamRaidMap.h"
#include "client/teamRaid/view/TeamShopPanel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using teamRaid::TeamRaidProxy;
using utils::Module;

// Reads the whole file at once. A file that cannot be opened gives an empty string and no
// exception, so a wrong name shows up later, as a table without rows.
std::string fileText(const char* name) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// 5281: resets left, price, bought today, then the dungeons (id, status).
nettest::Bytes openReply(int resets, int price, int bought, std::initializer_list<std::pair<int, int>> dungeons) {
    nettest::Body b;
    // The price stands between the resets left and today's purchases, in the order the reply's
    // reader expects; the count is taken from the list, so these bodies are well formed whatever
    // dungeons a test passes.
    b.i32(resets).i32(price).i32(bought).i32(static_cast<int>(dungeons.size()));
    for (auto [id, status] : dungeons) b.i32(id).i32(status);
    return b.bytes();
}

// 5283: the dungeon, then its sections (id, status).
nettest::Bytes mapReply(int dungeon, std::initializer_list<std::pair<int, int>> sections) {
    nettest::Body b;
    b.i32(dungeon).i32(static_cast<int>(sections.size()));
    for (auto [id, status] : sections) b.i32(id).i32(status);
    return b.bytes();
}

// A full map of five sections whose ids follow from the dungeon: dungeon 2 and index 2 give 2 *
// 100 + 2 + 1 = 203. A map with fewer sections or ids of its own goes through mapReply.
nettest::Bytes sections(int dungeon, std::array<int, 5> status) {
    nettest::Body b;
    b.i32(dungeon).i32(5);
    for (int i = 0; i < 5; ++i) b.i32(dungeon * 100 + i + 1).i32(status[static_cast<std::size_t>(i)]);
    return b.bytes();
}

// Numbers alone with no count ahead of them, so a list's count has to be passed by the caller: {1,
// 102, 0} is dungeon 1, section 102 and no rooms, and {0} is an empty member list.
nettest::Bytes ints(std::initializer_list<int> list) {
    nettest::Body b;
    for (int v : list) b.i32(v);
    return b.bytes();
}

// One member (5287's tail, 5293's records): leader, guid, name, guild, level, appearance.
void member(nettest::Body& b, const std::string& leader, const std::string& guid, const std::string& name,
            const std::string& family = "", int level = 30) {
    b.str(leader).str(guid).str(name).str(family).i32(level).i32(8);
}

// One leader for the whole list, repeated in each record, while the order of the pairs is the
// order of the room's slots. g-7 alone gets a guild, so a room can show a slot with a guild beside
// one without.
nettest::Bytes members(const std::string& leader, std::initializer_list<std::pair<std::string, std::string>> list) {
    nettest::Body b;
    b.i32(static_cast<int>(list.size()));
    for (const auto& [guid, name] : list) member(b, leader, guid, name, guid == "g-7" ? "松风阁" : "");
    return b.bytes();
}

// 5054: the goods (item, bought, currency, price), refreshes, time left, shop type.
struct Goods {
    int id, stack;
    bool bought;
    int price;
};
nettest::Bytes shopList(std::initializer_list<Goods> goods, int type = 5) {
    nettest::Body b;
    b.i32(static_cast<int>(goods.size()));
    for (const auto& g : goods) {
        platform::ByteArray item;
        item.setEndian(platform::Endian::Little);
        // The goods' items are written by the record builder into an array of their own and then
        // spliced into the body. The array's byte order has to be set before the write, as it
        // decides how the numbers are laid down.
        recordbuilder::writeItem(item, platform::Json::parse(R"({"kind": "material", "id": )" + std::to_string(g.id) +
                                                             R"(, "stack": )" + std::to_string(g.stack) + "}"));
        b.b.writeBytes(item);
        b.flag(g.bought).i32(21).i32(g.price);
    }
    // The refreshes left and the time come before the shop type, which therefore ends the body.
    // Tests pass another type to check that the screen ignores a list not meant for it.
    b.i32(3).i32(600).i32(type);
    return b.bytes();
}

// Runs the real module in the town on a manual clock. Requests reach the loopback server and are
// read back with sent(), replies go in through push(), and the notifications for a fight or an
// item tip are collected instead of being acted on by the test.
class TeamRaidScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<com::RecordPtr> wars;
    std::vector<com::RecordPtr> tips;
    // The address marks the two observers as this fixture's, so TearDown can take off exactly
    // these; the value is not used.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        for (const char* t : {"notice.xml", "item.xml", "zudui.xml"}) tables.setRaw(t, fileText(t));
        shareDataModule::VipState::useDocument(platform::XmlDocument::parse(fileText("vip.xml")));
        const auto& command = teamRaid::feature().commands.at(0);
        // The factory keeps a copy of the command's maker but a reference to the loop's services,
        // so it has to be emptied before the loop goes, which TearDown does ahead of the base
        // class.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        // The pointer form of any_cast gives null for a body of another type, so a notification
        // without a record is passed over instead of throwing in the middle of a test.
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        facade->registerObserver(std::string(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID), &key,
                                 [this](platform::Notification& n) {
                                     if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) tips.push_back(*r);
                                 });
        // The player's own data is pushed and given a frame before the town opens, since the tests
        // need to know who he is: the room compares his guid with the leader's, and buying looks
        // at his VIP level.
        pushNow(4352, towntest::player("岚川", 2, 300, 5000, 40, 120, 30, "10", "100"));
        loop.advance(0);
        openTown();
    }
    // Undoes SetUp while the base fixture still stands. The observers hold a pointer to this
    // object and must go first; the module is closed before its proxy is removed; the factory, the
    // art cache and the VIP table are static, so what stayed in them would reach the next test.
    void TearDown() override {
        shareDataModule::VipState::useDocument(nullptr);
        for (auto name : {Module::ReqEnterWar, shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID})
            facade->removeObserver(std::string(name), &key);
        if (Module::GetMediator(utils::ModuleDefined::TeamRaidModule)) Module::CloseModule("TeamRaidModule");
        Module::RemoveProxy(TeamRaidProxy::NAME);
        runtime::ModuleCommandTable::setFactory("TeamRaidCommand", {});
        com::LoadCache::releaseCache("TeamRaidModule");
        TownFixture::TearDown();
    }
    // Opens the module through the module manager, which loads the catalog
    // row's art first, as the activity hub, the inbox and a chat link do.
    std::shared_ptr<teamRaid::TeamRaidView> open(com::RecordPtr body = nullptr) {
        // Reads what the server has received so far and throws it away, so the first sent() after
        // an opening shows the requests of that opening and nothing older.
        frames(server);
        received.clear();
        Module::OpenModule("TeamRaidModule", std::move(body));
        // Loading moves on from frame to frame even when no time passes, hence the empty frames;
        // then the delay before the interface appears is spent on the clock, and one more frame
        // lets the screen be built. Without these steps the result is null.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    // Null when the module is closed, since a cast of a null pointer stays null. Ask again after
    // an opening instead of keeping the old pointer, because an opening makes a mediator of its
    // own.
    std::shared_ptr<teamRaid::TeamRaidMediator> mediator() {
        return std::dynamic_pointer_cast<teamRaid::TeamRaidMediator>(
            Module::RetrieveMediator(teamRaid::TeamRaidMediator::NAME));
    }
    std::shared_ptr<teamRaid::TeamRaidView> screen() {
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<TeamRaidProxy> proxy() {
        return std::dynamic_pointer_cast<TeamRaidProxy>(Module::RetrieveProxy(TeamRaidProxy::NAME));
    }
    std::shared_ptr<shareDataModule::ShareDataProxy> store() {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    }
    // The extra frames give the message time to be read, handed on and drawn before the caller
    // looks at the screen. Time stands still in them, so a push does not use up a wait that is
    // being measured.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // The empty frame sends what is still queued. The buffer is emptied afterwards, so a call
    // returns the frames since the last one; tests also call it for that effect alone, to drop
    // requests they do not check.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    static std::vector<int> idsOf(const std::vector<nettest::OutFrame>& out) {
        std::vector<int> ids;
        for (const auto& f : out) ids.push_back(f.cmd);
        return ids;
    }
    static const nettest::OutFrame* find(const std::vector<nettest::OutFrame>& out, int cmd) {
        auto it = std::find_if(out.begin(), out.end(), [cmd](const auto& f) { return f.cmd == cmd; });
        return it == out.end() ? nullptr : &*it;
    }
    // Walks a path of child names. For "point_0/nameTf" the first turn takes the seven characters
    // before the slash, start moves to 8, and the second turn takes the rest. A null container or
    // a name that is not found gives null.
    static std::shared_ptr<platform::DisplayObject> part(const platform::DisplayObjectContainer* in,
                                                         const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = in;
        std::size_t start = 0;
        while (c) {
            const auto slash = path.find('/', start);
            // On the last name slash is npos, and npos - start is still larger than what is left,
            // so substr takes everything up to the end.
            at = c->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos || !at) break;
            c = at->asContainer();
            start = slash + 1;
        }
        return at;
    }
    static std::string text(const platform::DisplayObjectContainer* in, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(in, path));
        return tf ? tf->text() : "<none>";
    }
    // The pointer is not owning: it holds while the map lives, through refills by later replies,
    // and must not be used once the map has been closed.
    const platform::DisplayObjectContainer* mapArt() {
        auto m = mediator();
        return m && m->map() ? m->map()->ui().get() : nullptr;
    }
    // The entrance screen with the sample's five dungeons: two open, one shown
    // open but not enterable, two locked.
    std::shared_ptr<teamRaid::TeamRaidView> openEntrances(int resets = 2, int bought = 0) {
        auto v = open();
        if (!v) return v;
        // Drops the opening's own 5280. The call after the reply drops whatever the reply made the
        // screen ask for, so the caller starts with no requests pending.
        sent();
        push(5281, openReply(resets, 50, bought, {{1, 1}, {2, 1}, {3, 2}, {4, 0}, {5, 0}}));
        sent();
        return v;
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST_F(TeamRaidScreenTest, TheOpenReplyShowsTheEntrancesAndOnlyAnOpenOneAsksForItsMap) {
    auto v = open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->ui());
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5280})) << "the dungeons, the header alone";
    EXPECT_FALSE(v->ui()->visible()) << "hidden until the open reply";
    EXPECT_EQ(text(v->ui().get(), "resetNumTf"), "");

    // Three dungeons: the fourth and fifth entrances are locked.
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 2}, {3, 0}}));
    EXPECT_TRUE(v->ui()->visible());
    EXPECT_EQ(text(v->ui().get(), "resetNumTf"), "2");
    EXPECT_EQ(text(v->ui().get(), "entrance_0/contentTf"), "林间雾气遮蔽来路，三人同行方能穿过。");
    // The statuses 1 and 2 both lift the lock; the third entrance is locked by its status 0, and
    // the last two because the reply has no record for them.
    const std::vector<bool> locked = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(part(v->ui().get(), "entrance_" + std::to_string(i) + "/unlock_mc")->visible(),
                  locked[static_cast<std::size_t>(i)]);
        EXPECT_EQ(v->entrance(i)->enabled(), !locked[static_cast<std::size_t>(i)]);
    }
    screenshot("teamraid_entrances.png");

    // Status 2 shows no lock but sends nothing; a locked entrance takes no touch.
    received.clear();
    tapOn(*part(v->ui().get(), "entrance_1"));
    tapOn(*part(v->ui().get(), "entrance_2"));
    EXPECT_TRUE(sent().empty());
    tapOn(*part(v->ui().get(), "entrance_0"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5282}));
    // The body is the dungeon's id from the reply, 1, not the entrance's index, 0.
    EXPECT_EQ(out[0].body, ints({1}));
}

TEST_F(TeamRaidScreenTest, TheMapPairsSectionsByPositionAndNamesTheFurthestReached) {
    auto v = openEntrances();
    ASSERT_TRUE(v);
    // Here 2 is a section already cleared, 1 one that can be challenged and 0 a locked one, so the
    // first three points differ in their buttons.
    push(5283, sections(1, {2, 1, 0, 0, 0}));
    auto m = mediator();
    ASSERT_TRUE(m && m->map());
    EXPECT_TRUE(m->map()->visible());
    EXPECT_FALSE(v->ui()->visible()) << "the map stands alone";
    EXPECT_EQ(m->currentDungeon(), 1);
    // The current section starts as the first of the map, even though 102 is the furthest reached
    // and is the one the text names.
    EXPECT_EQ(m->currentSection(), 101);
    const auto* map = mapArt();
    // The first number is the dungeon plus one, so dungeon 1 shows 2; the second is the id of the
    // last section whose status is not 0, here 102.
    EXPECT_EQ(text(map, "chapterTf"), "2 - 102");
    EXPECT_EQ(text(map, "point_0/nameTf"), "松林口");
    EXPECT_EQ(text(map, "point_0/levelTf"), "25");
    EXPECT_EQ(text(map, "point_0/stateTf"), "10");
    EXPECT_FALSE(part(map, "point_0/boss_mc")->visible());
    EXPECT_TRUE(part(map, "point_4/boss_mc")->visible()) << "the fifth section is the boss's";
    auto* cleared = m->map()->point(0);
    EXPECT_FALSE(cleared->challengeBtn()->visible());
    EXPECT_TRUE(cleared->resetBtn()->visible());
    EXPECT_TRUE(m->map()->point(1)->challengeBtn()->enabled());
    EXPECT_FALSE(m->map()->point(2)->challengeBtn()->enabled());
    // The button belongs to a room, and a map that has just come has none yet.
    EXPECT_FALSE(m->map()->inviteBtn()->visible()) << "a new map hides the invitation button";
    // The drops: the third is a fragment, shown at level 1.
    ASSERT_TRUE(m->map()->drop(2) && m->map()->drop(2)->item());
    EXPECT_EQ(m->map()->drop(2)->item()->ItemID(), 3201);
    auto piece = std::dynamic_pointer_cast<GameLogic::SuipianItem>(m->map()->drop(2)->item());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->level, 1);
    EXPECT_FALSE(m->map()->bossDrop(2)->item()) << "the drop row names two boss drops";
    screenshot("teamraid_map.png");

    // A drop's touch opens its tip; the challenge asks for the section's rooms.
    tapOn(*part(map, "item0"));
    ASSERT_EQ(tips.size(), 1u);
    // The type tells where the item was touched: 11 for a drop on the map, while goods in the shop
    // send 12.
    EXPECT_EQ(tips[0]->value<int>("fromType"), 11);
    tapOn(*part(map, "point_1/challengeBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5284}));
    EXPECT_EQ(out[0].body, ints({1, 102}));
    tapOn(*part(map, "point_2/challengeBtn"));
    EXPECT_TRUE(sent().empty()) << "a locked section sends nothing";

    // The text's cases: none reached, only the fifth reached.
    push(5283, sections(1, {0, 0, 0, 0, 0}));
    // With no section reached the second number is a plain 0, not the id of the first section.
    EXPECT_EQ(text(map, "chapterTf"), "2 - 0");
    push(5283, sections(1, {0, 0, 0, 0, 1}));
    // The first four are 0 and the fifth still counts: the text goes by the last status that is
    // not 0 and does not stop at the first locked section.
    EXPECT_EQ(text(map, "chapterTf"), "2 - 105");
    // Another dungeon refills the same map.
    push(5283, sections(2, {1, 0, 0, 0, 0}));
    // The same art as before, so the pointer taken at the first reply is still good for the checks
    // that follow.
    EXPECT_EQ(m->map()->ui().get(), map);
    EXPECT_EQ(text(map, "chapterTf"), "3 - 201");
    EXPECT_EQ(text(map, "point_0/nameTf"), "驼铃驿");

    // Close: the entrance screen comes back and the map goes.
    tapOn(*part(map, "CloseBtn"));
    EXPECT_TRUE(v->ui()->visible());
    EXPECT_EQ(m->map(), nullptr);
}

TEST_F(TeamRaidScreenTest, AMapShortOfSectionsOrRowsShowsWhatItHas) {
    auto v = openEntrances();
    ASSERT_TRUE(v);
    // Records and points are paired by position, so two records fill the first two points and the
    // other three have nothing to show and are hidden.
    push(5283, mapReply(1, {{101, 1}, {102, 0}}));
    auto m = mediator();
    ASSERT_TRUE(m && m->map());
    EXPECT_TRUE(part(mapArt(), "point_1")->visible());
    EXPECT_FALSE(part(mapArt(), "point_2")->visible()) << "no record for the third section";
    // A dungeon the table does not know: no points, no drops, its own number.
    push(5283, sections(9, {1, 0, 0, 0, 0}));
    EXPECT_FALSE(part(mapArt(), "point_0")->visible());
    EXPECT_FALSE(m->map()->drop(0)->item());
    // The text is made from the reply alone, 9 + 1 and the first section's id, so it needs no
    // table row; the points and the drops do.
    EXPECT_EQ(text(mapArt(), "chapterTf"), "10 - 901");
}

TEST_F(TeamRaidScreenTest, ResetsAskFirstAndACleardSectionOpensAgainOnlyOnItsOwnReply) {
    // One reset is left, so the first press leads to the question about using it. The count is
    // brought down to 0 further on, and the same button then offers a purchase.
    auto v = openEntrances(1);
    ASSERT_TRUE(v);
    push(5283, sections(1, {2, 2, 1, 0, 0}));
    auto m = mediator();
    ASSERT_TRUE(m && m->map());
    const auto* map = mapArt();

    // Resets left: box 4800, then 5291 for the section.
    tapOn(*part(map, "point_0/resetBtn"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), 4800);
    // Runs the confirm handler of the box as if its button had been pressed. The request is sent
    // from there, so without this line nothing reaches the server.
    boxOk.at(4800)(0);
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5291}));
    EXPECT_EQ(out[0].body, ints({1, 101}));
    // A refused reset shows the count and leaves the section cleared.
    nettest::Body refused;
    // A refusal ends after the flag: the count is there, but no dungeon and section follow.
    refused.i32(1).flag(false);
    push(5292, refused.bytes());
    EXPECT_TRUE(m->map()->point(0)->resetBtn()->visible());
    // A reset of another dungeon changes only the count.
    nettest::Body other;
    // Dungeon 2 with a section number that is on the open map: the section alone would match, so
    // the reply's dungeon has to be compared as well.
    other.i32(1).flag(true).i32(2).i32(101);
    push(5292, other.bytes());
    EXPECT_TRUE(m->map()->point(0)->resetBtn()->visible());
    nettest::Body ok;
    // Now both the dungeon and the section match: the count falls to 0 and the point turns from
    // cleared, with a reset button, to open, with a challenge button.
    ok.i32(0).flag(true).i32(1).i32(101);
    push(5292, ok.bytes());
    EXPECT_EQ(text(v->ui().get(), "resetNumTf"), "0");
    EXPECT_TRUE(m->map()->point(0)->challengeBtn()->visible());
    EXPECT_TRUE(m->map()->point(0)->challengeBtn()->enabled());
    EXPECT_FALSE(m->map()->point(0)->resetBtn()->visible());

    // None left: box 4900 with the price of one more, then 5305.
    tapOn(*part(map, "point_1/resetBtn"));
    // The second section is still cleared, but the last reply left no resets, so the same button
    // now asks about buying one.
    EXPECT_EQ(boxes.back(), 4900);
    boxOk.at(4900)(0);
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5305}));
    // One reset and the new price of 80. The purchase adds to the count but resets no section;
    // that takes another press.
    push(5308, ints({1, 80}));
    EXPECT_EQ(proxy()->resetNum, 1);
    EXPECT_EQ(proxy()->resetCost, 80);
    EXPECT_EQ(text(v->ui().get(), "resetNumTf"), "1");
}

TEST_F(TeamRaidScreenTest, BuyingAResetFollowsTheVipAllowanceOfTheOpenReply) {
    // VIP 2 buys two resets a day (the sample table); one was bought today.
    auto v = openEntrances(0, 1);
    ASSERT_TRUE(v);
    tapOn(*part(v->ui().get(), "addBtn"));
    ASSERT_FALSE(boxes.empty()) << (warnings.empty() ? 0 : warnings.back());
    // The add button has a box of its own, 5100, while the same purchase offered from a section's
    // reset button comes with 4900. Both end in request 5305.
    EXPECT_EQ(boxes.back(), 5100);
    boxOk.at(5100)(0);
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5305}));
    push(5308, ints({1, 80}));
    EXPECT_EQ(v->buyNum(), 1) << "the purchases of today change only with the next open reply";
    tapOn(*part(v->ui().get(), "addBtn"));
    EXPECT_EQ(boxes.back(), 5100) << "offered again until the module opens anew";

    // The allowance reached: warning 7511 and no request.
    push(5281, openReply(1, 80, 2, {{1, 1}}));
    boxes.clear();
    received.clear();
    // Two bought against an allowance of two: reaching the limit is enough for a refusal. With one
    // bought, the same press opened the box.
    tapOn(*part(v->ui().get(), "addBtn"));
    EXPECT_TRUE(boxes.empty());
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), 7511);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TeamRaidScreenTest, TheLeaderBackFromAFightGoesToTheMapOfTheDungeonFought) {
    auto s = store();
    ASSERT_TRUE(s);
    // What a leader's start leaves in the shared store. A dungeon other than 0 makes the open
    // reply go straight on to that dungeon's map.
    s->teamBattleDuplicate = 2;
    s->teamBattleSecion = 203;
    auto v = open();
    ASSERT_TRUE(v);
    sent();
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5282}));
    EXPECT_EQ(out[0].body, ints({2}));
    // The stored room is used once and cleared with the request; left in place, it would send
    // later openings to the map instead of the entrances.
    EXPECT_EQ(s->teamBattleDuplicate, 0);
    EXPECT_EQ(s->teamBattleSecion, 0);
    // The section is taken over from the store before the map is there; the map's reply comes
    // after this check.
    EXPECT_EQ(mediator()->currentSection(), 203);
    push(5283, sections(2, {1, 0, 0, 0, 0}));
    ASSERT_TRUE(mediator()->map());
    EXPECT_EQ(text(mapArt(), "chapterTf"), "3 - 201");
    // The next plain opening shows the entrances.
    Module::CloseModule("TeamRaidModule");
    loop.advance(0);
    v = open();
    ASSERT_TRUE(v);
    sent();
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    // The same reply as above now asks for nothing, since the store is empty again and this
    // opening brought no body.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(v->ui()->visible());
}

TEST_F(TeamRaidScreenTest, AJoinedRoomsBodyKeepsItsDungeonAndSection) {
    // From a chat link: the join is asked for again, by the same leader, and the room's map.
    auto v = open(com::makeRecord({{"duplicate", 2}, {"section", 202}, {"isJoin", 2}, {"leader", std::string("g-9")}}));
    ASSERT_TRUE(v);
    sent();
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    auto out = sent();
    // The join goes out ahead of the map request. Both wait for the open reply, as nothing but the
    // opening's own request is sent before it.
    ASSERT_EQ(idsOf(out), (std::vector<int>{5288, 5282}));
    nettest::Body join;
    join.i32(2).i32(202).str("g-9");
    EXPECT_EQ(out[0].body, join.bytes());
    EXPECT_EQ(out[1].body, ints({2}));
    EXPECT_EQ(mediator()->currentDungeon(), 2);
    EXPECT_EQ(mediator()->currentSection(), 202);
    EXPECT_TRUE(v->ui()->visible());

    // Opening the open module again keeps it as it is, whatever the body says.
    Module::OpenModule("TeamRaidModule", com::makeRecord({{"duplicate", 1}, {"section", 101}, {"isJoin", 1}}));
    // The second body names another dungeon. If it were taken, the next open reply would ask for
    // that dungeon's map; the empty list below shows that it is not, and that the first body was
    // not used a second time either.
    loop.advance(0);
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(mediator()->currentDungeon(), 2);
}

TEST_F(TeamRaidScreenTest, AMemberFollowsTheLeaderIntoTheFightWhileTheScreenIsClosed) {
    ASSERT_TRUE(openEntrances());
    Module::CloseModule("TeamRaidModule");
    loop.advance(0);
    ASSERT_FALSE(screen());
    ASSERT_TRUE(proxy()) << "the proxy outlives the screen";
    sent();
    // The push has no fields and arrives with the screen closed, so the proxy has to act on it
    // alone. The fight it starts is of type 28, where a leader's own start is 27.
    push(5296, {});
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 28);
    EXPECT_TRUE(sent().empty()) << "the follower's fight needs no request";
    // A logout forgets the last role's resets.
    EXPECT_EQ(proxy()->resetNum, 2);
    // The proxy outlives the screen and so would carry its numbers over to the next role; the
    // logout has to clear them.
    Module::SendNotification("game_logout");
    EXPECT_EQ(proxy()->resetNum, 0);
    EXPECT_EQ(proxy()->resetCost, 0);
}

TEST_F(TeamRaidScreenTest, ARoomListCreatesAndJoinsAndTheRoomFollowsItsMemberLists) {
    auto v = openEntrances();
    ASSERT_TRUE(v);
    push(5283, sections(1, {2, 1, 0, 0, 0}));
    tapOn(*part(mapArt(), "point_1/challengeBtn"));
    sent();
    // Two rooms, the second full: its join button is offered all the same.
    nettest::Body rooms;
    // Dungeon, section and a count of 2, then for each room the leader's guid, name, level, number
    // of members and appearance.
    rooms.i32(1).i32(102).i32(2);
    rooms.str("g-7").str("青禾").i32(33).i32(1).i32(8);
    rooms.str("g-8").str("晚樵").i32(35).i32(3).i32(9);
    push(5285, rooms.bytes());
    auto m = mediator();
    ASSERT_TRUE(m->roomList());
    ASSERT_EQ(m->roomList()->rows().size(), 2u);
    const auto* row = m->roomList()->rows()[1]->ui().get();
    // Three members in the second room's record, out of the three a room holds.
    EXPECT_EQ(text(row, "numTf"), "3/3");
    EXPECT_EQ(text(row, "nameTf"), "晚樵");
    EXPECT_FALSE(part(row, "inviteBtn")->visible());
    screenshot("teamraid_rooms.png");
    tapOn(*part(row, "joinBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5288}));
    nettest::Body join;
    // A room is named by its leader, so the guid of the pressed row is what tells the server which
    // one is meant.
    join.i32(1).i32(102).str("g-8");
    EXPECT_EQ(out[0].body, join.bytes());
    // A refresh of the list reuses its rows.
    push(5285, rooms.bytes());
    EXPECT_EQ(m->roomList()->rows().size(), 2u);
    // Two rows were there and two are needed again: none is left over in the pool and no third one
    // is made.
    EXPECT_EQ(m->roomList()->pooled(), 0u);

    // Create: the creator takes the first slot and the list goes.
    tapOn(*part(m->roomList()->ui().get(), "creatBtn"));
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5286}));
    EXPECT_EQ(out[0].body, ints({1, 102}));
    nettest::Body created;
    created.flag(true);
    // The creator leads his own room, so the leader's guid and the member's own are both g-1,
    // which is the player.
    member(created, "g-1", "g-1", "岚川");
    push(5287, created.bytes());
    ASSERT_TRUE(m->room());
    EXPECT_EQ(m->roomList(), nullptr);
    EXPECT_TRUE(m->room()->visible());
    EXPECT_TRUE(m->room()->slot(0)->visible());
    EXPECT_FALSE(m->room()->slot(1)->visible());

    // The player leads: up on slot 1 only, kick on every slot but his own, no check on his own.
    push(5293, members("g-1", {{"g-1", "岚川"}, {"g-7", "青禾"}}));
    // Good until the room is released by 5295; the room made after that has art of its own, and
    // the pointer is taken again there.
    const auto* room = m->room()->ui().get();
    EXPECT_TRUE(m->room()->startBtn()->visible());
    EXPECT_TRUE(m->room()->slot(1)->visible());
    EXPECT_FALSE(m->room()->slot(2)->visible());
    EXPECT_TRUE(part(room, "teamTile_0/myself_mc")->visible()) << "the leader's mark";
    EXPECT_FALSE(part(room, "teamTile_1/myself_mc")->visible());
    // The first slot has no place above it, so even the leader gets no up button there.
    EXPECT_FALSE(part(room, "teamTile_0/upBtn")->visible());
    EXPECT_TRUE(part(room, "teamTile_1/upBtn")->visible());
    EXPECT_FALSE(part(room, "teamTile_0/kickBtn")->visible());
    EXPECT_TRUE(part(room, "teamTile_1/kickBtn")->visible());
    EXPECT_FALSE(part(room, "teamTile_0/checkBtn")->visible());
    EXPECT_TRUE(part(room, "teamTile_1/checkBtn")->visible());
    EXPECT_EQ(text(room, "teamTile_1/levelTf"), "LV.30");
    EXPECT_EQ(text(room, "teamTile_1/familyTf"), "松风阁");
    EXPECT_TRUE(part(room, "teamTile_1/family_mc")->visible());
    EXPECT_FALSE(part(room, "teamTile_0/family_mc")->visible());
    screenshot("teamraid_room.png");

    // The recruit line names the room; the button rests for 8 s on the manual clock.
    tapOn(*part(room, "allChatBtn"));
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{6913}));
    nettest::Body line;
    // Dungeon, section, leader's guid and section name joined with bars: what a chat link needs to
    // ask for the same room by its leader.
    line.i32(7).str("").str("1|102|g-1|迷雾栈道");
    EXPECT_EQ(out[0].body, line.bytes());
    EXPECT_FALSE(m->room()->recruitBtn()->enabled());
    // 7.9 s leave the next press just inside the rest of 8 s; the 200 ms after it carry the clock
    // past the end.
    loop.advance(7900);
    tapOn(*part(room, "allChatBtn"));
    EXPECT_TRUE(sent().empty()) << "no second line within 8 s";
    loop.advance(200);
    EXPECT_TRUE(m->room()->recruitBtn()->enabled());
    tapOn(*part(room, "allChatBtn"));
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{6913}));

    tapOn(*part(room, "teamTile_1/upBtn"));
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5304}));
    nettest::Body up;
    // Leader, dungeon and section, then from slot 1 to slot 0: slots count from 0, and up means
    // one less.
    up.str("g-1").i32(1).i32(102).i32(1).i32(0);
    EXPECT_EQ(out[0].body, up.bytes());
    tapOn(*part(room, "teamTile_1/kickBtn"));
    EXPECT_EQ(boxes.back(), 5000);
    EXPECT_TRUE(sent().empty()) << "nothing before the confirmation";
    // The confirmation sends the kick, which names the member, g-7; the leader is not in the body.
    boxOk.at(5000)(0);
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5306}));
    nettest::Body kick;
    kick.str("g-7").i32(1).i32(102);
    EXPECT_EQ(out[0].body, kick.bytes());

    // An empty list changes nothing; one led by another hides the leader's buttons.
    push(5293, ints({0}));
    // A count of 0 is passed over, so the slot from the list before stays visible instead of the
    // room being emptied.
    EXPECT_TRUE(m->room()->slot(1)->visible());
    push(5293, members("g-7", {{"g-7", "青禾"}, {"g-1", "岚川"}, {"g-8", "晚樵"}}));
    // The player is now the second member of a room led by g-7. The start, up and kick buttons
    // follow the leader named in the latest list, so they go without the room being built anew.
    EXPECT_FALSE(m->room()->startBtn()->visible());
    EXPECT_FALSE(part(room, "teamTile_2/kickBtn")->visible());
    EXPECT_FALSE(part(room, "teamTile_2/upBtn")->visible());
    EXPECT_TRUE(part(room, "teamTile_0/myself_mc")->visible());

    // Leave: the room hides at once; the acknowledgement warns and releases it.
    sent();
    tapOn(*part(room, "leaveBtn"));
    // Hidden by the press, yet still held: the room is given back when 5295 arrives, so for a
    // while it exists without being seen.
    EXPECT_FALSE(m->room()->visible());
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5294}));
    nettest::Body leave;
    leave.i32(1).i32(102).str("g-7");
    EXPECT_EQ(out[0].body, leave.bytes()) << "the leader of the last member list";
    push(5295, {});
    EXPECT_EQ(warnings.back(), 7508);
    EXPECT_EQ(m->room(), nullptr);

    // The leader again: the start stores the room for the return and asks for kind 27.
    push(5287, created.bytes());
    push(5293, members("g-1", {{"g-1", "岚川"}}));
    // Taken again because the earlier room was released on 5295, and the old pointer went with it.
    room = m->room()->ui().get();
    tapOn(*part(room, "startBtn"));
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 27);
    const auto* params = wars[0]->get<std::vector<std::any>>("params");
    ASSERT_TRUE(params && params->size() == 2u);
    // The parameters are cast by value to int32_t, which throws when they were stored as any other
    // type, so the type counts as much as the number: 1 is the dungeon and 102 the section.
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[0]), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>((*params)[1]), 102);
    // The same two fields the open reply reads when the leader comes back, which is how he lands
    // on the map of this dungeon.
    EXPECT_EQ(store()->teamBattleDuplicate, 1);
    EXPECT_EQ(store()->teamBattleSecion, 102);
}

TEST_F(TeamRaidScreenTest, ARoomClosedBeforeItsFirstMemberListSendsNoLeave) {
    ASSERT_TRUE(openEntrances());
    nettest::Body joined;
    joined.flag(true);
    // A successful join shows the room at once, though nobody is in it yet. A leave request names
    // the leader, and his guid comes with the first member list, so closing now has nothing to
    // send.
    push(5289, joined.bytes());
    auto m = mediator();
    ASSERT_TRUE(m->room() && m->room()->visible());
    tapOn(*part(m->room()->ui().get(), "CloseBtn"));
    EXPECT_FALSE(m->room()->visible());
    EXPECT_TRUE(sent().empty());
    // A removed member's room goes on 5307.
    push(5307, {});
    // Closing had hidden the room and kept it; the removal is what releases it.
    EXPECT_EQ(m->room(), nullptr);
}

TEST_F(TeamRaidScreenTest, ARoomJoinedFromAChatLinkKeepsItsSectionUnderTheMapThatFollows) {
    auto v = open(com::makeRecord({{"duplicate", 2}, {"section", 203}, {"isJoin", 2}, {"leader", std::string("g-9")}}));
    ASSERT_TRUE(v);
    sent();
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    sent();
    auto m = mediator();
    // The room is already up after the open reply, before the join has been answered.
    ASSERT_TRUE(m->room() && m->room()->visible());
    push(5283, sections(2, {1, 1, 1, 0, 0}));
    // The map sets the mediator's current section back to 201, so a room that relied on it would
    // forget that it belongs to 203.
    EXPECT_EQ(m->currentSection(), 201) << "the map's first section";
    nettest::Body joined;
    joined.flag(true);
    push(5289, joined.bytes());
    push(5293, members("g-9", {{"g-9", "雁回"}, {"g-1", "岚川"}}));
    // The room keeps its own section, and the leave request below is built from it: 203, not the
    // map's 201.
    EXPECT_EQ(m->room()->section(), 203) << "the room the server joined";
    // The last child is drawn on top. The map arrived after the room was made, so without this
    // order it could cover the room.
    EXPECT_EQ(v->getChildIndex(*m->room()->ui()), v->numChildren() - 1) << "the room over the map";
    tapOn(*part(m->room()->ui().get(), "leaveBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5294}));
    nettest::Body leave;
    leave.i32(2).i32(203).str("g-9");
    EXPECT_EQ(out[0].body, leave.bytes());
}

TEST_F(TeamRaidScreenTest, TheFriendListInvitesOnlineFriendsIntoTheRoomAndGivesTheRoomBack) {
    ASSERT_TRUE(openEntrances());
    push(5283, sections(1, {2, 1, 0, 0, 0}));
    tapOn(*part(mapArt(), "point_1/challengeBtn"));
    // A count of 0 still opens the room list, which is needed here for the way to a room of one's
    // own.
    push(5285, ints({1, 102, 0}));
    nettest::Body created;
    created.flag(true);
    member(created, "g-1", "g-1", "岚川");
    push(5287, created.bytes());
    auto m = mediator();
    ASSERT_TRUE(m->room());
    sent();
    tapOn(*part(m->room()->ui().get(), "inviteBtn"));
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{6927}));
    // The friends come in as a notification further on and not as the server's answer to 6927, so
    // the loading bar is put away by hand.
    utils::LoadingBar::hide();

    auto person = [](const std::string& guid, const std::string& name, bool online) {
        auto p = std::make_shared<utils::PersonVO>();
        p->guid = guid;
        p->name = name;
        p->level = 28;
        p->online = online;
        return p;
    };
    // Stands in for the shared store's update. The vector travels inside a shared pointer of
    // exactly this type, because the receiver can only take it out of the record as the type that
    // was put in.
    auto fill = [&](std::vector<std::shared_ptr<utils::PersonVO>> list) {
        Module::SendNotification(
            shareDataModule::ShareDataProxy::EVENT_UPDATE_LIST,
            com::makeRecord({{"persons", std::make_shared<decltype(list)>(std::move(list))}, {"page", 0}}));
        loop.advance(0);
    };
    fill({person("g-7", "青禾", true), person("g-8", "晚樵", false), person("g-9", "雁回", true)});
    ASSERT_TRUE(m->friends() && m->friends()->visible());
    EXPECT_FALSE(m->room()->visible()) << "the room hides under the friend list";
    ASSERT_EQ(m->friends()->rows().size(), 2u) << "online friends only";
    // The offline friend between the two gets no row, so the second row is g-9 and not the second
    // person of the list.
    const auto* row = m->friends()->rows()[1]->ui().get();
    EXPECT_EQ(text(row, "nameTf"), "雁回");
    EXPECT_EQ(text(row, "numTf"), "LV.28");
    EXPECT_FALSE(part(row, "joinBtn")->visible());
    screenshot("teamraid_friends.png");
    tapOn(*part(row, "inviteBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5297}));
    nettest::Body invite;
    invite.str("g-9").i32(1).i32(102);
    EXPECT_EQ(out[0].body, invite.bytes());
    // The button is switched off by the press itself, without waiting for an answer, and so a
    // second press sends nothing.
    EXPECT_FALSE(m->friends()->rows()[1]->inviteBtn()->enabled());
    tapOn(*part(row, "inviteBtn"));
    EXPECT_TRUE(sent().empty()) << "invited once until the next fill";

    // Close: the room again. The next list replaces the rows and enables them.
    tapOn(*part(m->friends()->ui().get(), "CloseBtn"));
    EXPECT_FALSE(m->friends()->visible());
    EXPECT_TRUE(m->room()->visible());
    // g-9 was invited before; being filled in again is what makes the invitation possible once
    // more.
    fill({person("g-9", "雁回", true)});
    ASSERT_EQ(m->friends()->rows().size(), 1u);
    EXPECT_TRUE(m->friends()->rows()[0]->inviteBtn()->enabled());
    // Unlike an empty member list in the room, an empty friend list is taken at its word and
    // leaves no rows.
    fill({});
    EXPECT_TRUE(m->friends()->rows().empty());
}

// Long lists make only the rows their window shows and fill them again as they
// scroll: a row scrolled into view shows its own room or friend, and its
// buttons act for it; a friend invited before the scroll stays invited.
TEST_F(TeamRaidScreenTest, LongRoomAndFriendListsShowTheirWindowAndRefillAsTheyScroll) {
    ASSERT_TRUE(openEntrances());
    push(5283, sections(1, {2, 1, 0, 0, 0}));
    tapOn(*part(mapArt(), "point_1/challengeBtn"));
    constexpr int kLong = 40;
    nettest::Body rooms;
    rooms.i32(1).i32(102).i32(kLong);
    for (int i = 0; i < kLong; ++i)
        rooms.str("g-r" + std::to_string(i)).str("队长" + std::to_string(i)).i32(30).i32(1).i32(8);
    push(5285, rooms.bytes());
    auto m = mediator();
    auto* list = m->roomList();
    ASSERT_TRUE(list && list->scroll());
    const double window = list->scroll()->scrollRect().height;
    // The number of rows made for the window at the top is the measure for what may exist after
    // scrolling.
    const auto made = list->rows().size();
    EXPECT_GE(static_cast<double>(made) * teamRaid::CreatTeamPanel::ROW_HEIGHT, window) << "the window is covered";
    EXPECT_LT(made, static_cast<std::size_t>(kLong) / 2) << "only the window's rows are made";
    // Scrolling moves the content up, hence the minus: thirty row heights bring the row with index
    // 30 to the upper edge.
    list->scroll()->setPosition(-teamRaid::CreatTeamPanel::ROW_HEIGHT * 30);
    EXPECT_EQ(list->firstShown(), 30u);
    // One more than before is allowed, as a window that starts within a row touches a further one.
    // More would mean that rows are made anew instead of taken from the pool.
    EXPECT_LE(list->rows().size() + list->pooled(), made + 1) << "the rows come from the pool";
    EXPECT_EQ(text(list->rows().front()->ui().get(), "nameTf"), "队长30");
    sent();
    tapOn(*part(list->rows().front()->ui().get(), "joinBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5288}));
    nettest::Body join;
    join.i32(1).i32(102).str("g-r30");
    EXPECT_EQ(out[0].body, join.bytes()) << "the room the refilled row shows";
    // The join just sent holds back the others, and rows that were filled again after the scroll
    // are no exception.
    EXPECT_FALSE(list->rows().back()->joinBtn()->enabled()) << "the hold reaches the refilled rows";

    // The friends: the first one invited, the list scrolled away and back.
    nettest::Body created;
    created.flag(true);
    member(created, "g-1", "g-1", "岚川");
    push(5287, created.bytes());
    std::vector<std::shared_ptr<utils::PersonVO>> friends;
    for (int i = 0; i < kLong; ++i) {
        auto p = std::make_shared<utils::PersonVO>();
        p->guid = "g-f" + std::to_string(i);
        p->name = "好友" + std::to_string(i);
        p->online = true;
        friends.push_back(p);
    }
    Module::SendNotification(shareDataModule::ShareDataProxy::EVENT_UPDATE_LIST,
                             com::makeRecord({{"persons", std::make_shared<decltype(friends)>(friends)}, {"page", 0}}));
    loop.advance(0);
    auto* panel = m->friends();
    ASSERT_TRUE(panel && panel->scroll());
    EXPECT_LT(panel->rows().size(), static_cast<std::size_t>(kLong) / 2);
    sent();
    tapOn(*part(panel->rows().front()->ui().get(), "inviteBtn"));
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5297}));
    panel->scroll()->setPosition(-teamRaid::TeamFriendPanel::ROW_HEIGHT * 20);
    EXPECT_EQ(text(panel->rows().front()->ui().get(), "nameTf"), "好友20");
    // The row that was pressed may be the very one now showing friend 20, so having been invited
    // must be remembered by friend and not by row.
    EXPECT_TRUE(panel->rows().front()->inviteBtn()->enabled()) << "another friend on the first row";
    panel->scroll()->setPosition(0);
    EXPECT_EQ(text(panel->rows().front()->ui().get(), "nameTf"), "好友0");
    // Friend 0 is filled in afresh after the scroll, and the button comes back switched off, so
    // the invitation was kept outside the row.
    EXPECT_FALSE(panel->rows().front()->inviteBtn()->enabled()) << "invited until the next fill";
}

TEST_F(TeamRaidScreenTest, ACheckOnAnotherMemberShowsHisTeam) {
    ASSERT_TRUE(openEntrances());
    nettest::Body created;
    created.flag(true);
    member(created, "g-1", "g-1", "岚川");
    push(5287, created.bytes());
    push(5293, members("g-1", {{"g-1", "岚川"}, {"g-7", "青禾"}}));
    auto m = mediator();
    ASSERT_TRUE(m->room());
    sent();
    tapOn(*part(m->room()->ui().get(), "teamTile_1/checkBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{4438}));
    nettest::Body guid;
    guid.str("g-7");
    EXPECT_EQ(out[0].body, guid.bytes());
    // The bar covers the time until the answer; 4439 takes it away and opens the window.
    EXPECT_TRUE(utils::LoadingBar::visible());
    nettest::Body team;
    // The name and the 33 are what the check below sees, as the title of the window.
    team.str("青禾").i32(2).i32(0).i32(1002).i32(33).i32(5).i32(3).i32(1).str("").i32(0).i32(0);
    push(4439, team.bytes());
    auto* popup = m->personTips();
    ASSERT_TRUE(popup) << "made from the module's art";
    EXPECT_TRUE(popup->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(text(popup->ui().get(), "nameTf"), "青禾 Lv.33");
    screenshot("teamraid_member_team.png");
    tapOn(*part(popup->ui().get(), "CloseBtn"));
    EXPECT_FALSE(popup->visible());
    // The window is put over the room without hiding it, in contrast to the friend list, so
    // closing it has nothing to bring back.
    EXPECT_TRUE(m->room()->visible()) << "the room under it";
}

TEST_F(TeamRaidScreenTest, TheShopSellsForTheScoreAndMarksWhatWasBought) {
    auto v = openEntrances();
    ASSERT_TRUE(v);
    tapOn(*part(v->ui().get(), "exchangeBtn"));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5055}));
    // The 5 is the shop's type, the same number that ends the list the server sends back.
    EXPECT_EQ(out[0].body, ints({5}));
    auto m = mediator();
    // Another shop's list does not open this one.
    push(5054, shopList({{7101, 1, false, 30}}, 4));
    EXPECT_FALSE(m->shop());
    // The score is set on the player directly: the list does not carry it, and the shop reads it
    // from the player when it is filled.
    utils::CommonUtils::GetPlayer()->baseInfo->teamDuplicateScore = 480;
    // Seven goods, two bought: six are shown.
    push(5054, shopList({{7101, 1, false, 30},
                         {7102, 5, true, 60},
                         {7103, 1, false, 90},
                         {5001, 2, true, 120},
                         {3301, 1, false, 150},
                         {4001, 3, false, 180},
                         {6001, 1, false, 999}}));
    ASSERT_TRUE(m->shop() && m->shop()->visible());
    const auto* shop = m->shop()->ui().get();
    EXPECT_EQ(text(shop, "soulTf"), "480");
    // The list carries refreshes and a time, but this shop shows neither.
    EXPECT_FALSE(part(shop, "refreshShopBtn")->visible());
    EXPECT_FALSE(part(shop, "timeTf")->visible());
    EXPECT_EQ(text(shop, "shoptile_0/nameTf"), "洗练石") << "a stack of one: the bare name";
    EXPECT_EQ(text(shop, "shoptile_1/nameTf"), "拆卸石 x5");
    // The sixth slot holds the sixth goods; the seventh, at 999, has no slot and is left out.
    EXPECT_EQ(text(shop, "shoptile_5/priceTf"), "180");
    for (int i : {1, 3}) {
        EXPECT_TRUE(part(shop, "shoptile_" + std::to_string(i) + "/soldOut_mc")->visible()) << i;
        EXPECT_FALSE(m->shop()->tile(i)->buyBtn()->enabled()) << i;
    }
    EXPECT_FALSE(part(shop, "shoptile_0/soldOut_mc")->visible());
    screenshot("teamraid_shop.png");

    // A touch on the goods opens its tip as every random shop's; a buy asks the server at once.
    tapOn(*part(shop, "shoptile_2/shopIcon_mc"));
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back()->value<int>("fromType"), 12);
    EXPECT_EQ(tips.back()->value<int>("fromPos"), 0);
    sent();
    tapOn(*part(shop, "shoptile_2/buyBtn"));
    out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5056}));
    // Shop type and slot index, not the item's id, so the answer can be matched by the same two
    // numbers.
    EXPECT_EQ(out[0].body, ints({5, 2}));
    EXPECT_FALSE(part(shop, "shoptile_2/soldOut_mc")->visible()) << "for sale until the reply";
    // The slot fits and the type does not, so the goods must stay for sale.
    push(5057, ints({4, 2}));
    EXPECT_FALSE(part(shop, "shoptile_2/soldOut_mc")->visible()) << "another shop's reply";
    // The new score is in place before the reply, and the text changes with it: the reply itself
    // brings only the type and the slot.
    utils::CommonUtils::GetPlayer()->baseInfo->teamDuplicateScore = 390;
    push(5057, ints({5, 2}));
    EXPECT_TRUE(part(shop, "shoptile_2/soldOut_mc")->visible());
    EXPECT_FALSE(m->shop()->tile(2)->buyBtn()->enabled());
    EXPECT_EQ(text(shop, "soulTf"), "390");
    tapOn(*part(shop, "shoptile_2/buyBtn"));
    EXPECT_TRUE(sent().empty()) << "a bought slot sells nothing";

    // Closed, it follows the score; a shorter list leaves the other slots as they were.
    tapOn(*part(shop, "CloseBtn"));
    EXPECT_FALSE(m->shop()->visible());
    utils::CommonUtils::GetPlayer()->baseInfo->teamDuplicateScore = 200;
    // The shop is hidden but still alive and goes on listening, so the score is right when it is
    // shown again.
    Module::SendNotification(shareDataModule::ShareDataProxy::RESOURCE_TEAMRAID_CHANGE);
    loop.advance(0);
    EXPECT_EQ(text(shop, "soulTf"), "200");
    push(5054, shopList({{3001, 1, false, 40}}));
    EXPECT_TRUE(m->shop()->visible());
    EXPECT_EQ(text(shop, "shoptile_0/nameTf"), "秋原卡");
    // One item in the list, and the second slot keeps its old goods: a fill touches as many slots
    // as it has entries.
    EXPECT_EQ(text(shop, "shoptile_1/nameTf"), "拆卸石 x5");
}

// A join from the room list waits for its answer: no other join takes a press
// until the server's 5289 (a refusal keeps the list) or until 15 s have passed.
TEST_F(TeamRaidScreenTest, ARoomListJoinHoldsTheOtherJoinsUntilItsAnswerOrFifteenSeconds) {
    testing_support::LogCapture log;
    ASSERT_TRUE(openEntrances());
    push(5283, sections(1, {2, 1, 0, 0, 0}));
    tapOn(*part(mapArt(), "point_1/challengeBtn"));
    sent();
    nettest::Body rooms;
    rooms.i32(1).i32(102).i32(2);
    rooms.str("g-7").str("青禾").i32(33).i32(1).i32(8);
    rooms.str("g-8").str("晚樵").i32(35).i32(2).i32(9);
    push(5285, rooms.bytes());
    auto m = mediator();
    ASSERT_TRUE(m->roomList());
    double pressedAt = 0;  // a tap runs three frames; the press acts in the first
    // Notes the clock before the tap, since the tap's own frames move on from there, and returns
    // the ids that were sent: 5288 alone when the press counted, nothing when it was held back.
    auto join = [&](std::size_t row) {
        pressedAt = loop.nowMs();
        tapOn(*part(m->roomList()->rows().at(row)->ui().get(), "joinBtn"));
        return idsOf(sent());
    };
    const std::vector<int> asked{5288}, none;
    EXPECT_EQ(join(1), asked);
    EXPECT_EQ(join(0), none) << "one join at a time";
    push(5285, rooms.bytes());
    // The rows are filled again by the new list and still come back held, so the wait belongs to
    // the panel and not to its rows.
    EXPECT_EQ(join(0), none) << "a new list while the join waits keeps it waiting";

    nettest::Body refused;
    refused.flag(false);
    push(5289, refused.bytes());
    EXPECT_TRUE(log.has("team dungeon: the server refused the join"));
    ASSERT_TRUE(m->roomList()) << "the list stays";
    // The refusal ends the wait at once, without any time passing on the clock.
    EXPECT_EQ(join(0), asked);

    // No answer: the wait ends 15 s after the join on the manual clock.
    const double joined = pressedAt;
    // Turns a moment into a step: pressed at 1000 with the clock now at 1050 and a wait of 15000,
    // this advances 14949 and stops at 15999, 1 ms early. The press time was copied to joined,
    // because a held press overwrites pressedAt too.
    loop.advance(joined + utils::LoadingBar::TIME_OUT - 1 - loop.nowMs());
    EXPECT_EQ(join(1), none);
    loop.advance(100);  // the press itself runs in the tap's first frame
    EXPECT_TRUE(log.has("team dungeon: no answer to the join came"));
    EXPECT_EQ(join(1), asked);
}

// The leader's start closes the screen for its fight. When no battle begins
// within 15 s the start ends as a refused one does: the team dungeon opens
// again on the map of the room's dungeon. A battle that begins ends the wait.
TEST_F(TeamRaidScreenTest, ALeadersStartThatBringsNoBattleOpensTheDungeonAgainAfterFifteenSeconds) {
    testing_support::LogCapture log;
    double pressedAt = 0;  // a tap runs three frames; the press acts in the first
    // Plays the way from the entrances to a leader's start, once for each of the three endings
    // below. It returns false on a failure, since the ASSERT macros contain a plain return and
    // cannot be used in a function with a result.
    auto start = [&] {
        if (!openEntrances()) return false;
        push(5283, sections(1, {2, 1, 0, 0, 0}));
        tapOn(*part(mapArt(), "point_1/challengeBtn"));
        push(5285, ints({1, 102, 0}));
        nettest::Body created;
        created.flag(true);
        member(created, "g-1", "g-1", "岚川");
        push(5287, created.bytes());
        push(5293, members("g-1", {{"g-1", "岚川"}}));
        auto m = mediator();
        if (!m->room() || !m->room()->startBtn()->visible()) return false;
        // Emptied so that the count of 1 at the end stands for this start alone, not for those
        // before it.
        wars.clear();
        pressedAt = loop.nowMs();
        tapOn(*part(m->room()->ui().get(), "startBtn"));
        // What the battle router does with kind 27: the request goes and the screen closes.
        if (Module::IsOpenModule("TeamRaidModule")) Module::CloseModule("TeamRaidModule");
        loop.advance(0);
        sent();
        return wars.size() == 1u && !Module::IsOpenModule("TeamRaidModule");
    };
    ASSERT_TRUE(start());
    ASSERT_TRUE(proxy()->startWaiting());
    // Stops 1 ms before the wait is over, counted from the press and not from the end of the tap.
    loop.advance(pressedAt + TeamRaidProxy::START_WAIT_MS - 1 - loop.nowMs());
    EXPECT_FALSE(Module::IsOpenModule("TeamRaidModule"));
    EXPECT_FALSE(log.has("the room's fight did not begin"));
    loop.advance(100);  // the press itself runs in the tap's first frame
    EXPECT_TRUE(log.has("team dungeon: the room's fight did not begin"));
    // The same steps as open(), but without its request to the module manager: the module must
    // have been opened by the end of the wait itself.
    for (int i = 0; i < 4; ++i) loop.advance(0);
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    ASSERT_TRUE(screen()) << "the team dungeon again";
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5280}));
    push(5281, openReply(2, 50, 0, {{1, 1}, {2, 1}}));
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5282})) << "the leader's way back: the room's dungeon map";
    // Dungeon 1 is the room's. The start had put it in the shared store, and the open reply takes
    // it from there as after a real fight.
    EXPECT_EQ(out[0].body, ints({1}));
    Module::CloseModule("TeamRaidModule");
    loop.advance(0);

    // A battle that begins ends the wait, and so does the screen opened again
    // (as a refused start does): nothing opens after 15 s.
    log.clear();
    ASSERT_TRUE(start());
    Module::SendNotification(Module::ENTER_BATTLE);
    // Ended by the notification at once; the full wait that follows shows that no timer was left
    // running.
    EXPECT_FALSE(proxy()->startWaiting());
    loop.advance(TeamRaidProxy::START_WAIT_MS);
    EXPECT_FALSE(log.has("the room's fight did not begin"));
    EXPECT_FALSE(Module::IsOpenModule("TeamRaidModule"));
    ASSERT_TRUE(start());
    // Second way out: the screen is opened again with no battle. Closing it afterwards must not
    // bring the old wait back, so the time is run through once more.
    ASSERT_TRUE(open());
    EXPECT_FALSE(proxy()->startWaiting());
    Module::CloseModule("TeamRaidModule");
    loop.advance(TeamRaidProxy::START_WAIT_MS);
    EXPECT_FALSE(log.has("the room's fight did not begin"));
    EXPECT_FALSE(Module::IsOpenModule("TeamRaidModule"));
}

TEST_F(TeamRaidScreenTest, TwentyOpeningsGiveBackWhatTheyMade) {
    // One full opening before anything is counted: what is made once and kept would otherwise look
    // like a loss in the first turn.
    ASSERT_TRUE(openEntrances());
    tapOn(*part(screen()->ui().get(), "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    ASSERT_FALSE(screen());
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    const auto tipsLayer = GameLogic::LayerManager::tipsLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto v = openEntrances();
        ASSERT_TRUE(v);
        // The rules panel is opened as well, since it is made on demand and would not be part of
        // the count without a press.
        tapOn(*part(v->ui().get(), "ruleBtn"));
        ASSERT_TRUE(v->rules() && v->rules()->visible());
        tapOn(*part(v->rules()->ui().get(), "CloseBtn"));
        EXPECT_FALSE(v->rules()->visible());
        push(5283, sections(1, {2, 1, 0, 0, 0}));
        tapOn(*part(mapArt(), "point_1/challengeBtn"));
        push(5285, ints({1, 102, 0}));
        nettest::Body created;
        created.flag(true);
        member(created, "g-1", "g-1", "岚川");
        push(5287, created.bytes());
        push(5293, members("g-1", {{"g-1", "岚川"}, {"g-7", "青禾"}}));
        ASSERT_TRUE(mediator()->room());
        // Closed with the room still up, so the module has to give back its panels itself rather
        // than find them already closed.
        Module::CloseModule("TeamRaidModule");
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
    }
    // Compared after twenty turns: a single child left behind by each would show as twenty too
    // many.
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tipsLayer);
}

}  // namespace
