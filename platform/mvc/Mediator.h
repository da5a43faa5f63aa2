#pragma once
// A mediator: owns a view, lists the notification names it wants to hear, and
// handles them.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/mvc/Notifier.h"

namespace platform {

class Mediator : public Notifier {
public:
    explicit Mediator(std::string name, std::any viewComponent = {})
        : name_(std::move(name)), view_(std::move(viewComponent)) {}

    const std::string& mediatorName() const { return name_; }
    const std::any& viewComponent() const { return view_; }
    std::any& viewComponent() { return view_; }
    void setViewComponent(std::any view) { view_ = std::move(view); }

    // Read once, when the mediator is registered.
    virtual std::vector<std::string> listNotificationInterests() const { return {}; }
    virtual void handleNotification(Notification&) {}

    // Called by the facade after registering, and after removing, this mediator.
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string name_;
    std::any view_;
};

}  // namespace platform
