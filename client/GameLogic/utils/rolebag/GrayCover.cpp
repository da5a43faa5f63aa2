/*
 * Captures a display container as a picture, turns it grey and lays it over the container as a
 * child.
 */
#include "client/GameLogic/utils/rolebag/GrayCover.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"

namespace GameLogic {

std::shared_ptr<platform::Bitmap> addGrayCover(platform::DisplayObjectContainer& frame) {
    // Measured in the frame's own coordinates, which are also those of a child's position.
    const platform::Rectangle bounds = frame.getBounds(&frame);
    // Captured before the cover is added, so the cover is not part of its own source.
    auto capture = BmpAlphaChannelData::getBitmapData(&frame);
    auto cover = std::make_shared<platform::Bitmap>();
    frame.addChild(cover);
    if (capture) {
        cover->setBitmapData(mathext::changeGray(capture.get()));
        cover->setPosition(bounds.x, bounds.y);
        capture->dispose();
    }
    return cover;
}

}  // namespace GameLogic
