#pragma once
// The current scene screen (a SceneType value) of the current run, kept by its
// services: LOGIN_SCENE until a screen sets one, and outside a run.
#include <string_view>

#include "client/GameLogic/ui/type/SceneType.h"
#include "platform/loop/Services.h"

namespace GameLogic {

struct SceneManager {
    static int curScene() {
        const RunState* state = platform::lookupService<RunState>();
        return state ? state->scene : SceneType::LOGIN_SCENE;
    }
    static void setCurScene(int scene) { platform::Services::current().ensure<RunState>().scene = scene; }

    // The run's scene: a member of the run (client::ClientRun); a loop without
    // one makes it on first use.
    struct RunState {
        static constexpr std::string_view SERVICE_NAME = "current scene";
        int scene = SceneType::LOGIN_SCENE;
    };
};

}  // namespace GameLogic
