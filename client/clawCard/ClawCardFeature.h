#pragma once
// The card-draw hall's descriptor (ClawCardFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace clawCard {

const basic::FeatureModule& feature();

}  // namespace clawCard
