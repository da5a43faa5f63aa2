#pragma once
// The Guild screen's descriptor (GuildFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace guild {

const basic::FeatureModule& feature();

}  // namespace guild
