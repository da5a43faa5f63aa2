// The friends window over the town against a loopback game server: the
// requests of its opening in order, each tab's rows, buttons and counters,
// a stale list, removed rows gliding into place, the gift limit, the search
// field, accept-all at the capacity, the more-slots box, and a friend's menu
// (team view, duel, mail, delete). Screenshots: <build>/screenshots/friends*.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/friends/FriendCommand.h"
#include "client/friends/FriendMediator.h"
#include "client/friends/FriendProxy.h"
#include "client/friends/FriendView.h"
#include "client/friends/view/FriendMenu.h"
#include "client/friends/view/FriendTile.h"
#include "client/shareDataModule/state/VipState.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/support/ports/FakeMailWriter.h"

namespace {

using friends::FriendTile;
using shareDataModule::ShareDataProxy;
using utils::Module;

// Drives the friends window from the outside: a test pushes server replies by command id, advances
// the loop, taps parts found by name, then reads rows, texts and the requests that went out. P is
// one person of a reply, and the helpers below turn lists of them into message bodies.
// FriendWindowTest sets up the town and the module, and openWith brings the window to a known
// state on its first tab. Counters are shared through ShareDataProxy and the VIP row through
// FriendProxy, so values outlast a single reply. A pushed reply or a tap needs a loop step before
// its effect is checked.
struct P {
    std::string guid, name;
    int level = 30;
    bool given = false;
    int applied = 0;
};

// Writes the fields in wire order. The second number follows the level, so level 36 gives 10000 +
// 3600 = 13600. The last one, applied, decides between the apply button and the applied mark on
// the strangers tab.
nettest::Body& person(nettest::Body& b, const P& p) {
    return b.str(p.guid)
        .str(p.name)
        .i32(1002)
        .i32(10000 + p.level * 100)
        .i32(p.level)
        .flag(p.given)
        .flag(true)
        .i32(p.applied);
}

// The plain list of strangers (6916) and applications (6920): a count and the persons, with
// nothing behind them.
nettest::Bytes list(const std::vector<P>& people) {
    nettest::Body b;
    b.i32(static_cast<int>(people.size()));
    for (const P& p : people) person(b, p);
    return b.bytes();
}

// The friend list (6928) ends with the capacity, the right-hand number of countTf: two friends and
// maxNum 30 show as "2/30".
nettest::Bytes friendList(const std::vector<P>& people, int maxNum) {
    nettest::Body b;
    b.i32(static_cast<int>(people.size()));
    for (const P& p : people) person(b, p);
    b.i32(maxNum);
    return b.bytes();
}

// The vigour list (6962) ends with the gifts already taken, which are independent of the persons
// listed: one person and reciveTime 4 show as "4/8" under a limit of 8.
nettest::Bytes vigourList(const std::vector<P>& people, int reciveTime) {
    nettest::Body b;
    b.i32(static_cast<int>(people.size()));
    for (const P& p : people) person(b, p);
    b.i32(reciveTime);
    return b.bytes();
}

// The friendship info (5189) is seven numbers by position. Only the third to fifth vary here: the
// reachable slots, the gifts given and the gifts that can still be taken.
nettest::Bytes shipInfo(int maxNum, int giveTime, int canReciveTime) {
    return nettest::Body().i32(100).i32(5).i32(maxNum).i32(giveTime).i32(canReciveTime).i32(0).i32(0).bytes();
}

// Builds the VIP row (4689) by position, as a wrong width early on would shift every later field.
// Five numbers come first, then 22 fields typed by the letters of kinds, then three numbers and a
// flag.
nettest::Bytes vipState(int giveVigourTime, int reciveVigourTime) {
    nettest::Body b;
    b.i32(3).i32(0).i32(0).i32(0).i32(0);
    const std::string_view kinds = "iiibbibbibbbbbbiiiiiii";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == 'b') {
            b.flag(false);
            continue;
        }
        // Indexes 18 and 19 are the fourth and fifth of the seven trailing 'i' letters. A letter
        // added or removed before them in kinds moves both limits, so these indexes must move with
        // it.
        b.i32(i == 18 ? giveVigourTime : i == 19 ? reciveVigourTime : 0);
    }
    b.i32(0).i32(0).i32(0).flag(false);
    return b.bytes();
}

// The body of the replies that name just one person: 6918, 6924, 6926 and 6936.
nettest::Bytes guid(const std::string& g) { return nettest::Body().str(g).bytes(); }

class FriendWindowTest : public towntest::TownFixture {
protected:
    ports_test::FakeMailWriter mailWriter;

    // The command factory is set before the town opens, and received is emptied last, so a test
    // starts without the requests the town made while opening.
    void SetUp() override {
        TownFixture::SetUp();
        mailWriter.provide();
        runtime::ModuleCommandTable::setFactory("FriendCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<friends::FriendCommand>(loop.services()));
        });
        openTown();
        frames(server);
        received.clear();
    }
    // The order matters. The window closes first and gets a loop step to finish. The proxy is
    // removed by hand because closing the window leaves it registered, and its state would reach
    // the next test. The factory is reset because its lambda holds this fixture's pointer. The
    // base comes last, since the steps above still use its loop.
    void TearDown() override {
        if (Module::GetMediator("FriendModule")) Module::CloseModule("FriendModule");
        loop.advance(0);
        Module::RemoveProxy(friends::FriendProxy::NAME);
        runtime::ModuleCommandTable::setFactory("FriendCommand", {});
        com::LoadCache::releaseCache("FriendModule");
        TownFixture::TearDown();
    }
    // Opening is spread over several loop steps plus the load delay, so the window can't be used
    // straight after OpenModule. Without a body the window starts on tab 0; a record with "page"
    // picks another.
    void openFriends(com::RecordPtr body = nullptr) {
        Module::OpenModule("FriendModule", std::move(body));
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    // Opens the window and answers its opening: the VIP row, the friend list
    // and the friendship info.
    void openWith(const std::vector<P>& friends, int giveTime = 3) {
        // The fixed numbers are the limits the tests count against: 10 gifts to give and 8 to
        // take, 30 slots in use as capacity and 60 reachable. The default giveTime of 3 therefore
        // shows as "3/10". The opening requests are dropped at the end, so later counts cover only
        // what the test does.
        openFriends();
        pushNow(4689, vipState(10, 8));
        pushNow(6928, friendList(friends, 30));
        pushNow(5189, shipInfo(60, giveTime, 2));
        loop.advance(0);
        received.clear();
    }
    std::shared_ptr<friends::FriendMediator> mediator() {
        return std::dynamic_pointer_cast<friends::FriendMediator>(Module::GetMediator("FriendModule"));
    }
    // Null once the module is closed. part() and enabled() don't check for that, so they need an
    // open window.
    std::shared_ptr<friends::FriendView> window() { return mediator() ? mediator()->friendView() : nullptr; }
    std::shared_ptr<ShareDataProxy> store() {
        return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    }
    // Gathers the bodies of one command id. Tests empty received before an action so that the size
    // counts that action alone.
    std::vector<platform::ByteArray> sent(int cmd) { return bodiesOf(server, cmd); }
    std::shared_ptr<platform::DisplayObject> part(const char* name) { return window()->ui()->getChildByName(name); }
    std::string textOf(const char* name) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return tf ? tf->text() : "<none>";
    }
    // A part counts as shown only if it and all its parents are visible, so a visible button
    // inside a hidden panel is not shown. For null the loop is skipped and the result is false,
    // which means a misspelt name also satisfies an EXPECT_FALSE.
    bool shown(const std::shared_ptr<platform::DisplayObject>& o) {
        for (auto* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return o != nullptr;
    }
    bool shown(const char* name) { return shown(part(name)); }
    bool rowShows(const FriendTile& row, const char* name) { return shown(row.ui()->getChildByName(name)); }
    bool enabled(const char* name) { return window()->buttonEnabled(name); }
    // A null part is a fatal failure, but it ends only this helper: the calling test goes on. The
    // loop step after the tap lets its effects arrive before the next check.
    void tapPart(const std::shared_ptr<platform::DisplayObject>& o) {
        ASSERT_TRUE(o);
        tapOn(*o);
        loop.advance(0);
    }
    // The tabs are 0 friends, 1 strangers, 2 applications and 3 vigour gifts.
    void tapTab(int i) {
        auto strip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("tablist"));
        ASSERT_TRUE(strip);
        tapPart(strip->getChildByName("tab_" + std::to_string(i)));
    }
    // The frame a tab of the strip shows: 3 is the chosen look.
    int tabFrame(int i) {
        auto strip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("tablist"));
        auto tab = strip ? strip->getChild<platform::MovieClip>("tab_" + std::to_string(i)) : nullptr;
        // 0 stands for a missing strip or tab, since movie clip frames count from 1.
        return tab ? tab->currentFrame() : 0;
    }
    // Draws the stage as it is at the call and writes the picture for a person to look at; nothing
    // is compared with it.
    void screenshot(const std::string& file) {
        std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/" + file);
    }
};

TEST_F(FriendWindowTest, OpeningOnAPageAsksInOrderAndTheFriendListOnlyUpdatesTheCount) {
    openFriends(com::makeRecord({{"page", 3}}));
    ASSERT_TRUE(window());
    std::vector<int> ids = sentIds();
    // Other requests may be mixed in, so only the four ids of interest are kept. erase_if
    // preserves their order, which is what the comparison is about.
    std::erase_if(ids, [](int id) { return id != 6927 && id != 5066 && id != 5188 && id != 5183; });
    EXPECT_EQ(ids, (std::vector<int>{6927, 5066, 5188, 5183}));
    EXPECT_TRUE(utils::LoadingBar::visible());
    EXPECT_EQ(window()->tabIndex(), 3);
    EXPECT_EQ(tabFrame(3), 3) << "the page opened on shows its tab chosen";
    EXPECT_EQ(tabFrame(0), 1);

    // Tab 3 is showing, so this reply may change the count and end the spinner but must not build
    // rows.
    pushNow(6928, friendList({{"g-1", "石川"}, {"g-2", "小棠"}}, 30));
    loop.advance(0);
    EXPECT_TRUE(window()->rows().empty()) << "the friend list is not the shown tab's";
    EXPECT_EQ(textOf("countTf"), "2/30");
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(FriendWindowTest, FriendRowsStackInTheServersOrderWithTheirButtonsAndCounters) {
    openWith({{"g-1", "<b>石川</b>", 36, true}, {"g-2", "小棠", 28}, {"g-3", "阿岚", 41}});
    auto v = window();
    EXPECT_EQ(tabFrame(0), 3) << "the first page shows its tab chosen";
    ASSERT_EQ(v->rows().size(), 3u);
    EXPECT_EQ(v->rows()[0]->vo()->guid, "g-1");
    EXPECT_EQ(v->rows()[2]->vo()->guid, "g-3");
    // Equal gaps prove even stacking without fixing the row height here; the next check ties the
    // second row to rowY.
    EXPECT_DOUBLE_EQ(v->rows()[1]->ui()->y() - v->rows()[0]->ui()->y(),
                     v->rows()[2]->ui()->y() - v->rows()[1]->ui()->y());
    EXPECT_DOUBLE_EQ(v->rows()[1]->ui()->y(), v->rowY(1));
    const auto& first = *v->rows()[0];
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(first.ui()->getChildByName("nameTf"))->text(),
              "<b>石川</b>")
        << "another player's name is plain text";
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(first.ui()->getChildByName("levelTf"))->text(), "LV.36");
    EXPECT_TRUE(rowShows(first, "presented_mc")) << "already given";
    EXPECT_FALSE(rowShows(first, "presentBtn"));
    EXPECT_TRUE(rowShows(first, "functionBtn"));
    EXPECT_TRUE(rowShows(*v->rows()[1], "presentBtn"));
    EXPECT_FALSE(rowShows(*v->rows()[1], "agreeBtn"));
    EXPECT_EQ(textOf("countTf"), "3/30");
    EXPECT_EQ(textOf("numTf"), "3/10") << "given so far against the VIP limit";
    EXPECT_TRUE(enabled("okGiveBtn"));
    EXPECT_TRUE(enabled("addBtn")) << "30 slots of 60 reachable";
    EXPECT_FALSE(shown("searchTf"));
    EXPECT_FALSE(shown("getNotifyMc") && textOf("getNotifyMc") == "") << "2 gifts wait";
    screenshot("friends.png");

    // A gift given: the row switches to the mark.
    received.clear();
    tapPart(v->rows()[1]->ui()->getChildByName("presentBtn"));
    ASSERT_EQ(sent(6935).size(), 1u);
    EXPECT_EQ(sent(6935)[0].readString(), "g-2");
    // 6936 confirms the gift by guid, and the row that matches it is the one that switches.
    pushNow(6936, guid("g-2"));
    loop.advance(0);
    EXPECT_TRUE(rowShows(*v->rows()[1], "presented_mc"));
    EXPECT_FALSE(rowShows(*v->rows()[1], "presentBtn"));

    // A changed record: the row shows it, its buttons stay as they were.
    nettest::Body changed;
    // given keeps its default of false, so the present button checked below is right for the new
    // record as well.
    person(changed, {"g-3", "阿岚二世", 45});
    pushNow(6934, changed.bytes());
    loop.advance(0);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(v->rows()[2]->ui()->getChildByName("nameTf"))->text(),
              "阿岚二世");
    EXPECT_TRUE(rowShows(*v->rows()[2], "presentBtn"));

    // At the limit the present button warns and sends nothing.
    store()->curGiveTime = 10;
    received.clear();
    warnings.clear();
    tapPart(v->rows()[2]->ui()->getChildByName("presentBtn"));
    EXPECT_EQ(warnings, (std::vector<int>{404}));
    EXPECT_TRUE(sent(6935).empty());

    // Give-all: no reply of its own, so no spinner.
    utils::LoadingBar::hide();
    // The spinner was hidden just before, so the check below speaks for this tap alone.
    tapPart(part("okGiveBtn"));
    EXPECT_EQ(sent(6961).size(), 1u);
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(FriendWindowTest, AnEmptyListLeavesGiveAllDisabledAndAllGivenToo) {
    // Give-all needs both a friend without a gift and gifts left under the limit of 10. In the
    // third case g-1 is still open but 10 of 10 are used; in the last, g-1 is open and 1 of 10 is
    // used.
    struct Case {
        const char* what;
        std::vector<P> friends;
        int giveTime;
        bool giveAll;
    } cases[] = {
        {"an empty list", {}, 0, false},
        {"everyone given", {{"g-1", "石川", 30, true}}, 1, false},
        {"the limit reached", {{"g-1", "石川"}}, 10, false},
        {"one left to give", {{"g-1", "石川"}, {"g-2", "小棠", 30, true}}, 1, true},
    };
    for (const Case& c : cases) {
        openWith(c.friends, c.giveTime);
        EXPECT_EQ(enabled("okGiveBtn"), c.giveAll) << c.what;
        // Closing makes the next pass build a fresh window, so a button state can't carry over
        // from the case before.
        Module::CloseModule("FriendModule");
        loop.advance(0);
    }
}

TEST_F(FriendWindowTest, AListForATabNoLongerShownBuildsNothing) {
    openWith({{"g-1", "石川"}});
    tapTab(2);
    EXPECT_EQ(sent(6919).size(), 1u);
    EXPECT_TRUE(window()->rows().empty()) << "a tab change returns the rows to the pool";
    EXPECT_EQ(window()->poolSize(), 1u);
    // 6916 answers the strangers tab while tab 2 is showing, as a late reply would after a quick
    // tab change.
    pushNow(6916, list({{"g-9", "路人"}}));
    loop.advance(0);
    EXPECT_TRUE(window()->rows().empty()) << "a strangers list on the applications tab";
    // Two applications need two rows: one is the friend row waiting in the pool, the other is new,
    // which leaves the pool at 0.
    pushNow(6920, list({{"g-5", "阿岚"}, {"g-6", "小雨"}}));
    loop.advance(0);
    ASSERT_EQ(window()->rows().size(), 2u);
    EXPECT_EQ(window()->poolSize(), 0u) << "the pooled row was taken first";
    EXPECT_TRUE(rowShows(*window()->rows()[0], "agreeBtn"));
    EXPECT_TRUE(rowShows(*window()->rows()[0], "rejectBtn"));
    EXPECT_FALSE(rowShows(*window()->rows()[0], "functionBtn"));
    EXPECT_TRUE(enabled("allAgreeBtn"));
    screenshot("friends_applications.png");

    // Accepting the first: 6922 removes its row, the second glides up.
    const int before = store()->friendCount;
    tapPart(window()->rows()[0]->ui()->getChildByName("agreeBtn"));
    ASSERT_EQ(sent(6921).size(), 1u);
    // Unlike the rejection below, the acceptance reply carries the whole person and not just the
    // guid.
    pushNow(6922, [] {
        nettest::Body b;
        person(b, {"g-5", "阿岚"});
        return b.bytes();
    }());
    // A full second lets the glide finish; the position is compared with rowY(0) exactly.
    loop.advance(1000);
    EXPECT_EQ(store()->friendCount, before + 1);
    ASSERT_EQ(window()->rows().size(), 1u);
    EXPECT_EQ(window()->rows()[0]->vo()->guid, "g-6");
    EXPECT_DOUBLE_EQ(window()->rows()[0]->ui()->y(), window()->rowY(0));
    // The data shrinks together with the rows; if only the row went, the two would disagree about
    // who is listed.
    EXPECT_EQ(window()->currentData()->size(), 1u);

    // A rejection: 6923, answered by 6924.
    received.clear();
    tapPart(window()->rows()[0]->ui()->getChildByName("rejectBtn"));
    ASSERT_EQ(sent(6923).size(), 1u);
    EXPECT_EQ(sent(6923)[0].readString(), "g-6");
    pushNow(6924, guid("g-6"));
    loop.advance(1000);
    EXPECT_TRUE(window()->rows().empty());
    // The reply names nobody on the list, so the lookup finds no row and must leave everything
    // alone.
    pushNow(6924, guid("g-nobody"));
    loop.advance(0);
    EXPECT_TRUE(window()->rows().empty()) << "a guid without a row changes nothing";
}

TEST_F(FriendWindowTest, AcceptAllAtTheCapacityOffersMoreSlotsAndOtherwiseCountsTheRemovedRows) {
    openWith({{"g-1", "石川"}});
    tapTab(2);
    pushNow(6920, list({{"g-5", "阿岚"}, {"g-6", "小雨"}, {"g-7", "青木"}}));
    loop.advance(0);
    tapPart(part("allAgreeBtn"));
    EXPECT_EQ(sent(6963).size(), 1u);
    EXPECT_TRUE(utils::LoadingBar::visible());
    // The shortened list arrives before the outcome: two accepted.
    pushNow(6920, list({{"g-7", "青木"}}));
    loop.advance(0);
    // The difference is taken from the lists: 3 rows before, 1 after, so 2 were accepted. It has
    // to be kept until 6964 arrives, which brings no number of its own.
    EXPECT_EQ(window()->removedDiff(), 2);
    // A known start makes the sum plain: 1 friend plus the 2 removed rows gives 3.
    store()->friendCount = 1;
    pushNow(6964, nettest::Body().flag(false).bytes());
    loop.advance(0);
    EXPECT_EQ(store()->friendCount, 3);
    EXPECT_FALSE(utils::LoadingBar::visible());

    boxes.clear();
    received.clear();
    // A true flag means the capacity was hit. The count is then set to friendMaxNum instead of
    // being added up from the removed rows.
    pushNow(6964, nettest::Body().flag(true).bytes());
    loop.advance(0);
    EXPECT_EQ(boxes, (std::vector<int>{3300}));
    EXPECT_EQ(store()->friendCount, store()->friendMaxNum);
    ASSERT_TRUE(boxOk.count(3300));
    // Calls the OK handler kept for box 3300, as a press of the button would. It asks for slots
    // with the same request, 6960, as the more-slots box further down.
    boxOk[3300](3300);
    EXPECT_EQ(sent(6960).size(), 1u);

    // The more-slots button: box 3301, whose OK asks for the slots.
    boxes.clear();
    received.clear();
    tapPart(part("addBtn"));
    EXPECT_EQ(boxes, (std::vector<int>{3301}));
    boxOk[3301](3301);
    EXPECT_EQ(sent(6960).size(), 1u);
}

TEST_F(FriendWindowTest, TheStrangersSearchTrimsItsTextAndTheAppliedMarkReplacesTheButton) {
    openWith({});
    tapTab(1);
    auto first = sent(6915);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].readString(), "") << "the server's suggestions";
    EXPECT_TRUE(shown("searchTf"));
    EXPECT_TRUE(shown("refreshBtn"));
    EXPECT_FALSE(shown("okGiveBtn"));
    // The two differ in applied, 0 and 1, which alone decides whether a row offers the button or
    // shows the mark.
    pushNow(6916, list({{"g-8", "路人", 20, false, 0}, {"g-9", "旅人", 22, false, 1}}));
    loop.advance(0);
    ASSERT_EQ(window()->rows().size(), 2u);
    EXPECT_TRUE(rowShows(*window()->rows()[0], "applyBtn"));
    EXPECT_TRUE(rowShows(*window()->rows()[1], "applyed_mc"));
    EXPECT_FALSE(rowShows(*window()->rows()[1], "applyBtn"));
    screenshot("friends_search.png");
    received.clear();
    tapPart(window()->rows()[0]->ui()->getChildByName("applyBtn"));
    ASSERT_EQ(sent(6917).size(), 1u);
    // The reply to an application returns the guid, and the row changes its button for the mark
    // without a new list.
    pushNow(6918, guid("g-8"));
    loop.advance(0);
    EXPECT_TRUE(rowShows(*window()->rows()[0], "applyed_mc"));
    EXPECT_FALSE(rowShows(*window()->rows()[0], "applyBtn"));

    auto field = std::dynamic_pointer_cast<platform::TextField>(part("searchTf"));
    ASSERT_TRUE(field);
    // The prompt is read from the field, so the test doesn't depend on its wording.
    const std::string prompt = field->text();
    EXPECT_FALSE(prompt.empty());
    struct Case {
        const char* typed;
        bool sends;
        const char* name;
    } cases[] = {{"  石川 ", true, "石川"}, {"   ", false, ""}, {"", false, ""}};
    // Typed text is trimmed before it is judged: "  石川 " is sent as "石川", while three spaces
    // shrink to nothing and send no request, just like an empty field.
    for (const Case& c : cases) {
        stage->setFocus(field.get());
        EXPECT_EQ(field->text(), "") << "the prompt goes on focus";
        field->setText(c.typed);
        // Focus leaves only after the text is set, so the field holds typed text when the search
        // button is tapped.
        stage->setFocus(nullptr);
        received.clear();
        tapPart(part("searchBtn"));
        const auto bodies = sent(6915);
        ASSERT_EQ(bodies.size(), c.sends ? 1u : 0u) << c.typed;
        if (c.sends) {
            EXPECT_EQ(platform::ByteArray(bodies[0]).readString(), c.name);
        }
        // The prompt has to be back for the next pass, which checks that focus removes it, and for
        // the prompt search after the loop.
        field->setText(prompt);
    }
    received.clear();
    // An untouched prompt is not an empty field: it sends a request with an empty name, where a
    // cleared field sends none.
    tapPart(part("searchBtn"));
    ASSERT_EQ(sent(6915).size(), 1u);
    EXPECT_EQ(sent(6915)[0].readString(), "") << "the prompt searches the suggestions";
    field->setText("阿岚");
    tapPart(part("refreshBtn"));
    EXPECT_EQ(field->text(), prompt);
}

TEST_F(FriendWindowTest, AnEmptyVigourListHidesTheBadgeAndClearsTheRedDot) {
    // Pushed while the window is still closed: the number of applications must be kept and show up
    // when the window opens.
    pushNow(6948, nettest::Body().i32(0).bytes());
    loop.advance(0);
    openWith({{"g-1", "石川"}});
    EXPECT_FALSE(shown("notifyMc")) << "no applications";
    pushNow(6948, nettest::Body().i32(2).bytes());
    loop.advance(0);
    EXPECT_TRUE(shown("notifyMc"));
    tapTab(3);
    EXPECT_EQ(sent(5188).size(), 1u);
    // One gift is listed and 4 are already taken. The 4 goes to numTf against the limit of 8,
    // while tiLi_count follows the length of the list and becomes 1.
    pushNow(6962, vigourList({{"g-1", "石川"}}, 4));
    loop.advance(0);
    EXPECT_EQ(textOf("numTf"), "4/8");
    EXPECT_TRUE(shown("getNotifyMc"));
    EXPECT_TRUE(enabled("okGetBtn"));
    EXPECT_EQ(ShareDataProxy::run().tiLi_count, 1);
    EXPECT_TRUE(rowShows(*window()->rows()[0], "receiveBtn"));
    utils::LoadingBar::hide();
    tapPart(window()->rows()[0]->ui()->getChildByName("receiveBtn"));
    EXPECT_EQ(sent(5190).size(), 1u);
    EXPECT_FALSE(utils::LoadingBar::visible()) << "taking a gift has no reply of its own";
    screenshot("friends_vigour.png");
    // reciveTime rises to 5 while the list is empty, so badge, button and tiLi_count must go by
    // the list and not by that number.
    pushNow(6962, vigourList({}, 5));
    loop.advance(0);
    EXPECT_FALSE(shown("getNotifyMc"));
    EXPECT_FALSE(enabled("okGetBtn"));
    EXPECT_EQ(ShareDataProxy::run().tiLi_count, 0);
    EXPECT_TRUE(window()->rows().empty());
}

TEST_F(FriendWindowTest, AFriendsMenuViewsTheTeamDuelsWritesAndDeletesAtOnce) {
    openWith({{"g-1", "石川"}, {"g-2", "小棠"}});
    tapPart(window()->rows()[0]->ui()->getChildByName("functionBtn"));
    // The same menu serves every row and is only given another friend, so this pointer stays good
    // for as long as the window is open.
    auto* menu = mediator()->menu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->showing());
    EXPECT_TRUE(menu->mask() && menu->mask()->visible()) << "the mask covers the window";
    EXPECT_EQ(menu->vo()->guid, "g-1");
    EXPECT_FALSE(utils::LoadingBar::visible());
    screenshot("friends_menu.png");

    tapPart(menu->ui()->getChildByName("checkBtn"));
    ASSERT_EQ(sent(4438).size(), 1u);
    EXPECT_EQ(sent(4438)[0].readString(), "g-1");
    EXPECT_TRUE(menu->showing()) << "the menu stays until the team arrives";
    // The title of the team view is put together from this body: the name comes first and the
    // level is the fourth number after it, giving "石川 Lv.36".
    pushNow(
        4439,
        nettest::Body().str("石川").i32(2).i32(0).i32(1002).i32(36).i32(5).i32(3).i32(1).str("").i32(0).i32(0).bytes());
    loop.advance(0);
    EXPECT_FALSE(menu->showing()) << "the team takes the menu's place";
    ASSERT_TRUE(window()->personTips());
    EXPECT_TRUE(window()->personTips()->visible());
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::TextField>(window()->personTips()->ui()->getChildByName("nameTf"))->text(),
        "石川 Lv.36");
    screenshot("friends_team.png");
    // The team view is taken away before the next row is tapped, so it can't be in the way.
    window()->personTips()->remove();

    // Write a mail: the mail feature's writer, for the friend.
    tapPart(window()->rows()[1]->ui()->getChildByName("functionBtn"));
    EXPECT_EQ(mediator()->menu(), menu) << "made once";
    tapPart(menu->ui()->getChildByName("messageBtn"));
    // The writer is given the friend's name, not the guid that the requests use.
    EXPECT_EQ(mailWriter.opened, (std::vector<std::string>{"小棠"}));
    EXPECT_FALSE(menu->showing());

    // Delete: at once, and the menu closes.
    tapPart(window()->rows()[1]->ui()->getChildByName("functionBtn"));
    received.clear();
    boxes.clear();
    tapPart(menu->ui()->getChildByName("delBtn"));
    ASSERT_EQ(sent(6925).size(), 1u);
    EXPECT_EQ(sent(6925)[0].readString(), "g-2");
    EXPECT_TRUE(boxes.empty()) << "no confirmation";
    EXPECT_FALSE(menu->showing());
    // The request alone closes the menu; the row goes when 6926 confirms the guid.
    pushNow(6926, guid("g-2"));
    loop.advance(0);
    EXPECT_EQ(window()->rows().size(), 1u);

    // A duel, last (the battle closes the window): battle kind 3 with the guid and 1.
    std::vector<com::RecordPtr> wars;
    // The address of wars is the key of this observer, and the lambda writes into that local
    // vector. The removal at the end must use the same key, or the facade would keep a callback
    // into a vector that no longer exists.
    facade->registerObserver(std::string(Module::ReqEnterWar), &wars, [&](platform::Notification& n) {
        if (auto* r = n.bodyAs<com::RecordPtr>()) wars.push_back(*r);
    });
    tapPart(window()->rows()[0]->ui()->getChildByName("functionBtn"));
    tapPart(menu->ui()->getChildByName("fightBtn"));
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 3);
    const auto* params = wars[0]->get<std::vector<std::any>>("params");
    ASSERT_TRUE(params && params->size() == 2u);
    // any_cast wants the exact stored type, so the guid must be a std::string and not a char
    // pointer, and the second value an int; anything else throws.
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), "g-1");
    EXPECT_EQ(std::any_cast<int>((*params)[1]), 1);
    facade->removeObserver(std::string(Module::ReqEnterWar), &wars);
}

TEST_F(FriendWindowTest, TheProxyAndItsVipRowOutliveTheWindow) {
    openWith({{"g-1", "石川"}});
    // The shared pointer keeps the proxy alive through the test, so the check after closing can
    // compare identity and not just presence.
    auto proxy = std::dynamic_pointer_cast<friends::FriendProxy>(Module::RetrieveProxy(friends::FriendProxy::NAME));
    ASSERT_TRUE(proxy && proxy->vip);
    EXPECT_EQ(proxy->vip->giveVigourTime, 10);
    Module::CloseModule("FriendModule");
    loop.advance(0);
    EXPECT_FALSE(window());
    EXPECT_EQ(Module::RetrieveProxy(friends::FriendProxy::NAME), proxy) << "the proxy stays registered";
    pushNow(6926, guid("g-1"));  // heard by the proxy, reaching no window
    loop.advance(0);
    openFriends(com::makeRecord({{"page", 1}}));
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->tabIndex(), 1);
    // Opened again while it shows: the tab of the body it was built with.
    tapTab(2);
    // Tab 2 is showing and page 3 is asked for, yet the result is tab 1, the page of the body that
    // built this window. The new body is not used while the window is open.
    Module::OpenModule("FriendModule", com::makeRecord({{"page", 3}}));
    loop.advance(0);
    EXPECT_EQ(window()->tabIndex(), 1);
    EXPECT_EQ(proxy->vip->giveVigourTime, 10) << "the last row stays until the next reply";
    // Closing the window keeps the row but a logout drops it, so the limits of one account can't
    // reach the next. Code that uses vip has to allow for null after that.
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    EXPECT_FALSE(proxy->vip) << "a logout forgets the VIP row";
}

}  // namespace
