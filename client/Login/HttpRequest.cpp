#include "client/Login/HttpRequest.h"

#include "client/Const.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace Login {

HttpRequest::HttpRequest(platform::HttpClient& http, std::string callName, std::string url, platform::HttpMethod method)
    : http_(http), callName_(std::move(callName)) {
    request_.url = std::move(url);
    request_.method = method;
    request_.timeoutMs = 15000;
}

HttpRequest::~HttpRequest() { destroy(); }

void HttpRequest::addEncodedQuery(const std::string& name, const std::string& value) {
    request_.url += firstQuery_ ? '?' : '&';
    firstQuery_ = false;
    request_.url += platform::encodeUriComponent(name) + "=" + value;
}

void HttpRequest::addQuery(const std::string& name, const std::string& value) {
    addEncodedQuery(name, platform::encodeUriComponent(value));
}

void HttpRequest::call() {
    loader_ = std::make_unique<platform::HttpLoader>(http_);
    loader_->addEventListener(platform::HttpLoader::COMPLETE, [this](platform::Event&) { onComplete(); });
    loader_->addEventListener(platform::HttpLoader::IO_ERROR, [this](platform::Event& e) {
        auto* io = dynamic_cast<platform::IoErrorEvent*>(&e);
        onError(io ? io->text() : std::string("transfer failed"));
    });
    loader_->load(request_);
}

void HttpRequest::destroy() {
    // The loader may be the one whose event is running: it allows that.
    loader_.reset();
}

void HttpRequest::onComplete() {
    const std::string body = loader_ ? loader_->text() : std::string();
    platform::JsonValue reply;
    bool ok = true;
    try {
        reply = platform::Json::parse(body);
        ok = reply.is_object();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        platform::logInfo("account API: " + callName_ + " answered with a reply that is not a JSON object");
        client::Const::TRACE("JSON Error : ", body);
        if (callBack_) callBack_();
        return;
    }
    if (respond_) respond_(reply);
}

void HttpRequest::onError(const std::string& reason) {
    platform::logInfo("account API: " + callName_ + " failed: " + reason);
    client::Const::TRACE("io error");
    if (failure_) failure_(reason);
}

StatusReaction reactionOf(AccountCall call, const std::string& code) {
    using C = AccountCall;
    if (code == "0000") {
        if (call == C::PayLogin) return {};
        return {true, call == C::CreateMemberForm ? 7613 : 0};
    }
    if (code == "1001") return {false, 7609};
    if (code == "1002") return {false, call == C::GoToPay ? 7623 : 7610};
    if (code == "1003") {
        switch (call) {
        case C::Login: return {false, 7611};
        case C::CreateMemberForm: return {false, 7614};
        case C::CreateMemberSocial: return {true, 0};
        case C::GoToPay: return {false, 7624};
        default: return {false, 7621};
        }
    }
    if (code == "1004") {
        if (call == C::Login) return {false, 7612};
        if (call == C::CreateMemberForm || call == C::CreateMemberSocial) return {false, 7615};
        return {};
    }
    if (code == "1005" && (call == C::CreateMemberForm || call == C::CreateMemberSocial)) return {false, 7619};
    return {};
}

std::string replyText(const platform::JsonValue& reply, const char* member) {
    if (!reply.is_object()) return {};
    auto it = reply.find(member);
    if (it == reply.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

}  // namespace Login
