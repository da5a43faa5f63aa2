/*
 * Fills the table of feature-guide scripts in one of two ways: handed to the constructor, or read
 * from the configuration archive on registration. A missing or unreadable table costs only a
 * warning.
 */
#include "client/FunctionControler/FunctionControlerProxy.h"

#include <exception>
#include <string>

#include "client/com/load/ZipManager.h"
#include "platform/core/Log.h"

namespace FunctionControler {

FunctionControlerProxy::FunctionControlerProxy(GuideScripts scripts)
    : basic::BasicProxy(std::string(NAME)), queueMap(std::move(scripts)), given_(true) {}

void FunctionControlerProxy::onRegister() {
    basic::BasicProxy::onRegister();
    if (given_) return;
    try {
        auto doc = com::ZipManager::Instance().getXml(TABLE);
        if (!doc) {
            platform::logWarning("feature guides: the configuration archive has no " + std::string(TABLE) +
                                 "; no feature guide runs");
            return;
        }
        // Assigned only once the whole table has been read, so an exception on the way leaves
        // queueMap as it was.
        queueMap = readSystemGuide(doc.get());
    } catch (const std::exception& e) {
        platform::logWarning("feature guides: " + std::string(TABLE) + " is not readable (" + e.what() +
                             "); no feature guide runs");
    }
}

}  // namespace FunctionControler
