/*
 * Connects the seven-day login screen to the shared data store. onRegister finds the art, creates
 * the view with its actions and fills it straight away. Each later award notification runs the
 * same fill, which reads the store afresh, so the notification's own content is not used. onRemove
 * releases the view's days before the base class finishes the removal.
 */
#include "client/SevenLogin/SevenLoginMediator.h"

#include "client/SevenLogin/SevenLoginView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/mvc/Notification.h"

namespace SevenLogin {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

std::shared_ptr<ShareDataProxy> store() {
    // Null if no such proxy is registered or it has another type; callers check for that.
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

}  // namespace

SevenLoginMediator::SevenLoginMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<SevenLoginView> SevenLoginMediator::screen() const {
    return std::dynamic_pointer_cast<SevenLoginView>(view);
}

void SevenLoginMediator::onRegister() {
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    if (!art) {
        platform::logWarning("seven-day login: the art has no sevLogin_mc; the screen shows an empty panel");
        // An empty sprite lets the view be created all the same; it has no content_mc, so no days
        // are built.
        art = std::make_shared<platform::Sprite>();
    }
    SevenLoginView::Actions actions;
    // Holds its own reference to the picker, so grade clips can be made without reaching back into
    // the mediator.
    actions.makeGrade = [p = picker]() -> std::shared_ptr<platform::MovieClip> {
        return p ? std::dynamic_pointer_cast<platform::MovieClip>(p->getSprite(std::string(GRADE_ART))) : nullptr;
    };
    // Read from the store at each call, so a claim sends the current count and not the one from
    // when the screen opened.
    actions.contineyDay = [] {
        auto s = store();
        return s ? s->contineyDay : 0;
    };
    view = basic::BasicView::create<SevenLoginView>(shared_from_this(), art, std::move(actions));
    view->setName(std::string(utils::ModuleDefined::SevenLoginModule));
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
    utils::LoadingBar::show();
    fill();
}

void SevenLoginMediator::fill() {
    auto v = screen();
    auto s = store();
    // Hidden before the checks, so the early return for a missing view, store or day state cannot
    // leave the loading bar up.
    utils::LoadingBar::hide();
    if (!v || !s || !s->sevenLoginInfo) {
        platform::logInfo("seven-day login: no day state has arrived yet; the days stay empty");
        return;
    }
    // The store's senondBool picks the reward set; a false result means the table has no such set.
    if (!v->fill(utils::ConfigResManager::instance().getSevendayConfig(s->senondBool), *s->sevenLoginInfo))
        platform::logWarning("seven-day login: the reward table has no row of set " + std::to_string(s->senondBool) +
                             "; the days stay empty");
}

void SevenLoginMediator::onRemove() {
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> SevenLoginMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::UPDATA_SEVLOGIN_AWARD)};
}

void SevenLoginMediator::handleNotification(platform::Notification&) { fill(); }

}  // namespace SevenLogin
