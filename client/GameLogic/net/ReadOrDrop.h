#pragma once
// Reading one server message from a received frame, where a faulty body must
// change nothing: the message is built from the frame's body, from its first
// byte (an empty body when the frame has none), and handed to `use`; a body
// that does not hold what it announces is dropped with a warning. A peer
// repeating the fault leaves a handful of lines that count it, not one line
// per frame.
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

// A binary message class: read from a body by `Msg::parse(bytes)` where it has
// one, else by its constructor `Msg(bytes)`; either throws RangeError (or
// FormatError) on a body that does not hold the message.
template <class Msg>
Msg readBody(platform::ByteArray& bytes) {
    if constexpr (requires { Msg::parse(bytes); })
        return Msg::parse(bytes);
    else
        return Msg(bytes);
}

// Reads the message and hands it to `use`; false when the message was dropped
// (`who` names the reader in the warning). A RangeError thrown by `use` before
// it stores anything drops the message the same way.
template <class Msg, class Use>
bool readOrDrop(SocketEvent& e, std::string_view who, Use&& use) {
    platform::ByteArray empty;
    platform::ByteArray& body = e.data ? *e.data : empty;
    const std::int32_t cmdID = e.headInfo ? e.headInfo->cmdID : 0;
    try {
        body.setPosition(0);
        Msg msg = readBody<Msg>(body);
        use(msg);
        return true;
    } catch (const platform::RangeError& err) {
        dropMessage(cmdID, who, err.what());
    } catch (const platform::FormatError& err) {
        dropMessage(cmdID, who, err.what());
    }
    return false;
}

}  // namespace GameLogic
