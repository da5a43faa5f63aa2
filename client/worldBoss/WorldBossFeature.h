#pragma once
// The world boss's descriptor (WorldBossFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace worldBoss {

const basic::FeatureModule& feature();

}  // namespace worldBoss
