#pragma once
// The seven-day login's descriptor (SevenLoginFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace SevenLogin {

const basic::FeatureModule& feature();

}  // namespace SevenLogin
