#pragma once
// The Pet screen's descriptor (PetFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace pet {

const basic::FeatureModule& feature();

}  // namespace pet
