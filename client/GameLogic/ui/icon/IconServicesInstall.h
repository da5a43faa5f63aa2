#pragma once
// Connects the item and card slots' icon hooks (IconServices) to the icon
// services here: item icons and creature pictures through IconResManager,
// skill icons through SkillIconManager. The game's start-up calls it once.
namespace GameLogic {

void installIconServices();
void uninstallIconServices();

}  // namespace GameLogic
