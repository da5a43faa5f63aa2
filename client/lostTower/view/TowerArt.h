#pragma once
// The tower's art is read through the kit's small look-ups.
#include "client/GameLogic/ui/compent/ArtParts.h"

namespace lostTower {
namespace art = GameLogic::art;
}  // namespace lostTower
