#pragma once
// The matrix a kept picture (cacheAsBitmap) is drawn with. While an object has
// one, its picture is drawn with that matrix, from the object's space to the
// target's pixels at the stage's own scale (the target's scale is added to
// it), and keyed by it alone: moving, scaling or turning the object or its
// parents moves the picture, and only a change inside (or another matrix)
// draws it again. Without one (the default) the picture follows the object's
// transform and is drawn again when that changes more than by whole pixels.
#include <optional>

#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

// Sets or (with none) takes away the object's matrix; a different one drops
// the picture drawn with the old.
void setCacheAsBitmapMatrix(DisplayObject& object, std::optional<Matrix> matrix);
std::optional<Matrix> cacheAsBitmapMatrix(const DisplayObject& object);
// How many times the object's kept picture has been drawn (its first drawing included).
int cachedPictureDraws(const DisplayObject& object);

}  // namespace platform
