#pragma once
// The login form (art "LoginMc"): the name field with its placeholder, the
// masked password field and the remember box; sends the account login.
#include <functional>
#include <memory>
#include <string>

#include "client/Login/AccountCallSite.h"
#include "client/Login/FormParts.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace Login {

class AccountWeb;

class LoginPanel {
public:
    // In the script of the screen's labels. It is a hint, never a value: a
    // name field that shows it goes out as an empty account.
    static constexpr std::string_view NAME_PLACEHOLDER = "请输入用户名";

    LoginPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const AccountWeb* web);
    ~LoginPanel();

    // Fills the form from the remembered state of Const (isSelected,
    // loginName, loginPassWord).
    void fill();
    // The login button: a first login with "ServerNo" ZZZZ.
    void submit();
    // The second login, with the chosen server's index.
    void flushLoginInfo(const std::string& serverNo);
    void setFields(const std::string& name, const std::string& password);
    // What the name field holds, the placeholder read as nothing.
    std::string typedName() const;

    // A first login succeeded (name, password of the reply).
    std::function<void(const std::string& name, const std::string& pw)> onSubmitLogin;
    // The box was ticked or unticked by the player.
    std::function<void(bool)> onRememberToggle;

    bool remember() const { return selected_.select(); }
    void setRemember(bool on) { selected_.setSelect(on); }
    int loginTime() const { return loginTime_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<platform::TextField>& nameField() const { return name_; }
    const std::shared_ptr<platform::TextField>& passwordField() const { return password_; }

private:
    void send(const std::string& serverNo);

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    const AccountWeb* web_;
    std::shared_ptr<platform::TextField> name_;
    std::shared_ptr<platform::TextField> password_;
    PassWordSelected selected_;
    AccountCallSite call_;
    int loginTime_ = 0;
};

}  // namespace Login
