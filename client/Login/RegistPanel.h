#pragma once
// The registration form (art "RegistMc"): account, password and confirmation
// (20 characters at most each), cancel and confirm; also sends the
// registration step of the social-network login.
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

class RegistPanel {
public:
    static constexpr int MAX_CHARS = 20;

    // `random(lo, hi)` draws an integer in [lo, hi] for the suggestion.
    RegistPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const AccountWeb* web,
                const std::function<int(int, int)>& random);
    ~RegistPanel();

    void confirm();
    // The social road's CreateMember with the account text as given.
    void requestLoginFB(const std::string& accountRegist, const std::string& passWord);

    std::function<void()> onCancel;                                                    // "open_regist"
    std::function<void(const std::string& name, const std::string& pw)> onRegistered;  // "pass_regist"
    // The social road's CreateMember succeeded (reply's password).
    std::function<void(const std::string& pw)> onSocialLogin;

    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<platform::TextField>& nameField() const { return name_; }
    const std::shared_ptr<platform::TextField>& passwordField() const { return password_; }
    const std::shared_ptr<platform::TextField>& confirmField() const { return confirm_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    const AccountWeb* web_;
    std::shared_ptr<platform::TextField> name_, password_, confirm_;
    Buttons buttons_;
    AccountCallSite call_;
};

}  // namespace Login
