/*
 * Splits a module's start into steps chosen by the notification type: CREATE re-sends the
 * command's own name, and the PROXY and MEDIATOR branches build and register the parts through
 * static Module calls. The stored class name ties the steps together, since proxy lookups derive
 * the proxy's name from it. Subclasses supply the parts by overriding the two factory methods.
 */
#include "client/basic/BasicCommand.h"

#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/Module.h"
#include "platform/mvc/Notification.h"
#include "platform/xml/Xml.h"

namespace basic {

using utils::Module;

void BasicProxy::onRegister() { Module::LoggerAll("proxy registered: " + proxyName()); }
void BasicProxy::onRemove() { Module::LoggerAll("proxy removed: " + proxyName()); }

void BasicCommand::execute(platform::Notification& notification) {
    className_ = notification.name();
    com::RecordPtr body;
    // A body of another type leaves the record null: CREATE and MEDIATOR pass that null on, and
    // PROXY skips cfg.
    if (auto* r = notification.bodyAs<com::RecordPtr>()) body = *r;
    const std::string& type = notification.type();
    if (type == Module::CREATE) {
        Module::SendNotification(className_, body, Module::PROXY);
        Module::SendNotification(className_, body, Module::MEDIATOR);
    } else if (type == Module::PROXY) {
        if (auto p = createProxy()) Module::RegisterProxy(p);
        if (body) {
            if (auto* cfg = body->get<std::shared_ptr<platform::XmlDocument>>("cfg")) {
                // Looked up by name because p is null when createProxy makes nothing; cfg can
                // still reach a proxy registered earlier.
                if (auto registered = Module::RetrieveProxy(Module::GetProxyNameByCommandName(className_)))
                    registered->initConfig(*cfg);
            }
        }
    } else if (type == Module::MEDIATOR) {
        if (auto m = createMediator(body)) Module::RegisterMediator(m);
    }
}

std::shared_ptr<BasicProxy> BasicCommand::proxy() const {
    return Module::RetrieveProxy(Module::GetProxyNameByCommandName(className_));
}

std::shared_ptr<BasicProxy> BasicCommand::createProxy() { return nullptr; }

std::shared_ptr<BasicMediator> BasicCommand::createMediator(com::RecordPtr /*body*/) { return nullptr; }

}  // namespace basic
