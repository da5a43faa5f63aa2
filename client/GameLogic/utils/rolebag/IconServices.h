#pragma once
// What the item and card slots need of the icon services (the icon archive,
// the creature icons and the skill-icon sheet). The resource layer installs
// the real services; until then every call does nothing.
#include <functional>
#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

struct IconServices {
    // loadIcon(icon id, container, isGray): the icon fitted to the container's "fit".
    std::function<void(int, platform::DisplayObjectContainer&, bool)> loadIcon;
    // loadCreatureIcon(creature id, size id, container, isGray).
    std::function<void(int, int, platform::DisplayObjectContainer&, bool)> loadCreatureIcon;
    // loadSkillIcon(skill icon id, container).
    std::function<void(int, platform::DisplayObjectContainer&)> loadSkillIcon;
    std::function<void(platform::DisplayObjectContainer&)> clearIcon;

    static IconServices& instance() {
        static IconServices services;
        return services;
    }
    static void icon(int id, platform::DisplayObjectContainer& c, bool gray = false) {
        if (instance().loadIcon) instance().loadIcon(id, c, gray);
    }
    static void creature(int id, int sizeId, platform::DisplayObjectContainer& c, bool gray = false) {
        if (instance().loadCreatureIcon) instance().loadCreatureIcon(id, sizeId, c, gray);
    }
    static void skill(int id, platform::DisplayObjectContainer& c) {
        if (instance().loadSkillIcon) instance().loadSkillIcon(id, c);
    }
    static void clear(platform::DisplayObjectContainer& c) {
        if (instance().clearIcon) instance().clearIcon(c);
    }
};

}  // namespace GameLogic
