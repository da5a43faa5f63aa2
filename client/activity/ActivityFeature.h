#pragma once
// The activity hub's descriptor (ActivityFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace activity {

const basic::FeatureModule& feature();

}  // namespace activity
