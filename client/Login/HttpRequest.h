#pragma once
// One call of the account web API: the URL with its query in the call's
// order, the method, optional form fields, the reply handler `respond` (the
// decoded JSON reply) and the fallback `callBack` (a reply that is not JSON).
//
// Every query value is percent-encoded; "Data" arrives encoded and goes in
// as it stands. The full address (it carries "Data") is never logged. A
// transfer that fails (no answer, refused, an HTTP error status) calls the
// failure handler once, after one information line naming only the call.
#include <functional>
#include <memory>
#include <string>

#include "platform/codec/Json.h"
#include "platform/http/HttpClient.h"

namespace Login {

class HttpRequest {
public:
    using Respond = std::function<void(const platform::JsonValue& reply)>;

    // `callName` names the call in log lines ("Login", "CreateOrder", ...).
    HttpRequest(platform::HttpClient& http, std::string callName, std::string url,
                platform::HttpMethod method = platform::HttpMethod::Get);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // A query parameter, percent-encoded.
    void addQuery(const std::string& name, const std::string& value);
    // A query parameter whose value is already URI-component encoded ("Data").
    void addEncodedQuery(const std::string& name, const std::string& value);

    void respond(Respond handler) { respond_ = std::move(handler); }
    void callBack(std::function<void()> fallback) { callBack_ = std::move(fallback); }
    // Runs when the transfer fails; given the reason (no address in it).
    void onFailure(std::function<void(const std::string& reason)> handler) { failure_ = std::move(handler); }

    // The underlying request, for form fields.
    platform::HttpRequest& requert() { return request_; }
    // The address with its query, as it goes out.
    std::string fullUrl() const { return request_.url; }
    const std::string& callName() const { return callName_; }

    void call();
    // Stops listening and drops the transfer.
    void destroy();

private:
    void onComplete();
    void onError(const std::string& reason);

    platform::HttpClient& http_;
    std::string callName_;
    platform::HttpRequest request_;
    bool firstQuery_ = true;
    Respond respond_;
    std::function<void()> callBack_;
    std::function<void(const std::string&)> failure_;
    std::unique_ptr<platform::HttpLoader> loader_;
};

// What a reply's "StatusCode" becomes for each call: a warning number, success,
// or nothing (the spinner is only hidden).
enum class AccountCall { Login, CreateMemberForm, CreateMemberSocial, PayLogin, CreateOrder, GoToPay };

struct StatusReaction {
    bool success = false;
    int warning = 0;  // 0: none
};

StatusReaction reactionOf(AccountCall call, const std::string& statusCode);

// A member of a reply as text; absent or not a text: "".
std::string replyText(const platform::JsonValue& reply, const char* member);

}  // namespace Login
