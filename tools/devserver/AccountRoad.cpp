// The account road of the stand-in: the account web API (see
// AccountScenario.h); the role checks of the game login are the role's answer
// set (RoleAnswers.cpp).
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Requests.h"

namespace devserver {

bool DevServer::answerAccountApi(Connection& c, const std::string& method, const std::string& target,
                                 const Bytes& body) {
    auto answer = accounts_->http(method, target, std::string(body.begin(), body.end()));
    if (!answer) return false;
    httpAnswer(c, answer->status, answer->type, Bytes(answer->body.begin(), answer->body.end()));
    // A purchase the store reported reaches the role at once, on its game
    // connection, as a server credits a payment when it arrives.
    for (const auto& game : connections_) {
        if (!game || !game->open() || !loggedIn(*game)) continue;
        const std::string account = *std::static_pointer_cast<std::string>(game->state);
        if (accounts_->uncredited(account).empty()) continue;
        const Bytes none;
        Request request(*this, *game, account, 0, none);
        for (const auto& set : sets_) set->paid(request);
    }
    return true;
}

}  // namespace devserver
