#pragma once
// NotificationHandlers: a mediator's handlers, one per notification name, each
// registered with the body type it takes, so a mediator is a list of small
// handlers instead of a chain of name comparisons and casts. The mediator
// lists names() as its interests and hands each notification to handle().
//
//     handlers_.on<ScoreList>(SCORES, [this](const ScoreList& list) { showScores(list); });
//     handlers_.on(CLOSE_PANEL, [this] { closePanel(); });                  // the body is not read
//     handlers_.on(PICKED, [this](platform::Notification& n) { pick(n); }); // reads the notification itself
//
// Delivery checks the body's type once: a handler whose body type does not
// match is not called, and one warning names the receiver, the notification
// and both types. A name has one handler; a second registration replaces the
// first with a warning.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/mvc/Notification.h"

namespace platform {

class NotificationHandlers {
public:
    // `owner` names the receiver in the warnings.
    explicit NotificationHandlers(std::string owner = {}) : owner_(std::move(owner)) {}
    NotificationHandlers(const NotificationHandlers&) = delete;
    NotificationHandlers& operator=(const NotificationHandlers&) = delete;

    // A handler of the body type T: fn(T&) or fn(const T&).
    template <class T, class Fn>
    void on(std::string_view name, Fn fn) {
        add(name, &typeid(T), [fn = std::move(fn)](Notification& n) mutable { fn(*std::any_cast<T>(&n.body())); });
    }

    // A handler that takes no body, or the notification itself.
    template <class Fn>
    requires std::is_invocable_v<Fn&> || std::is_invocable_v<Fn&, Notification&>
    void on(std::string_view name, Fn fn) {
        if constexpr (std::is_invocable_v<Fn&>)
            add(name, nullptr, [fn = std::move(fn)](Notification&) mutable { fn(); });
        else
            add(name, nullptr, std::move(fn));
    }

    // The names handled, for listNotificationInterests.
    std::vector<std::string> names() const;
    bool handles(std::string_view name) const { return entries_.find(name) != entries_.end(); }

    // Runs the handler of the notification's name; false when there is none,
    // or when the body is not of its type (after the warning).
    bool handle(Notification& n) const;

private:
    struct Entry {
        const std::type_info* body = nullptr;  // nullptr: any body
        std::function<void(Notification&)> fn;
    };
    void add(std::string_view name, const std::type_info* body, std::function<void(Notification&)> fn);

    std::string owner_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
