#include "platform/movie/MovieClip.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

std::vector<std::string> childNamesOf(const MovieClip& mc) {
    std::vector<std::string> names;
    for (const auto& c : mc.children()) names.push_back(c->name());
    return names;
}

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

// A digit-like clip: a text of its own on each frame, a mark on frames 2-3
// (keyed on 3), a sprite on frame 2.
const char* kDigits = R"(
  {"name":"Box","kind":"sprite"},
  {"name":"Digit","kind":"clip","frameCount":3,"children":[
    {"name":"d","frames":1,"text":{"width":20,"height":20,"text":"1"}},
    {"name":"d","frames":2,"text":{"width":20,"height":20,"text":"2"}},
    {"name":"d","frames":3,"text":{"width":20,"height":20,"text":"3"}},
    {"name":"mark","frames":[2,3],"shape":[{"type":"rect","x":0,"y":0,"width":4,"height":4,"fill":"#3366FF"}],
     "x":5,"keys":[{"frame":3,"x":30,"alpha":0.5}]},
    {"name":"box","frames":2,"symbol":"Box"}]})";

TEST(MovieClipKeepTest, AClipKeepingItsFramesChildrenShowsTheSameLeavesAgain) {
    SymbolTable table;
    table.load(movietest::movie(kDigits));
    auto mc = table.createMovieClip("Digit");
    mc->keepFrameChildren();
    const auto one = mc->getChildByName("d");
    mc->gotoAndStop(2);
    const auto two = mc->getChildByName("d"), mark = mc->getChildByName("mark"), box = mc->getChildByName("box");
    ASSERT_TRUE(one && two && mark && box);
    mc->gotoAndStop(3);
    EXPECT_EQ(mark->x(), 30);
    mark->setX(99);  // code moved it
    mc->gotoAndStop(1);
    EXPECT_EQ(mc->getChildByName("d"), one);
    EXPECT_EQ(mc->numChildren(), 1);
    // Back on frame 2: the same text and mark, the mark where the timeline puts
    // it on frame 2 (its key undone, its own place set again); the sprite new.
    mc->gotoAndStop(2);
    EXPECT_EQ(mc->getChildByName("d"), two);
    EXPECT_EQ(mc->getChildByName("mark"), mark);
    EXPECT_EQ(mark->x(), 5);
    EXPECT_EQ(mark->alpha(), 1);
    EXPECT_NE(mc->getChildByName("box"), box);
    EXPECT_EQ(childNamesOf(*mc), (std::vector<std::string>{"d", "mark", "box"}));

    // A child code took elsewhere stays there; the clip makes a new one.
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->addChild(two);
    mc->gotoAndStop(1);
    mc->gotoAndStop(2);
    EXPECT_NE(mc->getChildByName("d"), two);
    EXPECT_EQ(two->parent(), elsewhere.get());

    // Off: what was kept is dropped, and the clip makes its children anew.
    const auto kept = mc->getChildByName("d");
    mc->keepFrameChildren(false);
    mc->gotoAndStop(1);
    mc->gotoAndStop(2);
    EXPECT_NE(mc->getChildByName("d"), kept);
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

// A stopped clip leaves the frame tick, whichever way it stopped, and comes
// back when it plays: a screen of a thousand stopped clips costs a frame what
// an empty one does.
TEST_F(MovieClipPlaybackTest, AStoppedClipTakesNoPartInTheFrameTick) {
    std::vector<std::shared_ptr<MovieClip>> clips;
    for (int i = 0; i < 1000; ++i) {
        clips.push_back(make());
        stage->addChild(clips.back());
    }
    loop.advance(1000.0 / 30);
    EXPECT_EQ(stage->lastTickSize(), 1000u) << "each owes its first frame's script";
    loop.advance(1000.0 / 30);
    EXPECT_EQ(stage->lastTickSize(), 1000u) << "playing clips move";

    const std::function<void(MovieClip&)> stops[] = {
        [](MovieClip& c) { c.stop(); },
        [](MovieClip& c) { c.gotoAndStop(3); },
        [](MovieClip& c) { c.gotoAndStop("hit"); },
        [](MovieClip& c) { c.nextFrame(); },
        [](MovieClip& c) { c.prevFrame(); },
    };
    for (std::size_t i = 0; i < clips.size(); ++i) stops[i % std::size(stops)](*clips[i]);
    loop.advance(1000.0 / 30);
    EXPECT_EQ(stage->lastTickSize(), 0u);
    const int standing = clips[1]->currentFrame();
    loop.advance(100);
    EXPECT_EQ(clips[1]->currentFrame(), standing);

    // Two play again, each showing a dot on the stage (in sight: out of
    // sight, a clip without scripts leaves the tick while it plays, below).
    for (int i : {0, 1}) {
        auto dot = std::make_shared<Sprite>();
        dot->graphics().beginFill(0x3366FF);
        dot->graphics().drawRect(0, 0, 4, 4);
        clips[static_cast<std::size_t>(i)]->addChild(dot);
    }
    clips[0]->gotoAndStop(1);  // both in step: neither makes its nested clip below
    clips[0]->play();
    clips[1]->gotoAndPlay(1);
    loop.advance(1000.0 / 30);
    EXPECT_EQ(stage->lastTickSize(), 2u);
    EXPECT_EQ(clips[1]->currentFrame(), 2) << "it plays on from where it was sent";

    // A clip stopped before its first stage frame still runs that frame's script, once.
    int ran = 0;
    auto late = make();
    late->addFrameScript(1, [&] { ++ran; });
    late->stop();
    stage->addChild(late);
    loop.advance(1000.0 / 30);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stage->lastTickSize(), 3u);
    loop.advance(1000.0 / 30);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stage->lastTickSize(), 2u) << "and then leaves the tick";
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

// Out of sight, a playing clip without scripts leaves the tick and its
// playhead reads where it would stand; a script given to it brings it back,
// and its scripts then run on their frames, as in sight.
TEST_F(MovieClipPlaybackTest, AnUnseenClipLeavesTheTickUnlessItHoldsAScript) {
    const auto frames = [this](int n) {
        const auto to = stage->frameCount() + static_cast<std::uint64_t>(n);
        while (stage->frameCount() < to) loop.advance(1000.0 / 30);
    };
    auto mc = make();  // its boxes draw nothing: it is never seen
    stage->addChild(mc);
    frames(1);  // frame 1 shown
    frames(1);  // frame 2, and out of the tick
    frames(5);
    EXPECT_EQ(stage->lastTickSize(), 0u);
    EXPECT_EQ(mc->currentFrame(), 3) << "2, then five frames on a loop of four";
    EXPECT_EQ(mc->currentLabel(), "hit");

    std::vector<std::uint64_t> ends;
    mc->addFrameScript(4, [&] { ends.push_back(stage->frameCount()); });
    frames(1);
    EXPECT_EQ(ends, (std::vector<std::uint64_t>{stage->frameCount()}));
    frames(4);
    EXPECT_EQ(stage->lastTickSize(), 1u) << "a clip holding a script stays in the tick";
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1] - ends[0], 4u) << "its end script runs once a loop, on time";

    mc->addFrameScript(4, nullptr);
    frames(2);
    EXPECT_EQ(stage->lastTickSize(), 0u);
    EXPECT_EQ(mc->currentFrame(), 2);
    frames(3);
    mc->stop();  // where the playhead had come to
    EXPECT_EQ(mc->currentFrame(), 1);
    frames(3);
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->gotoAndPlay("hit");
    frames(1);
    EXPECT_EQ(mc->currentFrame(), 4);
    EXPECT_EQ(ends.size(), 2u);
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

// Twin timelines, one in sight and one wholly outside the stage, must show
// code and the screen the same children: the one out of sight makes the
// children of the frames it enters only when they are needed.
const char* kTwins = R"(
  {"name":"Tip","kind":"clip","frameCount":3,"children":[
    {"name":"dot","frames":[2,3],"shape":[{"type":"rect","x":0,"y":0,"width":4,"height":4,"fill":"#3366FF"}],
     "keys":[{"frame":3,"x":3}]}]},
  {"name":"Spin","kind":"clip","frameCount":5,"children":[
    {"name":"arm","shape":[{"type":"rect","x":0,"y":0,"width":10,"height":3,"fill":"#FF3300"}],
     "keys":[{"frame":2,"rotation":30},{"frame":4,"rotation":75}]},
    {"name":"tip","frames":[2,4],"symbol":"Tip","x":8}]},
  {"name":"Holder","kind":"sprite","children":[{"name":"spin","symbol":"Spin","y":4}]},
  {"name":"Tick","kind":"clip","frameCount":2,"children":[
    {"name":"n","shape":[{"type":"rect","x":0,"y":0,"width":2,"height":2,"fill":"#000000"}]}]},
  {"name":"Walk","kind":"clip","frameCount":12,"labels":{"start":1,"end":12},"children":[
    {"name":"bg","shape":[{"type":"rect","x":0,"y":0,"width":60,"height":30,"fill":"#CCCCCC"}],
     "keys":[{"frame":4,"x":2},{"frame":9,"x":5}]},
    {"name":"spark","frames":[3,5],"symbol":"Spin","x":10,"y":5},
    {"name":"flag","frames":[7,12],"shape":[{"type":"rect","x":0,"y":0,"width":8,"height":8,"fill":"#22AA22"}],
     "x":30,"keys":[{"frame":10,"alpha":0.5}]},
    {"name":"late","frames":[9,12],"symbol":"Holder","x":40,"y":10},
    {"name":"tail","frames":[11,12],"symbol":"Spin","x":20,"y":18}]})";

// What code sees of an object's children, nested clips' frames and bounds
// included (read through the accessors, as code reads them).
std::string describeChildren(const DisplayObject& o) {
    std::string out;
    const auto* c = o.asContainer();
    if (!c) return out;
    for (const auto& child : c->children()) {
        const Rectangle b = child->getBounds(child.get());
        out += child->name() + "@" + std::to_string(child->x()) + "," + std::to_string(child->y()) + " r" +
               std::to_string(child->rotation()) + " a" + std::to_string(child->alpha()) + " b" +
               std::to_string(b.width) + "x" + std::to_string(b.height);
        if (const auto* mc = dynamic_cast<const MovieClip*>(child.get()))
            out += " f" + std::to_string(mc->currentFrame());
        out += "[" + describeChildren(*child) + "];";
    }
    return out;
}

class OutOfSightTest : public ::testing::Test {
protected:
    void SetUp() override { table.load(movietest::movie(kTwins)); }
    std::shared_ptr<MovieClip> twin(Stage& on, double x) {
        auto mc = table.createMovieClip("Walk");
        mc->setPosition(x, 10);
        on.addChild(mc);
        return mc;
    }
    void tickBoth(int frames) {
        for (int i = 0; i < frames; ++i) {
            seen->tick();
            unseen->tick();
        }
    }
    void renderBoth() {
        seenRenderer.render();
        unseenRenderer.render();
        cairo_surface_flush(seenRenderer.surface());
        cairo_surface_flush(unseenRenderer.surface());
    }
    // Both stages drawn and compared; stages of different sizes never match.
    bool samePixels() {
        renderBoth();
        cairo_surface_t* a = seenRenderer.surface();
        cairo_surface_t* b = unseenRenderer.surface();
        const int stride = cairo_image_surface_get_stride(a);
        const int height = cairo_image_surface_get_height(a);
        if (stride != cairo_image_surface_get_stride(b) || height != cairo_image_surface_get_height(b)) return false;
        return std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                           static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) == 0;
    }

    SymbolTable table;
    std::shared_ptr<Stage> seen = Stage::create(200, 100);
    std::shared_ptr<Stage> unseen = Stage::create(200, 100);
    StageRenderer seenRenderer{*seen};
    StageRenderer unseenRenderer{*unseen};
};

TEST_F(OutOfSightTest, ComesIntoSightShowingTheFrameItWouldHaveShown) {
    // Frame counts across the entries and ends of the children, the nested
    // clips' own loops and the timeline's wrap.
    for (int frames : {1, 2, 3, 5, 8, 11, 12, 13, 20, 37}) {
        seen->removeChildren();
        unseen->removeChildren();
        auto a = twin(*seen, 10);
        auto b = twin(*unseen, -1000);
        renderBoth();
        tickBoth(frames);
        if (frames == 3) {
            // Frame 4 holds "spark"; the clip out of sight has not made it.
            EXPECT_EQ(a->displayChildren().size(), 2u);
            EXPECT_EQ(b->displayChildren().size(), 1u);
        }
        b->setPosition(10, 10);
        if (frames % 2) tickBoth(1);  // it meets the sight in its own advance, not before a render
        EXPECT_TRUE(samePixels()) << frames << " frames";
        EXPECT_EQ(describeChildren(*b), describeChildren(*a)) << frames << " frames";
        // On screen again, both play on alike.
        tickBoth(7);
        EXPECT_TRUE(samePixels()) << frames << " frames, then 7 in sight";
        EXPECT_EQ(describeChildren(*b), describeChildren(*a)) << frames << " frames, then 7 in sight";
    }
}

// Whatever brings a timeline out of sight into sight between a tick and a
// render (a holder moved or its scroll window, the stage grown), the render
// shows the frame it would have shown.
TEST_F(OutOfSightTest, ComesIntoSightWhateverBringsItThere) {
    struct Case {
        const char* what;
        double holderX;     // of the unseen one's holder
        bool scrolledAway;  // the holder of its holder shows another part through a scroll window
        bool narrowStage;   // the unseen stage is half as wide at first
        std::function<void(Stage& stage, Sprite& outer, Sprite& holder)> bring;
    };
    const Case cases[] = {
        {"its holder moved", -1000, false, false, [](Stage&, Sprite&, Sprite& holder) { holder.setX(0); }},
        {"the holder of its holder moved", -1000, false, false,
         [](Stage&, Sprite& outer, Sprite&) { outer.setX(1000); }},
        {"a scroll window moved to it", 0, true, false,
         [](Stage&, Sprite& outer, Sprite&) {
             outer.setScrollRect(Rectangle{0, 0, 400, 100});
         }},
        {"the stage grown", 0, false, true, [](Stage& stage, Sprite&, Sprite&) { stage.setSize(400, 100); }},
    };
    for (const Case& c : cases) {
        seen->setSize(400, 100);
        unseen->setSize(c.narrowStage ? 200 : 400, 100);
        seen->removeChildren();
        unseen->removeChildren();
        auto a = twin(*seen, 210);
        auto outer = std::make_shared<Sprite>();
        auto holder = std::make_shared<Sprite>();
        unseen->addChild(outer);
        outer->addChild(holder);
        holder->setX(c.holderX);
        if (c.scrolledAway) outer->setScrollRect(Rectangle{500, 0, 400, 100});
        auto b = table.createMovieClip("Walk");
        b->setPosition(210, 10);
        holder->addChild(b);
        renderBoth();
        tickBoth(3);  // frame 4 holds "spark"
        EXPECT_LT(b->displayChildren().size(), a->displayChildren().size()) << c.what << ": not made out of sight";
        c.bring(*unseen, *outer, *holder);
        EXPECT_TRUE(samePixels()) << c.what;
        EXPECT_EQ(describeChildren(*b), describeChildren(*a)) << c.what;
    }
}

// Each way of being unseen: the twin out of sight leaves the tick while it
// plays, reads the frame of the one in sight, and shows the same frame and
// children when it comes into sight.
TEST_F(OutOfSightTest, AnUnseenClipCostsNothingAFrameAndComesBackOnItsFrame) {
    struct Case {
        const char* how;
        std::function<void(Stage&stage, Sprite&holder, MovieClip&clip)> hide, bring;
    };
    std::shared_ptr<Sprite> window;
    const Case cases[] = {
        {"off the stage", [](Stage&, Sprite& holder, MovieClip&) { holder.setX(-1000); },
         [](Stage&, Sprite& holder, MovieClip&) { holder.setX(0); }},
        {"hidden", [](Stage&, Sprite&, MovieClip& clip) { clip.setVisible(false); },
         [](Stage&, Sprite&, MovieClip& clip) { clip.setVisible(true); }},
        {"under a hidden holder", [](Stage&, Sprite& holder, MovieClip&) { holder.setVisible(false); },
         [](Stage&, Sprite& holder, MovieClip&) { holder.setVisible(true); }},
        {"outside its holder's scroll window",
         [](Stage&, Sprite& holder, MovieClip&) {
             holder.setScrollRect(Rectangle{0, 0, 8, 100});
         },
         [](Stage&, Sprite& holder, MovieClip&) {
             holder.setScrollRect(Rectangle{0, 0, 200, 100});
         }},
        {"outside its holder's mask",
         [&window](Stage& stage, Sprite& holder, MovieClip&) {
             window = std::make_shared<Sprite>();
             window->graphics().beginFill(0);
             window->graphics().drawRect(0, 0, 8, 100);
             stage.addChild(window);
             holder.setMask(window);
         },
         [&window](Stage&, Sprite&, MovieClip&) { window->setScaleX(40); }},
    };
    for (const Case& c : cases) {
        for (int frames : {3, 13, 37}) {
            seen->removeChildren();
            unseen->removeChildren();
            auto a = twin(*seen, 20);
            auto holder = std::make_shared<Sprite>();
            unseen->addChild(holder);
            auto b = table.createMovieClip("Walk");
            b->setPosition(20, 10);
            holder->addChild(b);
            c.hide(*unseen, *holder, *b);
            renderBoth();
            for (int f = 1; f <= frames; ++f) {
                tickBoth(1);
                renderBoth();
                EXPECT_EQ(b->currentFrame(), a->currentFrame()) << c.how << ", frame " << f;
                if (f >= 3) {
                    EXPECT_EQ(unseen->lastTickSize(), 0u) << c.how << ", frame " << f;
                }
            }
            c.bring(*unseen, *holder, *b);
            EXPECT_TRUE(samePixels()) << c.how << ", " << frames << " frames";
            EXPECT_EQ(describeChildren(*b), describeChildren(*a)) << c.how << ", " << frames << " frames";
            tickBoth(7);
            EXPECT_TRUE(samePixels()) << c.how << ", " << frames << " frames, then 7 in sight";
            EXPECT_EQ(describeChildren(*b), describeChildren(*a)) << c.how << ", " << frames << " frames, then 7";
        }
    }
}

// A clip asleep off the stage wakes when what it holds comes to reach the
// stage: code adds a child that does, directly or deeper down.
TEST_F(OutOfSightTest, AClipAsleepWakesWhenWhatItHoldsReachesTheStage) {
    for (bool deeper : {false, true}) {
        unseen->removeChildren();
        auto b = twin(*unseen, -1000);
        auto inner = std::make_shared<Sprite>();
        b->addChild(inner);
        auto other = std::make_shared<Sprite>();  // on the stage: what else redraws
        other->graphics().beginFill(0x3366FF);
        other->graphics().drawRect(0, 0, 4, 4);
        unseen->addChild(other);
        renderBoth();
        tickBoth(4);
        other->setX(other->x() + 1);
        renderBoth();  // the sleeper found unseen again, while nothing of it moved
        ASSERT_EQ(unseen->lastTickSize(), 0u) << "asleep";
        auto reaching = std::make_shared<Sprite>();
        reaching->graphics().beginFill(0x22AA22);
        reaching->graphics().drawRect(1050, 0, 10, 10);
        (deeper ? *inner : static_cast<Sprite&>(*b)).addChild(reaching);
        renderBoth();
        tickBoth(2);
        EXPECT_GT(unseen->lastTickSize(), 0u) << (deeper ? "deeper" : "its own child") << ": back in the tick";
    }
}

TEST_F(OutOfSightTest, BoundsAndLookupsSeeTheFramesChildren) {
    auto holderA = std::make_shared<Sprite>(), holderB = std::make_shared<Sprite>();
    seen->addChild(holderA);
    unseen->addChild(holderB);
    auto a = table.createMovieClip("Walk"), b = table.createMovieClip("Walk");
    holderA->addChild(a);
    holderB->addChild(b);
    holderB->setX(-1000);
    for (int frame = 0; frame < 30; ++frame) {
        tickBoth(1 + frame % 4);
        // A holder's bound, a lookup by name and by index, as code asks them.
        Rectangle ba = holderA->getBounds(holderA.get()), bb = holderB->getBounds(holderB.get());
        EXPECT_EQ(bb, ba) << "frame " << a->currentFrame();
        auto sa = std::dynamic_pointer_cast<MovieClip>(a->getChildByName("spark"));
        auto sb = std::dynamic_pointer_cast<MovieClip>(b->getChildByName("spark"));
        ASSERT_EQ(sb == nullptr, sa == nullptr) << "frame " << a->currentFrame();
        if (sa) {
            EXPECT_EQ(sb->currentFrame(), sa->currentFrame());
        }
        ASSERT_EQ(b->numChildren(), a->numChildren());
        for (int i = 0; i < a->numChildren(); ++i) EXPECT_EQ(b->getChildAt(i)->name(), a->getChildAt(i)->name());
    }
}

TEST_F(OutOfSightTest, ScriptsAndListenersSeeTheSameChildren) {
    struct Twin {
        std::shared_ptr<MovieClip> walk, watcher;
        std::vector<std::string> log;
        std::shared_ptr<DisplayObject> spark;
    };
    auto rig = [this](Stage& on, double x) {
        auto t = std::make_shared<Twin>();
        // A clip drawn below the walk reads its children in its scripts,
        // before the walk's turn in the tick (on the frames "late" is there).
        t->watcher = table.createMovieClip("Tick");
        t->watcher->setPosition(x, 60);
        on.addChild(t->watcher);
        t->walk = twin(on, x);
        Twin* w = t.get();
        for (int frame : {1, 2})
            t->watcher->addFrameScript(frame, [w] {
                if (w->walk->currentFrame() < 9) return;
                if (auto late = w->walk->getChildByName("late"))
                    w->log.push_back("watcher: " + describeChildren(*late));
            });
        t->walk->addFrameScript(4, [w] {
            w->spark = w->walk->getChildByName("spark");
            w->log.push_back("4: " + (w->spark ? describeChildren(*w->spark) : std::string("none")));
        });
        t->walk->addFrameScript(5, [w] {
            auto now = w->walk->getChildByName("spark");
            w->log.push_back("5: same spark " + std::to_string(now && now == w->spark) + " " +
                             (now ? describeChildren(*now) : std::string()));
        });
        t->walk->addFrameScript(12,
                                [w] { w->log.push_back(w->walk->currentLabel() + ": " + describeChildren(*w->walk)); });
        t->walk->addEventListener(Event::ENTER_FRAME, [w](Event&) {
            if (w->walk->currentFrame() == 10) w->log.push_back("enterFrame: " + describeChildren(*w->walk));
        });
        return t;
    };
    auto a = rig(*seen, 10);
    auto b = rig(*unseen, -1000);
    tickBoth(40);
    EXPECT_EQ(b->log, a->log);
    const int ends = static_cast<int>(
        std::count_if(b->log.begin(), b->log.end(), [](const std::string& line) { return line.starts_with("end:"); }));
    EXPECT_EQ(ends, 3);
}

}  // namespace
