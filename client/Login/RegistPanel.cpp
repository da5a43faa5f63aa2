/*
 * Offers a ready-made account, checks what the player confirms and asks the account API to create
 * it. The constructor fills the fields with a random suggestion; confirm() validates them and
 * reports a success through onRegistered. requestLoginFB() uses the same call site for the social
 * road, but ignores the fields and reports through onSocialLogin.
 */
#include "client/Login/RegistPanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/Login/AccountWeb.h"
#include "client/Login/CheckInfo.h"
#include "client/zek/components/ReturnKey.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace Login {

RegistPanel::RegistPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const AccountWeb* web,
                         const std::function<int(int, int)>& random)
    : art_(std::move(art)),
      web_(web),
      name_(inputField(art_, "user_name", 1, MAX_CHARS)),
      password_(inputField(art_, "pass_word", 2, MAX_CHARS)),
      confirm_(inputField(art_, "confirm_pass_word", 3, MAX_CHARS)) {
    if (password_) password_->setDisplayAsPassword(true);
    if (confirm_) confirm_->setDisplayAsPassword(true);
    // The suggestion: 4 letters a-z and 4 digits 1-9; a password of 6 digits 1-9.
    std::string name, pw;
    // Draws of 0, 1, 2, 3 and then 4, 5, 6, 7 give "abcd4567". The letter range ends at 'a' + 25,
    // which is 'z'.
    for (int i = 0; i < 4; ++i) name += static_cast<char>('a' + random(0, 25));
    for (int i = 0; i < 4; ++i) name += static_cast<char>('0' + random(1, 9));
    for (int i = 0; i < 6; ++i) pw += static_cast<char>('0' + random(1, 9));
    setTextOf(name_, name);
    setTextOf(password_, pw);
    // Both password fields get the same text, so an untouched suggestion passes the comparison in
    // confirm().
    setTextOf(confirm_, pw);
    buttons_.add(art_, "cancel_btn", [this] {
        if (onCancel) onCancel();
    });
    buttons_.add(art_, "confirm_btn", [this] { confirm(); });
    // Return in any field is the confirm button.
    for (const auto& field : {name_, password_, confirm_})
        if (field) zek::submitOnReturn(*field, platform::ListenerKey(this), [this] { confirm(); });
}

RegistPanel::~RegistPanel() {
    // The Return handlers capture this, while the fields are shared with the art and may outlive
    // the panel.
    for (const auto& field : {name_, password_, confirm_})
        if (field) field->removeEventListenersOf(this);
}

void RegistPanel::confirm() {
    // Compared as typed, before lowering: "Abc" and "abc" are refused as different.
    if (textOf(password_) != textOf(confirm_)) return GameLogic::mathext::openWarning(7625);
    const std::string account = asciiLowerText(textOf(name_));
    const std::string password = asciiLowerText(textOf(password_));
    // Both checks run before any warning, so that two bad fields get a warning of their own
    // instead of only the first one's. They see the lowered text, which is also what is sent.
    const bool nameOk = CheckInfo::checkUserName(account), pwOk = CheckInfo::checkPasswd(password);
    if (!nameOk && !pwOk) return GameLogic::mathext::openWarning(7631);
    if (!nameOk) return GameLogic::mathext::openWarning(7629);
    if (!pwOk) return GameLogic::mathext::openWarning(7630);
    auto request = web_ ? web_->createMember(account, password, ConstData::PLATFORM_ID) : nullptr;
    call_.send(std::move(request), AccountCall::CreateMemberForm, [this](const platform::JsonValue& reply) {
        if (onRegistered) onRegistered(replyText(reply, "Account"), replyText(reply, "Password"));
    });
}

// The texts go out without the lowering and checks of confirm(), under the social platform id.
void RegistPanel::requestLoginFB(const std::string& accountRegist, const std::string& passWord) {
    auto request = web_ ? web_->createMember(accountRegist, passWord, ConstData::PLATFORM_ID_FB) : nullptr;
    call_.send(std::move(request), AccountCall::CreateMemberSocial, [this](const platform::JsonValue& reply) {
        // Only the password is taken from the reply; the view already holds the login name.
        if (onSocialLogin) onSocialLogin(replyText(reply, "Password"));
    });
}

}  // namespace Login
