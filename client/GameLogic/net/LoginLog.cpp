#include "client/GameLogic/net/LoginLog.h"

#include "client/Const.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace GameLogic {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

platform::HttpRequest LoginLog::buildRequest(std::string_view step) {
    using client::Const;
    std::string who = (step == "1" || step == "2" || step == "3") ? Const::macStr : Const::username;
    if (who.empty()) who = Const::username;
    std::string base = Const::logURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    platform::HttpRequest request;
    request.url = base + std::string(PATH);
    request.method = platform::HttpMethod::Post;
    request.query = {
        {"username", who}, {"res", std::string(step)}, {"platform", Const::platform}, {"server", Const::serverNameIdx}};
    return request;
}

void LoginLog::writeLoginLog(std::string_view step) {
    const std::string& base = client::Const::logURL;
    if (!startsWithNoCase(base, "http://") && !startsWithNoCase(base, "https://")) {
        platform::logWarning("login log: the log address is not an http(s) address; report not sent");
        return;
    }
    const LoginLogServices* services = platform::findService<LoginLogServices>();
    if (!services || !services->client) return;
    services->client->send(buildRequest(step));
}

}  // namespace GameLogic
