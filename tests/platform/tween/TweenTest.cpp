/*
 * Runs tweens on a manually driven clock and checks the values they write, when they complete and
 * how they end. A test starts a tween through the static Tween calls, moves time with
 * loop.advance, then reads the target back, so nothing depends on real time. The fixture shares
 * one clock, loop, manager and gauge; TweenVars carries the property accessors, end values and
 * callbacks into each tween. Since values change only as frames run, a test must advance the loop
 * before it expects progress, and time bounds allow up to one frame of lateness. The easing curves
 * are tested alone as pure functions, without a loop.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieContent.h"

using namespace platform;

namespace {

// A plain object with setters, as game code tweens (a number display, a bar).
struct Gauge {
    double value = 0;
    double other = 0;
    // Counts writes made through valueOf; otherOf does not touch it. A test can thus tell "never
    // written" from "written with the same value".
    int sets = 0;
};

// The lambdas capture a raw pointer, not the shared_ptr: a captured owner would keep the gauge
// alive and DestroyedTargetEndsItsTweens could never see it die. The gauge must therefore outlive
// every call of these accessors.
TweenProperty valueOf(const std::shared_ptr<Gauge>& g) {
    Gauge* p = g.get();
    return {"value", [p] { return p->value; },
            [p](double v) {
                p->value = v;
                ++p->sets;
            }};
}
TweenProperty otherOf(const std::shared_ptr<Gauge>& g) {
    Gauge* p = g.get();
    return {"other", [p] { return p->other; }, [p](double v) { p->other = v; }};
}

// Member order matters: the loop refers to the clock and the manager to the loop, so each is built
// after what it uses and destroyed before it. The target is made from g and so comes after it.
class TweenTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
    TweenManager tweens{loop};
    std::shared_ptr<Gauge> g = std::make_shared<Gauge>();
    TweenTarget target = TweenTarget::object(g);
};

}  // namespace

TEST_F(TweenTest, FollowsTheClockWithTheEase) {
    double startMs = loop.nowMs();
    std::vector<std::pair<double, double>> samples;  // (time, value) at every update
    int completions = 0;
    Tween::to(target, 1.0,
              TweenVars()
                  .property(valueOf(g), 100)
                  .ease(ease::linear)
                  .onUpdate([&] { samples.emplace_back(loop.nowMs() - startMs, g->value); })
                  .onComplete([&] { ++completions; }));
    // Runs a second past the tween's end, so a repeated completion or a tween left in the manager
    // would show up below.
    loop.advance(2000);
    ASSERT_GT(samples.size(), 20u);
    for (const auto& [t, v] : samples) {
        // Samples from 1000 ms on are left out because the value stops at 100 there. Before that,
        // linear progress gives 100 * t / 1000, for example 25 at 250 ms.
        if (t < 1000) {
            EXPECT_NEAR(v, t / 10.0, 1e-9) << "at " << t;
        }
    }
    EXPECT_EQ(g->value, 100);
    EXPECT_EQ(completions, 1);
    // Completion comes on the first frame at or after 1000 ms, so the last update may be up to one
    // frame late.
    EXPECT_NEAR(samples.back().first, 1000, 1000.0 / 30 + 1e-6);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Tween::to(target, 1.0, TweenVars().property(valueOf(g), 100));
    loop.advance(500);  // frame 15 lands exactly on 500 ms
    // Quadratic out gives 1 - (1 - 0.5)^2 = 0.75 at half time, hence 75; a linear default would
    // give 50.
    EXPECT_NEAR(g->value, 75, 1e-9);
}

TEST_F(TweenTest, DurationDoesNotDependOnFrameRate) {
    for (double fps : {30.0, 60.0, 12.0}) {
        loop.setFrameRate(fps);
        // The gauge is shared by all three rounds, and the previous one left it at 1.
        g->value = 0;
        const double start = loop.nowMs();
        double doneAt = -1;
        Tween::to(target, 0.5, TweenVars().property(valueOf(g), 1).onComplete([&] { doneAt = loop.nowMs(); }));
        loop.advance(2000);
        // A tween never ends early, and ends at most one frame late: at 12 fps a frame is 83.3 ms,
        // so the window is 500 to 583.3 ms.
        EXPECT_GE(doneAt - start, 500) << fps;
        EXPECT_LE(doneAt - start, 500 + 1000 / fps + 1e-6) << fps;
    }
}

TEST_F(TweenTest, DelayRelativeAndCallbackArguments) {
    g->value = 10;
    int gotA = 0;
    std::string gotB;
    Tween::to(target, 1.0,
              TweenVars()
                  .by("value", 5)
                  .property(valueOf(g), 5, true)
                  .delay(0.5)
                  .ease(ease::linear)
                  .onComplete(
                      [&](int a, std::string b) {
                          gotA = a;
                          gotB = b;
                      },
                      7, std::string("done")));
    loop.advance(400);
    // 400 ms is still inside the 500 ms delay, and the setter must not run at all before the delay
    // is over.
    EXPECT_EQ(g->sets, 0);
    g->value = 20;  // changed during the delay: the tween starts from here
    loop.advance(1200);
    // The relative end is worked out from the value at the end of the delay: 20 + 5 = 25, where a
    // start read at creation would give 15. It also shows that the two entries named "value" do
    // not add up to 30.
    EXPECT_EQ(g->value, 25);
    EXPECT_EQ(gotA, 7);
    EXPECT_EQ(gotB, "done");
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    g->value = 50;
    // The given 0 is the start and the current 50 becomes the end. The start is written inside the
    // call, even though the movement itself waits 0.2 s.
    Tween::from(target, 0.5, TweenVars().property(valueOf(g), 0).delay(0.2));
    EXPECT_EQ(g->value, 0);  // before any frame
    loop.advance(100);
    EXPECT_EQ(g->value, 0);
    loop.advance(1000);
    EXPECT_EQ(g->value, 50);
}

TEST_F(TweenTest, RepeatPlaysFromTheStartEachTime) {
    int completions = 0;
    double doneAt = 0;
    std::vector<double> values;
    Tween::to(target, 0.3,
              TweenVars()
                  .property(valueOf(g), 30)
                  .ease(ease::linear)
                  .repeat(2)
                  .onUpdate([&] { values.push_back(g->value); })
                  .onComplete([&] {
                      ++completions;
                      doneAt = loop.nowMs();
                  }));
    loop.advance(2000);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(doneAt, 900, 1000.0 / 30 + 1e-6);
    // Within one linear play the value only rises, so each drop between neighbouring samples marks
    // one restart.
    int restarts = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[i - 1]) ++restarts;
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(g->value, 30);
}

TEST_F(TweenTest, LaterTweenOverwritesSharedPropertiesOnly) {
    bool firstDone = false;
    Tween::to(target, 1.0,
              TweenVars().property(valueOf(g), 100).property(otherOf(g), 100).ease(ease::linear).onComplete([&] {
                  firstDone = true;
              }));
    loop.advance(500);
    // Takes over "value" at about 50 and leads it to -100: roughly 35 after 100 ms and -25 after
    // 500 ms. The first tween was heading up to 100, so a falling value shows which one is in
    // charge.
    const auto second = Tween::to(target, 1.0, TweenVars().property(valueOf(g), -100).ease(ease::linear));
    loop.advance(100);
    const double v = g->value;
    loop.advance(400);  // the first tween ends at 1000 ms
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(g->other, 100);  // kept animating its other property
    EXPECT_LT(g->value, v);    // value follows the second tween only
    loop.advance(1000);
    EXPECT_EQ(g->value, -100);
    EXPECT_FALSE(second->active());
}

TEST_F(TweenTest, OverwrittenTweenWithNothingLeftIsDroppedSilently) {
    bool firstDone = false;
    auto first = Tween::to(target, 1.0, TweenVars().property(valueOf(g), 100).onComplete([&] { firstDone = true; }));
    loop.advance(300);
    // Takes the first tween's only property. Had the first survived, it would have ended at 1000
    // ms with 100 and called its completion.
    Tween::to(target, 0.2, TweenVars().property(valueOf(g), 5));
    loop.advance(2000);
    EXPECT_FALSE(firstDone);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(g->value, 5);
}

TEST_F(TweenTest, TweensThatDoNotOverlapInTimeBothRun) {
    // A jolt repeated three times from 0.1 s, then a move back at 0.5 s.
    g->value = 0;
    // Three plays of 0.1 s after a 0.1 s delay cover 100 to 400 ms, while the move back covers 500
    // to 600 ms. Sharing a property is not enough for overwriting; the time spans must also meet.
    Tween::to(target, 0.1, TweenVars().property(valueOf(g), 10).delay(0.1).repeat(2).ease(ease::expoInOut));
    bool backDone = false;
    Tween::to(target, 0.1, TweenVars().property(valueOf(g), 0).delay(0.5).onComplete([&] { backDone = true; }));
    // 450 ms falls in the gap between the two tweens. If the later one had removed the first, the
    // gauge would still be at 0.
    loop.advance(450);
    EXPECT_EQ(g->value, 10);  // the jolts ended on their end value
    loop.advance(300);
    EXPECT_TRUE(backDone);
    EXPECT_EQ(g->value, 0);
}

TEST_F(TweenTest, ShorterThanAFrameCompletesOnTheNextFrame) {
    // Both durations are below the 33.3 ms frame; zero also checks that progress does not depend
    // on dividing by the duration.
    for (double seconds : {0.0, 0.005}) {
        int done = 0;
        g->value = 0;
        Tween::to(target, seconds, TweenVars().property(valueOf(g), 1).onComplete([&] { ++done; }));
        EXPECT_EQ(g->value, 0);  // never inside the call
        loop.advance(1000.0 / 30);
        EXPECT_EQ(g->value, 1) << seconds;
        EXPECT_EQ(done, 1) << seconds;
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletion) {
    int completions = 0;
    int calls = 0;
    Tween::to(target, 1.0, TweenVars().property(valueOf(g), 100).onComplete([&] { ++completions; }));
    // Passing the target ties the delayed call to the gauge, so killTweensOf cancels it along with
    // the property tweens.
    Tween::delayedCall(
        0.5, [&] { ++calls; }, target);
    auto other = std::make_shared<Gauge>();
    Tween::to(TweenTarget::object(other), 1.0, TweenVars().property(valueOf(other), 100));
    loop.advance(200);
    EXPECT_TRUE(Tween::isTweening(g.get()));
    Tween::killTweensOf(target);
    EXPECT_FALSE(Tween::isTweening(g.get()));
    // Killing leaves the value where the last frame put it, neither jumping to the end nor going
    // back to the start.
    const double frozen = g->value;
    loop.advance(2000);
    EXPECT_EQ(g->value, frozen);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other->value, 100);  // other targets are untouched

    auto single = Tween::to(target, 1.0, TweenVars().property(valueOf(g), 0).onComplete([&] { ++completions; }));
    loop.advance(100);
    // Stops one tween through its handle instead of by target. The completion counter is shared
    // with the earlier tween, so it has to stay at 0 for both.
    single->kill();
    loop.advance(2000);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweens) {
    int updates = 0;
    Tween::to(target, 1.0, TweenVars().property(valueOf(g), 100).onUpdate([&] { ++updates; }));
    loop.advance(100);
    // The fixture's target still exists when g is reset, so this works only because a target does
    // not keep its object alive.
    const int before = updates;
    g.reset();  // the accessors hold a raw pointer: they must not run again
    loop.advance(1000);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DelayedCallsAndCallbacksThatStartTweens) {
    std::vector<double> calledAt;
    Tween::delayedCall(0.25, [&] {
        calledAt.push_back(loop.nowMs());
        // A chained tween of the same target, started from a completion.
        Tween::to(target, 0.1, TweenVars().property(valueOf(g), 3).onComplete([&] {
            // Started while a completion is being delivered, so the manager must accept new tweens
            // in the middle of its own update. The captured gauge and target belong to the fixture
            // and outlive the callbacks.
            Tween::to(target, 0.1, TweenVars().property(valueOf(g), 4));
        }));
    });
    loop.advance(1000);
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_GE(calledAt[0], 250);
    // At 30 fps the first frame past 250 ms is the eighth, at 266.7 ms. The two chained 0.1 s
    // tweens then fit easily within the second.
    EXPECT_LT(calledAt[0], 250 + 1000.0 / 30);
    EXPECT_EQ(g->value, 4);
}

TEST_F(TweenTest, UnknownPropertyIsIgnored) {
    bool done = false;
    // The unresolved name is dropped but the tween still runs its time and completes, so code
    // chained to onComplete does not stall.
    Tween::to(target, 0.1, TweenVars().set("nonsense", 3).onComplete([&] { done = true; }));
    loop.advance(500);
    EXPECT_TRUE(done);
}

TEST(Ease, KeyPoints) {
    struct Case {
        const char* name;
        Ease in, out, inOut;
    } cases[] = {
        {"Linear", ease::linear, ease::linear, ease::linear},
        {"Quad", ease::quadIn, ease::quadOut, ease::quadInOut},
        {"Cubic", ease::cubicIn, ease::cubicOut, ease::cubicInOut},
        {"Sine", ease::sineIn, ease::sineOut, ease::sineInOut},
        {"Circ", ease::circIn, ease::circOut, ease::circInOut},
        {"Expo", ease::expoIn, ease::expoOut, ease::expoInOut},
        {"Back", ease::backIn, ease::backOut, ease::backInOut},
        {"Bounce", ease::bounceIn, ease::bounceOut, ease::bounceInOut},
        {"Elastic", ease::elasticIn, ease::elasticOut, ease::elasticInOut},
    };
    for (const auto& c : cases) {
        for (Ease e : {c.in, c.out, c.inOut}) {
            EXPECT_NEAR(e(0), 0, 1e-9) << c.name;
            EXPECT_NEAR(e(1), 1, 1e-9) << c.name;
        }
        EXPECT_NEAR(c.inOut(0.5), 0.5, 1e-9) << c.name;
        // In and out mirror each other.
        EXPECT_NEAR(c.in(0.3), 1 - c.out(0.7), 1e-9) << c.name;
        const std::string base = c.name;
        // Compares the functions themselves, not their results: a name must give the very same
        // ease as the constant.
        EXPECT_EQ(ease::byName(base + ".easeIn"), c.in) << c.name;
        EXPECT_EQ(ease::byName(base + ".easeOut"), c.out) << c.name;
        EXPECT_EQ(ease::byName(base + ".easeInOut"), c.inOut) << c.name;
    }
    EXPECT_NEAR(ease::quadOut(0.5), 0.75, 1e-12);
    EXPECT_NEAR(ease::quadIn(0.5), 0.25, 1e-12);
    EXPECT_NEAR(ease::sineOut(0.5), std::sqrt(0.5), 1e-12);
    // Exponential out is 1 - 2^(-10t), which at 0.5 is 1 - 2^-5 = 0.96875.
    EXPECT_NEAR(ease::expoOut(0.5), 1 - 1.0 / 32, 1e-12);
    // Back overshoots by about 10 %: the classic constant s = 1.70158.
    double maxOut = 0, minIn = 0;
    // Searches for the extremes in steps of 0.001. The true peak may lie between two samples,
    // hence the looser tolerance below.
    for (int i = 0; i <= 1000; ++i) {
        maxOut = std::max(maxOut, ease::backOut(i / 1000.0));
        minIn = std::min(minIn, ease::backIn(i / 1000.0));
    }
    EXPECT_NEAR(maxOut, 1.1, 0.001);
    EXPECT_NEAR(minIn, -0.1, 0.001);
    // With u = t - 1 = -0.5 the curve is 1 + u^2 * ((s + 1) * u + s) = 1 + 0.25 * 0.35079.
    EXPECT_NEAR(ease::backOut(0.5), 1.0876975, 1e-7);
    EXPECT_EQ(ease::byName("quadOut"), ease::quadOut);
    EXPECT_EQ(ease::byName("Linear.easeNone"), ease::linear);
    // An unknown family yields null rather than a default ease, so callers have to check the
    // result.
    EXPECT_EQ(ease::byName("Wobble.easeOut"), nullptr);
}

TEST_F(TweenTest, DisplayObjectProperties) {
    auto s = std::make_shared<Sprite>();
    s->setPosition(10, 20);
    Tween::to(s, 1.0, TweenVars().x(110).by("y", -20).alpha(0.25).scale(2).rotation(90).ease(ease::linear));
    loop.advance(500);  // a frame lands exactly on 500 ms
    // Halfway values from the sprite's starting state: x is 10 + 100 / 2, y is 20 - 20 / 2, alpha
    // is 1 - 0.75 / 2, and one scale setting drives both axes from 1 to 1.5.
    EXPECT_NEAR(s->x(), 60, 1e-9);
    EXPECT_NEAR(s->y(), 10, 1e-9);
    EXPECT_NEAR(s->alpha(), 0.625, 1e-9);
    EXPECT_NEAR(s->scaleX(), 1.5, 1e-9);
    EXPECT_NEAR(s->scaleY(), 1.5, 1e-9);
    EXPECT_NEAR(s->rotation(), 45, 1e-9);
    loop.advance(600);
    EXPECT_EQ(s->x(), 110);
    EXPECT_EQ(s->y(), 0);
    EXPECT_EQ(s->alpha(), 0.25);
    EXPECT_NEAR(s->rotation(), 90, 1e-9);

    // A sprite that is dropped mid-tween ends it silently.
    Tween::to(s, 1.0, TweenVars().x(0));
    loop.advance(100);
    s.reset();
    loop.advance(1000);
    EXPECT_EQ(tweens.count(), 0u);

    // Named as a plain object, a display object keeps its property names and
    // its identity: the alpha moves, and killing it by either name stops it.
    auto fx = std::make_shared<Sprite>();
    fx->setAlpha(0);
    Tween::to(TweenTarget::object(fx), 1.0, TweenVars().alpha(1).ease(ease::linear));
    loop.advance(500);
    EXPECT_NEAR(fx->alpha(), 0.5, 1e-9);
    Tween::killTweensOf(TweenTarget(fx));
    // Long enough to have reached alpha 1 if the kill had missed the tween.
    loop.advance(600);
    EXPECT_NEAR(fx->alpha(), 0.5, 1e-9);

    // "frame" is only known to timeline clips.
    auto plain = std::make_shared<Sprite>();
    EXPECT_FALSE(TweenTarget(plain).resolve("frame").has_value());
    auto clip = std::make_shared<MovieClip>();
    auto frame = TweenTarget(clip).resolve("frame");
    ASSERT_TRUE(frame.has_value());
    // Frames count from 1, so a new clip reads 1 and not 0.
    EXPECT_EQ(frame->get(), 1);
}

TEST_F(TweenTest, ClipFrameStopsOnWholeFrames) {
    auto movie = std::make_shared<MovieContent>();
    movie->description.root.frameCount = 10;
    // Keeps one label slot per frame, matching frameCount.
    movie->description.root.labels.resize(10);
    // The clip gets a raw pointer into the movie's description, so the movie has to stay alive as
    // long as the clip uses it.
    auto clip = MovieClip::create(movie, &movie->description.root, "");
    std::vector<int> frames;
    Tween::to(clip, 1.0,
              TweenVars().frame(10).ease(ease::linear).onUpdate([&] { frames.push_back(clip->currentFrame()); }));
    loop.advance(500);
    EXPECT_EQ(clip->currentFrame(), 6);  // 1 + 9 * 0.5, rounded
    // Setting the frame leaves the clip stopped; otherwise its own playback would advance frames
    // on top of the tween.
    EXPECT_FALSE(clip->isPlaying());
    loop.advance(600);
    EXPECT_EQ(clip->currentFrame(), 10);
    // Repeated frames are fine, since several updates can round to the same one; stepping
    // backwards is not.
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
}
