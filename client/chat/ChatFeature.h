#pragma once
// The Chat screen's descriptor (ChatFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace chat {

const basic::FeatureModule& feature();

}  // namespace chat
