/*
 * Connects the formation screen to the rest of the client. Registration builds the view, hands it
 * the guides and puts it on the interface layer before the first opening; each opening redraws the
 * panels and picks a host for the guide steps. Two notifications are then handled, a request to
 * write mail and a role-information push. Closing detaches the guide and may bring back the main
 * interface.
 */
#include "client/hire/HireMediator.h"

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/hire/HireView.h"
#include "client/ports/MailWriterPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace hire {

using utils::Module;

HireMediator::HireMediator(com::RecordPtr body, platform::Services& run, client::MailWriterPort* mail,
                           HireGuides guides)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run), mail_(mail), guides_(std::move(guides)) {}

// Null until onRegister has made the view, so callers test the result.
std::shared_ptr<HireView> HireMediator::screen() const { return std::dynamic_pointer_cast<HireView>(view); }

void HireMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    layer = GameLogic::LayerManager::uiLayer();  // whatever the body says
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("zhenweiMc") : nullptr;
    if (!art) platform::logWarning("formation: the art has no zhenweiMc; the screen shows an empty panel");
    view = basic::BasicView::create<HireView>(shared_from_this(), art);
    // The guides go in before openMediator below, since registerGuide reads the tutorial there.
    // The view also joins its layer first, because updateReelPanel can add the stage listeners
    // only once the view has a stage.
    if (auto v = screen()) v->useGuides(guides_.tutorial, guides_.runner);
    if (layer) layer->addChild(view);
    openMediator();
}

void HireMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    auto v = screen();
    if (!v) return;
    v->updateReelPanel();
    // The formation hosts the tutorial's steps of its screen while the
    // tutorial runs, otherwise its feature guide's.
    if (guides_.tutorial && guides_.tutorial->isSetUp()) {
        v->registerGuide();
    } else {
        Module::SendNotification("FunctionControlerMediator_register",
                                 com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(v)},
                                                  {"id", utils::ModuleDefined::HireModuleID}}));
    }
}

void HireMediator::closeMediator() {
    // Leaves the tutorial ahead of the base class's closing, while the view is still at hand.
    if (auto v = screen()) v->unregisterGuide();
    basic::BasicMediator::closeMediator();
    // In other scenes the main interface is not reopened from here.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

std::vector<std::string> HireMediator::listNotificationInterests() const {
    return {std::string(EVENT_SHOWWRITEMAIL), "const_get_roleinfo"};
}

void HireMediator::handleNotification(platform::Notification& n) {
    if (n.name() == EVENT_SHOWWRITEMAIL) {
        // A missing or null body leaves the name empty, and the writer is still opened with it.
        std::string name;
        if (auto* body = n.bodyAs<com::RecordPtr>(); body && *body) name = (*body)->text("name");
        if (mail_) mail_->openWriteMail(name);
        utils::LoadingBar::hide();
    } else if (n.name() == "const_get_roleinfo") {
        utils::LoadingBar::hide();
        if (auto v = screen()) v->updateReelPanel();
    }
}

}  // namespace hire
