#pragma once
// The Billboard screen's descriptor (BillboardFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace billboard {

const basic::FeatureModule& feature();

}  // namespace billboard
