#pragma once
// The friends as a feature module of the run: its descriptor (FriendsFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace friends {

const basic::FeatureModule& feature();

}  // namespace friends
