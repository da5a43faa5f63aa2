#include "app/DemoScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Error.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/window/StageHost.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The sample resource folder that the build assembles (demo.vmv among them).
const fs::path kResources = VELMORA_RESOURCE_DIR;

// A headless stage on the manual clock, as the client runs it with --frames.
class DemoSceneTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    platform::StageHost host{loop, {.headless = true, .keptPictures = {}, .renderHeadless = false}};
    platform::SymbolTable symbols;

    platform::Stage& stage() { return host.stage(); }
    template <class T>
    std::shared_ptr<T> part(DemoScene& scene, const char* name) {
        return std::dynamic_pointer_cast<T>(scene.root().getChildByName(name));
    }
};

TEST_F(DemoSceneTest, TheTitleBouncesInAndTheSpinnerPulsesOnLoopTime) {
    DemoScene scene(stage(), kResources, symbols);
    ASSERT_EQ(stage().numChildren(), 1);
    EXPECT_EQ(stage().color(), DemoScene::kBackground);
    auto title = part<platform::TextField>(scene, "title");
    auto spinner = part<platform::MovieClip>(scene, "spinner");
    ASSERT_TRUE(title && spinner);

    // The title starts above its place, transparent, and lands on it; the
    // spinner grows to the pulse scale and comes back, again and again.
    // Times are loop milliseconds; frames fall every 33.3 ms, so a tween ends
    // on the first frame at or after its end.
    auto at = [&](double ms) { loop.advance(ms - loop.getTimer()); };
    const double home = 175;  // the title's place in the demo movie
    const double pulseMs = DemoScene::kPulseSeconds * 1000;
    EXPECT_DOUBLE_EQ(title->y(), home - DemoScene::kTitleDrop);
    EXPECT_DOUBLE_EQ(title->alpha(), 0);
    EXPECT_DOUBLE_EQ(spinner->scaleX(), 1);

    at(DemoScene::kTitleSeconds * 500);
    EXPECT_GT(title->y(), home - DemoScene::kTitleDrop);
    EXPECT_GT(spinner->scaleX(), 1.0);
    EXPECT_LT(spinner->scaleX(), DemoScene::kPulseScale);

    at(pulseMs + 40);  // just after the first half
    EXPECT_NEAR(spinner->scaleX(), DemoScene::kPulseScale, 0.005);
    EXPECT_DOUBLE_EQ(spinner->scaleY(), spinner->scaleX());

    at(DemoScene::kTitleSeconds * 1000 + 40);
    EXPECT_DOUBLE_EQ(title->y(), home);
    EXPECT_DOUBLE_EQ(title->alpha(), 1);

    at(2 * pulseMs + 40);  // just after the second half
    EXPECT_NEAR(spinner->scaleX(), 1.0, 0.005);
    at(2.5 * pulseMs);
    EXPECT_GT(spinner->scaleX(), 1.02);
    EXPECT_LT(spinner->scaleX(), DemoScene::kPulseScale);
    EXPECT_DOUBLE_EQ(title->y(), home);  // the title stays put
}

TEST_F(DemoSceneTest, TheStartButtonFollowsThePointerAndCountsClicks) {
    DemoScene scene(stage(), kResources, symbols);
    auto button = part<platform::SimpleButton>(scene, "startBtn");
    auto subtitle = part<platform::TextField>(scene, "subtitle");
    auto spinner = part<platform::MovieClip>(scene, "spinner");
    ASSERT_TRUE(button && subtitle && spinner);
    const std::string before = subtitle->text();
    using State = platform::SimpleButton::State;

    // The button sits at (488, 360), 160 x 48.
    const double bx = 560, by = 384;
    stage().pointerMove(bx, by);
    EXPECT_EQ(button->state(), State::Over);
    stage().pointerDown(bx, by);
    EXPECT_EQ(button->state(), State::Down);
    EXPECT_EQ(scene.clicks(), 0);
    stage().pointerUp(bx, by);
    EXPECT_EQ(button->state(), State::Over);
    EXPECT_EQ(scene.clicks(), 1);
    EXPECT_EQ(subtitle->text(), DemoScene::clickText(1));
    EXPECT_NE(subtitle->text(), before);
    EXPECT_EQ(spinner->currentLabel(), "sparkle");

    // A press that is released elsewhere is no click.
    stage().pointerDown(bx, by);
    stage().pointerMove(20, 20);
    stage().pointerUp(20, 20);
    EXPECT_EQ(button->state(), State::Up);
    EXPECT_EQ(scene.clicks(), 1);

    stage().pointerMove(bx, by);
    stage().pointerDown(bx, by);
    stage().pointerUp(bx, by);
    EXPECT_EQ(scene.clicks(), 2);
    EXPECT_EQ(subtitle->text(), DemoScene::clickText(2));
}

TEST_F(DemoSceneTest, EndingTheSceneClearsTheStageTweensAndMovie) {
    {
        DemoScene scene(stage(), kResources, symbols);
        EXPECT_TRUE(symbols.hasSymbol("DemoButton"));
        EXPECT_GT(tweens.count(), 0u);
    }
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_FALSE(symbols.hasSymbol("DemoButton"));
    loop.advance(2000);  // nothing left that could call into the ended scene

    // The movie can be shown again.
    DemoScene again(stage(), kResources, symbols);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(DemoSceneTest, AMissingOrMalformedMovieIsAClearError) {
    const testing_support::TempDir dir("velmora-demo");
    // Missing: an I/O error that names the file.
    try {
        DemoScene scene(stage(), dir.path(), symbols);
        FAIL() << "a missing movie was accepted";
    } catch (const platform::IoError& e) {
        EXPECT_NE(std::string(e.what()).find((dir.path() / "demo.vmv").string()), std::string::npos) << e.what();
    }
    // Not a movie, and a truncated movie: a format error; nothing is left behind.
    std::ifstream real(kResources / "demo.vmv", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);
    for (const std::string& content : {std::string("not a movie"), bytes.substr(0, bytes.size() / 2)}) {
        std::ofstream(dir.path() / "demo.vmv", std::ios::binary | std::ios::trunc) << content;
        EXPECT_THROW(DemoScene(stage(), dir.path(), symbols), platform::FormatError);
        EXPECT_EQ(stage().numChildren(), 0);
        EXPECT_TRUE(symbols.movies().empty() || !symbols.movies().back()->loaded());
    }
}

}  // namespace
}  // namespace app
