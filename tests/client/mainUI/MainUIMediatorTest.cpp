// The town module over the real connection layer and the sample art: what
// opening sends, how each control routes, the red dots from pushes, the role
// bar and chat bar from the store, and the pause under covering screens.
#include "tests/client/mainUI/TownFixture.h"

#include "platform/render/StageRenderer.h"
#include "tests/support/LogCapture.h"

namespace {

using shareDataModule::ShareDataProxy;
using towntest::TownFixture;
using utils::Module;

// Nothing is opened in a SetUp here: each test pushes its data first and opens the town itself,
// because what the store holds at that moment decides what the opening shows and sends.
class MainUIMediatorTest : public TownFixture {
protected:
    // A player with resources and VIP level, and a list of opened features.
    void fillStore(std::initializer_list<int> opened = {3, 5, 10, 12, 16, 21, 33, 36}) {
        // After the name the numbers are VIP level 7, gold 980, coins 0, energy 0 of 60 and level
        // 12, then experience 349 of 1000 as strings. Tests that check the role bar rely on these
        // values.
        pushNow(4352, towntest::player("忍者小明.s1", 7, 980, 0, 0, 60, 12, "349", "1000"));
        pushNow(4554, towntest::features(opened));
    }
    // A missing text field yields a string that matches no expected text, so the check fails with
    // a readable message instead of dereferencing null.
    std::string text(const std::shared_ptr<platform::TextField>& tf) { return tf ? tf->text() : "<none>"; }
};

TEST_F(MainUIMediatorTest, OpeningShowsThePlayerAndAsksForTheTownsListsInOrder) {
    fillStore();
    // What was sent before the town opens is pumped to the server and dropped, so that sentIds
    // below sees the requests of the opening alone.
    received.clear();
    frames(server);
    received.clear();
    openTown();
    ASSERT_TRUE(town() && town()->townView()) << "the town opened from its art";
    auto& v = view();
    auto role = v.roleUI();
    // The pushed name was "忍者小明.s1"; the bar shows it without the part from the dot on.
    EXPECT_EQ(text(role->nameTf()), "忍者小明");
    EXPECT_EQ(text(role->levelTf()), "12");
    EXPECT_EQ(text(role->expTf()), "349/1000");
    // 349 of 1000 is 0.349, and the bar cuts it to hundredths; rounding would give 0.35.
    EXPECT_DOUBLE_EQ(role->hpMc()->scaleX(), 0.34);
    EXPECT_EQ(role->vip()->number(), 7);
    auto center = role->centerUI();
    ASSERT_TRUE(center);
    EXPECT_EQ(text(center->coinTf()), "0");
    EXPECT_EQ(text(center->goldTf()), "980");
    EXPECT_EQ(text(center->engTf()), "0/60");
    EXPECT_EQ(guide->calls, (std::vector<std::string>{"register 主城"}));
    EXPECT_TRUE(has("UpgradeMediator_showUpgradeEffect")) << "no feature guide pending";

    // The map opens with the arena 140 left of the middle, not clamped.
    auto map = v.mapUI();
    ASSERT_TRUE(map);
    auto arena = map->building("jingjichangMc");
    ASSERT_TRUE(arena);
    // The cast drops the fraction. With the arena at x 1000.6 the sum is 572.6 and the map opens
    // at 572, which puts the arena about 428 from the left edge, 140 short of the middle at 568.
    EXPECT_DOUBLE_EQ(map->nearRect().x, static_cast<int>(arena->x() + 140 - 568));
    // The proxy keeps the same scroll position as the map, as a whole number.
    EXPECT_EQ(townProxy().lastX, static_cast<int>(map->nearRect().x));

    auto sent = sentIds();
    // The comparison is on the full list, so an extra request, a missing one or a changed order
    // fails. 5118 is the request for announcements.
    EXPECT_EQ(sent, (std::vector<int>{5118, 5236, 5191, 5157}));

    platform::StageRenderer renderer(*stage);
    renderer.render();
    // The picture is for people to look at; the check below reads the renderer's own pixels, not
    // the file.
    renderer.writePng(VELMORA_TOWN_SCREENSHOT);
    EXPECT_NE(renderer.pixel(300, 600), renderer.pixel(300, 100)) << "ground below, sky above";
}

TEST_F(MainUIMediatorTest, AReopenedTownDoesNotAskForAnnouncementsOnceAListArrived) {
    fillStore();
    openTown();
    Module::CloseModule("MainUIModule");
    // The list arrives while the town is closed, so the fact that it came must be kept outside the
    // town's mediator for the next opening to know it.
    pushNow(5119, nettest::Body().i32(1).i32(1).i32(1).str("title").str("content").bytes());
    received.clear();
    frames(server);
    received.clear();
    openTown();
    // The same list as on a first opening, less 5118: the other three are asked for again each
    // time the town opens in these tests.
    EXPECT_EQ(sentIds(), (std::vector<int>{5236, 5191, 5157}));
}

// The first display object under `root` with the instance name, or nullptr.
std::shared_ptr<platform::DisplayObject> named(const platform::DisplayObjectContainer& root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, so of two objects
    // with one name the one under the earlier child is found, even if it lies deeper. The root's
    // own name is not compared.
    for (int i = 0; i < root.numChildren(); ++i) {
        auto child = root.getChildAt(i);
        if (!child) continue;
        if (child->name() == name) return child;
        if (const auto* box = child->asContainer())
            if (auto inner = named(*box, name)) return inner;
    }
    return nullptr;
}

// Every entry a feature of the build declares, tapped with its feature locked
// and then unlocked: the guide mask goes first, a locked one shows its box and
// opens nothing, an unlocked one opens its module with its body, and the
// close-the-town kinds close the town. A bar button that opens by itself is
// not routed by its name: a tap on it opens its module, mask and lock aside.
TEST_F(MainUIMediatorTest, EveryDeclaredControlRoutesToItsModuleOrItsLockedBox) {
    using Open = client::TownOpen;
    std::vector<com::RecordPtr> bodies;
    facade->registerObserver("ModuleManager_OpenModule", &bodies, [&](platform::Notification& n) {
        auto* r = n.bodyAs<com::RecordPtr>();
        // An open without a body is kept as a null entry, so the size of the list still counts the
        // opens and bodies[0] belongs to the first one.
        bodies.push_back(r ? *r : nullptr);
    });
    std::vector<int> locks;
    // Feature 0 stands for an entry with no lock. Entries that share a feature put its id in the
    // list more than once.
    for (const client::TownEntry& e : townEntries->entries())
        if (e.feature != 0) locks.push_back(e.feature);
    // With no entries the loops below would run zero times and the test would pass without
    // checking a thing.
    ASSERT_FALSE(townEntries->entries().empty());
    for (bool unlocked : {false, true}) {
        // The first round pushes an empty list, so the entries with a feature are locked; the
        // second pushes the ids gathered above.
        std::vector<int> opened = unlocked ? locks : std::vector<int>{};
        nettest::Body list;
        // The list goes out as its length followed by the ids: features 3 and 5 would be sent as
        // 2, 3, 5.
        list.i32(static_cast<int>(opened.size()));
        for (int id : opened) list.i32(id);
        pushNow(4554, list.bytes());
        for (const client::TownEntry& e : townEntries->entries()) {
            SCOPED_TRACE(std::string(e.control) + (unlocked ? " unlocked" : " locked"));
            // An earlier entry may have closed the town. Reopening comes before the lists are
            // cleared, so that what the opening itself records is not taken for the entry's doing.
            if (!town()) openTown();
            opens.clear();
            boxes.clear();
            bodies.clear();
            guide->masked = true;
            // The count is taken anew for each entry, because opening the town or an earlier entry
            // may have changed it.
            const int hides = guide->hides;
            Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, std::string(e.control));
            EXPECT_EQ(guide->hides, hides + 1) << "the guide mask goes first";
            // For this kind the notification must hide the mask and open nothing; the real tap
            // that follows then fills the lists which the shared checks below read.
            if (e.place == client::TownPlace::opensItself) {
                EXPECT_TRUE(opens.empty()) << "the town does not route it";
                auto button = named(*view().roleUI()->ui(), e.control);
                ASSERT_TRUE(button) << "the role bar's art has it";
                // Shown and on top, as the bar shows it once its event opens.
                button->setVisible(true);
                // As the last child the button is drawn over its siblings, so none of them can
                // take the tap.
                button->parent()->setChildIndex(*button, button->parent()->numChildren() - 1);
                tapOn(*button);
            }
            if (e.feature != 0 && !unlocked) {
                EXPECT_EQ(boxes, std::vector<int>{e.box});
                EXPECT_TRUE(opens.empty());
                EXPECT_TRUE(town()) << "the town stays";
                // A locked entry has opened no module and shown no spinner, so it skips the checks
                // and the clean-up meant for opened ones.
                continue;
            }
            EXPECT_TRUE(boxes.empty());
            // Exactly one open is required, which also rules out a module that is opened twice or
            // a second one beside it.
            ASSERT_EQ(opens, std::vector<std::string>{std::string(e.module)});
            // The declared body is a function that builds the record when called. An entry without
            // one expects nothing, and its recorded body is then not looked at.
            const com::RecordPtr expected = e.body ? e.body() : nullptr;
            ASSERT_EQ(bodies.size(), 1u);
            if (expected) {
                // Its fields go with it (the module manager may answer a flag, as the arena's delay).
                ASSERT_TRUE(bodies[0]) << "the declared body goes with it";
                // The declared fields must be present, but extra ones are allowed. An int is
                // compared by value, a field of another type for its presence alone.
                for (const auto& [field, value] : expected->fields()) {
                    ASSERT_TRUE(bodies[0]->has(field)) << field;
                    if (value.type() == typeid(int)) {
                        EXPECT_EQ(bodies[0]->value<int>(field, -1), std::any_cast<int>(value)) << field;
                    }
                }
            }
            const bool closesTown = e.open == Open::toggleThenCloseTown || e.open == Open::closeTownThenOpen ||
                                    e.open == Open::closeTownThenToggle;
            // Checked both ways: the three closing kinds must leave no town, and the others must
            // leave it open.
            EXPECT_EQ(town() == nullptr, closesTown);
            if (e.spinner) {
                EXPECT_TRUE(utils::LoadingBar::visible()) << "the spinner shows first";
            }
            // A spinner left visible would satisfy the check of the next entry even if that entry
            // showed none.
            utils::UiLoadingBar::hide();
            // The loop walks a copy of the list, since closing a mediator may change the list of
            // open ones. The town is spared, so the next entry can use it without a reopening.
            for (auto& m : std::vector(runtime::ModuleManagerMediator::openMediators()))
                if (m->mediatorName() != "MainUIMediator") m->closeMediator();
        }
    }
}

// The town's own controls and names nobody declared.
TEST_F(MainUIMediatorTest, TheTownsOwnControlsAndUndeclaredNames) {
    // The explicit empty list replaces the default argument, so no feature is opened here.
    fillStore({});
    openTown();
    struct Case {
        const char* type;
        int box;  // -1 when no box
    };
    // Box 0 is a real id, the one the first control shows; that is why -1 marks the cases without
    // a box.
    const Case cases[] = {
        {"renzhexueyuanMc", 0}, {"dairlyBtn", -1}, {"paimingBtn", -1}, {"towerMc", -1}, {"unknownName", -1}};
    for (const Case& c : cases) {
        opens.clear();
        boxes.clear();
        const int hides = guide->hides;
        Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, c.type);
        EXPECT_EQ(guide->hides, hides + 1) << c.type;
        EXPECT_TRUE(opens.empty()) << c.type;
        // The list of boxes must be empty for -1 and hold exactly the one id otherwise; for the
        // first case that is {0}.
        EXPECT_EQ(boxes, c.box < 0 ? std::vector<int>{} : std::vector<int>{c.box}) << c.type;
        EXPECT_TRUE(town()) << c.type;
    }
}

// A declared building the art lacks leaves one line naming it and its
// feature; the declared ones get their buttons, an undeclared clip none.
TEST_F(MainUIMediatorTest, ADeclaredBuildingTheArtLacksIsLoggedAndOnlyDeclaredOnesGetButtons) {
    fillStore();
    mainUI::TownEntries declared;
    // The two declarations differ only in the case of the last letter. Names are matched by case,
    // so the art has the first clip and lacks the second.
    declared.declare("the forge",
                     {.control = "tiejiangpuMc", .module = "SmithyModule", .place = client::TownPlace::building});
    declared.declare("the forge",
                     {.control = "tiejiangpuMC", .module = "SmithyModule", .place = client::TownPlace::building});
    // The fixture's entries are withdrawn before the local ones are provided, and the swap comes
    // before openTown because the town builds its map buttons from the entries in force at its
    // opening.
    platform::Ports::current().withdraw<client::TownEntryPort>(*townEntries);
    platform::Ports::current().provide<client::TownEntryPort>(declared);
    testing_support::LogCapture log;
    openTown();
    EXPECT_TRUE(
        log.has("town map: the art has no building tiejiangpuMC, which the forge declares; a tap cannot "
                "reach it"));
    auto map = view().mapUI();
    // Two buildings are declared but one clip exists, so there is one button.
    ASSERT_EQ(map->buttons().size(), 1u);
    EXPECT_TRUE(map->building("tiejiangpuMc"));
    EXPECT_FALSE(map->building("jingjichangMc")) << "no feature declared the arena here";
    // The town is closed before the swap back: the declared entries are local to this test and end
    // with it, and the port must hold the fixture's entries again afterwards.
    Module::CloseModule("MainUIModule");
    platform::Ports::current().withdraw<client::TownEntryPort>(declared);
    platform::Ports::current().provide<client::TownEntryPort>(*townEntries);
}

TEST_F(MainUIMediatorTest, AFeatureNotInTheBuildOpensNothingAndTheTownGoesOn) {
    fillStore();
    openTown();
    // An empty factory makes the command table behave as in a build that lacks this module, while
    // its entry in the town stays declared.
    runtime::ModuleCommandTable::setFactory("HelperCommand", {});
    testing_support::LogCapture log;
    opens.clear();
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "helperMc");
    EXPECT_TRUE(opens.empty());
    EXPECT_FALSE(utils::LoadingBar::visible()) << "no spinner waits for it";
    EXPECT_TRUE(log.has("HelperModule is not part of this build"));
    // A second tap on another control shows that the failed open left no state behind that blocks
    // routing.
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "shezhiBtn");
    EXPECT_EQ(opens, (std::vector<std::string>{"SetupModule"})) << "the town still routes";
}

TEST_F(MainUIMediatorTest, CampaignRoutesCloseTheTownAndOpenAtThePlayersPosition) {
    fillStore();
    // This push moves the player's campaign position before the town opens. The checks below
    // compare with the store rather than with these numbers.
    pushNow(4485, nettest::Body().i32(4).i32(2).i32(0).bytes());
    openTown();
    std::vector<com::RecordPtr> bodies;
    facade->registerObserver("ModuleManager_OpenModule", &bodies, [&](platform::Notification& n) {
        // Opens that carry no body are not recorded, so the single entry expected below is the
        // campaign's.
        if (auto* r = n.bodyAs<com::RecordPtr>()) bodies.push_back(*r);
    });
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "NormalRaidLik");
    EXPECT_FALSE(Module::GetMediator("MainUIModule")) << "the town closed first";
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->value<int>("chapterId", -1), store().chapterId);
    EXPECT_EQ(bodies[0]->value<int>("sectionId", -1), store().sectionId);
    // The default of -1 differs from 0, so a missing raidType fails here instead of passing as 0.
    EXPECT_EQ(bodies[0]->value<int>("raidType", -1), 0);
}

TEST_F(MainUIMediatorTest, ReopeningAfterABattlePassesPanelOrChapter) {
    fillStore();
    std::vector<std::pair<std::string, com::RecordPtr>> bodies;
    facade->registerObserver("ModuleManager_OpenModule", &bodies, [&](platform::Notification& n) {
        auto* r = n.bodyAs<com::RecordPtr>();
        bodies.emplace_back(n.type(), r ? *r : nullptr);
    });
    openTown(
        com::makeRecord({{"open", std::string("TrialModule")}, {"panel", std::string("BONEWET")}, {"chapterId", 7}}));
    // At least one other open is recorded before the one asked for in the town's body, so the
    // checks look at the last entry.
    ASSERT_GE(bodies.size(), 2u);
    EXPECT_EQ(bodies.back().first, "TrialModule");
    ASSERT_TRUE(bodies.back().second);
    EXPECT_EQ(bodies.back().second->text("panel"), "BONEWET");
    EXPECT_FALSE(bodies.back().second->has("chapterId")) << "a body with both passes only the panel";
}

TEST_F(MainUIMediatorTest, AFeatureGuideInTheBodyMasksItsBuildingInsteadOfTheLevelUpNotices) {
    fillStore();
    // The number 17 leads to the building lostTowerMc, whose bounds the mask is measured from.
    openTown(com::makeRecord({{"guidui", 17}}));
    EXPECT_FALSE(has("UpgradeMediator_showUpgradeEffect"));
    ASSERT_EQ(guide->windows.size(), 1u);
    auto tower = view().mapUI()->building("lostTowerMc");
    // The bounds are taken in the coordinates of the view's parent after the map has scrolled, the
    // same space as the mask's window.
    auto r = tower->getBounds(view().parent());
    // The window cuts 20 off the left, 70 off the top and 60 off the bottom, and keeps the right
    // edge. A building at (100, 50) of 200 by 300 gets a window at (120, 120) of 180 by 170.
    EXPECT_DOUBLE_EQ(guide->windows[0].x, r.x + 20);
    EXPECT_DOUBLE_EQ(guide->windows[0].y, r.y + 70);
    EXPECT_DOUBLE_EQ(guide->windows[0].width, r.width - 20);
    EXPECT_DOUBLE_EQ(guide->windows[0].height, r.height - 130);
    EXPECT_GE(r.x, 0) << "the map scrolled the tower into view";
    // Once shown, the guide is no longer pending; a value left here could bring it up again.
    EXPECT_EQ(town()->pendingGuide(), 0);
}

TEST_F(MainUIMediatorTest, RedDotsFollowTheStoresCountersAndPushes) {
    fillStore();
    openTown();
    auto bottom = view().bottomUI();
    auto dotOf = [&](const char* name) { return bottom->element(name)->getChildByName("notifyMc")->visible(); };
    EXPECT_FALSE(dotOf("haoyouBtn"));
    EXPECT_FALSE(dotOf("mailBtn"));
    EXPECT_FALSE(bottom->foldDot()->visible());

    // The bar is unfolded here and the push still lights the fold button's dot; it is the act of
    // unfolding that hides it.
    pushNow(6941, nettest::Body().i32(1).bytes());  // one unread mail; no application count yet (-1)
    EXPECT_TRUE(dotOf("mailBtn"));
    EXPECT_TRUE(bottom->foldDot()->visible());
    EXPECT_FALSE(dotOf("haoyouBtn"));
    pushNow(6948, nettest::Body().i32(2).bytes());
    EXPECT_TRUE(dotOf("haoyouBtn"));
    // One mail and two applications make 3; the unknown -1 has been replaced and takes nothing
    // away.
    EXPECT_EQ(view().notifySum, 3);

    // Buildings: the ramen shop's state, a mark for the guild, an unknown id.
    auto map = view().mapUI();
    EXPECT_FALSE(map->buildingDot("lamianguanMc")->visible());
    // This push lights the dot by itself, without a mark notification.
    pushNow(4941, nettest::Body().i32(1).bytes());
    EXPECT_TRUE(map->buildingDot("lamianguanMc")->visible());
    Module::SendNotification(mainUI::MainUIProxy::MARK_JIANZHU_HONGDIAN,
                             com::makeRecord({{"uiid", 33}, {"hasMark", true}}));
    EXPECT_TRUE(map->buildingDot("jiazuMc")->visible());
    // No building answers to 31. The loop below goes through the other declared buildings to show
    // that the mark did not land on one of them; the two lit above are left out, as are buildings
    // without a dot.
    Module::SendNotification(mainUI::MainUIProxy::MARK_JIANZHU_HONGDIAN,
                             com::makeRecord({{"uiid", 31}, {"hasMark", true}}));
    for (const client::TownEntry& e : townEntries->entries()) {
        const std::string_view name = e.control;
        if (e.place == client::TownPlace::building && name != "lamianguanMc" && name != "jiazuMc" &&
            map->buildingDot(name)) {
            EXPECT_FALSE(map->buildingDot(name)->visible()) << name;
        }
    }

    // Events: the big wheel shows with its dot; a later list without it keeps the button.
    auto center = view().roleUI()->centerUI();
    EXPECT_FALSE(center->control("zhuanPanBtn")->visible());
    // The list is its length, then an id and a flag for each event: 6024, the wheel, is flagged,
    // and 7000 is not. One flagged event is enough to light the dot on huodong.
    pushNow(5158, nettest::Body().i32(2).i32(6024).flag(true).i32(7000).flag(false).bytes());
    EXPECT_TRUE(center->control("zhuanPanBtn")->visible());
    EXPECT_TRUE(center->control("zhuanPanBtn")->getChildByName("notifyMc")->visible());
    EXPECT_TRUE(center->control("huodong")->getChildByName("notifyMc")->visible());
    EXPECT_FALSE(center->control("luckyBtn")->visible());
    // With 7000 unflagged as the sole event, huodong loses its dot, so that dot follows the latest
    // list while the wheel's button stays shown.
    pushNow(5158, nettest::Body().i32(1).i32(7000).flag(false).bytes());
    EXPECT_TRUE(center->control("zhuanPanBtn")->visible());
    EXPECT_FALSE(center->control("huodong")->getChildByName("notifyMc")->visible());
}

TEST_F(MainUIMediatorTest, ARoleBarFollowsAResourceChangeAndATaskThatIsReady) {
    fillStore();
    openTown();
    auto center = view().roleUI()->centerUI();
    // This push arrives with the town open, so the bar must redraw from the store without a
    // reopening.
    pushNow(4352, towntest::player("忍者小明", 7, 1500, 250, 45, 120, 13, "1200", "1000"));
    EXPECT_EQ(text(center->goldTf()), "1500");
    EXPECT_EQ(text(center->coinTf()), "250");
    EXPECT_EQ(text(center->engTf()), "45/120");
    EXPECT_EQ(text(view().roleUI()->levelTf()), "13");
    // 1200 of 1000 would scale the bar to 1.2, so the scale is capped at 1.
    EXPECT_DOUBLE_EQ(view().roleUI()->hpMc()->scaleX(), 1) << "more experience than needed: a full bar";

    // A folded bar unfolds on a task update; the mission dot follows the tasks.
    view().kongzhiRun();
    // Without this the last check of the test would prove nothing, since a bar that never folded
    // is unfolded anyway.
    ASSERT_FALSE(townProxy().isZhanKai);
    auto dot = view().roleUI()->missionBtn()->skin->getChildByName("notifyMc");
    EXPECT_FALSE(dot->visible());
    // The fields are read by position, so adding or dropping one shifts all that follow. The main
    // tasks stand at 0 of 5 and 5 of 5 and the daily one at 3 of 3; the daily one is what lights
    // the dot.
    pushNow(4423, nettest::Body()
                      .i32(2)  // main: the second one is ready, which does not count
                      .i32(1)
                      .i32(0)
                      .str("t1")
                      .i32(1)
                      .str("d")
                      .str("t")
                      .flag(false)
                      .i32(1)
                      .i32(1)
                      .i32(1)
                      .i32(0)
                      .i32(5)
                      .i32(0)
                      .i32(2)
                      .i32(0)
                      .str("t2")
                      .i32(1)
                      .str("d")
                      .str("t")
                      .flag(false)
                      .i32(1)
                      .i32(1)
                      .i32(1)
                      .i32(5)
                      .i32(5)
                      .i32(0)
                      .i32(0)
                      .i32(1)  // daily: ready
                      .i32(500)
                      .i32(2)
                      .str("t3")
                      .i32(1)
                      .str("d")
                      .str("t")
                      .flag(false)
                      .i32(1)
                      .i32(1)
                      .i32(1)
                      .i32(3)
                      .i32(3)
                      .i32(0)
                      .bytes());
    EXPECT_TRUE(dot->visible());
    EXPECT_TRUE(townProxy().isZhanKai) << "the task update unfolded the bar";
}

TEST_F(MainUIMediatorTest, ChatLinesWithHostileNamesAreEscaped) {
    fillStore();
    openTown();
    auto chat = view().chatUI();
    // Both the sender's name and the message carry markup, because each goes into the line's HTML
    // and each must be escaped.
    pushNow(6914, towntest::chat(1, "<font color='#00ff00'>evil</font>", "hi <a href='event:x'>there</a>"));
    std::string html = chat->lastTf()->htmlText();
    EXPECT_EQ(html.find("<a href"), std::string::npos) << html;
    // The plain text shows the tags letter for letter, which also rules out escaping twice: that
    // would leave entities such as &lt; in the text.
    EXPECT_EQ(chat->lastTf()->text(), "<font color='#00ff00'>evil</font>：hi <a href='event:x'>there</a>");
    EXPECT_TRUE(chat->lit());

    // The player's own line is red; an announcement has no sender part; a
    // recruiting line leaves the line as it was but still lights the bar.
    pushNow(6914, towntest::chat(1, "忍者小明", "yo"));
    std::string own = chat->lastTf()->htmlText();
    // Lower case lets #FF0000 match as well. The parameter is unsigned char because the name's
    // UTF-8 bytes may be negative as char, and tolower is undefined for such values.
    std::transform(own.begin(), own.end(), own.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(own.find("#ff0000"), std::string::npos) << own;
    pushNow(6914, towntest::chat(6, "", "notice"));
    EXPECT_EQ(chat->lastTf()->text(), "notice");
    pushNow(6914, towntest::chat(7, "leader", "1|2|leader|s"));
    // This relies on the push before it: "notice" is still the last line shown, so the recruiting
    // text was not written over it.
    EXPECT_EQ(chat->lastTf()->text(), "notice");

    // Opening the chat from the bar switches the light off and clears the waiting line.
    tapOn(*chat->art()->getChildByName("lastBg"));
    EXPECT_FALSE(chat->lit());
    // The store's waiting line is dropped as well as the light.
    EXPECT_FALSE(store().lastChat);
    EXPECT_NE(std::find(opens.begin(), opens.end(), "ChatModule"), opens.end());
}

TEST_F(MainUIMediatorTest, CoveringScreensPauseTheMapAndTheRaidGlow) {
    fillStore();
    openTown();
    auto map = view().mapUI();
    auto top = view().topUI();
    // Both must be moving to begin with, or the checks for a pause below would pass without one.
    ASSERT_TRUE(map->moving() && top->moving());
    // The town knows a covering screen by its mediator's name, so a bare mediator with that name
    // is enough and no real screen has to open.
    auto cover = std::make_shared<basic::BasicMediator>("RoleBagMediator", nullptr);
    Module::SendNotification(Module::Module_Opened, std::shared_ptr<basic::BasicMediator>(cover));
    EXPECT_FALSE(map->moving());
    EXPECT_FALSE(top->moving());
    // The raid glow's angle changes as frames pass while it runs, so an equal angle after five
    // frames shows that its frame work has stopped.
    int angle = top->angle();
    frames(5);
    EXPECT_EQ(top->angle(), angle) << "no per-frame work while covered";
    // The close notification for the same mediator resumes both parts.
    Module::SendNotification(Module::Module_Closed, std::shared_ptr<basic::BasicMediator>(cover));
    EXPECT_TRUE(map->moving());
    EXPECT_TRUE(top->moving());

    // The level-up popup pauses only while no guide mask is up.
    guide->masked = true;
    auto upgrade = std::make_shared<basic::BasicMediator>("UpgradeMediator", nullptr);
    Module::SendNotification(Module::Module_Opened, std::shared_ptr<basic::BasicMediator>(upgrade));
    // The map was running again before this popup, so a pause caused by it would show here.
    EXPECT_TRUE(map->moving());
    // A screen not in the list changes nothing.
    auto other = std::make_shared<basic::BasicMediator>("VIPMediator", nullptr);
    Module::SendNotification(Module::Module_Opened, std::shared_ptr<basic::BasicMediator>(other));
    EXPECT_TRUE(map->moving());
}

TEST_F(MainUIMediatorTest, TheAnnouncementSpinnerTimesOutAndTheTownStaysUsable) {
    fillStore();
    openTown();
    // The opening sends 5118 too. It is drained here, so the single 5118 expected below comes from
    // the tap.
    received.clear();
    frames(server);
    received.clear();
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "gonggaoMc");
    EXPECT_EQ(sentIds(), (std::vector<int>{5118}));
    EXPECT_TRUE(utils::LoadingBar::visible());
    // The count is still zero before the clock moves, which ties the one counted afterwards to the
    // time-out.
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 0);
    // Moving the test loop's time forward by the full time-out runs the spinner's timer without a
    // real wait.
    loop.advance(utils::LoadingBar::TIME_OUT);
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 1) << "no answer: the spinner times out (box 299)";
    EXPECT_TRUE(town()) << "the town is still open";
}

TEST_F(MainUIMediatorTest, TheDownloadButtonAsksForTheAddressWithTheVersion) {
    fillStore();
    // The flag arrives before the town exists, so the button's state has to come from what was
    // stored at the opening. The value 2 shows that the test is for non-zero, not for 1.
    pushNow(5346, nettest::Body().i32(2).bytes());
    openTown();
    auto apk = view().roleUI()->centerUI()->control("APKBtn");
    EXPECT_TRUE(apk->visible()) << "any non-zero flag shows the button";
    received.clear();
    frames(server);
    received.clear();
    clicks.clear();
    tapOn(*apk);
    // The list must hold something before back() is called, which is undefined on an empty vector;
    // the same goes for the sent messages below.
    ASSERT_FALSE(clicks.empty());
    // One tap records more than one name, so the last is the one compared.
    EXPECT_EQ(clicks.back(), "APKLinkUrl") << "after the bar's general name of the tapped part";
    auto out = frames(server);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().cmd, 5345);
    platform::ByteArray body(out.back().body);
    // The byte order is set before the first read, because the message body is little-endian.
    body.setEndian(platform::Endian::Little);
    EXPECT_EQ(body.readString(), client::Const::sdkVersion);
}

}  // namespace
