#pragma once
// The slavery layouts' descriptor (SlaveryFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace slavery {

const basic::FeatureModule& feature();

}  // namespace slavery
