#include "platform/movie/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "tests/platform/movie/MovieTestSupport.h"

using namespace platform;

namespace {

// A 4-frame clip: "a" on every frame, "b" on frames 2-3 only, "c" on 3-4 with
// a key on frame 4; labels on frames 1 and 3.
const char* kTimeline = R"(
  {"name":"Box","kind":"sprite"},
  {"name":"Inner","kind":"clip","frameCount":3},
  {"name":"Anim","kind":"clip","frameCount":4,"labels":{"intro":1,"hit":3},"children":[
    {"name":"a","symbol":"Box"},
    {"name":"b","frames":[2,3],"symbol":"Box"},
    {"name":"c","frames":[3,4],"symbol":"Box","x":5,"keys":[{"frame":4,"x":20,"alpha":0.5}]},
    {"name":"inner","frames":4,"symbol":"Inner"}]})";

class MovieClipTest : public ::testing::Test {
protected:
    void SetUp() override { table.load(movietest::movie(kTimeline)); }
    std::shared_ptr<MovieClip> make() { return table.createMovieClip("Anim"); }

    std::vector<std::string> childNames(const MovieClip& mc) {
        std::vector<std::string> names;
        for (const auto& c : mc.children()) names.push_back(c->name());
        return names;
    }

    SymbolTable table;
};

TEST_F(MovieClipTest, FramesAndLabels) {
    auto mc = make();
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(mc->totalFrames(), 4);
    EXPECT_TRUE(mc->isPlaying());
    EXPECT_EQ(mc->currentLabels(), (std::vector<FrameLabel>{{"intro", 1}, {"hit", 3}}));
    struct Case {
        int frame;
        const char* label;       // nearest at or before
        const char* frameLabel;  // exactly on the frame
    };
    for (const Case& c : {Case{1, "intro", "intro"}, Case{2, "intro", ""}, Case{3, "hit", "hit"}, Case{4, "hit", ""}}) {
        mc->gotoAndStop(c.frame);
        EXPECT_EQ(mc->currentFrame(), c.frame);
        EXPECT_EQ(mc->currentLabel(), c.label) << c.frame;
        EXPECT_EQ(mc->currentFrameLabel(), c.frameLabel) << c.frame;
    }
    mc->gotoAndStop("hit");
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_FALSE(mc->isPlaying());
    mc->gotoAndPlay("intro");
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_TRUE(mc->isPlaying());
    EXPECT_THROW(mc->gotoAndStop("nope"), RangeError);
    EXPECT_EQ(mc->currentFrame(), 1);
    // Numbers are clamped; next/prev stop at the ends.
    mc->gotoAndStop(99);
    EXPECT_EQ(mc->currentFrame(), 4);
    mc->nextFrame();
    EXPECT_EQ(mc->currentFrame(), 4);
    mc->gotoAndStop(0);
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->prevFrame();
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->play();
    mc->nextFrame();
    EXPECT_EQ(mc->currentFrame(), 2);
    EXPECT_FALSE(mc->isPlaying());
}

TEST_F(MovieClipTest, ChildrenExistOnTheirFramesOnly) {
    auto mc = make();
    EXPECT_EQ(childNames(*mc), (std::vector<std::string>{"a"}));
    const auto a = mc->getChildByName("a");

    mc->gotoAndStop(2);
    const auto b = mc->getChildByName("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(mc->getChildByName("a"), a);  // same instance across its range

    // Code adds its own child: it stays above the timeline's children.
    auto mine = std::make_shared<Sprite>();
    mine->setName("mine");
    mc->addChild(mine);

    mc->gotoAndStop(3);
    EXPECT_EQ(mc->getChildByName("b"), b);
    EXPECT_EQ(childNames(*mc), (std::vector<std::string>{"a", "b", "c", "mine"}));

    mc->gotoAndStop(4);
    EXPECT_EQ(mc->getChildByName("b"), nullptr);
    EXPECT_EQ(childNames(*mc), (std::vector<std::string>{"a", "c", "inner", "mine"}));

    // Back into the range: a new instance, in its timeline place.
    mc->gotoAndStop(2);
    const auto b2 = mc->getChildByName("b");
    ASSERT_NE(b2, nullptr);
    EXPECT_NE(b2, b);
    EXPECT_EQ(childNames(*mc), (std::vector<std::string>{"a", "b", "mine"}));
    EXPECT_EQ(mc->getChildByName("a"), a);
}

TEST_F(MovieClipTest, FrameKeysApplyOnEnteringANewKey) {
    auto mc = make();
    mc->gotoAndStop(3);
    auto c = mc->getChildByName("c");
    EXPECT_EQ(c->x(), 5);
    EXPECT_EQ(c->alpha(), 1);
    mc->gotoAndStop(4);
    EXPECT_EQ(c->x(), 20);
    EXPECT_EQ(c->alpha(), 0.5);
    // Back on a frame with another overlay: the timeline sets the values again.
    mc->gotoAndStop(3);
    EXPECT_EQ(c->x(), 5);
    EXPECT_EQ(c->alpha(), 1);
    // A child without keys keeps what code did to it.
    auto a = mc->getChildByName("a");
    a->setX(42);
    mc->gotoAndStop(1);
    EXPECT_EQ(a->x(), 42);
}

TEST_F(MovieClipTest, FrameScriptsRunOnEnteringTheirFrame) {
    auto mc = make();
    std::vector<int> ran;
    for (int f = 1; f <= 4; ++f) mc->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    EXPECT_THROW(mc->addFrameScript(5, [] {}), RangeError);

    mc->gotoAndStop(3);
    EXPECT_EQ(ran, (std::vector<int>{3}));  // before gotoAndStop returned
    mc->gotoAndStop(3);                     // already there: nothing
    mc->gotoAndPlay("hit");
    EXPECT_EQ(ran, (std::vector<int>{3}));

    // The frame's children are there when its script runs.
    bool sawB = false;
    mc->addFrameScript(2, [&] { sawB = mc->getChildByName("b") != nullptr; });
    mc->prevFrame();
    EXPECT_TRUE(sawB);

    // A script that moves the playhead: the next script runs after it returns.
    ran.clear();
    std::vector<std::string> order;
    mc->addFrameScript(4, [&] {
        order.push_back("4 begin");
        mc->gotoAndStop(1);
        order.push_back("4 end");
    });
    mc->addFrameScript(1, [&] { order.push_back("1"); });
    mc->gotoAndStop(4);
    EXPECT_EQ(order, (std::vector<std::string>{"4 begin", "4 end", "1"}));
    EXPECT_EQ(mc->currentFrame(), 1);

    // An empty function removes the script.
    order.clear();
    mc->addFrameScript(4, {});
    mc->gotoAndStop(4);
    EXPECT_TRUE(order.empty());
}

TEST_F(MovieClipTest, ScriptsThatBounceForeverAreCutOff) {
    auto mc = make();
    mc->addFrameScript(1, [&] { mc->gotoAndStop(2); });
    mc->addFrameScript(2, [&] { mc->gotoAndStop(1); });
    mc->gotoAndStop(2);  // returns
    EXPECT_FALSE(mc->isPlaying());
}

// Playback on the stage, driven by the loop on the manual clock.
class MovieClipPlaybackTest : public MovieClipTest {
protected:
    void SetUp() override {
        MovieClipTest::SetUp();
        loop.setFrameRate(30);
        loop.addFrameListener([this] { stage->tick(); });
    }
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
    std::shared_ptr<Stage> stage = Stage::create(200, 100);
};

TEST_F(MovieClipPlaybackTest, PlaysAtTheStageFrameRateAndLoops) {
    auto mc = make();
    std::vector<int> ran;
    mc->addFrameScript(1, [&] { ran.push_back(1); });
    mc->addFrameScript(3, [&] { ran.push_back(3); });

    // Off the stage nothing moves and no script runs.
    loop.advance(200);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_TRUE(ran.empty());

    stage->addChild(mc);
    EXPECT_TRUE(ran.empty());  // not inside addChild
    // The first stage frame shows frame 1 and runs its script.
    const auto ticks = stage->frameCount();
    loop.advance(1000.0 / 30);
    ASSERT_EQ(stage->frameCount(), ticks + 1);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(ran, (std::vector<int>{1}));

    // 30 fps: 100 ms move the playhead by 3 frames, wrapping after frame 4.
    loop.advance(100);
    EXPECT_EQ(stage->frameCount(), ticks + 4);
    EXPECT_EQ(mc->currentFrame(), 4);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    loop.advance(1000.0 / 30);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1}));

    mc->stop();
    loop.advance(100);
    EXPECT_EQ(mc->currentFrame(), 1);

    // Taken off the stage it stands still even while playing.
    mc->play();
    stage->removeChild(*mc);
    loop.advance(100);
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(MovieClipPlaybackTest, FrameOneScriptCanStopTheClip) {
    auto mc = make();
    mc->addFrameScript(1, [&] { mc->stop(); });
    stage->addChild(mc);
    loop.advance(200);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
}

TEST_F(MovieClipPlaybackTest, NestedClipsPlayToo) {
    auto mc = make();
    mc->gotoAndStop(3);
    stage->addChild(mc);
    loop.advance(1000.0 / 30);  // first stage frame: nothing moves
    mc->nextFrame();            // frame 4 creates the nested clip on the stage
    auto inner = std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->symbolName(), "Inner");
    EXPECT_EQ(inner->currentFrame(), 1);
    loop.advance(1000.0 / 30);
    EXPECT_EQ(mc->currentFrame(), 4);     // stopped
    EXPECT_EQ(inner->currentFrame(), 2);  // playing on its own
}

// A clip wholly off the stage, or wholly outside its holder's scroll window or
// mask, plays on (it reaches its labelled last frame and runs its script
// there) but draws nothing and marks no area to redraw.
TEST_F(MovieClipPlaybackTest, ClipsOutOfSightPlayOnWithoutRedrawing) {
    table.load(movietest::movie(R"(
      {"name":"Blink","kind":"clip","frameCount":3,"labels":{"end":3},"children":[
        {"name":"dot","frames":[2,3],"shape":[{"type":"circle","radius":8,"fill":"#FF3300"}],
         "keys":[{"frame":3,"x":12}]}]})"));
    struct Case {
        const char* where;
        std::function<void(Sprite& holder, MovieClip& clip)> place;
    };
    const Case cases[] = {
        {"off the stage", [](Sprite&, MovieClip& clip) { clip.setPosition(900, 40); }},
        {"outside a scroll window",
         [](Sprite& holder, MovieClip& clip) {
             holder.setScrollRect(Rectangle{0, 0, 40, 40});
             clip.setPosition(120, 20);
         }},
        {"outside a mask",
         [this](Sprite& holder, MovieClip& clip) {
             auto window = std::make_shared<Sprite>();
             window->graphics().beginFill(0);
             window->graphics().drawRect(0, 0, 30, 30);
             stage->addChild(window);
             holder.setMask(window);
             clip.setPosition(150, 60);
         }},
    };
    for (const Case& c : cases) {
        stage->removeChildren();
        auto holder = std::make_shared<Sprite>();
        auto clip = table.createMovieClip("Blink");
        ASSERT_NE(clip, nullptr);
        bool ended = false;
        clip->addFrameScript(3, [&] { ended = clip->currentLabel() == "end"; });
        c.place(*holder, *clip);
        holder->addChild(clip);
        stage->addChild(holder);
        StageRenderer renderer(*stage);
        renderer.render();
        for (int frame = 0; frame < 3; ++frame) {
            loop.advance(1000.0 / 30);
            EXPECT_FALSE(renderer.render()) << c.where << ", frame " << clip->currentFrame();
        }
        EXPECT_TRUE(ended) << c.where;
    }
}

}  // namespace
