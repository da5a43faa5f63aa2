#pragma once
// The GuildRaid screen's descriptor (GuildRaidFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace guildRaid {

const basic::FeatureModule& feature();

}  // namespace guildRaid
