#pragma once
// The card workshop as a feature module of the run (CardUpgradeFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace cardUpgrade {

const basic::FeatureModule& feature();

}  // namespace cardUpgrade
