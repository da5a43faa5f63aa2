#pragma once
// Base of commands, proxies and mediators: knows the key of its facade and
// sends notifications through it. The facade sets the key when it registers a
// proxy or mediator, or creates a command.
#include <any>
#include <string>

#include "platform/mvc/Notification.h"

namespace platform {

class Facade;

class Notifier {
public:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    virtual ~Notifier() = default;

    // Sends through the facade; logs a warning and does nothing while this
    // object belongs to no facade (or its facade is gone).
    void sendNotification(std::string name, std::any body = {}, std::string type = {});

    // The facade; throws std::logic_error before registration.
    Facade& facade() const;
    bool hasFacade() const;
    const std::string& multitonKey() const { return key_; }

    // Called by the facade.
    void initializeNotifier(std::string key) { key_ = std::move(key); }

private:
    std::string key_;
};

}  // namespace platform
