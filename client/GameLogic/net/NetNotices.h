#pragma once
// The message-box and warning entry points that the connection layer uses: they
// send the message-box module's notifications ("MessageBoxOpen",
// "MessageBoxWarnOpen") with the bodies that module reads.
#include <functional>
#include <string_view>

namespace GameLogic {

struct NetNotices {
    using BoxCall = std::function<void(int boxId)>;
    // The confirm box of a message id; OK calls okCall with the box id, cancel
    // calls cancelCall with the box id.
    static void openMessageBox(int id, bool hasCancel, BoxCall okCall, BoxCall cancelCall);
    // The self-closing warning of a message id.
    static void openWarning(int id);
};

}  // namespace GameLogic
