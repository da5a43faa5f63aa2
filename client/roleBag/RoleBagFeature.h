#pragma once
// The RoleBag screen's descriptor (RoleBagFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace roleBag {

const basic::FeatureModule& feature();

}  // namespace roleBag
