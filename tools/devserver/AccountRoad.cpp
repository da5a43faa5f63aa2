// The account road of the stand-in: the account web API and the role checks of
// the game login (see AccountScenario.h).
#include <iostream>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

bool DevServer::answerAccountApi(Connection& c, const std::string& method, const std::string& target,
                                 const Bytes& body) {
    auto answer = accounts_->http(method, target, std::string(body.begin(), body.end()));
    if (!answer) return false;
    httpAnswer(c, answer->status, answer->type, Bytes(answer->body.begin(), answer->body.end()));
    return true;
}

bool DevServer::answerRoleRoad(Connection& c, int cmd, const Bytes& body) {
    auto account = std::static_pointer_cast<std::string>(c.state);
    if (cmd == 4098) {
        if (!account || accounts_->hasRole(*account)) return false;
        // A new account on this server: the login is acknowledged as a first
        // login and the client is asked to create a role.
        std::cout << "devserver: " << printable(*account) << " has no role yet" << std::endl;
        c.send(buildFrame(4099, buildBody(platform::JsonValue::array({{{"bool", true}},
                                                                      {{"string", *account}},
                                                                      {{"string", "dev-access-new"}},
                                                                      {{"string", var("reconnectKey", *account)}},
                                                                      {{"bool", true}}}),
                                          {})));
        c.send(buildFrame(4108, buildBody(platform::JsonValue::array({{{"int32", 0}}, {{"string", *account}}}), {})));
        return true;
    }
    if (cmd == 4109) {
        if (!account) {
            std::cout << "devserver: role creation before a login is ignored" << std::endl;
            return true;
        }
        const bool had = accounts_->hasRole(*account);
        for (const Bytes& frame : accounts_->createRole(*account, body)) c.send(frame);
        if (!had && accounts_->hasRole(*account)) welcomeNewRole(c, *account);
        return true;
    }
    return false;
}

}  // namespace devserver
