#pragma once
// The current scene screen (a SceneType value) of the current run, kept by its
// services: LOGIN_SCENE until a screen sets one, and outside a run.
#include <string_view>

#include "client/GameLogic/ui/type/SceneType.h"
#include "platform/loop/Services.h"

namespace GameLogic {

struct SceneManager {
    static int curScene() {
        const State* state = platform::lookupService<State>();
        return state ? state->scene : SceneType::LOGIN_SCENE;
    }
    static void setCurScene(int scene) { platform::Services::current().ensure<State>().scene = scene; }

private:
    struct State {
        static constexpr std::string_view SERVICE_NAME = "current scene";
        int scene = SceneType::LOGIN_SCENE;
    };
};

}  // namespace GameLogic
