/*
 * Connects the festival shop's screen to the network, the purchase port and the other modules.
 * Registration sets up the protocol routes, then the view, and only then sends the catalogue
 * request, so a reply finds both in place. Replies come back as notifications and are passed to
 * the view; the player's actions leave the view through the three callbacks built here. The view
 * itself therefore sends no request.
 */
#include "client/festivalShop/FestivalShopMediator.h"

#include "client/ExtensionManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/protocols/shop/ShopRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/shop/GoodsCell.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/festivalShop/FestivalShopFeature.h"
#include "client/festivalShop/FestivalShopProxy.h"
#include "client/festivalShop/FestivalShopView.h"
#include "client/ports/PurchasePort.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace festivalShop {

using NetManager::NetManagerMediator;
using utils::Module;

namespace {

// A missing body or a body without a page opens the first tab, 0.
int pageOf(const com::RecordPtr& body) { return body ? body->value<int>("page", 0) : 0; }

}  // namespace

FestivalShopMediator::FestivalShopMediator(com::RecordPtr body, client::PurchasePort* purchases)
    : basic::TypedMediator(std::string(NAME), std::move(body)), purchases_(purchases) {
    addHandlers();
}

// Null until onRegister has built the view, so callers outside the notification handlers must test
// the result.
std::shared_ptr<FestivalShopView> FestivalShopMediator::screen() const {
    return std::dynamic_pointer_cast<FestivalShopView>(view);
}

void FestivalShopMediator::onRegister() {
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    NetManagerMediator::addProtocolNotifiy<shareDataModule::MallInfoResponseProtocol>(feature(),
                                                                                      std::string(MallInfoResp));
    NetManagerMediator::addProtocolNotifiy<shareDataModule::MallGoodsUpdateProtocol>(
        feature(), std::string(MallGoodsInfoUpdateResp));
    auto art = picker ? picker->getSprite("FestivalShop_Panel") : nullptr;
    if (!art) platform::logWarning("the festival shop: its art has no FestivalShop_Panel; it shows an empty panel");
    if (art) art->setName("FestivalShop_Panel");
    FestivalShopActions actions;
    // The label names the category and sortId the goods within it; both are needed, since two
    // categories may use the same numbers.
    actions.buy = [](const std::string& label, int sortId, int num) {
        GameLogic::RequestBuyGoodsProtocol request;
        request.setData(GameLogic::BuyGoodsOrder{label, sortId, num});
        NetManagerMediator::send(request);
    };
    actions.details = [](const std::shared_ptr<GameLogic::GoodsVO>& goods) {
        Module::SendNotification("TipProxy_TIP_PROPS_DETAIL",
                                 com::makeRecord({{"item", goods->sellItem}, {"fromType", 11}}));
    };
    // The port pointer is copied into the callback, so the callback does not reach back into the
    // mediator. The port itself is not owned and has to outlive the view that holds the callback.
    actions.payReal = [purchases = purchases_](const std::shared_ptr<GameLogic::GoodsVO>& goods) {
        // One order of the account web API per purchase, its spinner with the time-out.
        utils::LoadingBar::show();
        // The spinner is already up here, so this early way out has to take it down itself.
        if (!purchases) {
            platform::logWarning("the festival shop: no purchase road in this run; the goods is not bought");
            utils::LoadingBar::hide();
            return;
        }
        // The goods is captured by shared pointer and so stays alive until the order number
        // arrives, even if a catalogue update has replaced it in the list meanwhile.
        purchases->buildOrder(goods->productId, [goods](const std::string& orderNo) {
            utils::LoadingBar::hide();
            GameLogic::payEvent(*goods, orderNo);
        });
    };
    auto proxy = std::dynamic_pointer_cast<FestivalShopProxy>(Module::RetrieveProxy(FestivalShopProxy::NAME));
    // shared_from_this works only once a shared pointer owns the mediator, which is why the view
    // is built here and not in the constructor. Art and proxy may both be null; the view copes
    // with either.
    view = basic::BasicView::create<FestivalShopView>(shared_from_this(), art, proxy, std::move(actions));
    if (layer) layer->addChild(view);
    openMediator();
    GameLogic::RequestMallInfoProtocol catalogue;
    catalogue.setData(GameLogic::MallInfoQuery{CATALOGUE});
    NetManagerMediator::send(catalogue);
    // The spinner stays up until the view handles a catalogue or goods update, which hides it.
    utils::LoadingBar::show();
    // Stores the wanted tab in the view and the proxy before the catalogue is there; updateDatas
    // reads it back when the reply comes.
    if (auto v = screen()) v->showPanel(pageOf(viewComponents()));
}

void FestivalShopMediator::handleNotification(platform::Notification& n) {
    // Every handler works on the screen: none runs while it is not there.
    if (screen()) basic::TypedMediator::handleNotification(n);
}

// The handlers use screen() without a test and rely on handleNotification to drop everything while
// there is no view. A handler called by another road would need its own test.
void FestivalShopMediator::addHandlers() {
    // The mall's catalogue and its goods updates, read as the store's classes.
    auto catalogue = [this](const std::shared_ptr<GameLogic::ClientProtocol>& message) {
        auto v = screen();
        // One handler serves both message names and goes by the type of the message; any other
        // type is ignored.
        if (auto info = std::dynamic_pointer_cast<shareDataModule::MallInfoResponseProtocol>(message))
            v->updateDatas(*info);
        else if (auto update = std::dynamic_pointer_cast<shareDataModule::MallGoodsUpdateProtocol>(message))
            v->updateItem(*update);
    };
    on<std::shared_ptr<GameLogic::ClientProtocol>>(MallInfoResp, catalogue);
    on<std::shared_ptr<GameLogic::ClientProtocol>>(MallGoodsInfoUpdateResp, catalogue);
    on<std::shared_ptr<GameLogic::GoodsVO>>(
        BUY_GOODS, [this](const std::shared_ptr<GameLogic::GoodsVO>& goods) { screen()->onGoodsBuy(goods); });
    on(PLAYER_UPDATE, [this] { screen()->updatePlayerInfo(); });
}

void FestivalShopMediator::closeMediator() {
    basic::BasicMediator::closeMediator();
    // The main interface is reopened only in the default scene; in another scene closing the shop
    // opens nothing.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

void FestivalShopMediator::onRemove() {
    // The view is released before the base class does its own removal, while screen() can still
    // reach it.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

}  // namespace festivalShop
