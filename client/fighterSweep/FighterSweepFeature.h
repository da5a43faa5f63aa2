#pragma once
// The sweep screen as a feature module of the run: its descriptor (FighterSweepFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace fighterSweep {

const basic::FeatureModule& feature();

}  // namespace fighterSweep
