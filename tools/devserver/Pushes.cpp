/*
 * Turns the scenario's list of timed pushes into one event loop timer per entry. A first pass
 * checks the entries and builds their frames, a second hands the finished frames to the timers.
 * What a timer does when it fires is only to check the connection and send.
 */
#include "tools/devserver/Pushes.h"

#include <iostream>
#include <vector>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/Wire.h"

namespace devserver {

void schedulePushes(platform::EventLoop& loop, const platform::JsonValue& scenario,
                    const std::shared_ptr<Connection>& connection, std::function<std::string(std::string_view)> vars) {
    if (!scenario.is_object() || !scenario.contains("game")) return;
    const auto& game = scenario["game"];
    if (!game.is_object() || !game.contains("pushes")) return;
    const auto& pushes = game["pushes"];
    if (!pushes.is_array()) throw platform::FormatError("scenario entry pushes is not a list");
    struct Push {
        double afterMs;
        std::vector<Bytes> frames;
    };
    std::vector<Push> planned;
    for (const auto& p : pushes) {
        if (!p.is_object() || !p.contains("afterMs") || !p["afterMs"].is_number() || !p.contains("frames") ||
            !p["frames"].is_array())
            throw platform::FormatError("a push is {\"afterMs\": n, \"frames\": [...]}");
        // A negative delay counts as 0. Delays run from this call, not from the push before.
        Push push{std::max(0.0, number(p["afterMs"], "afterMs")), {}};
        for (const auto& f : p["frames"]) {
            const bool compress = f.contains("compress") && f["compress"].get<bool>();
            push.frames.push_back(buildFrame(
                whole<std::int32_t>(f.at("cmd"), "cmd"),
                buildBody(f.contains("fields") ? f["fields"] : platform::JsonValue::array(), vars), compress));
        }
        planned.push_back(std::move(push));
    }
    // Timers hold the connection weakly, so a waiting push does not keep it alive; each looks
    // again, when it fires, whether the connection exists, is open and is not silenced.
    std::weak_ptr<Connection> weak = connection;
    for (auto& push : planned) {
        loop.setTimeout(push.afterMs, [weak, frames = std::move(push.frames)] {
            auto c = weak.lock();
            if (!c || !c->open() || c->silenced()) return;
            for (const auto& frame : frames) c->send(frame);
            std::cout << "devserver: pushed " << frames.size() << " frame(s)" << std::endl;
        });
    }
}

}  // namespace devserver
