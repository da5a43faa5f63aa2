#pragma once
// Typed access to the named symbols of a loaded art movie, shared by the load
// picker and the second downloader's movie picker. Every call that makes an
// instance makes a new one; every failure (no movie, an unloaded movie, a name
// that is not defined or of another kind, a construction that throws) gives
// null.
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
}  // namespace platform

namespace com {

class SwfLoader;

class SwfSymbolPicker {
public:
    virtual ~SwfSymbolPicker() = default;

    // The movie's root display object (when it is a container) and its direct
    // child of that name.
    std::shared_ptr<platform::DisplayObjectContainer> swfRoot() const;
    std::shared_ptr<platform::DisplayObject> swfRootChildByName(std::string_view name) const;

    // Symbols by name (looked up in the symbol table the movie was loaded into).
    bool hasClassDefinition(std::string_view name) const;
    std::shared_ptr<platform::DisplayObject> getDisplayObject(std::string_view name) const;
    std::shared_ptr<platform::MovieClip> getMovieClip(std::string_view name) const;
    std::shared_ptr<platform::SimpleButton> getSimpleButton(std::string_view name) const;
    std::shared_ptr<platform::BitmapData> getBitmapData(std::string_view name) const;
    std::shared_ptr<platform::Bitmap> getBitmap(std::string_view name) const;
    // The bytes of a sound symbol.
    std::shared_ptr<platform::ByteArray> getSound(std::string_view name) const;

protected:
    SwfSymbolPicker() = default;
    SwfSymbolPicker(const SwfSymbolPicker&) = default;
    SwfSymbolPicker& operator=(const SwfSymbolPicker&) = default;

    // The movie the look-ups read, or null.
    virtual SwfLoader* symbolSource() const = 0;
};

}  // namespace com
