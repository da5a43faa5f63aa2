#pragma once
// The big wheel's descriptor (BigWheelFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace bigWheel {

const basic::FeatureModule& feature();

}  // namespace bigWheel
