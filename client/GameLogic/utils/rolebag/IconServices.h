#pragma once
// What the item and card slots need of the icon services (the icon archive,
// the creature icons and the skill-icon sheet): a service of the run
// (platform/loop/Services.h) that the start-up provides from the resource
// layer. Without it every call is refused, announced once in the log.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/Services.h"

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

struct IconServices {
    static constexpr std::string_view SERVICE_NAME = "icons";

    // loadIcon(icon id, container, isGray): the icon fitted to the container's "fit".
    std::function<void(int, platform::DisplayObjectContainer&, bool)> loadIcon;
    // loadCreatureIcon(creature id, size id, container, isGray).
    std::function<void(int, int, platform::DisplayObjectContainer&, bool)> loadCreatureIcon;
    // loadSkillIcon(skill icon id, container).
    std::function<void(int, platform::DisplayObjectContainer&)> loadSkillIcon;
    std::function<void(platform::DisplayObjectContainer&)> clearIcon;

    static void icon(int id, platform::DisplayObjectContainer& c, bool gray = false) {
        platform::callService(&IconServices::loadIcon, id, c, gray);
    }
    static void creature(int id, int sizeId, platform::DisplayObjectContainer& c, bool gray = false) {
        platform::callService(&IconServices::loadCreatureIcon, id, sizeId, c, gray);
    }
    static void skill(int id, platform::DisplayObjectContainer& c) {
        platform::callService(&IconServices::loadSkillIcon, id, c);
    }
    static void clear(platform::DisplayObjectContainer& c) { platform::callService(&IconServices::clearIcon, c); }
};

}  // namespace GameLogic
