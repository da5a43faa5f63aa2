/*
 * Keeps the run's single extension hub and wraps outgoing messages as "extension_notifi" events
 * for its listeners.
 */
#include "client/ExtensionManager.h"

#include "platform/loop/Services.h"

namespace client {

ExtensionManager& ExtensionManager::instance() { return platform::Services::current().ensure<ExtensionManager>(); }

// A record passed in is itself given the `type` entry; without one, a new record is made.
void ExtensionManager::notify(std::string_view type, com::RecordPtr fields) {
    com::RecordPtr param = fields ? fields : com::makeRecord();
    param->set("type", type);
    GameLogic::CommonEvent event(std::string(EXTENSION_NOTIFI), param);
    dispatchEvent(event);
}

}  // namespace client
