#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform {

bool Shape::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag) return graphics_.bounds(true).contains(local);
    return graphics_.hitTest(local);
}

bool Sprite::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag) return graphics_.bounds(true).contains(local);
    return graphics_.hitTest(local);
}

}  // namespace platform
