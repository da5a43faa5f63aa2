#include "platform/mvc/NotificationHandlers.h"

#include "platform/core/Log.h"

namespace platform {

void NotificationHandlers::add(std::string_view name, const std::type_info* body,
                               std::function<void(Notification&)> fn) {
    auto [it, added] = entries_.try_emplace(std::string(name));
    if (!added) logWarning(owner_ + ": a second handler of \"" + std::string(name) + "\" replaces the first");
    it->second = Entry{body, std::move(fn)};
}

std::vector<std::string> NotificationHandlers::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

bool NotificationHandlers::handle(Notification& n) const {
    auto it = entries_.find(n.name());
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    if (e.body && n.body().type() != *e.body) {
        const char* held = n.body().has_value() ? n.body().type().name() : "nothing";
        logWarning(owner_ + ": \"" + n.name() + "\" came with a body of type " + held + ", its handler takes " +
                   e.body->name() + "; it is not handled");
        return false;
    }
    // A copy: the handler may register or replace handlers while it runs.
    auto fn = e.fn;
    fn(n);
    return true;
}

}  // namespace platform
