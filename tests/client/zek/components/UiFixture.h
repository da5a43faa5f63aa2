/*
 * Gives UI tests a 1136 x 640 stage whose time moves only when a test advances the loop. Each
 * frame of the loop ticks the stage, and tweens run on the same loop, so pointer input, animation
 * and frame events stay in step and repeatable.
 */
#pragma once
// A stage on a manual clock with tweens, stepped 30 frames per second.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1000.0 / 30;
    // The order of these members matters: each is built from the ones above it and destroyed
    // before them.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);

    UiFixture() {
        loop.addFrameListener([this] { stage->tick(); });
    }
    // Runs n frames (the frame due now counts as the first).
    void frames(int n) { loop.advance(n * kFrame); }

    static std::shared_ptr<platform::Shape> rect(double x, double y, double w, double h, std::uint32_t c = 0x3366AA) {
        auto s = std::make_shared<platform::Shape>();
        s->graphics().beginFill(c, 1);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setPosition(x, y);
        return s;
    }
    // Unlike rect(), this returns a Sprite, which can hold children.
    static std::shared_ptr<platform::Sprite> box(double x, double y, double w, double h, std::uint32_t c = 0x3366AA) {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics().beginFill(c, 1);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setPosition(x, y);
        return s;
    }
};

}  // namespace uitest
