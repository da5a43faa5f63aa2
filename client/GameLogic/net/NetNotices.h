#pragma once
// The warning entry point of the socket layer (the network check). The
// message-box helpers of the UI kit build on this layer, so it sends the
// message-box module's notification itself, with the same body: {id}.
#include <string_view>

namespace GameLogic {

struct NetNotices {
    // The self-closing warning of a message id ("MessageBoxWarnOpen").
    static void openWarning(int id);
};

}  // namespace GameLogic
