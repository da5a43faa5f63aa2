#include "client/com/load/LoadPicker.h"

#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace com {

LoadPicker::~LoadPicker() = default;

std::shared_ptr<SwfLoader> LoadPicker::swf() const {
    auto* p = std::get_if<std::shared_ptr<SwfLoader>>(&data_);
    return p ? *p : nullptr;
}
std::shared_ptr<platform::BitmapData> LoadPicker::bmp() const {
    auto* p = std::get_if<std::shared_ptr<platform::BitmapData>>(&data_);
    return p ? *p : nullptr;
}
const platform::ByteArray* LoadPicker::bytes() const { return std::get_if<platform::ByteArray>(&data_); }
std::shared_ptr<platform::ZipArchive> LoadPicker::zip() const {
    auto* p = std::get_if<std::shared_ptr<platform::ZipArchive>>(&data_);
    return p ? *p : nullptr;
}
std::shared_ptr<platform::XmlDocument> LoadPicker::xml() const {
    auto* p = std::get_if<std::shared_ptr<platform::XmlDocument>>(&data_);
    return p ? *p : nullptr;
}
const std::string* LoadPicker::text() const { return std::get_if<std::string>(&data_); }

std::shared_ptr<platform::DisplayObjectContainer> LoadPicker::swfRoot() const {
    auto loader = swf();
    if (!loader) return nullptr;
    auto root = loader->root();
    if (!root || !root->asContainer()) return nullptr;
    return std::shared_ptr<platform::DisplayObjectContainer>(root, root->asContainer());
}

std::shared_ptr<platform::DisplayObject> LoadPicker::swfRootChildByName(std::string_view name) const {
    auto root = swfRoot();
    return root ? root->getChildByName(name) : nullptr;
}

std::shared_ptr<platform::BitmapData> LoadPicker::bmpData() const {
    auto b = bmp();
    return b && !b->disposed() ? b->clone() : nullptr;
}

std::shared_ptr<platform::Sprite> LoadPicker::sprite() {
    std::shared_ptr<platform::DisplayObject> content;
    if (auto b = bmp()) {
        if (!bitmapObject_) bitmapObject_ = std::make_shared<platform::Bitmap>(b);
        content = bitmapObject_;
    } else if (auto loader = swf()) {
        content = loader->root();
    }
    if (!content) return nullptr;
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(content);  // moves it out of the previous holder
    return holder;
}

bool LoadPicker::hasClassDefinition(std::string_view name) const {
    auto loader = swf();
    return loader && loader->hasSymbol(name);
}

std::shared_ptr<platform::DisplayObject> LoadPicker::getDisplayObject(std::string_view name) const {
    auto loader = swf();
    if (!loader) return nullptr;
    try {
        return loader->createInstance(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::MovieClip> LoadPicker::getMovieClip(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(getDisplayObject(name));
}

std::shared_ptr<platform::Sprite> LoadPicker::getSprite(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::Sprite>(getDisplayObject(name));
}

std::shared_ptr<platform::SimpleButton> LoadPicker::getSimpleButton(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::SimpleButton>(getDisplayObject(name));
}

std::shared_ptr<platform::BitmapData> LoadPicker::getBitmapData(std::string_view name) const {
    auto loader = swf();
    if (!loader) return nullptr;
    try {
        return loader->bitmapData(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::Bitmap> LoadPicker::getBitmap(std::string_view name) const {
    auto data = getBitmapData(name);
    return data ? std::make_shared<platform::Bitmap>(data) : nullptr;
}

std::shared_ptr<platform::ByteArray> LoadPicker::getSound(std::string_view name) const {
    auto loader = swf();
    return loader ? loader->soundBytes(name) : nullptr;
}

void LoadPicker::release() {
    if (auto loader = swf()) loader->unload();
    if (auto b = bmp()) b->dispose();
    bitmapObject_.reset();
    data_ = std::monostate{};
}

}  // namespace com
