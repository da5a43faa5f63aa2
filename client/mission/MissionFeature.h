#pragma once
// The task screen's descriptor (MissionFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace mission {

const basic::FeatureModule& feature();

}  // namespace mission
