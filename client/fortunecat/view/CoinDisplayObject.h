#pragma once
// CoinDisplayObject: one falling coin of a gain. It starts at a point with a
// horizontal speed and an upward push, falls under a gravity step, bounces
// once off the bottom of its bounds, turns back at the sides, slows by a
// friction step and leaves below the bottom after its bounce. Its picture is
// the art's "mc_goldCoin" played one sheet cell every two frames.
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace GameLogic {
class TextureAliterEffect;
}

namespace fortunecat {

class CoinDisplayObject {
public:
    static constexpr double GRAVITY = 0.5;
    static constexpr double FRICTION = 0.1;
    static constexpr int SHEET_RATE = 2;

    // `art` is the coin's symbol (nullptr: a coin without a picture, stepped
    // all the same); r1 and r2 in [0, 1) choose its throw, `firstFrame` (0 to
    // 14) the sheet's starting frame.
    CoinDisplayObject(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Point start, double r1,
                      double r2, int firstFrame);
    ~CoinDisplayObject();
    CoinDisplayObject(const CoinDisplayObject&) = delete;
    CoinDisplayObject& operator=(const CoinDisplayObject&) = delete;

    // One frame's step inside `bounds`; false once the coin has left (it is
    // then to be removed).
    bool step(const platform::Rectangle& bounds);

    double x() const { return x_; }
    double y() const { return y_; }
    double vx() const { return vx_; }
    double down() const { return down_; }
    double up() const { return up_; }
    bool bounced() const { return bounced_; }
    const std::shared_ptr<platform::Sprite>& display() const { return display_; }

private:
    void place();
    std::shared_ptr<platform::Sprite> display_;
    std::unique_ptr<GameLogic::TextureAliterEffect> sheet_;
    double x_, y_, vx_, up_, down_ = 0, gravity_ = GRAVITY;
    bool bounced_ = false;
};

// ForturnCatPopupText: a crit text that rises by 0.4 and fades by 0.001 a
// frame and takes itself off its parent when its alpha reaches 0.
class ForturnCatPopupText {
public:
    static constexpr double RISE = 0.4;
    static constexpr double FADE = 0.001;
    explicit ForturnCatPopupText(std::shared_ptr<platform::DisplayObject> clip) : clip_(std::move(clip)) {}
    // One frame; false once the text is gone.
    bool step();
    const std::shared_ptr<platform::DisplayObject>& clip() const { return clip_; }
    void remove();

private:
    std::shared_ptr<platform::DisplayObject> clip_;
};

}  // namespace fortunecat
