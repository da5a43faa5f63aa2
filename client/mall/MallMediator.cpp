/*
 * Joins the shop's view to the server and to the notification bus. onRegister() subscribes to the
 * replies, builds the view with a set of callbacks that send its requests, then calls
 * openMediator(), which asks for the catalogue and the VIP data and picks the first page. The
 * recharge list comes back through a direct socket listener; the other replies arrive as
 * notifications, which handleNotification() hands to the view. Purchases go through an optional
 * port, and its absence is logged when a payment is tried.
 */
#include "client/mall/MallMediator.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/shop/ShopRequests.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/shop/GoodsCell.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/mall/MallFeature.h"
#include "client/mall/MallProxy.h"
#include "client/mall/MallView.h"
#include "client/mall/net/MallMessages.h"
#include "client/ports/PurchasePort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace mall {

using GameLogic::SocketConnection;
using NetManager::NetManagerMediator;
using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Gives null both when the body holds no protocol pointer and when the protocol is not a T, so
// callers need one test.
template <class T>
std::shared_ptr<T> protocolOf(platform::Notification& n) {
    auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    return message ? std::dynamic_pointer_cast<T>(*message) : nullptr;
}

// Returns -1 for "no usable page": no record, no "page" entry, or a number outside 0 to TABS - 1.
int pageOf(const com::RecordPtr& body) {
    if (!body || !body->has("page")) return -1;
    const int page = body->value<int>("page", -1);
    return page >= 0 && page < MallView::TABS ? page : -1;
}

}  // namespace

MallMediator::MallMediator(com::RecordPtr body, client::PurchasePort* purchases)
    : basic::BasicMediator(std::string(NAME), std::move(body)), purchases_(purchases) {}

MallMediator::~MallMediator() { listen(false); }

// listening_ makes repeated calls do nothing, so the destructor can call listen(false) again after
// onRemove() has done so.
void MallMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<RechargeInofSrvPtl>(feature(), {this, &MallMediator::onRechargeInfo});
    else
        SocketConnection::removeCmdListener(this, &MallMediator::onRechargeInfo);
}

// Reached straight from the socket listener, not through handleNotification(), so it has its own
// test for a missing view.
void MallMediator::onRechargeInfo(RechargeInofSrvPtl& msg) {
    if (auto v = mallView()) v->updateRechargeList(msg);
}

std::shared_ptr<MallView> MallMediator::mallView() const { return std::dynamic_pointer_cast<MallView>(view); }

std::shared_ptr<MallProxy> MallMediator::mallProxy() const {
    return std::dynamic_pointer_cast<MallProxy>(Module::RetrieveProxy(MallProxy::NAME));
}

// The creation record wins over the opening one: page 1 in the first and page 0 in the second
// gives 1. A page that pageOf() refuses counts as absent, and with neither usable the shop starts
// on page 0.
int MallMediator::firstPage(const com::RecordPtr& created, const com::RecordPtr& opening) {
    if (const int p = pageOf(created); p >= 0) return p;
    if (const int p = pageOf(opening); p >= 0) return p;
    return 0;
}

void MallMediator::onRegister() {
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    // These three names must also stand in listNotificationInterests() and have a branch in
    // handleNotification(), or the reply never gets to the view.
    NetManagerMediator::addProtocolNotifiy<shareDataModule::MallInfoResponseProtocol>(feature(),
                                                                                      std::string(MallInfoResp));
    NetManagerMediator::addProtocolNotifiy<shareDataModule::MallGoodsUpdateProtocol>(
        feature(), std::string(MallGoodsInfoUpdateResp));
    NetManagerMediator::addProtocolNotifiy<shareDataModule::VIPInfoRespProtocol>(feature(), std::string(VIP_INFO_RESP));
    std::shared_ptr<platform::DisplayObjectContainer> art =
        picker ? picker->getSprite("shangcheng_mc_mallPanel") : nullptr;
    if (!art) platform::logWarning("shop: the art has no shangcheng_mc_mallPanel; the shop shows an empty panel");
    MallActions actions;
    actions.askRecharge = [] {
        ReqRechargeInfo request;
        SocketConnection::sendBin(request);
    };
    // Comes back to this class: handleNotification() hears MallPayLogin and calls the purchase
    // port there.
    actions.payLogin = [] { Module::SendNotification(MallPayLogin); };
    actions.redeem = [](const std::string& code) {
        ReqRedeemCodeCntPtl request(code);
        SocketConnection::sendBin(request);
    };
    actions.buy = [](const std::string& label, int sortId, int num) {
        GameLogic::RequestBuyGoodsProtocol request;
        request.setData(GameLogic::BuyGoodsOrder{label, sortId, num});
        NetManagerMediator::send(request);
    };
    // Copies the port's pointer instead of capturing this, so the callback doesn't touch the
    // mediator; the port has to outlive the callback. With no port onOrder is never called, so the
    // loading bar is hidden here.
    actions.buildOrder = [purchases = purchases_](const std::string& productId,
                                                  std::function<void(const std::string&)> onOrder) {
        if (!purchases) {
            platform::logWarning("shop: no purchase road in this run; the package is not bought");
            utils::LoadingBar::hide();
            return;
        }
        purchases->buildOrder(productId, std::move(onOrder));
    };
    actions.pay = [](const GameLogic::GoodsVO& goods, const std::string& orderNo, const std::string&) {
        GameLogic::payEvent(goods, orderNo);
    };
    actions.details = [](const std::shared_ptr<GameLogic::GoodsVO>& goods) {
        Module::SendNotification("TipProxy_TIP_PROPS_DETAIL",
                                 com::makeRecord({{"item", goods->sellItem}, {"fromType", 11}}));
    };
    // shared_from_this() needs the mediator to be held by a shared_ptr already. The view comes
    // before listen(true) and openMediator() because both lead to code that looks it up through
    // mallView().
    view = basic::BasicView::create<MallView>(shared_from_this(), art, mallProxy(), std::move(actions));
    listen(true);
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
}

void MallMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    GameLogic::RequestMallInfoProtocol catalogue;
    catalogue.setData(GameLogic::MallInfoQuery{std::string(CATALOGUE)});
    // Set before the request is sent, since handleNotification() drops a catalogue that arrives
    // while this is false. The loading bar shown below is hidden when the catalogue is accepted;
    // the VIP reply leaves it up.
    askedCatalogue_ = true;
    NetManagerMediator::send(catalogue);
    shareDataModule::VIPInfoReqProtocol vip;
    NetManagerMediator::send(vip);
    utils::LoadingBar::show();
    if (auto v = mallView()) v->showPanel(firstPage(viewComponents(), body));
}

void MallMediator::closeMediator() {
    basic::BasicMediator::closeMediator();
    // The main UI is reopened only from the default scene; closing the shop in another scene opens
    // nothing.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

void MallMediator::onRemove() {
    // Stops the recharge listener first, so no list is delivered to a view that is being
    // destroyed.
    listen(false);
    if (auto v = mallView()) v->destroy();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> MallMediator::listNotificationInterests() const {
    return {std::string(MallInfoResp),
            std::string(MallGoodsInfoUpdateResp),
            std::string(VIP_INFO_RESP),
            std::string(ShareDataProxy::BUY_GOODS),
            std::string(ShareDataProxy::PlayerPropertySrvPtl_UPDATE),
            std::string(MallPayLogin),
            std::string(MallProxy::RECIVE_ORDERNUM)};
}

void MallMediator::handleNotification(platform::Notification& n) {
    auto v = mallView();
    // With no view the notification is dropped whole, and askedCatalogue_ keeps its value.
    if (!v) return;
    const std::string& name = n.name();
    if (name == MallInfoResp) {
        // Another screen's catalogue (the tower shop's, the festival shop's) is not the shop's.
        if (!askedCatalogue_) return;
        auto msg = protocolOf<shareDataModule::MallInfoResponseProtocol>(n);
        if (!msg) return;
        // Cleared only once the body has proved to be a catalogue, so one request takes one reply;
        // a further catalogue is ignored until openMediator() asks again.
        askedCatalogue_ = false;
        utils::LoadingBar::hide();
        v->updateDatas(*msg);
    } else if (name == MallGoodsInfoUpdateResp) {
        if (auto msg = protocolOf<shareDataModule::MallGoodsUpdateProtocol>(n)) v->updateItem(*msg);
    } else if (name == VIP_INFO_RESP) {
        if (auto msg = protocolOf<shareDataModule::VIPInfoRespProtocol>(n)) v->rightVip(*msg);
    } else if (name == ShareDataProxy::BUY_GOODS) {
        if (auto* goods = n.bodyAs<std::shared_ptr<GameLogic::GoodsVO>>()) v->onGoodsBuy(*goods);
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        v->updatePlayerInfo();
    } else if (name == MallPayLogin) {
        if (purchases_)
            purchases_->payLogin();
        else
            platform::logWarning("shop: no purchase road in this run; the web payment is not opened");
    } else if (name == MallProxy::RECIVE_ORDERNUM) {
        // An order number can reach the shop in two ways: through the onOrder callback given to
        // buildOrder, or here as a notification whose body is a plain string. A body of another
        // type is ignored.
        if (const auto* order = n.bodyAs<std::string>()) v->recharge(*order);
    }
}

}  // namespace mall
