#include "client/GameLogic/resource/SwfLibPicker.h"

#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

std::shared_ptr<platform::Sprite> SwfLibPicker::getSprite(std::string_view name) const {
    auto object = getDisplayObject(name);
    // A plain container only, not a timeline clip.
    if (std::dynamic_pointer_cast<platform::MovieClip>(object)) return nullptr;
    return std::dynamic_pointer_cast<platform::Sprite>(object);
}

}  // namespace GameLogic
