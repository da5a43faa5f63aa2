#pragma once
// The Smithy screen's descriptor (SmithyFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace smithy {

const basic::FeatureModule& feature();

}  // namespace smithy
