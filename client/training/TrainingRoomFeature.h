#pragma once
// The TrainingRoom screen's descriptor (TrainingRoomFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace training {

const basic::FeatureModule& feature();

}  // namespace training
