#include "client/ExtensionManager.h"

namespace client {

ExtensionManager& ExtensionManager::instance() {
    static ExtensionManager hub;
    return hub;
}

void ExtensionManager::notify(std::string_view type, com::RecordPtr fields) {
    com::RecordPtr param = fields ? fields : com::makeRecord();
    param->set("type", type);
    GameLogic::CommonEvent event(std::string(EXTENSION_NOTIFI), param);
    dispatchEvent(event);
}

}  // namespace client
