#pragma once
// Reading one server message from a received frame, where a faulty body must
// change nothing: the message is built from the frame's body (an empty body when
// the frame has none) and handed to `use`; a body that does not hold what it
// announces is dropped with a warning. A peer repeating the fault leaves a
// handful of lines that count it, not one line per frame.
#include <cstdint>
#include <string>
#include <string_view>

#include "client/GameLogic/net/SocketEvent.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace GameLogic {

// The one warning of a dropped message: `who` names the reader ("campaign",
// "story", "socket", ...); repeats of one reader and id are counted.
inline void dropMessage(std::int32_t cmdID, std::string_view who, std::string_view why) {
    const std::string id = std::to_string(cmdID);
    platform::logRepeated(platform::LogLevel::Warning, std::string(who) + " drop " + id,
                          std::string(who) + ": message " + id + " dropped: " + std::string(why));
}

// `who` names the reader in the warning.
template <class Msg, class Use>
void readOrDrop(SocketEvent& e, std::string_view who, Use&& use) {
    platform::ByteArray empty;
    try {
        Msg msg(e.data ? *e.data : empty);
        use(msg);
    } catch (const platform::RangeError& err) {
        dropMessage(e.headInfo ? e.headInfo->cmdID : Msg::COMMAND_ID, who, err.what());
    }
}

}  // namespace GameLogic
