#pragma once
// Small look-ups of art parts by instance name for the town's views; each
// returns nullptr when the part is missing or of another kind.
#include <memory>
#include <string_view>

#include "client/Const.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mainUI::art {

inline std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                      std::string_view name) {
    return c ? c->getChildByName(name) : nullptr;
}
inline std::shared_ptr<platform::DisplayObjectContainer> box(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                             std::string_view name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(c, name));
}
inline std::shared_ptr<platform::MovieClip> clip(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                 std::string_view name) {
    return std::dynamic_pointer_cast<platform::MovieClip>(child(c, name));
}
inline std::shared_ptr<platform::TextField> text(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                 std::string_view name) {
    return std::dynamic_pointer_cast<platform::TextField>(child(c, name));
}
// Shows or hides a part when it exists.
inline void show(const std::shared_ptr<platform::DisplayObject>& o, bool visible) {
    if (o) o->setVisible(visible);
}
// The red dot "notifyMc" of a control.
inline std::shared_ptr<platform::DisplayObject> dot(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    return child(c, "notifyMc");
}
// The object and its children take no pointer input.
inline void noTouch(const std::shared_ptr<platform::DisplayObject>& o) {
    if (!o) return;
    if (auto* io = dynamic_cast<platform::InteractiveObject*>(o.get())) io->setMouseEnabled(false);
    if (auto* c = o->asContainer()) c->setMouseChildren(false);
}

// The tablet layout (the town keeps the design height there).
inline bool isIpad() { return client::Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_IOS_IPAD; }

// The height the town's bars anchor to: the visible height in the phone
// layout (the town's map reaches below the design's 640 units, so on a taller
// screen the bars stand on the screen's lower edge over the meadow), the
// design height in the tablet layout.
inline double barsHeight(double visibleHeight) { return isIpad() ? 640 : visibleHeight; }

}  // namespace mainUI::art
