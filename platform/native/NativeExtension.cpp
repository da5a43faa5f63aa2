#include "platform/native/NativeExtension.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

NativeScript NativeScript::fromJson(std::string_view jsonText) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        throw FormatError(std::string("native script is not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw FormatError("native script must be an object of call names");
    NativeScript script;
    for (const auto& [name, list] : doc.items()) {
        if (!list.is_array()) throw FormatError("native script: \"" + name + "\" must list status events");
        std::vector<NativeStatusReply> replies;
        for (const auto& item : list) {
            if (!item.is_object() || !item.contains("code") || !item["code"].is_string()) {
                throw FormatError("native script: every status event of \"" + name + "\" needs a text code");
            }
            NativeStatusReply reply;
            reply.code = item["code"].get<std::string>();
            if (item.contains("level")) {
                if (!item["level"].is_string()) throw FormatError("native script: level must be text");
                reply.level = item["level"].get<std::string>();
            }
            if (item.contains("delayMs")) {
                if (!item["delayMs"].is_number()) throw FormatError("native script: delayMs must be a number");
                reply.delayMs = item["delayMs"].get<double>();
                if (!std::isfinite(reply.delayMs) || reply.delayMs < 0) {
                    throw FormatError("native script: delayMs must be 0 or more");
                }
            }
            replies.push_back(std::move(reply));
        }
        script.replies.emplace(name, std::move(replies));
    }
    return script;
}

std::unique_ptr<NativeExtension> NativeExtension::create(EventLoop& loop, std::string_view extensionId,
                                                         std::string_view contextType, NativeScript script) {
    if (extensionId != BRIDGE_KIT_ID) {
        logDebug("no native extension \"" + std::string(extensionId) + "\" on this platform");
        return nullptr;
    }
    return std::unique_ptr<NativeExtension>(
        new NativeExtension(loop, std::string(extensionId), std::string(contextType), std::move(script)));
}

NativeExtension::NativeExtension(EventLoop& loop, std::string extensionId, std::string contextType, NativeScript script)
    : loop_(loop),
      extensionId_(std::move(extensionId)),
      contextType_(std::move(contextType)),
      script_(std::move(script)) {}

NativeExtension::~NativeExtension() { dispose(); }

bool NativeExtension::call(std::string_view name, std::vector<NativeValue> args) {
    if (disposed_) return false;
    calls_.push_back(Call{std::string(name), std::move(args)});
    auto it = script_.replies.find(name);
    if (it == script_.replies.end()) {
        logDebug("native call \"" + std::string(name) + "\" is unavailable");
        return false;
    }
    // Each status event is raised on a later turn (a timer, so a delay of 0 is
    // never inside this call); equal delays keep the script's order.
    for (const NativeStatusReply& reply : it->second) {
        auto id = std::make_shared<TimerId>(0);
        *id = loop_.setTimeout(reply.delayMs, [this, id, reply] {
            pending_.erase(std::remove(pending_.begin(), pending_.end(), *id), pending_.end());
            StatusEvent event(std::string{STATUS}, reply.code, reply.level);
            dispatchEvent(event);
        });
        pending_.push_back(*id);
    }
    return true;
}

void NativeExtension::dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (const TimerId id : pending_) loop_.clearTimer(id);
    pending_.clear();
}

}  // namespace platform
