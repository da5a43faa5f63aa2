/*
 * Computes one scale and whole-pixel offsets for a stage inside an output, which toStage() and
 * toOutput() then apply in opposite directions.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int stageWidth, int stageHeight, int outWidth, int outHeight) {
    Letterbox l;
    stageWidth = std::max(1, stageWidth);
    stageHeight = std::max(1, stageHeight);
    // With no usable output the scale stays 1, so toStage() does not divide by zero.
    if (outWidth <= 0 || outHeight <= 0) {
        l.contentWidth = stageWidth;
        l.contentHeight = stageHeight;
        return l;
    }
    // An 800 x 600 stage in 1920 x 1080 takes min(2.4, 1.8) = 1.8: content 1440 x 1080, offsets
    // 240 and 0.
    l.scale = std::min(static_cast<double>(outWidth) / stageWidth, static_cast<double>(outHeight) / stageHeight);
    // The content is whole pixels and never wider than the output.
    l.contentWidth = std::clamp(static_cast<int>(std::lround(stageWidth * l.scale)), 1, outWidth);
    l.contentHeight = std::clamp(static_cast<int>(std::lround(stageHeight * l.scale)), 1, outHeight);
    l.offsetX = (outWidth - l.contentWidth) / 2;
    l.offsetY = (outHeight - l.contentHeight) / 2;
    return l;
}

Point Letterbox::toStage(double outX, double outY) const {
    return {(outX - offsetX) / scale, (outY - offsetY) / scale};
}

Point Letterbox::toOutput(double stageX, double stageY) const {
    return {stageX * scale + offsetX, stageY * scale + offsetY};
}

}  // namespace platform
