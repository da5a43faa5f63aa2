#pragma once
// The tutorial as a feature module of the run: its descriptor (NoviceGuidFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace NoviceGuid {

const basic::FeatureModule& feature();

}  // namespace NoviceGuid
