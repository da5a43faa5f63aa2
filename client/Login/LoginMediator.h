#pragma once
// The login screen's mediator: builds LoginView from "login1" with the run's
// account API and remembered login (the private storage it is given, none:
// nothing is remembered), plays the login music when the app is
// active, and passes on the social-network result ("LoginFB") and the chosen
// server ("LoginSelect").
#include <memory>

#include "client/basic/BasicMediator.h"

namespace Login {

class AccountWeb;
class LoginView;
class RememberedLogin;
struct LoginStorage;

class LoginMediator : public basic::BasicMediator {
public:
    LoginMediator(com::RecordPtr record, const AccountWeb& web, const LoginStorage* storage);
    ~LoginMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<LoginView> loginView() const;

private:
    const AccountWeb& web_;
    const LoginStorage* storage_;
    std::unique_ptr<RememberedLogin> remembered_;
};

}  // namespace Login
