/*
 * Runs the life-soul screen between the proxy, the view and the rule popups. The constructor only
 * installs handlers; onRegister builds the view and then opens it, since the view needs the
 * finished mediator. From then on a notification passes the gate in handleNotification, reaches
 * its handler and ends in one call on the screen, which reads the values the proxy stored before
 * it sent the notification. The popup in rule_ is separate from the view and has to be dropped on
 * every way out.
 */
#include "client/lifeSoul/LifeSoulMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/lifeSoul/view/LifePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace lifeSoul {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using P = LifeSoulProxy;
using utils::Module;

// The base gets a copy of the body and is initialised before the members, so moving the original
// into firstBody_ afterwards leaves the base's copy intact.
LifeSoulMediator::LifeSoulMediator(com::RecordPtr body, std::shared_ptr<LifeSoulProxy> proxy,
                                   client::TutorialPort* tutorial)
    : basic::TypedMediator(std::string(NAME), body),
      proxy_(std::move(proxy)),
      tutorial_(tutorial),
      firstBody_(std::move(body)) {
    addHandlers();
}

// Covers a mediator destroyed without onRemove, whose popup clip would otherwise stay on the
// layer.
LifeSoulMediator::~LifeSoulMediator() { dropRule(); }

// Null until onRegister has built the view, or when the view is of another type; the other methods
// use this as the test for an open screen.
std::shared_ptr<LifeSoulView> LifeSoulMediator::screen() const { return std::dynamic_pointer_cast<LifeSoulView>(view); }

void LifeSoulMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // The record goes into the shared data before the view is built, so whatever reads it during
    // the building already finds it.
    proxy_->publish();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("lifeSoul_ui") : nullptr;
    if (!art) platform::logWarning("life souls: the art has no lifeSoul_ui; the screen shows an empty panel");
    if (!art) art = std::make_shared<platform::Sprite>();
    art->setName("lifeSoul_ui");
    // shared_from_this needs a shared owner, which does not exist yet in the constructor, so the
    // view is made here.
    view = basic::BasicView::create<LifeSoulView>(shared_from_this(), art, *proxy_, tutorial_);
    if (layer) layer->addChild(view);
    // The answer takes the long way round: the proxy's onPackage stores the bag and its
    // notification calls FilePageMsg on the screen.
    GameLogic::lifeSoul::ReqLifeSoulPackageCntPtl bag;
    GameLogic::SocketConnection::sendBin(bag);
    // Comes last because openMediator shows a panel only when the screen exists.
    openMediator(firstBody_);
}

// The popup goes while the layer is still there, then the record leaves the shared data; the proxy
// itself keeps its contents for the next opening.
void LifeSoulMediator::onRemove() {
    dropRule();
    proxy_->withdraw();
    basic::BasicMediator::onRemove();
}

// A call without a body falls back to the first one, so reopening shows that body's tab again.
// Missing keys read as no item and type 0: a body with only type 2 ends in showPanel(nullptr, 2).
void LifeSoulMediator::openMediator(com::RecordPtr body) {
    if (!body) body = firstBody_;
    GameLogic::ItemPtr item = body && body->has("item") ? body->value<GameLogic::ItemPtr>("item", nullptr) : nullptr;
    const int type = body && body->has("type") ? body->value<int>("type", 0) : 0;
    basic::BasicMediator::openMediator(body);
    if (auto v = screen()) v->showPanel(item, type);
    // Hands the screen to the feature guide; closeMediator sends the matching end.
    Module::SendNotification("FunctionControlerMediator_register",
                             com::makeRecord({{"componet", std::static_pointer_cast<guide::IGuideComponent>(screen())},
                                              {"id", D::LifeSoulModuleID}}));
}

// Does nothing without a popup, so closing, removal, destruction and the next popup can all call
// it in any order. The clip is fetched before destroy(), as the panel may not hand it out
// afterwards.
void LifeSoulMediator::dropRule() {
    if (!rule_) return;
    auto art = rule_->ui();
    rule_->destroy();
    // The panel empties its clip; the clip itself leaves the layer here.
    if (art && art->parent()) art->parent()->removeChild(*art);
    rule_.reset();
}

// The order matters: the main UI comes back first in the default scene, the guide ends and the
// popup goes while the screen still exists, and the upgrade effect is asked for only after the
// base has closed the screen.
void LifeSoulMediator::closeMediator() {
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    dropRule();
    basic::BasicMediator::closeMediator();
    Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

// This gate is what lets the handlers dereference screen() without a check. A reply that arrives
// with no screen loses only its notification, since the proxy has already stored its data.
void LifeSoulMediator::handleNotification(platform::Notification& n) {
    // Every handler works on the screen: none runs while it is not there.
    if (screen()) basic::TypedMediator::handleNotification(n);
}

void LifeSoulMediator::addHandlers() {
    // The notifications the screen answers with one step of its own; a server
    // reply among them also ends the spinner.
    struct ViewStep {
        std::string_view name;
        void (LifeSoulView::*step)();
        bool reply;
    };
    // A new notification that needs just one parameterless view call is one more row here.
    // RETURN_LIFESOULTEMPPKG is the one row sent from a proxy reply handler that leaves the
    // spinner alone.
    static constexpr ViewStep STEPS[] = {
        {Share::PlayerPropertySrvPtl_UPDATE, &LifeSoulView::updateBaseInfo, false},
        {P::RETURN_PACKAGEMSG, &LifeSoulView::FilePageMsg, true},
        {P::RETURN_LIFECELL, &LifeSoulView::cellLifeInfo, true},
        {P::RETURN_OPENLIFECELLRESULT, &LifeSoulView::openLifeCellResuleInfo, true},
        {P::RETURN_LIFESOULTEMPPKG, &LifeSoulView::lifeSoulUpdate, false},
        {P::RETURN_COLLECTLIFESOULRES, &LifeSoulView::collectLifeSoulResult, true},
        {P::RETURN_GETLIFESOULRES, &LifeSoulView::getLifeSoulResult, true},
        {P::RETURN_LIFESOULPKG, &LifeSoulView::pkgResult, true},
        {P::OPEN_CHOOSEPANEL, &LifeSoulView::openDevourChoosePanel, false},
        {P::CLOSE_CHOOSEPANEL, &LifeSoulView::closeDevourChoosePanel, false},
        {P::OK_CHOOSEPANEL, &LifeSoulView::okDevourChoosePanel, false},
        {P::RETURN_PUTRES, &LifeSoulView::putCellRes, true},
        {P::RETURN_DEVOUERES, &LifeSoulView::devourRes, true},
        {P::OPEN_CHOOSE_DEVOUR, &LifeSoulView::openDevourPanel, false},
    };
    for (const auto& s : STEPS)
        on(s.name, [this, s] {
            (screen().get()->*s.step)();
            if (s.reply) utils::LoadingBar::hide();
        });
    // Shows the fighting value of the team slot the screen is on. A negative slot turns into a
    // huge index in the cast and fails the size test, just like one past the end; the slot display
    // is refreshed in either case.
    on(Share::CONST_GET_ROLEINFO, [this] {
        auto v = screen();
        auto player = utils::CommonUtils::GetPlayer();
        const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
        const auto slot = static_cast<std::size_t>(v->zhenwei());
        if (v->lifeMc() && reels && slot < reels->size() && (*reels)[slot])
            v->lifeMc()->showFighting(std::to_string((*reels)[slot]->zhanli));
        v->updateZhenwei();
    });
    on<GameLogic::ItemPtr>(P::OPEN_DEVOURPANEL, [this](const GameLogic::ItemPtr& item) {
        if (item) screen()->lifeCellOpenDevourPanel(item);
    });
    on(P::OPEN_LIFERULE, [this] { showRule("lifeRule"); });
    on(P::OPEN_SOULRULE, [this] { showRule("soulRule"); });
    on(P::OPEN_DEVOURRULE, [this] { showRule("devourRule"); });
    // A body without the list sends nothing, which is different from a body with an empty list:
    // that one still reaches aKeySend.
    on<com::RecordPtr>(P::SURE_CHOOSE_DEVOUR, [this](const com::RecordPtr& body) {
        if (body && body->has("selectedItems"))
            screen()->aKeySend(body->value<std::vector<GameLogic::ItemPtr>>("selectedItems", {}));
    });
    on<com::RecordPtr>(P::QUAL_CHOOSED, [this](const com::RecordPtr& body) {
        if (body && body->has("quality")) screen()->isSelected(body->value<int>("quality", 0));
    });
}

// The old popup goes first, so there is at most one, and it is gone even when the new one cannot
// be shown for lack of art or layer. The clip is on the layer and the panel filled before show()
// runs.
void LifeSoulMediator::showRule(const char* symbol) {
    dropRule();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(symbol) : nullptr;
    if (!art) platform::logWarning(std::string("life souls: the art has no ") + symbol);
    if (!art || !layer) return;
    art->setName(symbol);
    layer->addChild(art);
    rule_ = std::make_unique<GameLogic::RulePanel>(art);
    rule_->updateData();
    rule_->show();
}

}  // namespace lifeSoul
