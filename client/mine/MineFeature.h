#pragma once
// The silver mine's descriptor (MineFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace mine {

const basic::FeatureModule& feature();

}  // namespace mine
