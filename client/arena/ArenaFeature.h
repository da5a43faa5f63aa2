#pragma once
// The Arena screen's descriptor (ArenaFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace arena {

const basic::FeatureModule& feature();

}  // namespace arena
