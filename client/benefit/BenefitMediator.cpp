/*
 * Ties the rebate panel's art, the player's table row and the server's answer together.
 * Registration builds the view, fills it and opens it; a granting notification ends the screen
 * through release(), and onRemove() lets the view go.
 */
#include "client/benefit/BenefitMediator.h"

#include "client/basic/Module.h"
#include "client/benefit/BenefitView.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace benefit {

using shareDataModule::ShareDataProxy;
using utils::Module;

BenefitMediator::BenefitMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<BenefitView> BenefitMediator::screen() const { return std::dynamic_pointer_cast<BenefitView>(view); }

void BenefitMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    // An empty sprite stands in for missing art, so the view can still be built; its lookups by
    // child name then find nothing and are skipped.
    if (!art) {
        platform::logWarning("rebate: the art has no mc_benefitPanel; the screen shows an empty panel");
        art = std::make_shared<platform::Sprite>();
    }
    view = basic::BasicView::create<BenefitView>(shared_from_this(), art);
    view->setName(std::string(utils::ModuleDefined::BenefitModule));
    if (layer) layer->addChild(view);
    auto s = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    // Without player data the row is not looked up, and the panel keeps what the art shows.
    if (s && s->player)
        if (auto v = screen()) v->getUserState(utils::ConfigResManager::instance().getBenefitByName());
    openMediator(viewComponents());
}

void BenefitMediator::onRemove() {
    // The view drops its listener and labels before the base class takes the mediator down.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> BenefitMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::BETA_CHARGE_STATE_RESP)};
}

void BenefitMediator::handleNotification(platform::Notification& n) {
    const auto* body = n.bodyAs<com::RecordPtr>();
    // A missing body, an empty record or a state of 0 leaves the screen open; a state of 1 goes
    // on.
    if (!body || !*body || (*body)->value<int>("state") < 1) return;
    auto keep = shared_from_this();  // the release removes this mediator
    if (auto s = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME)))
        s->hasBetaChargeRelease = true;
    // Sent after the flag is set, so observers that read the shared data already find the release
    // marked.
    Module::SendNotification(ShareDataProxy::BETA_CHARGE_STATE_RELEACE);
    release();
}

}  // namespace benefit
