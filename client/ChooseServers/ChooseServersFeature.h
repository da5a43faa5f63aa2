#pragma once
// The server list as a feature module of the run: its descriptor (ChooseServersFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace ChooseServers {

const basic::FeatureModule& feature();

}  // namespace ChooseServers
