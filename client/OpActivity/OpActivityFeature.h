#pragma once
// The operations events screen's descriptor (OpActivityFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace OpActivity {

const basic::FeatureModule& feature();

}  // namespace OpActivity
