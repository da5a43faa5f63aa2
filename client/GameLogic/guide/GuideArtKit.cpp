/*
 * Creates, finds, silences and reparents display objects for the guide, keeping no state of its
 * own. Except for ignoreMouse, which needs a real object, the helpers that take an object accept
 * null, so a failed makeArt or childNamed result can be passed straight on.
 */
#include "client/GameLogic/guide/GuideArtKit.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/movie/SymbolTable.h"

namespace guide {

std::shared_ptr<platform::DisplayObject> makeArt(platform::SymbolTable& symbols, std::string_view symbol) {
    auto art = symbols.createInstance(symbol);
    if (!art) platform::logWarning("guide: the art symbol " + std::string(symbol) + " is missing; it is not drawn");
    return art;
}

// Walks the whole subtree. A child added later is not visited and has only its container's
// mouseChildren flag to cover it.
void ignoreMouse(platform::DisplayObject& object) {
    if (auto* i = object.asInteractive()) i->setMouseEnabled(false);
    if (auto* c = object.asContainer()) {
        c->setMouseChildren(false);
        for (const auto& child : c->children())
            if (child) ignoreMouse(*child);
    }
}

void detach(const std::shared_ptr<platform::DisplayObject>& object) {
    if (!object) return;
    if (auto* p = object->parent()) p->removeChild(*object);
}

void putOnTop(platform::DisplayObjectContainer& parent, const std::shared_ptr<platform::DisplayObject>& object) {
    if (!object) return;
    // A child already here is moved, not added, so the count stays the same: with 3 children the
    // top index is 2.
    if (object->parent() == &parent)
        parent.addChildAt(object, parent.numChildren() - 1);
    else
        parent.addChild(object);
}

std::shared_ptr<platform::DisplayObject> childNamed(const std::shared_ptr<platform::DisplayObject>& parent,
                                                    std::string_view name) {
    auto* c = parent ? parent->asContainer() : nullptr;
    return c ? c->getChildByName(name) : nullptr;
}

}  // namespace guide
