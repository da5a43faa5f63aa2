#pragma once
// The mail window as a feature module of the run: its descriptor (MailFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace mail {

const basic::FeatureModule& feature();

}  // namespace mail
