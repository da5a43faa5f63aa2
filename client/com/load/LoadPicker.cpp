/*
 * Reads and releases the single value a load produced, held in one variant. Each typed getter
 * tests which kind is present and gives null for the others, so callers can probe without knowing
 * the kind. Pointers to bytes and text point into the variant and end with takeBytes or release.
 */
#include "client/com/load/LoadPicker.h"

#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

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
// The variant is reset because moved-out bytes would still count as data, and empty() would stay
// false.
platform::ByteArray LoadPicker::takeBytes() {
    auto* bytes = std::get_if<platform::ByteArray>(&data_);
    if (!bytes) return {};
    platform::ByteArray out = std::move(*bytes);
    data_ = std::monostate{};
    return out;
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

SwfLoader* LoadPicker::symbolSource() const {
    auto* p = std::get_if<std::shared_ptr<SwfLoader>>(&data_);
    return p ? p->get() : nullptr;
}

std::shared_ptr<platform::BitmapData> LoadPicker::bmpData() const {
    auto b = bmp();
    // The clone belongs to the caller, who may change or dispose it without touching the loaded
    // image.
    return b && !b->disposed() ? b->clone() : nullptr;
}

std::shared_ptr<platform::Sprite> LoadPicker::sprite() {
    std::shared_ptr<platform::DisplayObject> content;
    if (auto b = bmp()) {
        // Made once and reused, so a second sprite() call moves the same bitmap and leaves the
        // first container without it.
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

std::shared_ptr<platform::Sprite> LoadPicker::getSprite(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::Sprite>(getDisplayObject(name));
}

// Anyone still sharing the image or movie is affected too. A repeated call finds no data and does
// nothing.
void LoadPicker::release() {
    if (auto loader = swf()) loader->unload();
    if (auto b = bmp()) b->dispose();
    bitmapObject_.reset();
    data_ = std::monostate{};
}

}  // namespace com
