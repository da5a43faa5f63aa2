#pragma once
// The mountain cultivation's descriptor (AsgardFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace asgard {

const basic::FeatureModule& feature();

}  // namespace asgard
