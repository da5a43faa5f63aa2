#pragma once
// The feedback screen as a feature module of the run: its descriptor (FankuiFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace fankui {

const basic::FeatureModule& feature();

}  // namespace fankui
