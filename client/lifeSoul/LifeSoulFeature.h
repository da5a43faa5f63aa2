#pragma once
// The LifeSoul screen's descriptor (LifeSoulFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace lifeSoul {

const basic::FeatureModule& feature();

}  // namespace lifeSoul
