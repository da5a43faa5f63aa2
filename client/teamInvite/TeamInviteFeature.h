#pragma once
// The TeamInvite screen's descriptor (TeamInviteFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace teamInvite {

const basic::FeatureModule& feature();

}  // namespace teamInvite
