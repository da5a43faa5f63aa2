// The role road of the game login: an account without a role on this server
// is asked to create one (4098 -> 4099, 4108), and 4109 creates it (see
// AccountScenario.h); every answer set hears of the new role.
#include <iostream>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

class RoleAnswerSet : public AnswerSet {
public:
    explicit RoleAnswerSet(DevServer& server) : server_(server) {}
    std::string name() const override { return "roles"; }
    std::vector<int> requests() const override { return {4098, 4109}; }

    bool answer(Request& r) override {
        AccountScenario& accounts = server_.accounts();
        if (r.cmd == 4098) {
            if (accounts.hasRole(r.account)) return false;
            // A new account on this server: the login is acknowledged as a
            // first login and the client is asked to create a role.
            std::cout << "devserver: " << printable(r.account) << " has no role yet" << std::endl;
            r.connection.send(buildFrame(
                4099, buildBody(platform::JsonValue::array({{{"bool", true}},
                                                            {{"string", r.account}},
                                                            {{"string", "dev-access-new"}},
                                                            {{"string", server_.var("reconnectKey", r.account)}},
                                                            {{"bool", true}}}),
                                {})));
            r.connection.send(
                buildFrame(4108, buildBody(platform::JsonValue::array({{{"int32", 0}}, {{"string", r.account}}}), {})));
            return true;
        }
        const bool had = accounts.hasRole(r.account);
        for (const Bytes& frame : accounts.createRole(r.account, r.body)) r.connection.send(frame);
        // A new role starts its tutorial at the beginning and has seen no
        // drama; its data comes when the client asks for it (4111) after the
        // first battle.
        if (!had && accounts.hasRole(r.account)) server_.roleCreated(r.account);
        return true;
    }

private:
    DevServer& server_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeRoleAnswers(DevServer& server) { return std::make_unique<RoleAnswerSet>(server); }

}  // namespace devserver
