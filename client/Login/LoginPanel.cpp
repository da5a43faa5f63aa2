/*
 * Runs the login form through two logins that share send(). submit() clears Const::isFB and sends
 * the fixed server number; a successful first reply hands its account and password to
 * onSubmitLogin. flushLoginInfo() sends again with the chosen server, and that reply notifies
 * LOGIN_ENTERGAME. Const::isFB and loginTime_, read when the reply arrives, decide which of the
 * two a reply is taken for.
 */
#include "client/Login/LoginPanel.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/Login/AccountWeb.h"
#include "client/zek/components/ReturnKey.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace Login {

using client::Const;

LoginPanel::LoginPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const AccountWeb* web)
    : art_(std::move(art)),
      web_(web),
      name_(inputField(art_, "user_name", 1)),
      password_(inputField(art_, "pass_word", 2)),
      selected_(art_ ? art_->getChild<platform::DisplayObjectContainer>("selectedItem") : nullptr) {
    if (password_) password_->setDisplayAsPassword(true);
    // Return in either field is the login button.
    for (const auto& field : {name_, password_})
        if (field) zek::submitOnReturn(*field, platform::ListenerKey(this), [this] { submit(); });
    if (name_) {
        // A tap on the field, or the focus reaching it by the keys, clears the placeholder.
        for (std::string_view type : {platform::MouseEvent::CLICK, platform::FocusEvent::FOCUS_IN})
            name_->addEventListener(type, platform::ListenerKey(this), [this](platform::Event&) {
                if (name_->text() == NAME_PLACEHOLDER) name_->setText("");
            });
    }
    // The hook is looked up at each toggle, so the owner can assign onRememberToggle after the
    // panel is built.
    selected_.onToggle = [this](bool on) {
        if (onRememberToggle) onRememberToggle(on);
    };
}

LoginPanel::~LoginPanel() {
    // The listeners capture this, and the fields are shared with the art, which may outlive the
    // panel.
    if (name_) name_->removeEventListenersOf(this);
    if (password_) password_->removeEventListenersOf(this);
}

void LoginPanel::fill() {
    if (Const::isSelected) {
        selected_.setSelect(true);
        setFields(Const::loginName, Const::loginPassWord);
    } else {
        selected_.setSelect(false);
        setFields(std::string(NAME_PLACEHOLDER), "");
    }
}

void LoginPanel::setFields(const std::string& name, const std::string& password) {
    setTextOf(name_, name);
    setTextOf(password_, password);
}

std::string LoginPanel::typedName() const {
    std::string name = textOf(name_);
    return name == NAME_PLACEHOLDER ? std::string() : name;
}

void LoginPanel::submit() {
    // The flag may still be set from the remembered state. Left on, it would send the social
    // platform id and skip onSubmitLogin.
    Const::isFB = false;
    send(std::string(ConstData::SERVER_NO));
}

void LoginPanel::flushLoginInfo(const std::string& serverNo) {
    if (Const::isFB) {
        const bool noName = Const::loginName.empty(), noPassword = Const::loginPassWord.empty();
        if (noName && noPassword) return GameLogic::mathext::openWarning(7628);
        if (noName) return GameLogic::mathext::openWarning(7626);
        if (noPassword) return GameLogic::mathext::openWarning(7627);
        // send() reads the account and password from the fields, so the login kept in Const has to
        // be put there first.
        setFields(Const::loginName, Const::loginPassWord);
    }
    send(serverNo);
}

void LoginPanel::send(const std::string& serverNo) {
    std::string account = typedName(), password = textOf(password_);
    std::string_view platformId = ConstData::PLATFORM_ID;
    // Only an ordinary account without ";2" is lowered: "Abc" goes out as "abc", while "Abc;2" and
    // its password keep their case.
    if (Const::isFB) {
        platformId = ConstData::PLATFORM_ID_FB;
    } else if (account.find(";2") == std::string::npos) {
        account = asciiLowerText(account);
        password = asciiLowerText(password);
    }
    auto request = web_ ? web_->login(serverNo, account, password, platformId) : nullptr;
    call_.send(std::move(request), AccountCall::Login, [this](const platform::JsonValue& reply) {
        if (Const::isFB || loginTime_ > 0) {
            client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_ENTERGAME);
            return;
        }
        // Set before the callback, so that the next reply counts as the second login. It is not
        // reset while the panel lives.
        loginTime_ = 1;
        if (onSubmitLogin) onSubmitLogin(replyText(reply, "Account"), replyText(reply, "Password"));
    });
}

}  // namespace Login
