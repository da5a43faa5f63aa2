/*
 * Builds a table of callbacks that lets slots load and clear icons without knowing the managers
 * behind them. Each callback turns the container reference it gets into a shared handle and
 * forwards to a manager, or does nothing when there is no handle.
 */
#include "client/GameLogic/ui/icon/IconServicesInstall.h"

#include <memory>

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "platform/display/DisplayObjectContainer.h"

namespace GameLogic {
namespace {

// The shared handle of a container that lives in the display list (a
// container that is not held by a shared pointer gets no icon).
std::shared_ptr<platform::DisplayObjectContainer> handle(platform::DisplayObjectContainer& c) {
    // lock() gives null instead of throwing when no shared pointer owns the container, and the
    // cast passes that null on.
    auto self = c.weak_from_this().lock();
    return std::static_pointer_cast<platform::DisplayObjectContainer>(self);
}

}  // namespace

std::shared_ptr<IconServices> makeIconServices() {
    auto services = std::make_shared<IconServices>();
    auto& s = *services;
    s.loadIcon = [](int id, platform::DisplayObjectContainer& c, bool gray) {
        if (auto h = handle(c)) IconResManager::loadIcon(id, h, {}, true, gray);
    };
    // sizeId is passed on as the kind, so it also decides between archive and download.
    s.loadCreatureIcon = [](int id, int sizeId, platform::DisplayObjectContainer& c, bool gray) {
        if (auto h = handle(c))
            IconResManager::loadCreatureIcon(id, static_cast<std::uint32_t>(sizeId), h, {}, true, gray);
    };
    s.loadSkillIcon = [](int id, platform::DisplayObjectContainer& c) {
        if (auto h = handle(c)) SkillIconManager::loadSkillIcon(id, h);
    };
    // A slot may have shown either sort of icon, so both managers are asked; each ignores a
    // container it has nothing for.
    s.clearIcon = [](platform::DisplayObjectContainer& c) {
        if (auto h = handle(c)) {
            IconResManager::clearIcon(h);
            SkillIconManager::clearSkillIcon(h);
        }
    };
    return services;
}

}  // namespace GameLogic
