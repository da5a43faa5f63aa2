/*
 * Connects the partner detail view to the notifications that drive it. onRegister builds the view
 * and passes the constructor's body to openMediator, which picks the fighter and the tab out of
 * it. After that, handleNotification turns results from PartnerDetailProxy into view updates and
 * presses in the view into a close or a tooltip. The loading bar is shown while registering and
 * hidden again by openMediator and by each level-up result.
 */
#include "client/partnerDetail/PartnerDetailMediator.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/partnerDetail/PartnerDetailProxy.h"
#include "client/partnerDetail/PartnerDetailView.h"
#include "client/partnerDetail/view/PartnerPanels.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace partnerDetail {

using utils::Module;

namespace {

// Gives null alike for a missing body, a missing "fighter" entry and an entry holding a null
// pointer, so callers need one check.
std::shared_ptr<GameLogic::Fighter> fighterOf(const com::RecordPtr& body) {
    if (!body) return nullptr;
    const auto* f = body->get<std::shared_ptr<GameLogic::Fighter>>("fighter");
    return f ? *f : nullptr;
}

}  // namespace

// The base is initialised before firstBody_, so it has received the body by the time the parameter
// is moved from.
PartnerDetailMediator::PartnerDetailMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), body), firstBody_(std::move(body)) {}

std::shared_ptr<PartnerDetailView> PartnerDetailMediator::screen() const {
    return std::dynamic_pointer_cast<PartnerDetailView>(view);
}

void PartnerDetailMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("partnerDetail_ui") : nullptr;
    if (!art) platform::logWarning("partner detail: the art has no partnerDetail_ui; the screen shows an empty panel");
    // The view has to exist before openMediator runs, because screen() casts this member and would
    // otherwise return null.
    view = basic::BasicView::create<PartnerDetailView>(shared_from_this(), art);
    if (layer) layer->addChild(view);
    utils::LoadingBar::show();
    openMediator(firstBody_);
}

void PartnerDetailMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    auto fighter = fighterOf(body);
    if (!fighter) {
        platform::logWarning("partner detail: opened without a fighter; nothing shown");
    } else if (auto v = screen()) {
        // Tabs outside 0 to 2 fall back to 0: pageType 1 opens the level-up page, while 5 opens
        // the first.
        const int tab = body && body->has("pageType") ? body->value<int>("pageType", 0) : 0;
        v->showPanel(std::move(fighter), tab >= 0 && tab <= 2 ? tab : 0);
    }
    // Reached on the warning path too, so an opening without a fighter does not leave the bar up.
    utils::LoadingBar::hide();
}

void PartnerDetailMediator::closeMediator() {
    // Only the default scene brings the main UI back; on other scenes just the base close runs.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        Module::OpenModule(utils::ModuleDefined::MainUIModule);
    basic::BasicMediator::closeMediator();
}

std::vector<std::string> PartnerDetailMediator::listNotificationInterests() const {
    return {std::string(PartnerDetailProxy::PROTOCOL_UNLOCKTALENT),
            std::string(PartnerDetailProxy::PROTOCOL_UPGRADEFIGHTER),
            std::string(PartnerDetailView::COMMAND_PARTNER_GOTOBATTLE),
            std::string(PartnerPropertyPanel::COMMAND_SHOW_TALENT)};
}

void PartnerDetailMediator::handleNotification(platform::Notification& n) {
    auto v = screen();
    const auto* record = n.bodyAs<com::RecordPtr>();
    const com::RecordPtr body = record ? *record : nullptr;
    if (n.name() == PartnerDetailProxy::PROTOCOL_UNLOCKTALENT) {
        // A missing "rst" reads as -1 and so counts as a failure, not as the success value 0.
        if (v && body && body->value<int>("rst", -1) == 0) v->unlockTalent(body->value<int>("pos", -1));
    } else if (n.name() == PartnerDetailProxy::PROTOCOL_UPGRADEFIGHTER) {
        if (v) {
            v->showEffect();
            // The fighter is null when the reply was not for the main fighter; then the effect
            // plays but the page keeps its values.
            if (auto fighter = fighterOf(body)) v->updateUpgrade(std::move(fighter));
        }
        utils::LoadingBar::hide();
    } else if (n.name() == PartnerDetailView::COMMAND_PARTNER_GOTOBATTLE) {
        Module::CloseModule(utils::ModuleDefined::PartnerDetailModule);
    } else if (n.name() == PartnerPropertyPanel::COMMAND_SHOW_TALENT) {
        // This body is a plain int, not a record, so it is read separately from the one above.
        const auto* id = n.bodyAs<int>();
        auto row = id ? utils::ConfigResManager::instance().getSkillCfgById(*id) : nullptr;
        if (!row) {
            platform::logWarning("partner detail: a talent without a skill row; no tooltip");
            return;
        }
        Module::SendNotification(TIP_ICON_CLICK, com::makeRecord({{"skillCfg", row}, {"fromType", SKILL_TIP}}));
    }
}

}  // namespace partnerDetail
