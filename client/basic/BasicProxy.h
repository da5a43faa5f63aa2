#pragma once
// Base of every module's proxy: the module's data and server listeners.
#include <any>
#include <memory>
#include <string>

#include "platform/mvc/Proxy.h"

namespace platform {
class XmlDocument;
}

namespace basic {

class BasicProxy : public platform::Proxy {
public:
    explicit BasicProxy(std::string name, std::any data = {}) : platform::Proxy(std::move(name), std::move(data)) {}

    void onRegister() override;
    void onRemove() override;
    // A hook for a proxy that takes its configuration from an XML document.
    virtual void initConfig(const std::shared_ptr<platform::XmlDocument>& /*cfg*/) {}
    const std::string& className() const { return proxyName(); }
    // The proxy's member of that name (empty in the base).
    virtual std::any proxyShareData(const std::string& /*name*/) { return {}; }
};

}  // namespace basic
