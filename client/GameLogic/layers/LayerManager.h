#pragma once
// The fixed stack of display layers into which every screen, popup, box, guide
// and overlay of the client is placed, built once at start-up, bottom to top:
// map, battle, interface (GameUILayer), story, guide, tips (TipsUILayer),
// hit-area mask, debug (takes no mouse input itself; its children do).
#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform {
class Stage;
}

namespace GameLogic {

// The interface layer: keeps one empty holder as its lowest child.
class GameUILayer : public platform::Sprite {
public:
    GameUILayer();
    // Removes the holder and everything inside it from the layer.
    void destroy();
    const std::shared_ptr<platform::Sprite>& holder() const { return holder_; }

private:
    std::shared_ptr<platform::Sprite> holder_;
};

class TipsUILayer : public platform::Sprite {
public:
    void destroy() {}
};

// The stack of one run, held by the run: a next run (or test) starts without
// layers whatever the last one left.
struct Layers {
    static constexpr std::string_view SERVICE_NAME = "display layers";
    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<platform::Sprite> map, battle, story, guide, hitArea, debug;
    std::shared_ptr<GameUILayer> ui;
    std::shared_ptr<TipsUILayer> tips;
};

class LayerManager {
public:
    using Layer = std::shared_ptr<platform::DisplayObjectContainer>;

    // Builds the stack below the given container. Called once by the game.
    // The stack belongs to the current run (kept by its services); outside a
    // run every layer is null.
    static void setup(platform::DisplayObjectContainer& container);
    // Takes the run's stack down.
    static void destroy();

    static Layer mapLayer();
    static Layer battleLayer();
    static std::shared_ptr<GameUILayer> uiLayer();
    static Layer storyLayer();
    static Layer guideLayer();
    static std::shared_ptr<TipsUILayer> tipsLayer();
    static Layer hitAreaMasker();
    static Layer debugLayer();
    static Layer root();
    // The stage the root is shown on (none before setup or off stage).
    static platform::Stage* stage();
    // A new point at the stage centre in pixels (Const's stage size).
    static platform::Point stageCenterPos();
};

}  // namespace GameLogic
