#pragma once
// The Hire screen's descriptor (HireFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace hire {

const basic::FeatureModule& feature();

}  // namespace hire
