#pragma once
// A slot's quality frame for the item it shows.
#include "client/utils/CommonUtils.h"

namespace utils {

// Stops the slot's quality clip on the item's frame; hides it when the slot is
// empty or the item has no template.
template <class Clip>
void showQualityFrame(Clip* clip, const GameLogic::Item* item) {
    if (!clip) return;
    clip->stop();
    clip->setVisible(false);
    if (item) CommonUtils::setIconDi(clip, item);
}

}  // namespace utils
