#pragma once
// A proxy: holds data (and usually server listeners) under a name in the facade.
#include <any>
#include <string>
#include <utility>

#include "platform/mvc/Notifier.h"

namespace platform {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string name, std::any data = {}) : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& proxyName() const { return name_; }
    const std::any& data() const { return data_; }
    std::any& data() { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // Called by the facade after registering, and after removing, this proxy.
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string name_;
    std::any data_;
};

}  // namespace platform
