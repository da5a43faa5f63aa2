#pragma once
// The message boxes as a feature module of the run: its descriptor (MessageBoxFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace messageBox {

const basic::FeatureModule& feature();

}  // namespace messageBox
