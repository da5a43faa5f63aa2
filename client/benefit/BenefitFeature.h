#pragma once
// The rebate screen's descriptor (BenefitFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace benefit {

const basic::FeatureModule& feature();

}  // namespace benefit
