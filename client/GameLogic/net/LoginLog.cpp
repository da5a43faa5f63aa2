/*
 * Builds the progress report and sends it only after the log address has passed the scheme and
 * host checks. buildRequest() makes none of these checks itself, so sending has to go through
 * writeLoginLog().
 */
#include "client/GameLogic/net/LoginLog.h"

#include "client/Const.h"
#include "platform/core/Ascii.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace GameLogic {
platform::HttpRequest LoginLog::buildRequest(std::string_view step) {
    using client::Const;
    // Steps 1 to 3 are reported under macStr and other steps under the username; an empty macStr
    // falls back to the username, which may itself be empty.
    std::string who = (step == "1" || step == "2" || step == "3") ? Const::macStr.get() : Const::username.get();
    if (who.empty()) who = Const::username;
    // Trailing slashes go because PATH starts with one: a base ending in "/log//" gives
    // "/log/api/reslog.php".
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
    // The report names the player or the device: like the account API it
    // goes over https, or plain http only to this machine.
    const std::string& base = client::Const::logURL;
    const std::string host = platform::hostOfUrl(base);
    if (host.empty()) {
        platform::logWarning("login log: the log address is not an http(s) address; report not sent");
        return;
    }
    if (!platform::startsWithNoCase(base, "https://") && !platform::isLoopbackHost(host)) {
        platform::logWarning(
            "login log: the log address must be https (plain http only to this machine); "
            "report not sent");
        return;
    }
    const LoginLogServices* services = platform::findService<LoginLogServices>();
    if (!services || !services->client) return;
    services->client->send(buildRequest(step));
}

}  // namespace GameLogic
