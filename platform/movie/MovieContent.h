#pragma once
// The decoded content of one movie file, shared (immutable) by the movie and
// by every instance made from it, so instances outlive an unload. Internal to
// the movie library.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/bytes/ByteArray.h"
#include "platform/display/Geometry.h"
#include "platform/display/Graphics.h"
#include "platform/movie/MovieFormat.h"

namespace platform {

class BitmapData;
class DisplayObject;

// The area a symbol or a timeline may cover in its own space on any of its
// frames, and the screen pixels its filters add around that.
struct Reach {
    Rectangle rect;
    double pad = 0;
};

struct MovieContent {
    MovieDescription description;
    // Decoded pictures and sound bytes, by symbol name.
    std::unordered_map<std::string, std::shared_ptr<BitmapData>> bitmaps;
    std::unordered_map<std::string, ByteArray> sounds;
    // Reaches found so far, by symbol or timeline (timelineReach()).
    mutable std::unordered_map<const void*, Reach> reaches;
    // The drawings of its shapes made so far, by list of drawing items: every
    // shape made of one list shows the one drawing (drawingOf()).
    mutable std::unordered_map<const void*, std::shared_ptr<const Graphics::Drawing>> drawings;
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
// What the children of `clip` may cover on any of its frames, in the clip's
// space: each placement under its own properties and each of its keys, the
// nested timelines on any of theirs. Worked out once per movie.
const Reach& timelineReach(const std::shared_ptr<const MovieContent>& movie, const ClipSpec& clip);

}  // namespace platform
