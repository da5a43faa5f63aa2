#pragma once
// The VIP screen's descriptor.
#include "client/basic/FeatureModule.h"

namespace vip {

const basic::FeatureModule& feature();

}  // namespace vip
