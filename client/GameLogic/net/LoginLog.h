#pragma once
// LoginLog: reports a step of a player's early progress to the log server, one
// fire-and-forget HTTP request per step (POST, no body) to
// Const::logURL + "/api/reslog.php" with the query keys username, res,
// platform and server.
//
// The report names the device (its hardware address) or the account, so it
// goes only to the configured log address, over https whenever that address
// says so, and its values are never written to the debug trace. An address
// that is not http:// or https:// sends nothing.
#include <string>
#include <string_view>

#include "platform/http/HttpClient.h"

namespace GameLogic {

// The HTTP client the reports go through, provided by the start-up. While it
// is missing nothing is sent (one warning names the service).
struct LoginLogServices {
    static constexpr std::string_view SERVICE_NAME = "login log";

    platform::HttpClient* client = nullptr;
};

class LoginLog {
public:
    static constexpr std::string_view PATH = "/api/reslog.php";

    static void writeLoginLog(std::string_view step);
    // The request a step is reported with (for tests).
    static platform::HttpRequest buildRequest(std::string_view step);
};

}  // namespace GameLogic
