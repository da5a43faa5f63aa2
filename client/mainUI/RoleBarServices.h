#pragma once
// The player's role bar on screens other than the town (the campaign screen
// shows it at its top-left): a service of the run (platform/loop/Services.h)
// that the start-up provides over the town's own role bar, so a screen of
// another package builds the same bar on its art. Without the service the
// screen keeps the bar's art as drawn; tests provide their own.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {
class PlayerBaseInfo;
}

namespace zek {
class TouchButton;
}

namespace mainUI {

// One role bar over its art: the head, name, level, experience, VIP level and
// fight power, the skill and mission buttons with the mission's red dot and,
// where the art has them, the silver, gold and vigour boxes. Its taps open
// modules or go out as the notification MAINUI_CLICK with the tapped part's
// name ("iconMc", "phBtn", "fighterUpgrade", ...).
class RoleBar {
public:
    virtual ~RoleBar() = default;
    // Fills the bar from the player's base information (nothing for none).
    virtual void updatePlayer(const std::shared_ptr<GameLogic::PlayerBaseInfo>& info) = 0;
    // The mission button's red dot: shown while a task can be handed in.
    virtual void showMissionState() = 0;
    // Puts the bar at the rectangle's top-left.
    virtual void update(const std::optional<platform::Rectangle>& visible) = 0;
    virtual void release() = 0;
    virtual const std::shared_ptr<platform::DisplayObjectContainer>& ui() const = 0;
    // The head's tutorial frame.
    virtual std::shared_ptr<platform::DisplayObject> guidMc() const = 0;
    virtual const std::shared_ptr<zek::TouchButton>& skillBtn() const = 0;
    virtual const std::shared_ptr<zek::TouchButton>& missionBtn() const = 0;
};

struct RoleBarServices {
    static constexpr std::string_view SERVICE_NAME = "role bar";
    // A new role bar over the art (the bar's sprite of the screen's movie).
    std::function<std::shared_ptr<RoleBar>(std::shared_ptr<platform::DisplayObjectContainer> art)> make;
};

}  // namespace mainUI
