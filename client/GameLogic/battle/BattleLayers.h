#pragma once
// The battle scene's display stack on the battle module's view: a black
// backdrop and the background, screen-effect, creature, info, head-up display,
// guide and debug layers, bottom to top; with the background shake, the
// darkening and the horizontal shift that centres the battle on the screen.
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace battle {

class BattleLayers {
public:
    static constexpr double DESIGN_WIDTH = 1136;
    static constexpr double DESIGN_HEIGHT = 640;
    static constexpr double SHAKE_INTERVAL_MS = 28;
    // Darkening: the background layer's opacity goes to 0.2 in 0.3 s and back
    // to 1 in 0.2 s, letting the black backdrop show through.
    static constexpr double DARKEN_ALPHA = 0.2;
    static constexpr double DARKEN_SECONDS = 0.3;
    static constexpr double LIGHTEN_SECONDS = 0.2;

    explicit BattleLayers(platform::EventLoop& loop) : loop_(loop) {}
    ~BattleLayers() { clear(); }

    // Builds the stack on the container and shifts it so that the design width
    // is centred on `visibleWidth` design units.
    void setup(const std::shared_ptr<platform::DisplayObjectContainer>& container, double visibleWidth);
    void clear();
    bool isSetUp() const { return container_ != nullptr; }

    const std::shared_ptr<platform::Sprite>& bgLayer() const { return bg_; }
    const std::shared_ptr<platform::Sprite>& screenEffLayer() const { return screenEff_; }
    const std::shared_ptr<platform::Sprite>& creaturLayer() const { return creature_; }
    const std::shared_ptr<platform::Sprite>& infoLayer() const { return info_; }
    const std::shared_ptr<platform::Sprite>& uiLayer() const { return ui_; }
    const std::shared_ptr<platform::Sprite>& guideLayer() const { return guide_; }
    const std::shared_ptr<platform::Sprite>& debugLayer() const { return debug_; }
    int deltaX() const { return deltaX_; }
    // The stage the container stands on (nullptr off the stage or not set up).
    platform::Stage* stage() const;

    void pushFighterUp(const platform::DisplayObject& fighter);
    void pullFighterDown(const platform::DisplayObject& fighter);
    // Level 1: 1 cycle of 12; 2: 2 of 17; any other: 3 of 22; a step every
    // 28 ms. Dropped while a shake of this scene runs.
    void bgShake(int level);
    void bgDarkenBegin();
    void bgDarkenEnd();
    bool shaking() const { return shakeTimer_ != 0; }

private:
    platform::EventLoop& loop_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::Sprite> backdrop_, bg_, screenEff_, creature_, info_, ui_, guide_, debug_;
    int deltaX_ = 0;
    platform::TimerId shakeTimer_ = 0;
};

}  // namespace battle
