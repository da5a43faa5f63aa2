#pragma once
// The login screen (art "login1"): the buttons "registBtn", "loginBtn" and
// "facebookBtn", the login form (LoginMc) centred on the art, and the
// registration form (RegistMc), made on its first opening. Three states:
// the login form, the registration form, and the social road (neither form
// nor any button).
#include <functional>
#include <memory>
#include <string>

#include "client/Login/FormParts.h"
#include "client/basic/BasicView.h"

namespace com {
class LoadPicker;
}

namespace Login {

class AccountWeb;
class LoginPanel;
class RegistPanel;
class RememberedLogin;

class LoginView : public basic::BasicView {
public:
    enum class State { LoginForm, RegistForm, Social };

    LoginView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
              std::shared_ptr<com::LoadPicker> picker, const AccountWeb* web, RememberedLogin* remembered);
    ~LoginView() override;

    void initialize() override;
    void destroy();

    // The social road's result.
    void loginFB(const std::string& accountRegist, const std::string& accountLogin, const std::string& passWord);
    // The second login, with the chosen server.
    void loginSelect();

    // The buttons.
    void openRegist();
    void onLogin();
    void onFacebook();
    // The back key on the registration form is its cancel button.
    bool onBackKey() override;
    // The login form shows this login (the player came back from the server choice).
    void showLogin(const std::string& name, const std::string& password);

    State state() const { return state_; }
    LoginPanel* loginPanel() const { return login_.get(); }
    RegistPanel* registPanel() const { return regist_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& loginBox() const { return loginBox_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& registBox() const { return registBox_; }

private:
    void show(State state);
    void makeRegist();
    void submitLogin(const std::string& name, const std::string& pw);
    void centre(platform::DisplayObject& form);

    std::shared_ptr<com::LoadPicker> picker_;
    const AccountWeb* web_;
    RememberedLogin* remembered_;
    std::shared_ptr<platform::DisplayObjectContainer> loginBox_, registBox_;
    std::unique_ptr<LoginPanel> login_;
    std::unique_ptr<RegistPanel> regist_;
    Buttons buttons_;
    State state_ = State::LoginForm;
};

}  // namespace Login
