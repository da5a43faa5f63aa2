#pragma once
// The battle as a feature module of the run: its descriptor (BattleFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace battle {

const basic::FeatureModule& feature();

}  // namespace battle
