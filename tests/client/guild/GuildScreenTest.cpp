// The guild module opened as the town opens it, against a loopback game
// server: the lobby of a player without a guild (its gates, search, the
// rows' apply and withdraw, the creation pane's checks), the swap to the guild
// screen when the membership push arrives, the screen's header, locks and
// member rows, the member popups by post and a lead handed on, and leaving.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/GameLogic/ui/icon/IconContainer.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/BackKey.h"
#include "client/com/load/ZipManager.h"
#include "client/guild/CreatGuildView.h"
#include "client/guild/GuildCommand.h"
#include "client/guild/GuildMediator.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildView.h"
#include "client/guild/view/GuildBattleView.h"
#include "client/guild/view/GuildHallPanels.h"
#include "client/guild/view/GuildMemberPanels.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace {

using utils::Module;

// Builds the body of the 7050 push that gives the player a guild. Fields are read in this order,
// so a change here moves everything after it. The three constants are the emblem (3), the join
// type (code 1) and the level limit (26); the setup popup test reads them back as emblem 3, the
// text for code 1 and "26".
nettest::Bytes membership(int post, int level, int exp, int maxexp, bool worship = false) {
    nettest::Body b;
    b.str("gd-9").str("青石会").i32(post).i32(level).i32(exp).i32(maxexp).i32(3).i32(1).i32(26).flag(worship);
    return b.bytes();
}

// One row of a member list, reduced to what the tests vary; member() fills in the rest with
// constants. The strings are raw pointers, so whatever they point at must outlive the call that
// writes the row.
struct MemberRow {
    const char* guid;
    const char* name;
    // 1 is the leader, 2 an officer, 0 a plain member, as the member popup and the handing on of
    // the lead show.
    int post;
    // Goes out as a number after the flag; 0 hides the worship button of the row.
    int canWorship = 1;
};

// Appends one member record to a body that is already begun. The same layout serves inside the
// 7028 details, once per member after their count, and alone as the 7040 body of a member who
// joins. Returns the body so that calls can be chained.
nettest::Body& member(nettest::Body& b, const MemberRow& m) {
    b.str(m.guid).str(m.name).i32(10001).i32(40).i32(0).i32(0).i32(9000).i32(300).i32(m.post).i32(0);
    return b.flag(true).i32(m.canWorship).i32(0).i32(12);
}

// Builds the 7028 details of the own guild, which fill the member list, the notice and the member
// count. The count is taken from the list itself, so the two cannot disagree.
nettest::Bytes details(std::initializer_list<MemberRow> members, const std::string& notice, bool dot = false) {
    nettest::Body b;
    // One of the two -1 values tests the emblem-side number field: the screen must print it as an
    // unsigned 32-bit number, 4294967295, and not as a negative one.
    b.str("gd-9").i32(0).i32(3).str("青石会").i32(-1).i32(-1).str(notice).i32(static_cast<int>(members.size()));
    for (const auto& m : members) member(b, m);
    // 30 is the room for members, the second half of a count such as "3/30". The flag that follows
    // lights the notice dot on the button for more actions.
    b.i32(30).flag(dot);
    return b.bytes();
}

// Runs the guild module in the town fixture. A test pushes server messages with push(), lets the
// client react in turns of the loop, reads what the client sent with sent(), and looks at the
// screen by the names of its parts. Message boxes are caught as notifications, so a test can check
// their ids and press their confirm button by calling the stored callback.
class GuildScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Ids of the confirmation boxes and of the warnings, in the order they were asked for. They
    // grow over the whole test, so a comparison with a full list also proves that nothing else was
    // raised before.
    std::vector<int> boxes, warnings;
    // The confirm callback of each box by its id; a later box with the same id replaces it. Check
    // ok.count(id) before calling ok[id], because the index would add an empty function and
    // calling that throws.
    std::map<int, std::function<void(int)>> ok;
    // Its value is not used. Its address identifies this fixture's two observers, so that TearDown
    // can remove the same ones.
    int key = 0;

    // The base fixture comes first because the facade used below belongs to it, and the town opens
    // last so that the tables, the command factory and the observers are in place when it starts.
    void SetUp() override {
        TownFixture::SetUp();
        // The tables come from the project's own config files, so the ids, costs and texts the
        // tests expect follow those files. A file that cannot be opened gives an empty string here
        // and no error; the tests that need its rows would then fail later.
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        std::ifstream family(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/family.xml");
        tables.setRaw("family.xml", std::string(std::istreambuf_iterator<char>(family), {}));
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        // The factory runs when the module is opened and makes a new command each time. It
        // dereferences the current services at that moment, so they must exist whenever a test
        // opens the module.
        runtime::ModuleCommandTable::setFactory("GuildCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<guild::GuildCommand>(*platform::Services::currentOrNull()));
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null instead of throwing
                                     // when the body holds another type, so a box request with a
                                     // different body is skipped.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     // Boxes without a confirm callback are still listed in boxes,
                                     // but leave no entry in ok.
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        openTown();
    }
    // Undoes SetUp while the base fixture still stands. The observers go first, since their
    // lambdas hold this fixture; the screen closes before its proxy is removed; the factory and
    // the module's cached load are cleared so the next test starts without them.
    void TearDown() override {
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key);
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key);
        // A test may have closed the module itself or failed before opening it, so the mediator is
        // looked up first.
        if (Module::GetMediator("GuildModule")) Module::CloseModule("GuildModule");
        Module::RemoveProxy(guild::GuildProxy::NAME);
        runtime::ModuleCommandTable::setFactory("GuildCommand", {});
        com::LoadCache::releaseCache("GuildModule");
        TownFixture::TearDown();
    }
    // Sends the player's own data again with a new level and gold; the other values stay fixed. A
    // test may call it midway, as the creation test does to go from 499 gold to 500.
    void role(int level, int gold) {
        push(4352, towntest::player("远山客", 0, gold, 1000, 100, 100, level, "10", "100"));
    }
    // Opens the module and turns the loop until its screen stands. Frames sent before the opening
    // are thrown away, but those sent during it are kept, so the first sent() after open() shows
    // what the opening itself asked for. Returns null if no guild mediator came up, which is why
    // callers assert the result.
    std::shared_ptr<guild::GuildMediator> open() {
        frames(server);
        received.clear();
        Module::OpenModule("GuildModule");
        // The opening goes through several steps that each wait for a turn of the loop. These
        // turns take no time; the delay before the screen is built is then passed in one step, and
        // one more turn lets the result settle.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return std::dynamic_pointer_cast<guild::GuildMediator>(Module::GetMediator("GuildModule"));
    }
    // Delivers one server message and gives the client three turns without passing time, so
    // countdowns do not move because of a push.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Returns the frames sent since the last call and forgets them. Tests also call it just to
    // drop what earlier steps sent, so that a count afterwards covers one action alone.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    // Finds a display object by a path of child names. For "btn_area/content/lock_shop" it looks
    // up btn_area in the container, content in that, then lock_shop. A name that is not found ends
    // the walk with null.
    static std::shared_ptr<platform::DisplayObject> part(const platform::DisplayObjectContainer* in,
                                                         const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = in;
        std::size_t start = 0;
        while (c) {
            const auto slash = path.find('/', start);
            // At the last name there is no slash left, so the length is a huge number; substr cuts
            // it to the end of the string.
            at = c->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos || !at) break;
            c = dynamic_cast<platform::DisplayObjectContainer*>(at.get());
            start = slash + 1;
        }
        return at;
    }
    // The marker for a part that is missing or is no text field differs from an empty text, so a
    // check against "" proves that the field is there and empty.
    static std::string text(const platform::DisplayObjectContainer* in, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(in, path));
        return tf ? tf->text() : "<none>";
    }
    // Asks the named part alone for its visibility, not the containers above it. A missing part
    // counts as not shown, so a false result does not prove that the part exists.
    bool shows(const platform::DisplayObjectContainer* in, const std::string& path) {
        auto d = part(in, path);
        return d && d->visible();
    }
    // Taps a part and gives the client one turn to react. The assertion leaves this helper only;
    // the test goes on after a part that was not found, with its path in the message.
    void tapPart(const platform::DisplayObjectContainer* in, const std::string& path) {
        auto d = part(in, path);
        ASSERT_TRUE(d) << path;
        tapOn(*d);
        loop.advance(0);
    }
    // A war state (5250) of the given stage, its countdowns 5 s ahead: the own
    // fighters once signed up, and outside the sign-up the own guild and
    // `ranks` ranked guilds.
    static nettest::Bytes warState(int warStage, bool applied, int fighters, int ranks) {
        // The countdowns are absolute server times, so they are built from the same clock the
        // client reads. With now + 5 the sign-up panel shows 00:00:05.
        const int now = static_cast<int>(GameLogic::GlobalTimeManager::Instance().getCurServerTime());
        // The guild record used both for the own guild and for the ranked ones, with the score and
        // the rank last.
        auto group = [](nettest::Body& b, const std::string& name, int score, int rank) {
            b.str("g-" + name).str(name).i32(9).i32(30).i32(score).i32(rank);
        };
        nettest::Body b;
        b.i32(warStage).i32(now + 5).i32(now + 5).i32(now + 5).flag(applied);
        if (applied) {
            b.i32(fighters);
            // The first fighter has level 12 and the others level 0, so one state covers both a
            // fighter whose level is shown and one whose level is not. With fighters = 4 the ids
            // run from 1 to 4.
            for (int f = 0; f < fighters; ++f) b.i32(f + 1).i32(10001).i32(f ? 0 : 12).i32(f ? 0 : 3);
        }
        // Stage 1 is the sign-up and carries no guilds. For warState(2, true, 1, 3) the own guild
        // with 900 points is followed by three ranked guilds with 900, 899 and 898 points and
        // ranks 0, 1 and 2.
        if (warStage != 1) {
            b.i32(1).i32(0).flag(true);
            group(b, "青石会", 900, 0);
            b.i32(ranks);
            for (int r = 0; r < ranks; ++r) group(b, "会" + std::to_string(r), 900 - r, r);
        }
        // These four numbers close the body at each stage; the first, 46, is the number the
        // sign-up panel shows.
        return b.i32(46).i32(5).i32(3).i32(2).bytes();
    }
    static int count(const std::vector<nettest::OutFrame>& frames, int cmd) {
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [cmd](const auto& f) { return f.cmd == cmd; }));
    }
    // The result points into the vector passed in, so keep that vector in a variable and do not
    // assign to it while the pointer is in use.
    static const nettest::OutFrame* find(const std::vector<nettest::OutFrame>& frames, int cmd) {
        for (const auto& f : frames)
            if (f.cmd == cmd) return &f;
        return nullptr;
    }
};

TEST_F(GuildScreenTest, TheLobbyGatesJoiningByLevelSearchesAndAppliesShowingHostileNamesAsText) {
    // Level 25 is one below the 26 with which the creation test gets through, so the join gate is
    // tested at its edge.
    role(25, 1000);
    auto m = open();
    ASSERT_TRUE(m);
    auto lobby = m->creatPanel();
    ASSERT_TRUE(lobby) << "no guild: the lobby";
    EXPECT_FALSE(m->panel());
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::HOME);
    const auto* ui = lobby->ui().get();
    EXPECT_FALSE(shows(ui, "returnBtn"));
    // Drops the frames of the opening, so that the count of 7036 below concerns the join button
    // alone.
    sent();

    tapPart(ui, "freeman_mc/joinBtn");
    EXPECT_EQ(warnings, std::vector<int>{5000}) << "level 25 may not join";
    EXPECT_EQ(count(sent(), 7036), 0);
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::HOME);

    // Search checks no level; the untouched field sends its text from the art.
    tapPart(ui, "freeman_mc/searchBtn");
    auto out = sent();
    const auto* search = find(out, 7036);
    ASSERT_TRUE(search);
    // The body is the search kind as a little-endian number of four bytes, then the text with a
    // length of four bytes before it. The text therefore starts at byte 8.
    EXPECT_EQ(search->body[0], 1) << "search by name";
    EXPECT_EQ(std::string(search->body.begin() + 8, search->body.end()), "输入家族名称");
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::SEARCH_RESULTS);
    EXPECT_TRUE(shows(ui, "returnBtn"));

    nettest::Body list;
    list.i32(2);
    // The first guild's texts hold markup and an escaped character on purpose. If the row treated
    // them as HTML, the tags would vanish and the escape would turn into a plain ampersand.
    list.str("gd-1").i32(0).str("<b>铁</b>&amp;").str("石").str("<font color='#ff0000'>招人</font>").i32(-1);
    // 3 of 30 members, not yet applied to, guild level 2 and a level limit of 26: the row shows
    // these as "(3/30)", the join button, "Lv.2" and "26".
    list.i32(3).i32(30).flag(false).i32(2).i32(4).i32(26);
    list.str("gd-2").i32(0).str("云舟堂").str("晚晴").str("").i32(0).i32(1).i32(30).flag(true).i32(1).i32(5).i32(30);
    list.i32(0).flag(false);
    push(7037, list.bytes());
    ASSERT_EQ(lobby->tiles().size(), 2u);
    // The row is held across the pushes below. That works because an answer to an application
    // changes the row in place and does not build the list again.
    const auto* row = lobby->tiles()[0]->ui().get();
    EXPECT_EQ(text(row, "nameTf"), "<b>铁</b>&amp;") << "a guild's name is shown as it is, not as markup";
    EXPECT_EQ(text(row, "noticeTf"), "<font color='#ff0000'>招人</font>");
    EXPECT_EQ(text(row, "levelTf"), "Lv.2");
    EXPECT_EQ(text(row, "limitTf"), " (3/30)");
    EXPECT_EQ(text(row, "levellimitTf"), "26");
    EXPECT_TRUE(shows(row, "joinBtn"));
    EXPECT_FALSE(shows(row, "cancelApplyBtn"));
    EXPECT_TRUE(shows(lobby->tiles()[1]->ui().get(), "cancelApplyBtn")) << "already applied";

    tapPart(row, "joinBtn");
    out = sent();
    ASSERT_TRUE(find(out, 7035));
    // The 7048 answer holds just the guild's id. The client has to find the row by it, which is
    // why the same message is sent again below with an id that no row has.
    nettest::Body applied;
    applied.str("gd-1");
    push(7048, applied.bytes());
    EXPECT_FALSE(shows(row, "joinBtn"));
    EXPECT_TRUE(shows(row, "cancelApplyBtn"));
    nettest::Body other;
    other.str("gd-unknown");
    push(7048, other.bytes());
    EXPECT_TRUE(shows(row, "cancelApplyBtn")) << "an answer for a guild no row shows changes nothing";

    tapPart(ui, "returnBtn");
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::HOME);
    // Going back changes the title and the pane but does not empty the result list.
    EXPECT_EQ(lobby->tiles().size(), 2u) << "the rows stay until the next search";
}

TEST_F(GuildScreenTest, TheCreationPaneChecksTheNameAndTheGoldThenTheMembershipSwapsInTheGuildScreen) {
    // One gold short of the cost of 500, to be raised to exactly 500 later: the check must refuse
    // 499 and accept 500.
    role(26, 499);
    auto m = open();
    ASSERT_TRUE(m && m->creatPanel());
    auto lobby = m->creatPanel();
    const auto* ui = lobby->ui().get();
    tapPart(ui, "freeman_mc/creatBtn");
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::CREATION);
    ASSERT_TRUE(lobby->creatPanel());
    EXPECT_EQ(lobby->creatPanel()->emblemTiles(), 8u) << "one tile per emblem row";
    EXPECT_EQ(lobby->creatPanel()->chosenEmblem(), 1);
    EXPECT_EQ(text(ui, "creat_mc/costTf"), "500");
    EXPECT_EQ(text(ui, "creat_mc/masterNameTf"), "远山客");
    // Leaving the pane and entering it again must not add a second set of emblem tiles beside the
    // first eight.
    tapPart(ui, "returnBtn");
    tapPart(ui, "freeman_mc/creatBtn");
    EXPECT_EQ(lobby->creatPanel()->emblemTiles(), 8u) << "showing again leaves one tile per row";
    // Nothing sent so far matters; later counts of 7026 start from here.
    sent();

    tapPart(ui, "creat_mc/creatBtn");
    EXPECT_EQ(warnings, std::vector<int>{5003}) << "the name field's own text is no name";

    auto name = std::dynamic_pointer_cast<platform::TextField>(part(ui, "creat_mc/familyNameTf"));
    ASSERT_TRUE(name);
    // The field starts with its prompt text. It is emptied directly, and the names are then typed,
    // because typing is what runs into the length limit.
    name->setText("");
    name->typeText("一二三四五");
    // The limit counts two bytes for a Chinese character: five make 10, and the sixth would make
    // 12, so it is dropped while the first five stay.
    name->typeText("六");
    EXPECT_EQ(name->text(), "一二三四五") << "a sixth Chinese character passes 10 bytes";
    tapPart(ui, "creat_mc/kamon_area/content/guild_monsh_4");
    EXPECT_EQ(lobby->creatPanel()->chosenEmblem(), 4);

    tapPart(ui, "creat_mc/creatBtn");
    // The shortage of gold opens a confirmation box, so it lands in boxes and not in warnings.
    EXPECT_EQ(boxes, std::vector<int>{3000}) << "499 gold: the recharge box";
    EXPECT_EQ(count(sent(), 7026), 0);

    role(26, 500);
    tapPart(ui, "creat_mc/creatBtn");
    auto out = sent();
    const auto* create = find(out, 7026);
    ASSERT_TRUE(create);
    // On the wire the characters take three bytes each in UTF-8, unlike the two of the field's
    // limit: 5 x 3 = 15. With the length in bytes 0 to 3 and the name in 4 to 18, the emblem
    // starts at byte 19.
    EXPECT_EQ(create->body[0], 15) << "the name travels as 15 UTF-8 bytes";
    EXPECT_EQ(create->body[19], 4) << "the chosen emblem";

    // The membership push: the lobby gives way to the guild screen, which asks for the details.
    push(7050, membership(1, 1, 150, 400));
    ASSERT_FALSE(m->creatPanel());
    auto screen = m->panel();
    ASSERT_TRUE(screen);
    out = sent();
    const auto* info = find(out, 7027);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->body, (nettest::Bytes{0, 0, 0, 0})) << "the own guild";
    const auto* s = screen->ui().get();
    EXPECT_EQ(text(s, "familyNameTf"), "青石会");
    // 150 / 400 is 0.375, and the bar's scale is cut to two decimals, not rounded up to 0.38.
    EXPECT_DOUBLE_EQ(screen->expScale(), 0.37);
    EXPECT_EQ(text(s, "expTf"), "150/400");
    EXPECT_TRUE(shows(s, "btn_area/content/lock_shop")) << "level 1 locks the shop, skills and war";
    EXPECT_TRUE(shows(s, "btn_area/content/lock_skill"));
    EXPECT_EQ(text(s, "memberCountTf"), "") << "empty until the details arrive";
    // A locked button says which guild level opens it, and sends nothing.
    sent();
    // The list still holds the 5003 from the creation pane, which would break the comparison
    // below.
    warnings.clear();
    tapPart(screen->ui().get(), "btn_area/content/battleBtn");
    tapPart(screen->ui().get(), "btn_area/content/shopBtn");
    EXPECT_EQ(warnings, (std::vector<int>{601, 601}));
    EXPECT_TRUE(sent().empty());

    // A second membership push updates the screen that is already open, so the pointer to its
    // display is still good. Guild level 2 opens the shop but not yet the skills, and the maximum
    // of 0 must not lead to a division by zero.
    push(7050, membership(1, 2, 0, 0));
    EXPECT_FALSE(shows(s, "btn_area/content/lock_shop"));
    EXPECT_TRUE(shows(s, "btn_area/content/lock_skill"));
    EXPECT_DOUBLE_EQ(screen->expScale(), 0.0) << "a maximum of 0 leaves the bar empty";
}

TEST_F(GuildScreenTest, MembersByPostTheLeadHandedOnAndLeaving) {
    role(40, 1000);
    // The membership arrives before the opening here, so the module goes straight to the guild
    // screen without showing the lobby.
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    auto screen = m->panel();
    // A leader, an officer with markup in the name, and a member who cannot be worshipped. The
    // empty notice makes the screen show its standing text instead, and the flag at the end lights
    // the notice dot.
    push(7028, details({{"g-1", "远山客", 1}, {"g-2", "<i>溪边人</i>", 2}, {"g-3", "林下风", 0, 0}}, "", true));
    const auto* s = screen->ui().get();
    EXPECT_EQ(text(s, "memberCountTf"), "3/30");
    EXPECT_EQ(text(s, "noticeTf"), "会长很懒，什么都没有写。");
    EXPECT_EQ(text(s, "monshTf"), "4294967295");
    EXPECT_TRUE(shows(s, "btn_area/content/moreMc/notifyMc"));
    ASSERT_EQ(screen->shownRows(), 3u);
    const auto* officer = screen->tiles()[1]->ui().get();
    EXPECT_EQ(text(officer, "nameTf"), "<i>溪边人</i>");
    EXPECT_TRUE(shows(officer, "worshipBtn"));
    EXPECT_FALSE(shows(screen->tiles()[2]->ui().get(), "worshipBtn")) << "cannot be worshipped";

    // The own row opens nothing; another's opens the member actions.
    screen->tiles()[0]->tap();
    EXPECT_FALSE(m->memberManagePanel());
    screen->tiles()[1]->tap();
    ASSERT_TRUE(m->memberManagePanel());
    // The popup object stays alive when it is hidden, so this pointer can still be asked after the
    // removal further down.
    auto* actions = m->memberManagePanel();
    EXPECT_TRUE(actions->visible());
    const auto* a = actions->ui().get();
    EXPECT_EQ(text(a, "dutyTf"), "官员");
    EXPECT_FALSE(shows(a, "upBtn")) << "the leader sees demote on an officer";
    EXPECT_TRUE(shows(a, "downBtn"));
    // Clears the earlier frames, so that the 7043 found next comes from the tap on the button.
    sent();

    tapPart(a, "changeBtn");
    auto out = sent();
    ASSERT_TRUE(find(out, 7043)) << "no confirmation";
    nettest::Body lead;
    lead.str("g-2");
    // The server's answer names the new leader. It must change three things together: the player's
    // own post in the shared data, and in the proxy's member list the posts of both the old and
    // the new leader.
    push(7044, lead.bytes());
    auto store = m->shareProxy();
    ASSERT_TRUE(store && store->guildInfo);
    EXPECT_EQ(store->guildInfo->post, 0) << "the lead went on";
    EXPECT_TRUE(actions->visible()) << "the panel stays open";
    // The player is a plain member now, so the open panel must lose its leader's buttons at once
    // and not first at its next opening.
    EXPECT_FALSE(actions->buttons().find("changeBtn")->enabled());
    EXPECT_FALSE(actions->buttons().find("removeBtn")->enabled());
    auto proxy = m->guildProxy();
    EXPECT_EQ(proxy->guildInfo->members[1].post, 1);
    EXPECT_EQ(proxy->guildInfo->members[0].post, 0);

    // 7040 appends a member; a removal takes the row and hides the panel.
    nettest::Body joined;
    // One bare member record without a count in front, unlike the list in the details.
    member(joined, {"g-4", "晚晴", 0});
    push(7040, joined.bytes());
    EXPECT_EQ(screen->shownRows(), 4u);
    nettest::Body removed;
    removed.str("g-4");
    push(7042, removed.bytes());
    EXPECT_EQ(screen->shownRows(), 3u);
    EXPECT_FALSE(actions->visible());

    // A member may not manage; leaving while others remain is refused for a leader only.
    tapPart(s, "btn_area/content/moreMc/moreBtn");
    ASSERT_TRUE(m->managePanel());
    // The player handed the lead on above, so the applications are closed to them while leaving is
    // open.
    EXPECT_FALSE(m->managePanel()->buttons().find("applyBtn")->enabled());
    EXPECT_TRUE(m->managePanel()->buttons().find("exitBtn")->enabled());
    tapPart(m->managePanel()->ui().get(), "exitBtn");
    // The exit button only asks. The request to leave goes out when the confirm callback of box
    // 3850 is called with 1.
    ASSERT_TRUE(ok.count(3850));
    ok[3850](1);
    out = sent();
    ASSERT_TRUE(find(out, 7045)) << "a member leaves";
    nettest::Body ack;
    // 0 is the result code of a leave that succeeded. Only with this answer does the client drop
    // the membership and swap the guild screen for the lobby.
    ack.i32(0);
    push(7046, ack.bytes());
    EXPECT_FALSE(store->guildInfo) << "the membership is forgotten";
    ASSERT_TRUE(m->creatPanel()) << "the lobby again";
    EXPECT_EQ(m->creatPanel()->title(), guild::CreatGuildView::HOME);
}

// A guild far past the sample's room: the list holds rows for its window
// only, a change fills only the rows of the members it touches, and the list
// scrolls to its last member on the same rows.
TEST_F(GuildScreenTest, ALargeGuildHoldsRowsOnlyForItsWindowAndAChangeFillsOnlyTheRowsItTouches) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    auto screen = m->panel();
    constexpr int kMembers = 300;
    nettest::Body b;
    b.str("gd-9").i32(0).i32(3).str("青石会").i32(0).i32(0).str("").i32(kMembers);
    // MemberRow keeps raw pointers, so the strings live in these vectors while the rows are
    // written. The names are also needed at the end to check the last row.
    std::vector<std::string> guids, names;
    for (int i = 0; i < kMembers; ++i) {
        guids.push_back("g-" + std::to_string(i + 1));
        names.push_back("行者" + std::to_string(i));
    }
    for (int i = 0; i < kMembers; ++i) member(b, {guids[i].c_str(), names[i].c_str(), i == 0 ? 1 : 0});
    push(7028, b.i32(kMembers).flag(false).bytes());
    // shownRows() counts the rows in the window, not the members. In the small guilds of the other
    // tests both are the same, since the whole list fits.
    const std::size_t window = screen->shownRows();
    // The row at index 3 serves below as the one that must not change, so at least four rows are
    // needed.
    ASSERT_GE(window, 4u);
    EXPECT_LT(screen->tiles().size(), 10u) << "rows for the window only";
    EXPECT_EQ(text(screen->tiles()[0]->ui().get(), "nameTf"), "行者0");
    EXPECT_EQ(text(screen->tiles()[1]->ui().get(), "nameTf"), "行者1");

    // The lead goes to the second member: the two rows it touches are filled
    // again, a row it does not touch is left as it is.
    auto untouched = std::dynamic_pointer_cast<platform::TextField>(part(screen->tiles()[3]->ui().get(), "nameTf"));
    ASSERT_TRUE(untouched);
    // The mark stands in for the member's name. If the change of leader filled this row again, the
    // name would overwrite it, so the mark still being there proves that the row was left alone.
    untouched->setText("untouched");
    nettest::Body lead;
    lead.str("g-2");
    push(7044, lead.bytes());
    EXPECT_TRUE(shows(screen->tiles()[1]->ui().get(), "member_type")) << "the new leader's mark";
    EXPECT_FALSE(shows(screen->tiles()[0]->ui().get(), "member_type")) << "the former leader is a member";
    EXPECT_EQ(untouched->text(), "untouched");

    // To the list's end: the last member on the rows already made, at its place.
    auto* scroll = screen->memberScroll();
    ASSERT_TRUE(scroll);
    const std::size_t made = screen->tiles().size();
    // The scroll area is brought up to date before max() is read, so that the end position belongs
    // to the full list of 300 rows.
    scroll->updateViewArea();
    scroll->setPosition(scroll->max());
    // One more row is allowed than at the top, since the window can cut through a row at both its
    // edges when it stands at the end.
    EXPECT_LE(screen->tiles().size(), made + 1);
    // The first row's index plus the number of shown rows must come to 300, so the window ends
    // exactly at the last member.
    EXPECT_EQ(screen->firstRow() + screen->shownRows(), static_cast<std::size_t>(kMembers));
    const auto& last = screen->tiles()[screen->shownRows() - 1]->ui();
    EXPECT_EQ(text(last.get(), "nameTf"), names.back());
    // A reused row must move to its member's place in the whole list: the member with index 299
    // stands 299 row heights down.
    EXPECT_DOUBLE_EQ(last->y(), guild::GuildView::ROW_HEIGHT * (kMembers - 1));
}

TEST_F(GuildScreenTest, ALeaderWithMembersIsWarnedInsteadOfLeavingAndTheWarPanelOpensOnce) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    push(7028, details({{"g-1", "远山客", 1}, {"g-2", "溪边人", 0}}, "明日集合"));
    EXPECT_EQ(text(m->panel()->ui().get(), "noticeTf"), "明日集合");
    tapPart(m->panel()->ui().get(), "btn_area/content/moreMc/moreBtn");
    ASSERT_TRUE(m->managePanel());
    EXPECT_TRUE(m->managePanel()->buttons().find("applyBtn")->enabled());
    tapPart(m->managePanel()->ui().get(), "exitBtn");
    sent();
    // The confirmation is asked of a leader too. The refusal comes after it, when the callback
    // finds another member in the guild: warning 84070 and no 7045.
    ASSERT_TRUE(ok.count(3850));
    ok[3850](1);
    EXPECT_EQ(count(sent(), 7045), 0);
    EXPECT_EQ(warnings, std::vector<int>{84070}) << "公会还有其他人，请移交会长后退出";
}

TEST_F(GuildScreenTest, AReplayOpensTheWarPanelOnceTheExpeditionHookAndALogoutForgetsTheGuild) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    ASSERT_TRUE(store);
    // This value in the shared data tells the next opening that the player comes back from a
    // replay. The module clears it when it acts on it, so the second opening finds it empty.
    store->openGuildType = "report";
    int wars = 0;
    // The address of the counter serves as the observer's key. The lambda also refers to the
    // counter, so the observer is removed again further down, before the counter goes out of
    // scope.
    facade->registerObserver(std::string(guild::GuildProxy::CONST_SHOW_GUILDBATTLE), &wars,
                             [&](platform::Notification&) { ++wars; });
    ASSERT_TRUE(open());
    EXPECT_EQ(wars, 1) << "back from a guild-war replay";
    EXPECT_TRUE(store->openGuildType.empty()) << "used once";
    Module::CloseModule("GuildModule");
    loop.advance(0);
    ASSERT_TRUE(open());
    EXPECT_EQ(wars, 1) << "a later opening does not pop the war panel";
    facade->removeObserver(std::string(guild::GuildProxy::CONST_SHOW_GUILDBATTLE), &wars);

    // Every expedition update of the player's cards asks for the guild-war team change, with the
    // screen closed too, whatever the update holds: one card and the revives left, or a body cut short.
    Module::CloseModule("GuildModule");
    loop.advance(0);
    sent();
    // Numbers of four bytes, little-endian; the first says that one card follows. The second push
    // below holds a count of 0 and nothing more. Both must lead to exactly one 5247.
    push(5233, nettest::Bytes{1, 0, 0, 0, 7,   0, 0, 0, 3,  0, 0, 0, 40, 0, 0, 0,
                              2, 0, 0, 0, 100, 0, 0, 0, 60, 0, 0, 0, 2,  0, 0, 0});
    EXPECT_EQ(count(sent(), 5247), 1);
    push(5233, nettest::Bytes{0, 0, 0, 0});
    EXPECT_EQ(count(sent(), 5247), 1);
    ASSERT_TRUE(open());

    push(7028, details({{"g-1", "远山客", 1}}, ""));
    // The proxy outlives the closed screen and keeps the guild's details, so a logout has to clear
    // them; otherwise the next player on this client could see them.
    auto proxy = std::dynamic_pointer_cast<guild::GuildProxy>(Module::RetrieveProxy(guild::GuildProxy::NAME));
    ASSERT_TRUE(proxy && proxy->guildInfo);
    platform::Notification logout("game_logout");
    facade->notifyObservers(logout);
    EXPECT_FALSE(proxy->guildInfo) << "the last guild is forgotten";
}

// The member count follows a member who joins (7040) or is removed (7042)
// without new details; each opening asks for the last war's reports, and so
// does a war state that says the war is over.
TEST_F(GuildScreenTest, TheMemberCountFollowsJoinsAndRemovalsAndAnOverWarAsksForItsReports) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    // open() keeps the frames sent during the opening, so this counts the request made by the
    // opening itself.
    EXPECT_EQ(count(sent(), 5248), 1) << "the last war's reports at the opening";
    push(7028, details({{"g-1", "远山客", 1}, {"g-2", "溪边人", 0}}, ""));
    const auto* s = m->panel()->ui().get();
    EXPECT_EQ(text(s, "memberCountTf"), "2/30");
    // The count goes from 2 to 3 with the join and back to 2 with the removal, while the room of
    // 30 stays from the details.
    nettest::Body joined;
    member(joined, {"g-3", "林下风", 0});
    push(7040, joined.bytes());
    EXPECT_EQ(text(s, "memberCountTf"), "3/30");
    push(7042, nettest::Body().str("g-2").bytes());
    EXPECT_EQ(text(s, "memberCountTf"), "2/30");

    sent();
    // A war state with no times and no guilds. Outside the sign-up a single 0 takes the place of
    // the guild part that warState() writes after a 1. Stage 2, the running war, must ask for no
    // reports; stage 3 must.
    auto state = [](int warStage) {
        nettest::Body b;
        b.i32(warStage).i32(0).i32(0).i32(0).flag(false);
        if (warStage != 1) b.i32(0);
        return b.i32(0).i32(0).i32(0).i32(0).bytes();
    };
    push(5250, state(2));
    EXPECT_EQ(count(sent(), 5248), 0);
    push(5250, state(3));
    EXPECT_EQ(count(sent(), 5248), 1) << "the war is over";
}

// The war screen opened from the guild screen's war button follows the war's
// stages: the sign-up panel with its countdown and button, the own fighters
// once signed up, one new state request when the countdown runs out and none
// while it is unanswered, the rank lists as sent, the reports with the own
// fight replayed once, and the rules with a reward row per rank range.
TEST_F(GuildScreenTest, TheWarScreenFollowsItsStagesPollsOncePerExpiryAndReplaysTheOwnFightOnce) {
    // Stands in for the battle flow and writes down the calls made to it, so the replay can be
    // checked without starting a battle. It is provided before the module opens.
    battle_test::FakeBattleFlow flow;
    flow.provide();
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    sent();
    tapPart(m->panel()->ui().get(), "btn_area/content/battleBtn");
    ASSERT_TRUE(m->warView()) << "the war screen";
    EXPECT_EQ(count(sent(), 5255), 1);
    const auto* war = m->warView()->ui().get();
    auto state = [](int warStage, bool applied, int fighters, int ranks) {
        return warState(warStage, applied, fighters, ranks);
    };

    push(5250, state(1, false, 0, 0));
    auto* signUp = m->warView()->signUpPanel();
    EXPECT_TRUE(signUp->visible());
    EXPECT_FALSE(m->warView()->startPanel()->visible());
    // Five seconds ahead, as warState() builds it, and no time has passed since, because push()
    // turns the loop without advancing the clock.
    EXPECT_EQ(text(war, "signUpPanel/signup/signUpTimetf"), "00:00:05");
    EXPECT_EQ(text(war, "signUpNumTf"), "46");
    tapPart(signUp->ui().get(), "signUpBtn");
    EXPECT_EQ(count(sent(), 5246), 1);
    // After signing up the server sends the state again with the applied flag set. That flag, and
    // not the tap, swaps the sign-up panel for the one with the fighters.
    push(5250, state(1, true, 4, 0));
    EXPECT_TRUE(m->warView()->startPanel()->visible());
    EXPECT_FALSE(signUp->visible());
    EXPECT_TRUE(shows(war, "startPanel/avatar_2/di_mc")) << "three of four fighters";
    EXPECT_EQ(text(war, "startPanel/avatar_0/useSp/text"), "Lv. 12");
    EXPECT_FALSE(shows(war, "startPanel/avatar_1/useSp")) << "level 0 shows no level";

    // The countdown runs out: one request, none while it is unanswered.
    sent();
    // Twelve seconds go by over a countdown of five. It runs out once, and in the seconds that
    // follow no second request may be sent, since the first has not been answered.
    for (int i = 0; i < 12; ++i) loop.advance(1000);
    EXPECT_EQ(count(sent(), 5255), 1);

    // The war: the report panel and the rank lists as sent, shrinking from five rows to three.
    push(5250, state(2, true, 1, 5));
    EXPECT_TRUE(m->warView()->reportPanel()->visible());
    EXPECT_EQ(m->warView()->rankRows(0), 5u);
    EXPECT_EQ(text(war, "selfGuildscoreTf"), "900");
    // The shorter list must also take away the two rows left from the five before.
    push(5250, state(2, true, 1, 3));
    EXPECT_EQ(m->warView()->rankRows(0), 3u);

    // The own fight arrives: replayed once, with its score and award set first.
    const std::string me = utils::CommonUtils::GetPlayer()->baseInfo->guid;
    nettest::Body own;
    own.i32(1).i32(3).i32(1).i32(0).str("gd-9").str("青石会").str("远山客").str(me).str("gd-2").str("白沙帮");
    // After the two fighters comes the line of numbers whose 4 is the streak that this fight
    // ended. The opponent's name holds markup to show that report lines are plain text as well.
    own.str("<b>风</b>").str("g-40001").i32(3).i32(4).i32(120).i32(15).i32(30).i32(9103);
    // The own results that follow the fight: the score of 40 is what the battle flow must have
    // been given, and the 3 is the own streak that the report shows.
    own.i32(40).i32(500).i32(60).i32(90).i32(3).i32(1).i32(1).i32(-2).i32(120);
    push(5249, own.bytes());
    // The seconds give the client several chances to start the replay again; the call must still
    // appear once.
    for (int i = 0; i < 4; ++i) loop.advance(1000);
    EXPECT_EQ(std::count(flow.calls.begin(), flow.calls.end(), "trigger 22"), 1) << "once per fight";
    EXPECT_EQ(flow.guildScoreNow, 40);
    EXPECT_TRUE(flow.guildWin);
    auto* report = m->warView()->reportPanel();
    report->selectTab(0);
    ASSERT_EQ(report->lineCount(), 2u) << "the end of a streak of four, then the streak line";
    EXPECT_NE(text(report->lines()[1].get(), "tf_2").find("<b>风</b>"), std::string::npos) << "a name as text";
    EXPECT_EQ(report->shownStreak(), 3);
    utils::LoadingBar::hide();  // the replay's battle would take over from here
    utils::UiLoadingBar::hide();

    // The rules: a reward row per rank range in both lists, and one view however often tapped.
    tapPart(war, "ruleBtn");
    tapPart(war, "ruleBtn");
    ASSERT_TRUE(m->warView()->rulePanel());
    EXPECT_EQ(m->warView()->rulePanel()->personal().size(), 9u);
    EXPECT_EQ(m->warView()->rulePanel()->family().size(), 9u);
    // The rows follow the rank ranges of the table: the row at index 3 covers ranks 4 to 5, and
    // the last one, at index 8, covers 101 to 99999.
    EXPECT_EQ(text(m->warView()->rulePanel()->personal()[3]->sp().get(), "nameTf"), "第4~5");
    EXPECT_EQ(text(m->warView()->rulePanel()->personal()[8]->sp().get(), "nameTf"), "第101~99999");
    // The guild's own resources as rewards: contribution and the shop's currency show with their counts.
    EXPECT_EQ(text(m->warView()->rulePanel()->personal()[0]->sp().get(), "nameTf_0"), "x300");
    EXPECT_EQ(text(m->warView()->rulePanel()->family()[0]->sp().get(), "nameTf_0"), "x100");
    EXPECT_EQ(text(m->warView()->rulePanel()->personal()[3]->sp().get(), "nameTf_0"), "x800") << "copper";
    const auto lines = m->warView()->rulePanel()->texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "......"), 2) << "before the last row of both lists";
    m->warView()->closeRulePanle();

    // Closing ends the countdowns.
    tapPart(war, "CloseBtn");
    EXPECT_FALSE(m->warView());
    // A value below 0 means that no countdown of this name is running.
    EXPECT_LT(m->guildProxy()->cdTimer.getCD("gs_battle_countdown"), 0);
}

TEST_F(GuildScreenTest, OpeningAndClosingTwentyTimesLeavesNothingBehind) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    // The number of children on the layer is taken before the first opening, so a popup or screen
    // left behind by even one of the twenty rounds shows up as a difference.
    auto* uiLayer = GameLogic::LayerManager::uiLayer().get();
    const auto before = uiLayer->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto m = open();
        ASSERT_TRUE(m && m->panel());
        push(7028, details({{"g-1", "远山客", 1}, {"g-2", "溪边人", 0}}, ""));
        // Opens the member actions as well, so each round closes the module with a popup still
        // open over it.
        m->panel()->tiles()[1]->tap();
        Module::CloseModule("GuildModule");
        // The turn lets the closing finish before the next opening begins.
        loop.advance(0);
    }
    EXPECT_EQ(uiLayer->numChildren(), before);
    EXPECT_FALSE(Module::GetMediator("GuildModule"));
}

// A fight of any guild (5249 kind 3) with the ranking's first three places.
nettest::Bytes worldFight(int seqId) {
    nettest::Body b;
    b.i32(3).i32(2).i32(3).i32(0).str("gd-2").str("白沙帮").str("岚川").str("g-50").str("gd-3").str("云舟堂");
    b.str("青禾").str("g-51").i32(2).i32(0).i32(40).i32(60).i32(30).i32(seqId);
    b.i32(3);
    for (int i = 0; i < 3; ++i)
        b.str("gd-" + std::to_string(i + 2)).str("帮" + std::to_string(i)).i32(10003 + i).i32(30).i32(900 - i).i32(i);
    return b.bytes();
}

// The report list holds rows only for the lines in its window: a fight
// arriving keeps the rows of the lines that stay where they are, shows the
// new line at the bottom, and the wheel brings the oldest lines in.
TEST_F(GuildScreenTest, TheWarReportListFillsOnlyItsWindowAndAnArrivalKeepsTheRowsThatStay) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    tapPart(m->panel()->ui().get(), "btn_area/content/battleBtn");
    ASSERT_TRUE(m->warView());
    push(5250, warState(2, true, 1, 3));
    // Builds fight number n with its own sequence number, 801 for the first, and an empty ranking.
    // The number also stands in the first fighter's name, which lets a test recognise its line.
    const auto fightOf = [](int n) {
        nettest::Body b;
        b.i32(3).i32(2).i32(3).i32(0).str("gd-2").str("白沙帮").str("甲" + std::to_string(n) + "号").str("g-50");
        b.str("gd-3").str("云舟堂").str("青禾").str("g-51").i32(2).i32(0).i32(40).i32(60).i32(30).i32(800 + n);
        return b.i32(0).bytes();
    };
    auto* report = m->warView()->reportPanel();
    report->selectTab(2);
    for (int n = 1; n <= 21; ++n) push(5249, fightOf(n));
    loop.advance(1000);  // the list's second
    // The character after the number matters: without it a search for fight 2 would also match the
    // line of fight 21.
    const auto shows = [&](const std::shared_ptr<platform::DisplayObjectContainer>& row, int n) {
        return text(row.get(), "tf_2").find("甲" + std::to_string(n) + "号") != std::string::npos;
    };
    ASSERT_EQ(report->lineCount(), 21u);
    // This copy keeps the old rows alive, so a row created later cannot get the address of a
    // deleted one and be taken for it in the map below.
    auto before = report->lines();
    ASSERT_GE(before.size(), 2u);
    EXPECT_LT(before.size(), 21u) << "rows only for the lines in the window";
    EXPECT_TRUE(shows(before.back(), 21)) << "the newest line at the bottom";
    std::map<platform::DisplayObjectContainer*, double> placed;
    // Notes where each row stands before the next fight arrives, keyed by the row object.
    for (const auto& row : before) placed[row.get()] = row->y();

    push(5249, fightOf(22));
    loop.advance(1000);
    // The list holds 21 lines. The 22nd fight pushes out the first, so the count stays and the
    // lines now run from 2 to 22.
    ASSERT_EQ(report->lineCount(), 21u) << "the oldest went";
    const auto after = report->lines();
    EXPECT_TRUE(shows(after.back(), 22));
    int kept = 0;
    for (const auto& row : after) {
        const auto was = placed.find(row.get());
        // Rows that were not there before are the newly made ones; only the rows found in both
        // lists are compared.
        if (was == placed.end()) continue;
        ++kept;
        EXPECT_EQ(row->y(), was->second) << "a line that stays keeps its row where it is";
    }
    // With the window moved down by one line, a row or two may change hands. If the list were
    // built again for each fight, none of the old rows would be left.
    EXPECT_GE(kept, static_cast<int>(before.size()) - 2) << "the rows of the lines that stay";

    // The wheel over the list brings the oldest lines into the window.
    const auto area = part(report->ui().get(), "scrollview");
    ASSERT_TRUE(area);
    // The bounds are taken in stage coordinates because the pointer calls below work in them.
    const auto r = area->getBounds(stage.get());
    for (int i = 0; i < 40; ++i) {
        // The pointer is moved over the list before each turn of the wheel, so the wheel event
        // goes to the list. Forty steps are far more than 21 lines need; the list stops at its
        // top.
        stage->pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerWheel(r.x + r.width / 2, r.y + r.height / 2, 3);
        loop.advance(0);
    }
    const auto top = report->lines();
    ASSERT_FALSE(top.empty());
    // Fight 1 was pushed out by the 22nd, so fight 2 is now the oldest.
    EXPECT_TRUE(shows(top.front(), 2)) << "the oldest line left, at the top";
    EXPECT_LT(top.size(), 21u);
}

// The war screen with its reports, rank lists, top places and rules popup,
// opened from the guild screen's war button and closed twenty times (by its
// close button and by Escape in turn), gives back what it made.
TEST_F(GuildScreenTest, TheWarScreenOpenedAndClosedTwentyTimesGivesBackWhatItMade) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    push(7028, details({{"g-1", "远山客", 1}, {"g-2", "溪边人", 0}}, ""));
    // One renderer serves all rounds and the counting, so what it holds for the drawn pictures is
    // part of the comparison and not just the display objects.
    platform::StageRenderer renderer(*stage);
    // Draws twelve frames, so that the screen is really rendered in each round and the renderer
    // makes whatever it needs for it.
    const auto draw = [&] {
        for (int i = 0; i < 12; ++i) {
            loop.advance(kFrame);
            renderer.render();
        }
    };
    // Grows with each round, so that each opening receives a new fight and not one it has already
    // had.
    int seq = 700;
    // One full round: open the war screen, fill its lists and reports, open the rules, draw, and
    // close both. A failed assertion ends the round only, not the test around it.
    const auto openAndClose = [&](bool byEscape) {
        tapPart(m->panel()->ui().get(), "btn_area/content/battleBtn");
        ASSERT_TRUE(m->warView());
        push(5250, warState(2, true, 1, 3));
        push(5249, worldFight(++seq));
        m->warView()->reportPanel()->selectTab(2);
        ASSERT_GT(m->warView()->reportPanel()->lineCount(), 0u);
        tapPart(m->warView()->ui().get(), "ruleBtn");
        ASSERT_TRUE(m->warView()->rulePanel());
        draw();
        if (byEscape) {
            // The back key takes one view at a time: the first call closes the rules and the
            // second the war screen under them. The close buttons are tapped in the same order in
            // the other branch.
            EXPECT_TRUE(basic::backToPreviousView(*stage));
            loop.advance(0);
            EXPECT_FALSE(m->warView()->rulePanel()) << "Escape closes the rules first";
            EXPECT_TRUE(basic::backToPreviousView(*stage));
        } else {
            tapPart(m->warView()->rulePanel()->ui().get(), "CloseBtn");
            tapPart(m->warView()->ui().get(), "CloseBtn");
        }
        loop.advance(0);
        ASSERT_FALSE(m->warView());
        // Drawing again without the war screen lets the renderer catch up with the closing before
        // anything is counted.
        draw();
    };
    testing_support::expectTwentyOpeningsGiveBack(openAndClose,
                                                  [&] { return testing_support::LiveCounts::now(renderer); });
    EXPECT_TRUE(Module::IsOpenModule("GuildModule")) << "the guild screen stays under the war screen";
}

// The sample item table with the fighter card 3001 drawn by another item's
// icon (7101's), so that its item icon and its fighter's head differ.
std::string cardWithItsOwnIcon(std::string items) {
    // Finds the row of the card first and then the first icon entry after it, so other items with
    // the same icon number keep theirs. If either text is missing, the table is returned
    // unchanged, and the test's check that the two pictures differ would fail.
    const auto row = items.find("<编号>3001</编号>");
    const std::string from = "<Icon编号>10001</Icon编号>";
    const auto at = row == std::string::npos ? row : items.find(from, row);
    if (at != std::string::npos) items.replace(at, from.size(), "<Icon编号>7101</Icon编号>");
    return items;
}

// A reward tier of the war's rules shows a fighter card by its fighter's head
// (the creature archive's picture of the card's fighter), any other reward
// by its item icon, each with its count.
TEST_F(GuildScreenTest, AWarRewardTierShowsAFighterCardByItsFightersHead) {
    std::ifstream fighters(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/fightconfig.xml");
    tables.setRaw("fightconfig.xml", std::string(std::istreambuf_iterator<char>(fighters), {}));
    // A card whose item icon is not its fighter's head (the sample card's are alike).
    std::ifstream itemsIn(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
    // Replaces the item table set in SetUp. It must be in place before the card is created below,
    // since the card takes its icon from it.
    tables.setRaw("item.xml", cardWithItsOwnIcon(std::string(std::istreambuf_iterator<char>(itemsIn), {})));
    com::ZipManager::Instance().loadZips();  // the sample icons and fighters' heads
    for (int i = 0; i < 4; ++i) loop.advance(0);
    const auto card =
        std::dynamic_pointer_cast<GameLogic::FighterCard>(GameLogic::ItemFactory::CreateItemById(3001, 1));
    ASSERT_TRUE(card && card->fighter) << "the sample card of a fighter";
    const auto sprite = [](bool slots) {
        auto s = std::make_shared<platform::Sprite>();
        for (int i = 0; slots && i < 2; ++i) {
            auto slot = std::make_shared<platform::Sprite>();
            slot->setName("slot_" + std::to_string(i));
            s->addChild(slot);
            auto count = std::make_shared<platform::TextField>();
            count->setName("nameTf_" + std::to_string(i));
            s->addChild(count);
        }
        return s;
    };
    auto tile = sprite(true);
    auto row = std::make_shared<utils::GuildBattleRankAward>();
    row->rank = 1;
    // Two rewards in one tier: the fighter card once, and an ordinary item twice. The tile shows
    // the counts as "x1" and "x2".
    row->personalAward = {{3001, 1}, {7101, 2}};
    guild::GuildBattleRankAwardItem item(tile, row, false);
    // The two pictures the slot could show: the fighter's head and the card's item icon.
    auto head = sprite(false), icon = sprite(false);
    // Both reference pictures are loaded at the same size of 64 by 64, so a difference between
    // them comes from the picture and not from its scale.
    GameLogic::IconResManager::loadCreatureIcon(card->fighter->appr, 99000, head, {}, true, false, 0, 0, 64, 64);
    GameLogic::IconResManager::loadIcon(card->Icon(), icon, {}, true, false, 0, 0, 64, 64);
    // The pictures arrive over turns of the loop, so none is compared before these.
    for (int i = 0; i < 4; ++i) loop.advance(0);
    // Takes every seventh pixel in both directions, enough to tell two pictures apart without
    // comparing all of them. Without a loaded picture the result is empty.
    const auto pixels = [](const std::shared_ptr<platform::DisplayObjectContainer>& c) {
        auto holder = GameLogic::IconResManager::holderOf(c);
        auto shown = holder ? holder->shownBitmap() : nullptr;
        std::vector<std::uint32_t> p;
        if (!shown || !shown->bitmapData()) return p;
        const auto& data = *shown->bitmapData();
        for (int y = 0; y < data.height(); y += 7)
            for (int x = 0; x < data.width(); x += 7) p.push_back(data.getPixel32(x, y));
        return p;
    };
    const auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(tile->getChildByName("slot_0"));
    // Two pictures that failed to load would both be empty and compare as equal. This check and
    // the next one make sure that the comparison after them means something.
    ASSERT_FALSE(pixels(head).empty()) << "the fighter's head in the creature archive";
    ASSERT_NE(pixels(head), pixels(icon)) << "the head and the item icon differ";
    EXPECT_EQ(pixels(slot), pixels(head)) << "the card shows its fighter's head";
    EXPECT_EQ(text(tile.get(), "nameTf_0"), "x1");
    EXPECT_EQ(text(tile.get(), "nameTf_1"), "x2");
    GameLogic::IconResManager::clearIcon(head);
    GameLogic::IconResManager::clearIcon(icon);
}

TEST_F(GuildScreenTest, TheNoticeSetupAndEmblemPopupsOfALeader) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    push(7028, details({{"g-1", "远山客", 1}}, ""));
    sent();
    // The popup is opened by the notification itself, without going through the button that sends
    // it.
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_GUILDNOTICE);
    ASSERT_TRUE(m->noticePanel());
    auto* notice = m->noticePanel();
    EXPECT_EQ(notice->text(), "会长很懒，什么都没有写。");
    tapPart(notice->ui().get(), "okBtn");
    auto out = sent();
    const auto* edit = find(out, 7051);
    ASSERT_TRUE(edit);
    // The first four bytes are the length of the text, so the text starts at byte 4.
    EXPECT_EQ(std::string(edit->body.begin() + 4, edit->body.end()), "会长很懒，什么都没有写。")
        << "an untouched editor sends the placeholder";
    auto field = std::dynamic_pointer_cast<platform::TextField>(part(notice->ui().get(), "noticeTf"));
    // Set directly, the text has 24 Chinese characters and one letter: 24 x 2 + 1 = 49 bytes of a
    // limit of 50. Another Chinese character would make 51 and is refused; a letter makes 50 and
    // is taken.
    field->setText("一二三四五六七八九十一二三四五六七八九十一二三四a");
    field->typeText("五");
    field->typeText("b");
    EXPECT_EQ(field->text(), "一二三四五六七八九十一二三四五六七八九十一二三四ab")
        << "49 bytes: a letter, no character";
    nettest::Body changed;
    changed.str("<b>今晚</b>集合");
    // The server's answer closes the editor and puts the new notice on the guild screen.
    push(7052, changed.bytes());
    EXPECT_FALSE(notice->visible());
    EXPECT_EQ(text(m->panel()->ui().get(), "noticeTf"), "<b>今晚</b>集合") << "a hostile notice is shown as text";

    // The setup: two join-type arrows, the level bounds 10 to 60.
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_GUILDSETUP);
    ASSERT_TRUE(m->setupPanel());
    auto* setup = m->setupPanel();
    const auto* ui = setup->ui().get();
    EXPECT_EQ(text(ui, "typeTxtTf"), "需要审核") << "code 1 shows row 2";
    EXPECT_EQ(text(ui, "limitTxtTf"), "26");
    // The values are the emblem, the join type and the level limit. Type 0 is the first row and 10
    // the lowest limit, so both left arrows must be off.
    setup->updateData(3, 0, 10);
    EXPECT_FALSE(setup->buttons().find("stateLBtn")->enabled());
    EXPECT_TRUE(setup->buttons().find("stateRBtn")->enabled());
    EXPECT_FALSE(setup->buttons().find("limitLBtn")->enabled());
    // Two steps lead from the first join type to the third and last, where the right arrow goes
    // off.
    tapPart(ui, "stateRBtn");
    tapPart(ui, "stateRBtn");
    EXPECT_FALSE(setup->buttons().find("stateRBtn")->enabled()) << "the last of three rows";
    EXPECT_EQ(text(ui, "typeTxtTf"), "禁止加入");
    tapPart(ui, "limitRBtn");
    EXPECT_EQ(text(ui, "limitTxtTf"), "11");
    // Sets the join type back to 0 as well, which undoes the two taps above. That is why the saved
    // body further down holds 0 for the type.
    setup->updateData(3, 0, 60);
    EXPECT_FALSE(setup->buttons().find("limitRBtn")->enabled());
    EXPECT_TRUE(setup->buttons().find("limitLBtn")->enabled());

    // The emblem chooser: each emblem once, a choice goes to the setup unsent.
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_MONSHICON);
    // The second request must find the chooser already filled and not add the eight emblems again.
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_MONSHICON);
    ASSERT_TRUE(m->monshPanel());
    EXPECT_EQ(m->monshPanel()->cells(), 8u);
    sent();
    Module::SendNotification(guild::GuildProxy::CONST_SELECT_MONSHICON, 6);
    EXPECT_FALSE(m->monshPanel()->visible());
    EXPECT_EQ(setup->emblem(), 6);
    EXPECT_EQ(count(sent(), 6965), 0);
    tapPart(ui, "okBtn");
    out = sent();
    const auto* save = find(out, 6965);
    ASSERT_TRUE(save);
    // Three little-endian numbers: the chosen emblem 6, join type 0 and level limit 60.
    EXPECT_EQ(save->body, (nettest::Bytes{6, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0}));
    push(7050, membership(1, 3, 10, 100));
    EXPECT_EQ(setup->emblem(), 3) << "the stored values replace the unsent choice";
}

// The back key (Escape on a desktop) closes the topmost popup of the guild
// screen and leaves the screen open; with no popup it closes the screen.
TEST_F(GuildScreenTest, EscapeClosesEachPopupFirstThenTheGuildScreen) {
    role(40, 1000);
    push(7050, membership(1, 3, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    push(7028, details({{"g-1", "远山客", 1}}, ""));
    ASSERT_TRUE(Module::IsOpenModule("GuildModule"));
    // A popup counts as open only while its display hangs on the stage, since the mediator may
    // keep the panel object after closing it.
    const auto onStage = [](const auto* panel) { return panel && panel->ui() && panel->ui()->stage(); };
    // Each popup with the notification that opens it and a check that asks the mediator again at
    // each call, because a panel may be made anew or dropped in between.
    struct Popup {
        std::string_view show;
        std::function<bool()> shown;
    } popups[] = {
        {guild::GuildProxy::CONST_SHOW_GUILDNOTICE, [&] { return onStage(m->noticePanel()); }},
        {guild::GuildProxy::CONST_SHOW_GUILDSETUP, [&] { return onStage(m->setupPanel()); }},
        {guild::GuildProxy::CONST_SHOW_GUILDSIGNIN, [&] { return onStage(m->signinPanel()); }},
        {guild::GuildProxy::CONST_SHOW_MANAGEVIEW, [&] { return onStage(m->managePanel()); }},
    };
    for (const auto& p : popups) {
        SCOPED_TRACE(p.show);
        Module::SendNotification(p.show);
        loop.advance(0);
        ASSERT_TRUE(p.shown()) << "the popup opens";
        EXPECT_TRUE(basic::backToPreviousView(*stage));
        // Gives the closing 400 ms in four steps, so that a popup which needs some time to go away
        // has left the stage.
        for (int i = 0; i < 4; ++i) loop.advance(100);
        EXPECT_FALSE(p.shown()) << "Escape closes it";
        EXPECT_TRUE(Module::IsOpenModule("GuildModule")) << "the guild screen stays";
    }
    EXPECT_TRUE(basic::backToPreviousView(*stage));
    for (int i = 0; i < 4; ++i) loop.advance(100);
    EXPECT_FALSE(Module::IsOpenModule("GuildModule")) << "with no popup Escape closes the screen";
}

TEST_F(GuildScreenTest, SignInWorshipSkillsAndTheShop) {
    // 99 gold is one short of the better sign-in at 100 and enough for the middle one at 20, so
    // one player covers both the refusal and the request.
    role(40, 99);
    push(7050, membership(0, 4, 10, 100));
    auto m = open();
    ASSERT_TRUE(m && m->panel());
    sent();
    // Sign-in: the gold checks are 100 and 20; the table's cost is only shown.
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_GUILDSIGNIN);
    ASSERT_TRUE(m->signinPanel());
    const auto* signin = m->signinPanel()->ui().get();
    EXPECT_EQ(text(signin, "costTf1"), "100");
    EXPECT_EQ(text(signin, "costTf"), "20");
    tapPart(signin, "advancedBtn");
    EXPECT_EQ(count(sent(), 5256), 0) << "99 gold: the recharge confirmation instead";
    tapPart(signin, "middleBtn");
    auto out = sent();
    ASSERT_TRUE(find(out, 5256));
    // The sign-in kind as a number of four bytes; the middle button stands for 2.
    EXPECT_EQ(find(out, 5256)->body, (nettest::Bytes{2, 0, 0, 0}));
    nettest::Body signedIn;
    signedIn.flag(true);
    push(5257, signedIn.bytes());
    EXPECT_FALSE(m->signinPanel()->buttons().find("normalBtn")->enabled()) << "signed in today";

    // The reward of being worshipped.
    nettest::Body none;
    none.flag(false);
    // The 5205 push opens the worship panel by itself. With the flag off there is nothing to
    // collect; the second push carries one reward of 400 and enables the button in the same panel.
    push(5205, none.bytes());
    ASSERT_TRUE(m->worshipPanel());
    EXPECT_FALSE(m->worshipPanel()->buttons().find("receiveBtn")->enabled());
    EXPECT_EQ(text(m->worshipPanel()->ui().get(), "numTf"), "x 0");
    EXPECT_EQ(text(m->worshipPanel()->ui().get(), "countTf"), "0/1");
    nettest::Body award;
    award.flag(true).i32(1).i32(-2).i32(400);
    push(5205, award.bytes());
    EXPECT_TRUE(m->worshipPanel()->buttons().find("receiveBtn")->enabled());
    EXPECT_EQ(text(m->worshipPanel()->ui().get(), "numTf"), "x 400");

    // Skills: learned level 3 of skill 1 offers level 4; skill 2 fully learned at 6.
    nettest::Body skills;
    // After the first two numbers comes a count of 2 and then pairs of skill and level: skill 1 at
    // level 3, skill 2 at level 6.
    skills.i32(1).i32(1).i32(2).i32(1).i32(3).i32(2).i32(6);
    push(5240, skills.bytes());
    ASSERT_TRUE(m->skillPanel());
    auto* panel = m->skillPanel();
    ASSERT_TRUE(panel->shown()[0] && panel->shown()[1] && panel->shown()[2]);
    EXPECT_EQ(panel->shown()[0]->level, 4);
    // Each tile shows the next level to learn. Level 6 is the last one, so 7 stands for a skill
    // that is finished, and its button is off.
    EXPECT_EQ(panel->shown()[1]->level, 7);
    EXPECT_FALSE(panel->buttons().find("btnMc_1")->enabled()) << "nothing more to learn";
    const auto* tile0 = part(panel->ui().get(), "skill_tile_0").get();
    EXPECT_EQ(text(dynamic_cast<const platform::DisplayObjectContainer*>(tile0), "titleTf"), "山岳之力");
    // Guild level 4: level 4 of skill 1 needs guild level 5; skill 3 learns its first level.
    EXPECT_FALSE(panel->buttons().find("btnMc_0")->enabled());
    const auto* t0 = dynamic_cast<const platform::DisplayObjectContainer*>(tile0);
    EXPECT_TRUE(shows(t0, "needLv_mc"));
    EXPECT_EQ(text(t0, "needLv_mc/textTf"), "5");
    EXPECT_FALSE(
        shows(dynamic_cast<const platform::DisplayObjectContainer*>(part(panel->ui().get(), "skill_tile_1").get()),
              "needLv_mc"))
        << "no hint on a fully learned skill";
    sent();
    tapPart(dynamic_cast<const platform::DisplayObjectContainer*>(part(panel->ui().get(), "skill_tile_2").get()),
            "btnMc");
    out = sent();
    ASSERT_TRUE(find(out, 5239));
    // Skill 3 and the level to be learned, 1, since the pushed list does not name this skill.
    EXPECT_EQ(find(out, 5239)->body, (nettest::Bytes{3, 0, 0, 0, 1, 0, 0, 0}));
    Module::SendNotification(guild::GuildProxy::CONST_SHOW_GUILDSKILLINFO, panel->shown()[1]);
    ASSERT_TRUE(m->skillTipsPanel());
    EXPECT_EQ(text(m->skillTipsPanel()->ui().get(), "levelTf"), "Lv.7");
    EXPECT_EQ(text(m->skillTipsPanel()->ui().get(), "nextTf"), "") << "no level after the last";

    // The shop: four goods lock two slots; a bought slot is marked; the renewal price.
    auto list = std::make_shared<shareDataModule::ReturnRandomShopResPtl>();
    for (int i = 0; i < 4; ++i) {
        shareDataModule::RandomShopItem slot;
        auto item = std::make_shared<GameLogic::MaterialItem>();
        item->setName("磨刀石");
        item->setStack(i == 0 ? 3 : 1);
        // The fourth id is 0, which has no row in the item table; the frame check below uses it
        // for goods without a known quality.
        item->setItemID(std::array{7101, 7102, 7103, 0}[static_cast<std::size_t>(i)]);
        slot.item = item;
        slot.buyed = i == 1;
        slot.sellMoney = 30 + i;
        slot.pos = i;
        list->items.push_back(slot);
    }
    // This count of 2 is what the renewal price of 20 checked below is shown for.
    list->refreshTimes = 2;
    // 25 hours are 90000 seconds; with 61 more the clock reads 25:01:01. A value above one day
    // shows that the hours do not start again at 0.
    list->leftTime = 90061;
    // 4 marks the guild's shop. A purchase answer with another type, such as the 2 below, must not
    // touch these slots even if its position matches.
    list->type = 4;
    Module::SendNotification(shareDataModule::ShareDataProxy::PROTOCOL_GUILDSHOP_RES, list);
    ASSERT_TRUE(m->shopPanel());
    auto* shop = m->shopPanel();
    const auto* s = shop->ui().get();
    EXPECT_EQ(text(s, "itemtile_0/titleTf"), "磨刀石 x3");
    EXPECT_EQ(text(s, "itemtile_2/titleTf"), "磨刀石");
    EXPECT_TRUE(shows(s, "itemtile_1/soldOut_mc"));
    EXPECT_FALSE(shop->buttons().find("buyBtn_1")->enabled());
    EXPECT_TRUE(shows(s, "itemtile_4/islock_mc"));
    EXPECT_FALSE(shows(s, "itemtile_5/buyBtn"));
    // Each goods sits in the quality frame of its table row; goods without a row and locked slots in none.
    auto frameOf = [&](int i) {
        auto di =
            std::dynamic_pointer_cast<platform::MovieClip>(part(s, "itemtile_" + std::to_string(i) + "/icon_mc/di_mc"));
        return di && di->visible() ? di->currentFrame() : 0;
    };
    EXPECT_EQ(frameOf(0), utils::CommonUtils::iconDiFrame(list->items[0].item.get()));
    EXPECT_NE(frameOf(0), frameOf(1)) << "two qualities, two frames";
    EXPECT_NE(frameOf(1), frameOf(2));
    EXPECT_EQ(frameOf(3), 0) << "no table row";
    EXPECT_EQ(frameOf(4), 0) << "a locked slot";
    EXPECT_EQ(text(s, "timeTf"), "25:01:01") << "hours are not wrapped";
    EXPECT_EQ(shop->renewPrice(), 20);
    auto bought = std::make_shared<shareDataModule::ReturnBuyRandomShopResSrvPtl>();
    bought->type = 2;
    bought->pos = 2;
    Module::SendNotification(shareDataModule::ShareDataProxy::PROTOCOL_BUYITEM_RES, bought);
    EXPECT_FALSE(shows(s, "itemtile_2/soldOut_mc")) << "another shop's purchase";
    bought->type = 4;
    Module::SendNotification(shareDataModule::ShareDataProxy::PROTOCOL_BUYITEM_RES, bought);
    EXPECT_TRUE(shows(s, "itemtile_2/soldOut_mc"));
    // Three seconds later 90058 are left, which is 25:00:58.
    loop.advance(3000);
    EXPECT_EQ(text(s, "timeTf"), "25:00:58") << "the countdown runs in the proxy";
}

}  // namespace

namespace {

// The lobby's feature guide under the real guide runner and the sample guide
// table: its dialogue on the first opening without a guild, recorded by a
// touch, and not shown again.
class GuildGuideTest : public GuildScreenTest {
protected:
    std::shared_ptr<guide::GuideManager> runner;
    std::unique_ptr<NoviceGuid::TutorialSteps> tutorial;
    std::shared_ptr<FunctionControler::FunctionControlerProxy> guides;

    void SetUp() override {
        GuildScreenTest::SetUp();
        runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
        loop.services().provide(runner);
        tutorial = std::make_unique<NoviceGuid::TutorialSteps>(runner);
        platform::Ports::current().withdraw<client::TutorialPort>(*guide);
        platform::Ports::current().provide<client::TutorialPort>(*tutorial);
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/systemGuide.xml");
        const auto doc = platform::XmlDocument::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        guides =
            std::make_shared<FunctionControler::FunctionControlerProxy>(FunctionControler::readSystemGuide(doc.get()));
        Module::RegisterProxy(guides);
        Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));
    }
    void TearDown() override {
        if (Module::GetMediator("GuildModule")) Module::CloseModule("GuildModule");
        Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
        Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
        platform::Ports::current().withdraw<client::TutorialPort>(*tutorial);
        guide->provide();
        loop.services().withdraw<guide::GuideManager>();
        GuildScreenTest::TearDown();
    }
    // The feature-guide reports (4452) among the frames sent: feature, step.
    std::vector<std::pair<int, int>> reports() {
        std::vector<std::pair<int, int>> r;
        for (const auto& f : sent())
            if (f.cmd == 4452 && f.body.size() == 8) {
                const auto at = [&f](std::size_t i) {
                    // Puts four bytes together with the lowest first. A body of 33, 0, 0, 0, 0, 0,
                    // 0, 0 gives the pair 33 and 0.
                    return static_cast<int>(f.body[i] | f.body[i + 1] << 8 | f.body[i + 2] << 16 | f.body[i + 3] << 24);
                };
                r.emplace_back(at(0), at(4));
            }
        return r;
    }
};

TEST_F(GuildGuideTest, TheLobbysDialogueShowsOnTheFirstOpeningAndATouchRecordsIt) {
    role(30, 1000);
    auto m = open();
    ASSERT_TRUE(m && m->creatPanel()) << "no guild: the lobby";
    auto& drama = runner->drama();
    ASSERT_TRUE(drama.showing()) << "the guide's dialogue over the lobby";
    EXPECT_TRUE(runner->hasScreenMask());
    // The dialogue gets three seconds before its text is read.
    loop.advance(3000);
    ASSERT_TRUE(drama.text());
    EXPECT_NE(drama.text()->text().find("家族开放了"), std::string::npos) << drama.text()->text();
    // Mask and lobby share one parent, so the mask lies in the same layer and can cover the
    // lobby's buttons.
    EXPECT_EQ(runner->mask()->parent(), m->creatPanel()->parent()) << "the mask over the lobby";
    sent();

    // A tap beside the dialogue, on the lobby's close button above it, meets the mask.
    const auto lobby = m->creatPanel();
    const auto dialogue = drama.mc()->getBounds(stage.get());
    const auto close = part(lobby->ui().get(), "CloseBtn");
    ASSERT_TRUE(close);
    const auto c = close->getBounds(stage.get());
    // If the button's centre lay inside the dialogue, the tap below would touch the dialogue and
    // end the guide, and the test would prove nothing about the mask.
    ASSERT_FALSE(dialogue.contains(c.x + c.width / 2, c.y + c.height / 2)) << "the close button beside the dialogue";
    tapOn(*close);
    loop.advance(500);
    EXPECT_TRUE(Module::IsOpenModule("GuildModule")) << "the lobby stays open under the mask";
    EXPECT_EQ(lobby->title(), guild::CreatGuildView::HOME);
    EXPECT_TRUE(drama.showing());
    EXPECT_TRUE(reports().empty()) << "nothing recorded yet";
    // A tap on the dialogue itself is what ends this guide: the dialogue goes, one report for
    // feature 33 and step 0 is sent, and the mask is lifted.
    tapOn(*drama.mc());
    loop.advance(0);
    EXPECT_FALSE(drama.showing());
    EXPECT_EQ(reports(), (std::vector<std::pair<int, int>>{{33, 0}})) << "the dialogue step is recorded";
    EXPECT_FALSE(runner->hasScreenMask()) << "the guide is over";

    Module::CloseModule("GuildModule");
    loop.advance(1000);
    // The same runner and proxy are still in place, so the second opening relies on the step
    // recorded by the touch and not on a fresh start.
    m = open();
    ASSERT_TRUE(m && m->creatPanel());
    EXPECT_FALSE(drama.showing()) << "a finished guide does not come again";
}

}  // namespace
