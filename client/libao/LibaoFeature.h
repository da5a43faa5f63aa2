#pragma once
// The gift-pack window's descriptor.
#include "client/basic/FeatureModule.h"

namespace libao {

const basic::FeatureModule& feature();

}  // namespace libao
