// Boxes that stack dim the screen once, under the topmost box, whatever the
// order they come and go in; a dim that only takes touches never hides one.
#include "client/basic/ScreenDim.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/StageRenderer.h"

namespace {

class ScreenDimTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(200, 100);

    // A box: a container holding its dim under a white face.
    std::shared_ptr<platform::Sprite> box(const std::string& name, double alpha) {
        auto b = std::make_shared<platform::Sprite>();
        b->setName(name);
        b->addChild(basic::ScreenDim::make(name + "Dim", alpha, 0, 0, 200, 100));
        return b;
    }
    static double dimOf(const std::shared_ptr<platform::Sprite>& b) { return b->getChildAt(0)->alpha(); }
};

TEST_F(ScreenDimTest, OnlyTheTopmostBoxDimsTheScreen) {
    stage->setColor(0xFFFFFF);
    auto layer = std::make_shared<platform::Sprite>();
    stage->addChild(layer);
    auto panel = box("panel", 0.5), buy = box("buy", 0.5), levelUp = box("levelUp", 0.8), tip = box("tip", 0);
    layer->addChild(panel);
    layer->addChild(buy);
    stage->addChild(levelUp);  // a higher layer
    EXPECT_EQ(dimOf(levelUp), 1);
    EXPECT_EQ(dimOf(buy), 0);
    EXPECT_EQ(dimOf(panel), 0);
    platform::StageRenderer three(*stage);
    three.render();
    EXPECT_NEAR(double(three.pixel(100, 50) & 0xFF), 0x33, 2)
        << "the screen is dimmed once, at the topmost box's strength";

    // A box that only takes touches does not take the dim away.
    stage->addChild(tip);
    EXPECT_EQ(dimOf(levelUp), 1);

    // Closing the top boxes hands the dim down; the order they came in does not matter.
    stage->removeChild(*levelUp);
    EXPECT_EQ(dimOf(buy), 1);
    EXPECT_EQ(dimOf(panel), 0);
    layer->removeChild(*panel);
    EXPECT_EQ(dimOf(buy), 1);
    layer->removeChild(*buy);
    layer->addChild(panel);
    EXPECT_EQ(dimOf(panel), 1);
    platform::StageRenderer one(*stage);
    one.render();
    EXPECT_NEAR(double(one.pixel(100, 50) & 0xFF), 0x80, 2);
}

// A box that keeps its dim on the stage and hides it (a writer that slides
// away, a picker that covers it) is not the topmost: the box below dims the
// screen meanwhile, and the shown dim takes over again, once.
TEST_F(ScreenDimTest, AHiddenDimHandsTheDimToTheBoxBelow) {
    stage->setColor(0xFFFFFF);
    auto screen = box("mail", 0.5), writer = box("writer", 0.5);
    stage->addChild(screen);
    stage->addChild(writer);
    auto writerDim = writer->getChildAt(0);
    basic::ScreenDim::show(*writerDim, false);
    EXPECT_EQ(dimOf(screen), 1) << "the screen below dims while the writer's dim is hidden";
    basic::ScreenDim::show(*writerDim, true);
    EXPECT_EQ(dimOf(screen), 0);
    EXPECT_EQ(dimOf(writer), 1);
    platform::StageRenderer once(*stage);
    once.render();
    EXPECT_NEAR(double(once.pixel(100, 50) & 0xFF), 0x80, 2) << "dimmed once, not 0x40";
}

}  // namespace

// The dims made in one run keep to that run's rule when they come and go while
// another run's loop is the current one (two runs on one thread).
TEST_F(ScreenDimTest, BoxesKeepTheirRunsRuleWhileAnotherRunIsCurrent) {
    auto layer = std::make_shared<platform::Sprite>();
    stage->addChild(layer);
    auto panel = box("panel", 0.5), buy = box("buy", 0.5);
    platform::ManualClock otherClock;
    platform::EventLoop other{otherClock};
    {
        platform::EventLoop::Scope otherScope(other);
        layer->addChild(panel);
        layer->addChild(buy);
        EXPECT_EQ(dimOf(buy), 1);
        EXPECT_EQ(dimOf(panel), 0) << "the panel's dim is hidden by the run that made it";
        layer->removeChild(*buy);
        EXPECT_EQ(dimOf(panel), 1);
    }
}
