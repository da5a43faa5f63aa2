#pragma once
// The current scene screen (a SceneType value).
#include "client/GameLogic/ui/type/SceneType.h"

namespace GameLogic {

struct SceneManager {
    static inline int curScene = SceneType::LOGIN_SCENE;
};

}  // namespace GameLogic
