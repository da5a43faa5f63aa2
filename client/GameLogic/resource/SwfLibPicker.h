#pragma once
// Typed access to the symbols of a movie that the second downloader loaded.
// Every call that makes an instance makes a new one; nothing is cached.
#include <memory>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class SimpleButton;
class Sprite;
}  // namespace platform

namespace com {
class SwfLoader;
}

namespace GameLogic {

class SwfLibPicker {
public:
    // The holder must be present.
    explicit SwfLibPicker(std::shared_ptr<com::SwfLoader> loader) : loader_(std::move(loader)) {}

    const std::shared_ptr<com::SwfLoader>& loader() const { return loader_; }
    std::shared_ptr<platform::DisplayObjectContainer> swfRoot() const;
    std::shared_ptr<platform::DisplayObject> swfRootChildByName(std::string_view name) const;
    bool hasClassDefinition(std::string_view name) const;
    std::shared_ptr<platform::DisplayObject> getDisplayObject(std::string_view name) const;
    std::shared_ptr<platform::MovieClip> getMovieClip(std::string_view name) const;
    std::shared_ptr<platform::Sprite> getSprite(std::string_view name) const;
    std::shared_ptr<platform::SimpleButton> getSimpleButton(std::string_view name) const;
    std::shared_ptr<platform::BitmapData> getBitmapData(std::string_view name) const;
    std::shared_ptr<platform::Bitmap> getBitmap(std::string_view name) const;
    std::shared_ptr<platform::ByteArray> getSound(std::string_view name) const;
    void destroy() { loader_.reset(); }

private:
    std::shared_ptr<com::SwfLoader> loader_;
};

}  // namespace GameLogic
