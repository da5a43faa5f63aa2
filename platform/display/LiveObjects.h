#pragma once
// What the display objects of the process hold: how many are alive, and how
// many bitmaps with how many pixel bytes. A screen's test opens and closes it
// and finds these back where they were; a leak shows as a count that grows.
// (Clips: MovieClip::liveCount().)
#include <cstddef>

namespace platform {

std::size_t liveDisplayObjects();
std::size_t liveBitmapData();
std::size_t liveBitmapBytes();

}  // namespace platform
