/*
 * Answers hit tests on the drawings of Shape and Sprite, from the bounds with strokes or, with
 * shapeFlag, from Graphics::hitTest.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform {

bool Shape::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag) return graphics_.bounds(true).contains(local);
    return graphics_.hitTest(local);
}

const Graphics& Sprite::graphics() const {
    // One shared empty drawing, so reading a const sprite never creates a Graphics.
    static const Graphics none;
    return graphics_ ? *graphics_ : none;
}

bool Sprite::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!graphics_) return !shapeFlag && Rectangle{}.contains(local);  // as an empty drawing answers
    if (!shapeFlag) return graphics_->bounds(true).contains(local);
    return graphics_->hitTest(local);
}

}  // namespace platform
