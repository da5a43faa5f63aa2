/*
 * Drives the login screen from the remembered login to the server choice. initialize() loads the
 * stored state into Const and builds the login form; it has to run before the other steps, which
 * use the boxes and login_ unchecked. An ordinary login and a social one (loginFB(), then the
 * registration panel's request) both end in submitLogin(), which opens the server choice and
 * updates the stored login. loginSelect() then sends the second login with Const::serverNameIdx.
 */
#include "client/Login/LoginView.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/Login/LoginPanel.h"
#include "client/Login/RegistPanel.h"
#include "client/Login/RememberedLogin.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace Login {

using client::Const;

LoginView::LoginView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui, std::shared_ptr<com::LoadPicker> picker,
                     const AccountWeb* web, RememberedLogin* remembered)
    : basic::BasicView(std::move(mediator), std::move(ui)),
      picker_(std::move(picker)),
      web_(web),
      remembered_(remembered) {
    maskAlpha = 0;
}

LoginView::~LoginView() { destroy(); }

void LoginView::initialize() {
    basic::BasicView::initialize();
    // The remembered login.
    // Every opening starts from the stored files: after a logout the box as
    // the last login stored it, and without the box nothing of that login
    // (its name, its password) is kept for the next player.
    if (remembered_) {
        const RememberedLogin::State s = remembered_->read();
        Const::isSelected = s.selected;
        if (!s.selected) {
            Const::loginName.clear();
            Const::loginPassWord.clear();
        }
        // An empty stored value does not overwrite Const: with the box ticked and no stored
        // password, the password already held by this run stays.
        if (!s.name.empty()) Const::loginName = s.name;
        if (!s.password.empty()) Const::loginPassWord = s.password;
        // The flag is only raised here; the login button lowers it again in LoginPanel::submit().
        if (s.fb) Const::isFB = true;
    }
    const auto& art = ui();
    buttons_.add(art, "registBtn", [this] { openRegist(); });
    buttons_.add(art, "loginBtn", [this] { onLogin(); });
    buttons_.add(art, "facebookBtn", [this] { onFacebook(); });

    loginBox_ = std::make_shared<platform::Sprite>();
    loginBox_->setName("loginBox");
    registBox_ = std::make_shared<platform::Sprite>();
    registBox_->setName("registBox");
    if (art) {
        art->addChild(loginBox_);
        art->addChild(registBox_);
    }
    auto form = picker_ ? picker_->getSprite("LoginMc") : nullptr;
    if (!form) platform::logWarning("login: the module art has no LoginMc");
    if (form) {
        loginBox_->addChild(form);
        centre(*form);
    }
    // Built even when the form is null, because onLogin() and submitLogin() use login_ without a
    // check.
    login_ = std::make_unique<LoginPanel>(form, web_);
    login_->onSubmitLogin = [this](const std::string& name, const std::string& pw) { submitLogin(name, pw); };
    login_->onRememberToggle = [this](bool on) {
        // Unticking forgets the stored name and password at once.
        if (!on && remembered_) remembered_->forgetAccount();
    };
    // Reads Const, so it has to follow the loading of the remembered login above.
    login_->fill();
    show(State::LoginForm);
}

void LoginView::destroy() {
    buttons_.destroy();
    // The registration panel goes first, since its callbacks use login_.
    regist_.reset();
    login_.reset();
}

void LoginView::centre(platform::DisplayObject& form) {
    const auto& art = ui();
    if (!art) return;
    // The background "DragSp" gives the size when the art has one, otherwise the art itself does.
    // A form 300 wide on a background 800 wide lands at x = 250.
    const auto bg = art->getChildByName("DragSp");
    const double w = bg ? bg->width() : art->width(), h = bg ? bg->height() : art->height();
    form.setX((w - form.width()) * 0.5);
    form.setY((h - form.height()) * 0.5);
}

// Sets the visibility of both boxes and the three buttons from the state alone. Social matches
// neither form, so it hides everything. Needs the boxes made in initialize().
void LoginView::show(State state) {
    state_ = state;
    const bool buttons = state == State::LoginForm;
    for (const char* name : {"registBtn", "loginBtn", "facebookBtn"})
        if (auto b = ui() ? ui()->getChildByName(name) : nullptr) b->setVisible(buttons);
    loginBox_->setVisible(state == State::LoginForm);
    registBox_->setVisible(state == State::RegistForm);
}

void LoginView::makeRegist() {
    // Made once and then kept, so a later opening shows the same fields with whatever they held,
    // not a new suggestion.
    if (regist_) return;
    auto form = picker_ ? picker_->getSprite("RegistMc") : nullptr;
    if (!form) platform::logWarning("login: the module art has no RegistMc");
    if (form) registBox_->addChild(form);
    regist_ = std::make_unique<RegistPanel>(form, web_, [](int lo, int hi) {
        return static_cast<int>(GameLogic::mathext::getRandom(static_cast<unsigned>(lo), static_cast<unsigned>(hi)));
    });
    regist_->onCancel = [this] { show(State::LoginForm); };
    regist_->onRegistered = [this](const std::string& name, const std::string& pw) {
        // A reply without a name or password leaves the registration form open. Otherwise the
        // login form is filled and its box ticked, but nothing is sent until the player logs in.
        if (name.empty() || pw.empty()) return;
        show(State::LoginForm);
        login_->setFields(name, pw);
        login_->setRemember(true);
    };
    regist_->onSocialLogin = [this](const std::string& pw) {
        // Has to be set before submitLogin(), which reads it to decide what is stored. The name
        // passed on is the accountLogin that loginFB() put into Const, not the account that was
        // registered.
        Const::isFB = true;
        submitLogin(Const::loginName, pw);
    };
}

void LoginView::openRegist() {
    makeRegist();
    if (regist_->art()) centre(*regist_->art());
    show(State::RegistForm);
}

void LoginView::onLogin() { login_->submit(); }

void LoginView::showLogin(const std::string& name, const std::string& password) {
    if (!login_ || name.empty()) return;
    login_->setFields(name, password);
    Const::loginName = name;
    Const::loginPassWord = password;
}

bool LoginView::onBackKey() {
    // True tells the caller that the key was used. The login form and the social road leave it to
    // the caller.
    if (state_ != State::RegistForm) return false;
    show(State::LoginForm);
    return true;
}

void LoginView::onFacebook() {
    if (!Const::sdkInitSuccess) return;
    client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_FACEBOOK_SDKVIEW);
}

void LoginView::loginFB(const std::string& accountRegist, const std::string& accountLogin,
                        const std::string& passWord) {
    // The password argument also carries the outcome: these two words mean there is no login, and
    // the screen stays as it is.
    if (passWord == "onCancel" || passWord == "error") return;
    // Stored before the request goes out: the social reply reads loginName from here, and the
    // second login takes both values.
    Const::loginName = accountLogin;
    Const::loginPassWord = passWord;
    // The social road can come before the registration form was ever opened, yet that panel sends
    // the request.
    makeRegist();
    show(State::Social);
    regist_->requestLoginFB(accountRegist, passWord);
}

void LoginView::loginSelect() { login_->flushLoginInfo(Const::serverNameIdx); }

void LoginView::submitLogin(const std::string& name, const std::string& pw) {
    Const::authorizationCode = name;
    Const::loginName = name;
    Const::loginPassWord = pw;
    client::ExtensionManager::instance().isLogined = true;
    utils::Module::OpenModule(utils::ModuleDefined::ChooseServersModule, com::makeRecord({{"isUpdate", true}}));
    if (remembered_) {
        // Ticked with an ordinary login stores the account. Ticked with a social login leaves the
        // stored account untouched. Unticked forgets it. The two flags are written in all three
        // cases.
        if (login_->remember() && !Const::isFB) remembered_->writeAccount(name, pw);
        if (!login_->remember()) remembered_->forgetAccount();
        remembered_->writeFlags(login_->remember(), Const::isFB);
    }
    utils::LoadingBar::hide();
}

}  // namespace Login
