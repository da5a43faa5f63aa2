#pragma once
// Platform codes of the game.
#include <string_view>

#include "platform/loop/Services.h"

namespace com {

struct PlatformType {
    static constexpr std::string_view DEFAULT = "test";    // the test platform code
    static constexpr std::string_view TYPE_QV = "qv";      // the game's platform code
    static constexpr std::string_view TYPE_QVKMPL = "qv";  // a second name for the same code
    // The run's platform type: 1 opens the server choice as the first screen;
    // the game root sets 0. Outside a run, and until it is set, 0.
    static int type() {
        const RunState* run = platform::lookupService<RunState>();
        return run ? run->type : 0;
    }
    static void setType(int value) { platform::Services::current().ensure<RunState>().type = value; }

    // The run's type: a member of the run (client::ClientRun); a loop without
    // one makes it on first use.
    struct RunState {
        static constexpr std::string_view SERVICE_NAME = "platform type";
        int type = 0;
    };
};

}  // namespace com
