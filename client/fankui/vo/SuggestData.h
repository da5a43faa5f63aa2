#pragma once
// One suggestion of the feedback screen: its text as the player wrote it and
// the time the server stamped on it (server-formatted text, shown unchanged).
#include <string>

namespace fankui {

struct SuggestData {
    std::string suggestInfo;
    std::string suggestTime;
};

}  // namespace fankui
