#pragma once
// The full-stars screen as a feature module of the run: its descriptor (FullStarFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace fullStars {

const basic::FeatureModule& feature();

}  // namespace fullStars
