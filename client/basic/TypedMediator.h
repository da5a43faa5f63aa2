#pragma once
// A module mediator made of typed handlers: one per notification name, each
// registered (usually in the constructor) with the body type it takes, so the
// mediator is a list of small handlers instead of a chain of name comparisons
// and casts (see platform/mvc/NotificationHandlers.h).
//
//     on<std::shared_ptr<ScoreList>>(SCORES, [this](const auto& list) { showScores(*list); });
//     on(CLOSE_PANEL, [this] { closePanel(); });
//
// Its interests are the names of its handlers; its handling runs the one of
// the name. A mediator that must do something for every notification (none
// runs without its screen; every answer ends the spinner) overrides
// handleNotification and calls this one.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "platform/mvc/NotificationHandlers.h"

namespace basic {

class TypedMediator : public BasicMediator {
public:
    using BasicMediator::BasicMediator;

    std::vector<std::string> listNotificationInterests() const override { return handlers_.names(); }
    void handleNotification(platform::Notification& n) override { handlers_.handle(n); }

protected:
    // A handler of the body type Body: fn(Body&) or fn(const Body&).
    template <class Body, class Fn>
    void on(std::string_view name, Fn fn) {
        handlers_.on<Body>(name, std::move(fn));
    }
    // A handler that reads no body, fn(), or the notification itself, fn(Notification&).
    template <class Fn>
    void on(std::string_view name, Fn fn) {
        handlers_.on(name, std::move(fn));
    }

private:
    platform::NotificationHandlers handlers_{mediatorName()};
};

}  // namespace basic
