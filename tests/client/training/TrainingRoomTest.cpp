// The hot-spring pool against a loopback game server, opened from the town's
// hot spring: the spinner until the first state, the states it shows (digits,
// time, the grey collect copy, the full marker), the countdown on the manual
// clock with its whole-minute gains and their ceiling, the start and collect
// requests, the guide's steps and twenty openings that give back what they made.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/training/TrainingRoomFeature.h"
#include "client/training/TrainingRoomMediator.h"
#include "client/training/TrainingRoomView.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using shareDataModule::ShareDataProxy;
using training::TrainingRoomView;
using utils::Module;

// Drives the pool screen with states pushed from a loopback server and reads back its texts, clips
// and buttons. This helper builds one state: the flag and the gain per minute, then time left,
// gain so far and ceiling only when the bath has started, so an idle state is shorter. The fixture
// opens the town first, and each test then opens the pool by the town's button, pushes a state and
// steps the manual clock. Requests the client sends gather in a shared list that sent() empties as
// it reads.
nettest::Bytes pool(bool started, int minuteExp, int leftTime = 0, int exp = 0, int maxExp = 0) {
    nettest::Body b;
    b.flag(started).i32(minuteExp);
    if (started) b.i32(leftTime).i32(exp).i32(maxExp);
    return b.bytes();
}

class TrainingRoomTest : public towntest::TownFixture {
protected:
    // The town has to stand before the pool can be opened from it. The opening's own traffic is
    // then read and cleared, so tests see only what the pool sends.
    void SetUp() override {
        TownFixture::SetUp();
        const auto& command = training::feature().commands.at(0);
        // The factory keeps its own copy of make but only a reference to the loop's services,
        // which is why TearDown puts an empty factory back.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        pushNow(4352, towntest::player("汤泉客", 1, 40, 5000, 40, 120, 20, "10", "100"));
        pushNow(4554, towntest::features({20}));
        loop.advance(0);
        openTown();
        frames(server);
        received.clear();
    }
    // The module is closed first, while the town and its facade still exist, and the base fixture
    // goes last. A test that never opened the pool, or closed it itself, skips the close.
    void TearDown() override {
        if (Module::GetMediator("TrainingRoomModule")) Module::CloseModule("TrainingRoomModule");
        runtime::ModuleCommandTable::setFactory("TrainingRoomCommand", {});
        com::LoadCache::releaseCache("TrainingRoomModule");
        TownFixture::TearDown();
    }
    // Opens the pool from the town's hot spring, as a player does.
    std::shared_ptr<TrainingRoomView> open() {
        Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "spaBtn");
        // The click passes through several queued steps before the module manager's delay starts,
        // hence the empty turns before the delay and one more after it.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    // Gives null when the module is not open, which the last test uses to see that a close has
    // finished.
    std::shared_ptr<TrainingRoomView> screen() {
        auto m = std::dynamic_pointer_cast<training::TrainingRoomMediator>(Module::GetMediator("TrainingRoomModule"));
        return m ? m->screen() : nullptr;
    }
    // Pushes one state and gives the loop three turns to carry it to the screen without moving the
    // clock.
    void push(const nettest::Bytes& body) {
        pushNow(5044, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Steps the store's countdowns `n` seconds on the manual clock.
    void seconds(int n) {
        // One second per step, so the countdown passes through each value, the whole minutes among
        // them, instead of jumping over them.
        for (int i = 0; i < n; ++i) loop.advance(1000);
    }
    static std::string text(const TrainingRoomView& v, const char* name) {
        auto tf = v.ui()->getChild<platform::TextField>(name);
        return tf ? tf->text() : "<none>";
    }
    static bool shown(const TrainingRoomView& v, const char* name) {
        auto c = v.ui()->getChildByName(name);
        // A missing child counts as not shown.
        return c && c->visible();
    }
    // The bar is filled by horizontal scale: 0 is empty and 1 is full.
    static double fill(const TrainingRoomView& v) { return v.ui()->getChildByName("expBar")->scaleX(); }
    // Reading clears the list, so each call returns only what was sent since the last one.
    std::vector<int> sent() {
        loop.advance(0);
        auto ids = sentIds();
        received.clear();
        return ids;
    }
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
};

TEST_F(TrainingRoomTest, OpensHiddenUnderTheSpinnerAndShowsTheFirstState) {
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->visible()) << "nothing shows before the first state";
    EXPECT_TRUE(utils::LoadingBar::visible());
    const auto ids = sent();
    // Searched for and not compared as a whole, because other requests may go out in the same
    // turn.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5041), ids.end()) << "the state request";

    // An idle state carries no time, gain or ceiling, so the texts below show the screen's zero
    // values.
    push(pool(false, 120));
    EXPECT_TRUE(v->visible());
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the town's spinner ends with the state";
    EXPECT_TRUE(v->startButton()->visible());
    EXPECT_FALSE(v->receiveButton()->visible());
    EXPECT_FALSE(v->greyReceive()->visible());
    EXPECT_FALSE(shown(*v, "iscomplete_mc"));
    EXPECT_FALSE(shown(*v, "training_mc"));
    EXPECT_EQ(text(*v, "timeleftTf"), "00:00:00");
    EXPECT_EQ(text(*v, "expTf"), "0");
    EXPECT_DOUBLE_EQ(fill(*v), 0) << "no ceiling: an empty bar";
    // The gain's digits: 1, 2 and the 0 at frame 10; the clips beyond hidden.
    const std::vector<std::pair<bool, int>> digits = {{true, 1}, {true, 2}, {true, 10}, {false, 0}, {false, 0}};
    // Digit clips show their number by frame: 1 to 9 on the frame of the same number and 0 on
    // frame 10. A gain of 120 therefore gives frames 1, 2 and 10 and leaves two clips hidden. The
    // table needs an entry for each of the DIGITS clips.
    for (int i = 0; i < TrainingRoomView::DIGITS; ++i) {
        EXPECT_EQ(v->digit(i)->visible(), digits[i].first) << "digit " << i;
        if (digits[i].first) {
            EXPECT_EQ(v->digit(i)->currentFrame(), digits[i].second) << "digit " << i;
        }
    }
    screenshot("training_idle.png");
}

TEST_F(TrainingRoomTest, TheBathGainsAtEachWholeMinuteOfItsTimeWhateverElseCountsDown) {
    auto v = open();
    ASSERT_TRUE(v);
    // Other countdowns of the shared timer step in the same seconds.
    ShareDataProxy::cdTimer().setCD("other_a", 500000);
    ShareDataProxy::cdTimer().setCD("other_b", 900000);
    push(pool(true, 100, 3600, 0, 6000));
    // The screen is one second below the pushed time from the start: 3600 shows as 00:59:59. That
    // is why the first whole minute comes after 59 seconds and not 60.
    EXPECT_EQ(text(*v, "timeleftTf"), "00:59:59");
    EXPECT_FALSE(v->receiveButton()->visible());
    EXPECT_TRUE(v->greyReceive()->visible()) << "nothing to collect yet";
    EXPECT_TRUE(shown(*v, "training_mc"));
    EXPECT_FALSE(v->startButton()->visible());

    // Stops one second short of the whole minute, to show that nothing is added early.
    seconds(58);
    EXPECT_EQ(text(*v, "timeleftTf"), "00:59:01");
    EXPECT_EQ(text(*v, "expTf"), "0");
    seconds(1);
    EXPECT_EQ(text(*v, "timeleftTf"), "00:59:00");
    EXPECT_EQ(text(*v, "expTf"), "100") << "one gain, however many countdowns stepped";
    EXPECT_TRUE(v->floatMc()->visible()) << "the gain floats";
    EXPECT_TRUE(v->receiveButton()->visible());
    EXPECT_FALSE(v->greyReceive()->visible());
    EXPECT_NEAR(fill(*v), 100.0 / 6000, 1e-9);
    EXPECT_TRUE(v->waving());
    seconds(1);
    EXPECT_FALSE(v->floatMc()->visible());
    // From 00:58:59 to 00:57:59, which crosses 00:58:00 once and adds one more 100.
    seconds(60);
    EXPECT_EQ(text(*v, "expTf"), "200");

    // The next state replaces what the screen added.
    push(pool(true, 100, 3480, 150, 6000));
    EXPECT_EQ(text(*v, "expTf"), "150");
}

TEST_F(TrainingRoomTest, TheLastSecondsAddNothingAndTheCeilingShowsTheFullMarkerAtOnce) {
    auto v = open();
    ASSERT_TRUE(v);
    // Ends in 62 s: one gain at 00:01:00, none at 00:00:00.
    push(pool(true, 100, 62, 300, 6000));
    // 62 shows as 00:01:01, so a single second reaches 00:01:00 and 300 becomes 400.
    seconds(1);
    EXPECT_EQ(text(*v, "expTf"), "400");
    // Ten seconds past the end: the time stays at zero and does not go negative.
    seconds(70);
    EXPECT_EQ(text(*v, "timeleftTf"), "00:00:00");
    EXPECT_EQ(text(*v, "expTf"), "400");
    EXPECT_FALSE(v->waving()) << "time over: the wave stops";

    // A gain that would pass the ceiling stops at it, and the pool shows full.
    push(pool(true, 100, 3600, 5950, 6000));
    EXPECT_FALSE(shown(*v, "iscomplete_mc"));
    seconds(59);
    EXPECT_EQ(text(*v, "expTf"), "6000");
    EXPECT_DOUBLE_EQ(fill(*v), 1);
    EXPECT_TRUE(shown(*v, "iscomplete_mc"));
    EXPECT_FALSE(shown(*v, "training_mc"));
    // Another whole minute passes at the ceiling and changes nothing.
    seconds(60);
    EXPECT_EQ(text(*v, "expTf"), "6000");

    // A full state from the server shows the marker as well.
    push(pool(true, 100, 1200, 6000, 6000));
    EXPECT_TRUE(shown(*v, "iscomplete_mc"));
    EXPECT_FALSE(shown(*v, "training_mc"));
    EXPECT_TRUE(v->receiveButton()->visible());
    screenshot("training_full.png");
}

TEST_F(TrainingRoomTest, StartAndCollectSendTheirRequestsAndWaitForTheNextState) {
    std::vector<std::string> guides;
    // The observers are keyed by the addresses of local lists and write into them, so both are
    // removed before the test returns.
    facade->registerObserver("FunctionControlerMediator_nextSysGuide", &guides,
                             [&](platform::Notification& n) { guides.push_back(n.name()); });
    std::vector<int> registered;
    facade->registerObserver("FunctionControlerMediator_register", &registered, [&](platform::Notification& n) {
        // The pointer form of any_cast gives null for a body of another type, and such a
        // notification is skipped.
        if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) registered.push_back((*r)->value<int>("id"));
    });
    auto v = open();
    ASSERT_TRUE(v);
    push(pool(false, 120));
    // The same 20 that SetUp pushes among the features.
    EXPECT_EQ(registered, std::vector<int>{20});
    // Throws away the requests of the opening, so the ids read next belong to the tap.
    sent();
    tapOn(*v->startButton()->skin);
    auto ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5042), ids.end());
    EXPECT_TRUE(utils::LoadingBar::visible()) << "waits for the next state";
    EXPECT_EQ(guides.size(), 1u);
    push(pool(true, 120, 3600, 0, 7200));
    EXPECT_FALSE(utils::LoadingBar::visible());
    // The collect button replaces its grey copy only after the first gain, so the tap has to wait
    // for the first whole minute.
    seconds(59);
    tapOn(*v->receiveButton()->skin);
    ids = sent();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5043), ids.end());
    EXPECT_TRUE(utils::LoadingBar::visible());
    facade->removeObserver("FunctionControlerMediator_nextSysGuide", &guides);
    facade->removeObserver("FunctionControlerMediator_register", &registered);
}

TEST_F(TrainingRoomTest, GuideStepsPointAtTheStartButtonOrShowTheTalk) {
    auto v = open();
    ASSERT_TRUE(v);
    push(pool(false, 120));
    guide::GuideStep step;
    step.subSeq = "开始泡澡按钮";
    step.tips = "泡一泡，经验自己来";
    v->guideProcess(step);
    ASSERT_TRUE(guide->mask);
    // The mask is laid in the coordinates of the view's parent, so the button's bounds are taken
    // in that space too.
    const auto bounds = v->startButton()->skin->getBounds(v->parent());
    EXPECT_DOUBLE_EQ(guide->mask->x, bounds.x);
    EXPECT_DOUBLE_EQ(guide->alpha, 0.5);
    EXPECT_EQ(guide->pointers.back(), 0);
    // Only subSeq changes. The tips text is kept and must come out as the dialogue, while the mask
    // goes and the pointer is -1.
    step.subSeq = "剧情";
    v->guideProcess(step);
    EXPECT_FALSE(guide->mask);
    EXPECT_EQ(guide->pointers.back(), -1);
    EXPECT_EQ(guide->dialogues.back(), step.tips);
    EXPECT_EQ(v->instanceName(), "木葉溫泉");
}

TEST_F(TrainingRoomTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = open();
    ASSERT_TRUE(v);
    push(pool(true, 100, 3600, 0, 6000));
    // One full opening and closing comes before the counts are taken, so anything made once and
    // kept belongs to the baseline.
    tapOn(*v->closeBtn());
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    const auto tips = GameLogic::LayerManager::tipsLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(open());
        // The time differs in each round and two seconds run, so every close happens with a
        // countdown under way.
        push(pool(true, 100, 3600 - i, 0, 6000));
        seconds(2);
        tapOn(*screen()->closeBtn());
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        // A pool that stayed open would spoil the following rounds, so this ends the test at once.
        ASSERT_FALSE(screen());
        EXPECT_TRUE(Module::GetMediator("MainUIModule")) << "the close goes back to the town";
    }
    // One child left behind per opening would show here as 20 too many.
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tips);
}

}  // namespace
