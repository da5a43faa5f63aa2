#pragma once
// The FortuneCat screen's descriptor (FortuneCatFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace fortunecat {

const basic::FeatureModule& feature();

}  // namespace fortunecat
