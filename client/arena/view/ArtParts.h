#pragma once
// The arena's art is read through the kit's small look-ups.
#include "client/GameLogic/ui/compent/ArtParts.h"

namespace arena {
namespace art = GameLogic::art;
}  // namespace arena
