#pragma once
// The story as a feature module of the run: its descriptor (MainStoryFeature.cpp).
#include "client/basic/FeatureModule.h"

namespace mainStory {

const basic::FeatureModule& feature();

}  // namespace mainStory
