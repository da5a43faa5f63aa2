#pragma once
// The item and card slots' icon service (IconServices) over the icon services
// here: item icons and creature pictures through IconResManager, skill icons
// through SkillIconManager. The game's start-up provides it once.
#include <memory>

namespace GameLogic {

struct IconServices;

std::shared_ptr<IconServices> makeIconServices();

}  // namespace GameLogic
