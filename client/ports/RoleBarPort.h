#pragma once
// The town's role bar as the other screens see it: the campaign screen shows
// the same bar on its own art (at its top-left). The town implements it over
// its role bar (client/mainUI/RoleBars) and provides it for the run; the
// campaign screen takes it.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/Geometry.h"
#include "platform/loop/Ports.h"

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

namespace client {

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

class RoleBarPort {
public:
    static constexpr std::string_view PORT_NAME = "role bar";
    virtual ~RoleBarPort() = default;
    // A new role bar over the art (the bar's sprite of the screen's movie).
    virtual std::shared_ptr<RoleBar> make(std::shared_ptr<platform::DisplayObjectContainer> art) = 0;
};

}  // namespace client
