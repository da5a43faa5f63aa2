#pragma once
// The Trial screen's descriptor (TrialFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace TrialLand {

const basic::FeatureModule& feature();

}  // namespace TrialLand
