#pragma once
// The decoded content of one movie file, shared (immutable) by the movie and
// by every instance made from it, so instances outlive an unload. Internal to
// the movie library.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/bytes/ByteArray.h"
#include "platform/movie/MovieFormat.h"

namespace platform {

class BitmapData;
class DisplayObject;

struct MovieContent {
    MovieDescription description;
    // Decoded pictures and sound bytes, by symbol name.
    std::unordered_map<std::string, std::shared_ptr<BitmapData>> bitmaps;
    std::unordered_map<std::string, ByteArray> sounds;
};

// A new display object for a symbol of `movie` (nullptr for a sound). With
// `ownPixels` a bitmap gets a copy of the picture; otherwise it shares the
// movie's (timeline placements, which treat it as read-only art).
std::shared_ptr<DisplayObject> instantiateSymbol(const std::shared_ptr<const MovieContent>& movie,
                                                 const SymbolSpec& symbol, bool ownPixels);
// A new child for a placement, named, with the placement's own properties
// (its frame keys are the timeline's business).
std::shared_ptr<DisplayObject> instantiatePlacement(const std::shared_ptr<const MovieContent>& movie,
                                                    const Placement& placement);
// Applies the properties that `props` sets.
void applyPlacementProps(DisplayObject& object, const PlacementProps& props);

}  // namespace platform
