#pragma once
// The team dungeon's descriptor (TeamRaidFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace teamRaid {

const basic::FeatureModule& feature();

}  // namespace teamRaid
