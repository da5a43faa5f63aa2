#include "client/Login/LoginMediator.h"

#include "client/Const.h"
#include "client/Login/AccountWeb.h"
#include "client/Login/LoginServices.h"
#include "client/Login/LoginView.h"
#include "client/Login/RememberedLogin.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace Login {

using utils::ModuleDefined;

LoginMediator::LoginMediator(com::RecordPtr record, const AccountWeb& web, const LoginStorage* storage)
    : basic::BasicMediator(std::string(ModuleDefined::LoginMediator), std::move(record)),
      web_(web),
      storage_(storage) {}

LoginMediator::~LoginMediator() = default;

std::vector<std::string> LoginMediator::listNotificationInterests() const {
    return {"NativeLaunchGame", std::string(ModuleDefined::LoginFB), std::string(ModuleDefined::LoginSelect)};
}

std::shared_ptr<LoginView> LoginMediator::loginView() const { return std::dynamic_pointer_cast<LoginView>(view); }

void LoginMediator::onRegister() {
    basic::BasicMediator::onRegister();
    if (storage_) remembered_ = std::make_unique<RememberedLogin>(storage_->storage, storage_->keyring);
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("login1") : nullptr;
    if (!art) platform::logWarning("login: the module art has no symbol login1");
    // Back from the server choice: the login just made, which the screen's
    // start from the remembered files may clear.
    const auto body = viewComponents();
    const bool back = body && body->value<bool>("back", false);
    const std::string name = client::Const::loginName, password = client::Const::loginPassWord;
    view = basic::BasicView::create<LoginView>(shared_from_this(), art, picker, &web_, remembered_.get());
    if (auto v = loginView(); v && back && !client::Const::isFB) v->showLogin(name, password);
    if (layer) layer->addChild(view);
    openMediator();
}

void LoginMediator::onRemove() {
    if (auto v = loginView()) v->destroy();
    basic::BasicMediator::onRemove();
    remembered_.reset();
}

void LoginMediator::handleNotification(platform::Notification& n) {
    auto v = loginView();
    if (n.name() == "NativeLaunchGame") {
        com::SoundPlayer::playBackgroundMusic(ModuleDefined::LoginMediator);
    } else if (n.name() == ModuleDefined::LoginFB) {
        auto* body = n.bodyAs<com::RecordPtr>();
        if (!v || !body || !*body) return;
        v->loginFB((*body)->text("accountRegist"), (*body)->text("accountLogin"), (*body)->text("passWord"));
    } else if (n.name() == ModuleDefined::LoginSelect) {
        if (v) v->loginSelect();
    }
}

}  // namespace Login
