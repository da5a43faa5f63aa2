#pragma once
// The ramen shop's descriptor (LaMianGuanFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace laMianGuan {

const basic::FeatureModule& feature();

}  // namespace laMianGuan
