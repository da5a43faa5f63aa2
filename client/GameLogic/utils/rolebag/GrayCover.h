#pragma once
// The grey look of a slot that cannot be used: a grey copy of its quality
// frame laid over the frame.
#include <memory>

namespace platform {
class Bitmap;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

// Lays a grey copy of `frame` over it, covering it exactly: the capture starts
// at the frame's own bounds, wherever its art puts the origin. The copy is the
// frame's last child; with nothing to capture it stays empty.
std::shared_ptr<platform::Bitmap> addGrayCover(platform::DisplayObjectContainer& frame);

}  // namespace GameLogic
