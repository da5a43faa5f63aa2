#pragma once
// The strategy screen as a feature module of the run: its descriptor (StrategyFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace Strategy {

const basic::FeatureModule& feature();

}  // namespace Strategy
