#pragma once
// The first-recharge screen's descriptor (IncomeFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace income {

const basic::FeatureModule& feature();

}  // namespace income
