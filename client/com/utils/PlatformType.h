#pragma once
// Platform codes of the game.
#include <string_view>

namespace com {

struct PlatformType {
    static constexpr std::string_view DEFAULT = "test";    // the test platform code
    static constexpr std::string_view TYPE_QV = "qv";      // the game's platform code
    static constexpr std::string_view TYPE_QVKMPL = "qv";  // a second name for the same code
    // 1 opens the server choice as the first screen; the game root sets 0.
    static inline int type = 0;
};

}  // namespace com
