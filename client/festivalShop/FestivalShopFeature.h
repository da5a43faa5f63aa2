#pragma once
// The festival shop's descriptor (FestivalShopFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace festivalShop {

const basic::FeatureModule& feature();

}  // namespace festivalShop
