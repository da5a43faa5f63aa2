#pragma once
// Timed pushes of the game server: frames that the stand-in sends by itself a
// while after the login of an account that has a role was accepted (a new
// account's first session gets none), as a scenario's "game"."pushes" lists
// them: [{"afterMs": 5000, "frames": [frame, ...]}, ...] (frames as in the
// scenario's replies). They let a scenario show the boxes the server asks for
// (4361), a level-up (4382) and a realm promotion (4399). A connection that
// has gone away by then gets nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/loop/EventLoop.h"

namespace devserver {

class Connection;

// Schedules the scenario's pushes for one connection; throws
// platform::FormatError for a malformed "pushes" entry before scheduling any.
void schedulePushes(platform::EventLoop& loop, const platform::JsonValue& scenario,
                    const std::shared_ptr<Connection>& connection, std::function<std::string(std::string_view)> vars);

}  // namespace devserver
