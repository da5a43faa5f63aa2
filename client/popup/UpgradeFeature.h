#pragma once
// The level-up popup and the rename panel as a feature module of the run: its descriptor (UpgradeFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace popup {

const basic::FeatureModule& feature();

}  // namespace popup
