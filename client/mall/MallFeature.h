#pragma once
// The Mall screen's descriptor (MallFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace mall {

const basic::FeatureModule& feature();

}  // namespace mall
