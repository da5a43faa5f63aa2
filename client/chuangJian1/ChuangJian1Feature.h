#pragma once
// Role creation as a feature module of the run: its descriptor (ChuangJian1Feature.cpp).
#include "client/basic/FeatureModule.h"

namespace chuangJian1 {

const basic::FeatureModule& feature();

}  // namespace chuangJian1
