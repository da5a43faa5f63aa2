/*
 * Reaches a run's services through the current thread's event loop, so they change with the
 * installed loop, and words the warning for a service not provided.
 */
#include "platform/loop/Services.h"

#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

namespace platform {

Services& Services::current() { return EventLoop::current().services(); }

Services* Services::currentOrNull() {
    EventLoop* loop = EventLoop::currentOrNull();
    return loop ? &loop->services() : nullptr;
}

void Services::warnMissing(std::string_view name) {
    logWarning("services: no \"" + std::string(name) + "\" service is provided; its calls are refused");
}

}  // namespace platform
