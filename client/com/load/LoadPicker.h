#pragma once
// Typed access to what a load item produced: the bytes of a data file, a decoded
// image, a parsed XML document or text, a ZIP archive, or a loaded art movie and
// the named symbols of the application-wide symbol table.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "client/com/load/SwfSymbolPicker.h"
#include "platform/bytes/ByteArray.h"

namespace platform {
class XmlDocument;
class ZipArchive;
class BitmapData;
class Bitmap;
class Sprite;
}  // namespace platform

namespace com {

class SwfLoader;

// The symbol look-ups (swfRoot, getMovieClip, getSound, ...) of SwfSymbolPicker
// read the movie when the data is one, and give null otherwise.
class LoadPicker : public SwfSymbolPicker {
public:
    using Data = std::variant<std::monostate, std::shared_ptr<SwfLoader>, std::shared_ptr<platform::BitmapData>,
                              platform::ByteArray, std::shared_ptr<platform::XmlDocument>, std::string,
                              std::shared_ptr<platform::ZipArchive>>;

    LoadPicker() = default;
    explicit LoadPicker(Data data) : data_(std::move(data)) {}
    explicit LoadPicker(platform::ByteArray bytes) : data_(std::move(bytes)) {}
    explicit LoadPicker(std::string text) : data_(std::move(text)) {}
    LoadPicker(const LoadPicker&) = delete;
    LoadPicker& operator=(const LoadPicker&) = delete;
    ~LoadPicker() override;

    // Typed views: null when the data is of another kind.
    std::shared_ptr<SwfLoader> swf() const;
    std::shared_ptr<platform::BitmapData> bmp() const;
    const platform::ByteArray* bytes() const;
    // Moves the bytes out (a large body is handed on, not copied); the picker
    // holds no data afterwards. Empty when the data is of another kind.
    platform::ByteArray takeBytes();
    std::shared_ptr<platform::ZipArchive> zip() const;
    std::shared_ptr<platform::XmlDocument> xml() const;
    const std::string* text() const;
    // The data itself, whatever its kind.
    const Data& data() const { return data_; }
    bool empty() const { return std::holds_alternative<std::monostate>(data_); }

    // A new copy of the image's pixels on each call (image pickers only).
    std::shared_ptr<platform::BitmapData> bmpData() const;
    // A new container holding the bitmap or the movie's root content (moved into
    // the newest container on each call), or null.
    std::shared_ptr<platform::Sprite> sprite();

    // A container symbol (a timeline clip included), each call a fresh
    // instance; null when not a movie, not defined, of another kind or when
    // construction fails.
    std::shared_ptr<platform::Sprite> getSprite(std::string_view name) const;

    // A movie is unloaded, a bitmap's pixels freed; then the data is dropped.
    void release();

private:
    SwfLoader* symbolSource() const override;

    Data data_;
    std::shared_ptr<platform::Bitmap> bitmapObject_;  // the single bitmap object of an image picker
};

}  // namespace com
