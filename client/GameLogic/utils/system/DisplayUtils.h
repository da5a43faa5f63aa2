#pragma once
// Display helpers used throughout the client:
//  * DisplayUtils: stop/resume the timeline clips of a subtree, take objects
//    off their parents, empty containers, gray out and restore, copy an object
//    into a bitmap, stretch an object to the stage;
//  * BmpAlphaChannelData: draw an object into a new transparent bitmap over
//    its own bounds, and brightness/contrast/saturation/hue adjustment;
//  * GC: a memory collection request with an optional memory trace.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {
class Bitmap;
class BitmapData;
class ColorMatrixFilter;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

class DisplayUtils {
public:
    static void stopAllMc(platform::DisplayObjectContainer* container, bool useContinueFlag = false,
                          int stopAtFrame = 0);
    static void continueAllMc(platform::DisplayObjectContainer* container, bool useContinueFlag = false);
    static void removeForParent(platform::DisplayObject* object, bool stopAll = true);
    static void removeAllChild(platform::DisplayObjectContainer* container, bool stopMc = true,
                               bool withSubChild = true);
    static bool hasParent(const platform::DisplayObject* object);
    // Removes the listener (by its key) from the ten pointer event kinds.
    static void removeAllMouseEvent(platform::DisplayObject* object, const platform::ListenerKey& listener,
                                    bool withSubChild = true);
    static void enableDisplayObject(platform::DisplayObject* object, bool withMouseEvent = false);
    static void disableDisplayObject(platform::DisplayObject* object, bool withMouseEvent = false);
    static std::shared_ptr<platform::Bitmap> copyAsBmp(platform::DisplayObject* object, bool smoothing = true);
    static void scaleDisplayObject(platform::DisplayObject* object);
    // The one shared gray filter.
    static const std::shared_ptr<const platform::ColorMatrixFilter>& grayFilter();
    // Whether stopAllMc marked the clip for continueAllMc.
    static bool hasContinueMark(const platform::DisplayObject* clip);
};

class BmpAlphaChannelData {
public:
    static constexpr double UNSET = 2147483647.0;
    static std::shared_ptr<platform::BitmapData> getBitmapData(platform::DisplayObject* object, double offsetX = UNSET,
                                                               double offsetY = UNSET, double scale = 1);
    static std::shared_ptr<platform::BitmapData> mfbmpData(const platform::BitmapData& data, double brightness,
                                                           double contrast, double saturation, double hue);
    // The 4 x 5 colour matrix of the four adjustments.
    static std::array<double, 20> adjustMatrix(double brightness, double contrast, double saturation, double hue);
};

class GC {
public:
    // The process's private memory in bytes (0 when unknown).
    static std::uint64_t privateMemory();
    static void clear(bool traceTotalMemory = false);
    static void clear2(bool traceTotalMemory = false);
};

}  // namespace GameLogic
