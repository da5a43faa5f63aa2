#pragma once
// The LostTower screen's descriptor (LostTowerFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace lostTower {

const basic::FeatureModule& feature();

}  // namespace lostTower
