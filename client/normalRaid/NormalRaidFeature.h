#pragma once
// The campaign screen as a feature module of the run: its descriptor (NormalRaidFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace normalRaid {

const basic::FeatureModule& feature();

}  // namespace normalRaid
