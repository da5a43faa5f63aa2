#pragma once
// The feature guides as a feature module of the run: its descriptor (FunctionControlerFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace FunctionControler {

const basic::FeatureModule& feature();

}  // namespace FunctionControler
