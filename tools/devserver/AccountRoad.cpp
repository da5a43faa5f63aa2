// The account road of the stand-in: the account web API (see
// AccountScenario.h); the role checks of the game login are the role's answer
// set (RoleAnswers.cpp).
#include "tools/devserver/DevServer.h"

namespace devserver {

bool DevServer::answerAccountApi(Connection& c, const std::string& method, const std::string& target,
                                 const Bytes& body) {
    auto answer = accounts_->http(method, target, std::string(body.begin(), body.end()));
    if (!answer) return false;
    httpAnswer(c, answer->status, answer->type, Bytes(answer->body.begin(), answer->body.end()));
    return true;
}

}  // namespace devserver
