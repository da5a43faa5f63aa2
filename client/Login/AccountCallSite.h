#pragma once
// The pending account API call of a form or purchase step: sends it with the
// spinner up and turns its answer into the reaction of the status table.
// A transfer that fails, or a reply that is not JSON where the call has no
// fallback, hides the spinner and shows warning 150 so the player can try
// again (it never waits for the spinner's time-out box).
#include <functional>
#include <memory>
#include <string>

#include "client/Login/HttpRequest.h"

namespace Login {

class AccountCallSite {
public:
    static constexpr int NETWORK_WARNING = 150;

    using OnSuccess = std::function<void(const platform::JsonValue& reply)>;

    // Sends the request (nullptr: the API is unusable, warning 150 at once).
    // onSuccess runs after the spinner is hidden and the request dropped;
    // `warnings` of the call's table open otherwise. `fallback`, when set,
    // answers a reply that is not JSON. `onAnswered`, when set, hears the
    // status of every JSON answer, accepted or refused, before the rest.
    void send(std::unique_ptr<HttpRequest> request, AccountCall call, OnSuccess onSuccess,
              std::function<void()> fallback = nullptr, bool spinnerTimeout = true,
              std::function<void(const std::string& status)> onAnswered = nullptr);
    bool pending() const { return request_ != nullptr; }
    void cancel() { request_.reset(); }

private:
    std::unique_ptr<HttpRequest> request_;
};

}  // namespace Login
