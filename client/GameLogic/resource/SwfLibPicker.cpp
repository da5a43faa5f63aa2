#include "client/GameLogic/resource/SwfLibPicker.h"

#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

std::shared_ptr<platform::DisplayObjectContainer> SwfLibPicker::swfRoot() const {
    if (!loader_ || loader_->unloaded()) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(loader_->root());
}

std::shared_ptr<platform::DisplayObject> SwfLibPicker::swfRootChildByName(std::string_view name) const {
    auto root = swfRoot();
    return root ? root->getChildByName(name) : nullptr;
}

bool SwfLibPicker::hasClassDefinition(std::string_view name) const {
    return loader_ && !loader_->unloaded() && loader_->hasSymbol(name);
}

std::shared_ptr<platform::DisplayObject> SwfLibPicker::getDisplayObject(std::string_view name) const {
    if (!hasClassDefinition(name)) return nullptr;
    try {
        return loader_->createInstance(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::MovieClip> SwfLibPicker::getMovieClip(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(getDisplayObject(name));
}

std::shared_ptr<platform::Sprite> SwfLibPicker::getSprite(std::string_view name) const {
    auto object = getDisplayObject(name);
    // A plain container only, not a timeline clip.
    if (std::dynamic_pointer_cast<platform::MovieClip>(object)) return nullptr;
    return std::dynamic_pointer_cast<platform::Sprite>(object);
}

std::shared_ptr<platform::SimpleButton> SwfLibPicker::getSimpleButton(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::SimpleButton>(getDisplayObject(name));
}

std::shared_ptr<platform::BitmapData> SwfLibPicker::getBitmapData(std::string_view name) const {
    if (!hasClassDefinition(name)) return nullptr;
    try {
        return loader_->bitmapData(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::Bitmap> SwfLibPicker::getBitmap(std::string_view name) const {
    auto data = getBitmapData(name);
    return data ? std::make_shared<platform::Bitmap>(data) : nullptr;
}

std::shared_ptr<platform::ByteArray> SwfLibPicker::getSound(std::string_view name) const {
    if (!hasClassDefinition(name)) return nullptr;
    return loader_->soundBytes(name);
}

}  // namespace GameLogic
