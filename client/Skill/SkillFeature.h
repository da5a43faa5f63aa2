#pragma once
// The skill screen as a feature module of the run (SkillFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace Skill {

const basic::FeatureModule& feature();

}  // namespace Skill
