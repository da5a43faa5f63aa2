#pragma once
// The "movie loader" of a movie picker: one loaded art movie and the symbol
// table it was decoded into. Implemented over the platform's movie library
// (see SwfLoadItem.cpp).
#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class BitmapData;
}  // namespace platform

namespace com {

class SwfLoader {
public:
    virtual ~SwfLoader() = default;
    // The movie's root timeline (made on first use), or null once unloaded.
    virtual std::shared_ptr<platform::DisplayObject> root() = 0;
    // Whether the symbol table (application-wide, first definition wins) has
    // the name.
    virtual bool hasSymbol(std::string_view name) const = 0;
    // A new instance of a display symbol, or null.
    virtual std::shared_ptr<platform::DisplayObject> createInstance(std::string_view name) const = 0;
    // A new copy of a bitmap symbol's pixels, or null.
    virtual std::shared_ptr<platform::BitmapData> bitmapData(std::string_view name) const = 0;
    // The bytes of a sound symbol, or null.
    virtual std::shared_ptr<platform::ByteArray> soundBytes(std::string_view name) const = 0;
    // Stops the movie and withdraws it from the symbol table.
    virtual void unload() = 0;
    virtual bool unloaded() const = 0;
};

struct LoadContext;

// Decodes a movie file into the context's symbol table (the shared one, or a
// child domain). Throws platform::FormatError for a malformed movie.
std::shared_ptr<SwfLoader> loadMovie(const platform::ByteArray& bytes, const LoadContext& context,
                                     const std::string& url);

}  // namespace com
