#pragma once
// The gem workshop's descriptor (GoldFangFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace goldFang {

const basic::FeatureModule& feature();

}  // namespace goldFang
