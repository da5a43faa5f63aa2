/*
 * Connects the first-recharge screen to the shared data store. onRegister builds the view, opens
 * it and draws what the store already holds; later notifications redraw it from the awards and
 * state they carry.
 */
#include "client/income/IncomeMediator.h"

#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/income/IncomeView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/CommonAward.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace income {

using shareDataModule::ShareDataProxy;

IncomeMediator::IncomeMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<IncomeView> IncomeMediator::screen() const { return std::dynamic_pointer_cast<IncomeView>(view); }

void IncomeMediator::onRegister() {
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    // An empty sprite stands in for absent art, so the view is still created and can be closed as
    // usual.
    if (!art) {
        platform::logWarning("first recharge: the art has no income_ui; the screen shows an empty panel");
        art = std::make_shared<platform::Sprite>();
    }
    // The view needs a shared pointer to this mediator, which does not exist yet in the
    // constructor; hence the work is done here.
    view = basic::BasicView::create<IncomeView>(shared_from_this(), art);
    view->setName(std::string(utils::ModuleDefined::IncomeModule));
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
    auto s = std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
    // Without a store the screen gets no rewards and state 0, which offers the recharge button.
    if (auto v = screen()) v->drawAwards(s ? s->firstRechargeAward : nullptr, s ? s->firstRechargeState : 0);
}

void IncomeMediator::onRemove() {
    // The view lets go of its listeners while the mediator can still reach it.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> IncomeMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::UPDATA_INCOME_AWARD)};
}

void IncomeMediator::handleNotification(platform::Notification& n) {
    const auto* body = n.bodyAs<com::RecordPtr>();
    // The fields are read only from a record that is present.
    if (!body || !*body) return;
    if (auto v = screen())
        v->drawAwards((*body)->value<std::shared_ptr<utils::CommonAward>>("awards"), (*body)->value<int>("state"));
    utils::LoadingBar::hide();
}

}  // namespace income
