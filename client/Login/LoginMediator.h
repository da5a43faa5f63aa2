#pragma once
// The login screen's mediator: builds LoginView from "login1" with the run's
// account API and remembered login, plays the login music when the app is
// active, and passes on the social-network result ("LoginFB") and the chosen
// server ("LoginSelect").
#include <memory>

#include "client/basic/BasicMediator.h"

namespace Login {

class LoginView;
class RememberedLogin;

class LoginMediator : public basic::BasicMediator {
public:
    explicit LoginMediator(com::RecordPtr record);
    ~LoginMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<LoginView> loginView() const;

private:
    std::unique_ptr<RememberedLogin> remembered_;
};

}  // namespace Login
