// Bitmap clip playback: play orders, rate dividers, label events, end actions
// and the shared caches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/com/bmd/BmdClip.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "tools/moviepack/MoviePack.h"

namespace com {
namespace {

// A clip of `frames` frames, each a single square shape of side 10 + frame,
// labelled "fN" (when labelled), with a "pos" marker on frame 1.
std::string clipSymbol(const std::string& name, int frames, bool labelled, bool twoChildrenOn3 = false) {
    std::string labels, children;
    for (int f = 1; f <= frames; ++f) {
        if (labelled)
            labels += std::string(labels.empty() ? "" : ",") + "\"f" + std::to_string(f) + "\":" + std::to_string(f);
        children += std::string(children.empty() ? "" : ",") + R"({"frames":)" + std::to_string(f) +
                    R"(,"x":5,"y":7,"shape":[{"type":"rect","x":0,"y":0,"width":)" + std::to_string(10 + f) +
                    R"(,"height":10,"fill":"#FF0000"}]})";
    }
    if (twoChildrenOn3) children += R"(,{"frames":3,"shape":[{"type":"rect","width":4,"height":4,"fill":"#00FF00"}]})";
    children +=
        R"(,{"name":"pos","frames":1,"x":40,"y":60,"shape":[{"type":"rect","width":1,"height":1,"fill":"#000000"}]})";
    return R"({"name":")" + name + R"(","kind":"clip","frameCount":)" + std::to_string(frames) + R"(,"labels":{)" +
           labels + R"(},"children":[)" + children + "]}";
}

class BmdTest : public ::testing::Test {
protected:
    // The frame caches are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::SymbolTable table;
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(200, 200);
    std::vector<std::string> shown;

    void SetUp() override {
        std::string json = R"({"format":"velmora-movie","version":1,"symbols":[)" + clipSymbol("Ten", 10, true) + "," +
                           clipSymbol("Five", 5, true) + "," + clipSymbol("Plain", 3, false, true) + "," +
                           clipSymbol("Fog", 4, true) + "]}";
        table.load(platform::ByteArray(platform::buildMovieArchive(json, {})));
    }
    std::shared_ptr<BmdClip> make(const char* symbol, const char* name, int rate = 30, int order = BmdType::PLAY_NORMAL,
                                  bool play = true) {
        auto clip = BmdClip::create(table.createMovieClip(symbol), false, name, std::nullopt, rate, order);
        clip->addEventListener(BmdEvent::LABEL, [this](platform::Event& e) {
            auto& b = static_cast<BmdEvent&>(e);
            shown.push_back(b.label ? *b.label : "-");
        });
        stage->addChild(clip);
        if (play) clip->play();
        return clip;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
};

TEST_F(BmdTest, NormalOrderLapsAndEndActions) {
    auto clip = make("Ten", "ten");
    int ends = 0;
    clip->callback = [&](BmdClip&) { ++ends; };
    EXPECT_EQ(shown, std::vector<std::string>{"f1"});  // at once
    ticks(1);
    EXPECT_EQ(shown.back(), "f1");
    ticks(9);
    EXPECT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.back(), "f10");
    EXPECT_EQ(ends, 0);
    ticks(1);  // tick 11: end of the lap
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shown.size(), 11u);
    ticks(1);  // tick 12 shows frame 2: frame 1 is not shown again
    EXPECT_EQ(shown.back(), "f2");
    ticks(9);  // tick 21: the end again
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(clip->totalFrames(), 10);
}

TEST_F(BmdTest, ReverseAndPingPongOrders) {
    auto rev = make("Five", "five", 30, BmdType::PLAY_REVERSE);
    ticks(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"f5", "f5", "f4", "f3", "f2", "f1"}));
    EXPECT_EQ(rev->pos(), std::nullopt);  // the first entry is the last source frame
    rev->destory();
    shown.clear();
    auto ping = make("Five", "five", 30, BmdType::PLAY_RECYCLE);
    EXPECT_EQ(ping->totalFrames(), 10);
    ticks(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f1", "f2", "f3", "f4", "f5", "f5", "f4", "f3", "f2", "f1"}));
    ASSERT_TRUE(ping->pos());
    auto labels = ping->currentLabels();
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[5].second, 5);
    EXPECT_EQ(labels[9].second, 1);
}

TEST_F(BmdTest, RateDividers) {
    struct Case {
        int rate, ticks, renders;
    } cases[] = {{15, 6, 3}, {10, 6, 2}, {24, 6, 6}, {60, 6, 6}};
    for (const auto& c : cases) {
        shown.clear();
        auto clip = make("Ten", "ten", c.rate);
        shown.clear();
        ticks(c.ticks);
        EXPECT_EQ(static_cast<int>(shown.size()), c.renders) << c.rate;
        clip->destory();
    }
}

TEST_F(BmdTest, PlacementAnchorAndDrawing) {
    auto clip = make("Ten", "ten", 30, BmdType::PLAY_NORMAL, false);
    clip->gotoAndStop(3);
    ASSERT_TRUE(clip->bmp()->bitmapData());
    EXPECT_EQ(clip->bmp()->bitmapData()->width(), 13);
    EXPECT_EQ(clip->bmp()->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(clip->initX(), 0);  // vector frame: the bounds in the shape's own space
    ASSERT_TRUE(clip->pos());
    EXPECT_EQ(*clip->pos(), platform::Point(40, 60));
    // With an initial position every frame stands there and the anchor moves along.
    auto placed = BmdClip::create(table.createMovieClip("Five"), false, "other", platform::Point(100, 50));
    EXPECT_EQ(placed->initX(), 100);
    EXPECT_EQ(*placed->pos(), platform::Point(140, 110));
    // A frame of two children is placed out of view and draws its bottom child.
    auto plain = make("Plain", "plain", 30, BmdType::PLAY_NORMAL, false);
    plain->gotoAndStop(3);
    EXPECT_EQ(plain->bmp()->x(), BmdUnit::UNSET);
    ASSERT_TRUE(plain->bmp()->bitmapData());
    EXPECT_EQ(plain->bmp()->bitmapData()->width(), 13);
    EXPECT_EQ(shown.back(), "-");  // unlabelled frame
}

TEST_F(BmdTest, GotoPastTheEndRunsEndActionsAtOnce) {
    auto clip = make("Five", "five", 30, BmdType::PLAY_NORMAL, false);
    int ends = 0;
    clip->callback = [&](BmdClip& c) {
        ++ends;
        EXPECT_EQ(c.currentIndex(), 0);
    };
    clip->gotoAndStop(6);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(BmdTest, SelfRemoveAndSelfDestroyInsideTheFrameHandler) {
    auto clip = make("Five", "five");
    bool parentAtCallback = false;
    clip->isSelfRemove = true;
    clip->callback = [&](BmdClip& c) { parentAtCallback = c.parent() != nullptr; };
    std::weak_ptr<BmdClip> weak = clip;
    clip.reset();  // only the stage holds it now
    ticks(6);
    EXPECT_TRUE(parentAtCallback);
    EXPECT_TRUE(weak.expired());  // removed from the stage inside its own handler, then freed
    shown.clear();

    auto d = make("Five", "five");
    d->isSelfDestory = true;
    d.reset();
    ticks(10);
    EXPECT_EQ(shown.size(), 6u);  // frame 1 at once, frames 1..5 on ticks, then nothing
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(BmdTest, SharedCacheReuseRefusalAndRelease) {
    auto a = make("Ten", "ten", 30, BmdType::PLAY_NORMAL, false);
    // A second clip of the name reuses the entry and never touches its source.
    auto source = table.createMovieClip("Five");
    auto b = BmdClip::create(source, false, "ten");
    EXPECT_EQ(b->totalFrames(), 10);
    EXPECT_EQ(source->currentFrame(), 1);
    EXPECT_THROW(BmdCache::createBmdClipCache(source, "ten"), platform::RangeError);
    EXPECT_EQ(BmdCache::referenceBmdClipCache("ten")->size(), 10u);
    a->gotoAndStop(4);
    auto pixels = a->bmp()->bitmapData();
    // Releasing through one clip blanks every clip of the name, but the pixels
    // that a clip shows stay valid.
    b->release();
    EXPECT_FALSE(BmdCache::hasBmdClipCache("ten"));
    EXPECT_FALSE(pixels->disposed());
    EXPECT_EQ(pixels->width(), 14);
    a->gotoAndStop(5);
    EXPECT_EQ(a->bmp()->bitmapData(), nullptr);
    EXPECT_EQ(a->bmdUntis()[4]->x, 0);
}

TEST_F(BmdTest, FogFramesAreDrawnOnceAndSurviveDestroy) {
    auto fog = make("Fog", "BattleResPackage_effect|fogaction", 30, BmdType::PLAY_NORMAL, false);
    fog->gotoAndStop(4);
    auto last = fog->bmp()->bitmapData();
    ASSERT_TRUE(last);
    fog->destory();
    EXPECT_FALSE(last->disposed());
    auto next = make("Fog", "BattleResPackage_effect|fogaction", 30, BmdType::PLAY_NORMAL, false);
    next->gotoAndStop(4);
    EXPECT_EQ(next->bmp()->bitmapData(), last);  // the same pre-drawn frame
    // An ordinary clip disposes the frame it drew when it moves on.
    auto plain = make("Ten", "ten", 30, BmdType::PLAY_NORMAL, false);
    plain->gotoAndStop(1);
    auto first = plain->bmp()->bitmapData();
    plain->gotoAndStop(2);
    EXPECT_TRUE(first->disposed());
}

TEST_F(BmdTest, CloneKeepsNameRatePlayingAndPosition) {
    auto a = make("Five", "five", 15);
    a->setPosition(12, 34);
    auto c = a->cloneAndReverse();
    EXPECT_EQ(c->totalFrames(), 10);
    EXPECT_EQ(c->frameRate(), 15);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->x(), 12);
    EXPECT_EQ(a->reverse()->bmdUntis().front()->frame, 5);
}

}  // namespace
}  // namespace com
