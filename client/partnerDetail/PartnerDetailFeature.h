#pragma once
// The partner detail screen's descriptor (PartnerDetailFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace partnerDetail {

const basic::FeatureModule& feature();

}  // namespace partnerDetail
