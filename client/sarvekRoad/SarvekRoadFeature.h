#pragma once
// The SarvekRoad screen's descriptor (SarvekRoadFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace sarvekRoad {

const basic::FeatureModule& feature();

}  // namespace sarvekRoad
