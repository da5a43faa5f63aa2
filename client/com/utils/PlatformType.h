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
        const Run* run = platform::lookupService<Run>();
        return run ? run->type : 0;
    }
    static void setType(int value) { platform::Services::current().ensure<Run>().type = value; }

private:
    struct Run {
        static constexpr std::string_view SERVICE_NAME = "platform type";
        int type = 0;
    };
};

}  // namespace com
