#pragma once
// How a stage of fixed size sits in a window of any size: scaled evenly to
// the largest size that fits, centred, with bands on the two other sides.
// The frame is drawn at the scaled size (content pixels), so it is shown one
// window pixel for one frame pixel; pointer positions in window pixels are
// mapped back to stage pixels through the same numbers.
#include "platform/display/Geometry.h"

namespace platform {

struct Letterbox {
    double scale = 1;  // window pixels per stage pixel
    int offsetX = 0;   // where the content starts in the window
    int offsetY = 0;
    int contentWidth = 0;  // the content's size in window pixels
    int contentHeight = 0;

    // The fit of a stage of `stageWidth` x `stageHeight` into an output of
    // `outWidth` x `outHeight` pixels (a non-positive side gives scale 1).
    static Letterbox fit(int stageWidth, int stageHeight, int outWidth, int outHeight);
    // A window pixel position as a stage position (outside the content it lies
    // outside the stage).
    Point toStage(double outX, double outY) const;
    // A stage position as a window pixel position.
    Point toOutput(double stageX, double stageY) const;
};

}  // namespace platform
