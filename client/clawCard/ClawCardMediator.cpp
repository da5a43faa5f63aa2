/*
 * Connects the hall's view to the server and the shared data. onRegister() builds the view, and
 * openMediator() asks for the hall's data; from then on replies and the view's own draw requests
 * arrive in handleNotification(). A draw goes through the checks of reqBegin(), which remembers
 * its kind in drawType_ for the result that follows. The shop panel is made when the first shop
 * reply arrives, and its countdown runs on the proxy's timer, to which listenTimer() attaches at
 * most one listener.
 */
#include "client/clawCard/ClawCardMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardProxy.h"
#include "client/clawCard/ClawCardView.h"
#include "client/clawCard/net/ClawCardMessages.h"
#include "client/clawCard/view/RandomShopPanel.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace clawCard {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;
using D = utils::ModuleDefined;

namespace {

// Null when no proxy of this name and type is registered; the callers test for it.
std::shared_ptr<ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

void closeHall() { Module::CloseModule(D::ClawCardModule); }

// The body carries a shared pointer; null comes back when bodyAs() yields nothing, so the branches
// below test the message before using it.
template <class T>
std::shared_ptr<T> bodyOf(platform::Notification& n) {
    auto* p = n.bodyAs<std::shared_ptr<T>>();
    return p ? *p : nullptr;
}

}  // namespace

ClawCardMediator::ClawCardMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> guides)
    : basic::BasicMediator(std::string(NAME), std::move(body)), guides_(std::move(guides)) {}

// The timer belongs to the proxy, which outlives the hall, and the listener captures this. After
// onRemove() there is nothing left to detach.
ClawCardMediator::~ClawCardMediator() { listenTimer(false); }

std::shared_ptr<ClawCardView> ClawCardMediator::screen() const { return std::dynamic_pointer_cast<ClawCardView>(view); }

std::shared_ptr<ClawCardProxy> ClawCardMediator::clawProxy() const {
    return std::dynamic_pointer_cast<ClawCardProxy>(Module::RetrieveProxy(ClawCardProxy::NAME));
}

// The view's actions and reqBegin() both use this count, so they agree on it. Without shared data
// it is 0.
int ClawCardMediator::tickets() {
    auto s = sharedData();
    return s ? s->getRolBagItemNumAt(TICKET_ITEM) : 0;
}

void ClawCardMediator::onRegister() {
    // Keeps the command registered when the hall closes, so that it can be opened again.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("drawCardMc") : nullptr;
    if (!art) platform::logWarning("card draw: the art has no drawCardMc; the hall shows an empty panel");
    if (art && art->name().empty()) art->setName("drawCardMc");
    ClawCardActions actions;
    // This only asks for the shop; the panel appears when PROTOCOL_RANDOMSHOP_RES is handled.
    actions.openShop = [] {
        utils::LoadingBar::show();
        shareDataModule::ReqRandomShopCntPtl request(SHOP_TYPE);
        SocketConnection::sendBin(request);
    };
    actions.tickets = &ClawCardMediator::tickets;
    actions.guides = guides_;
    // The view has to exist before openMediator() below, which registers it as the host of the
    // guide.
    view = basic::BasicView::create<ClawCardView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
}

void ClawCardMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // The hall hosts its feature guide.
    if (auto v = screen())
        Module::SendNotification(GUIDE_REGISTER,
                                 com::makeRecord({{"componet", std::shared_ptr<guide::IGuideComponent>(v)},
                                                  {"id", static_cast<int>(D::ClawCardModuleID)}}));
    // The spinner stays up until PROTOCOL_CLAWCARD_INFO arrives.
    utils::LoadingBar::show();
    ReqClawCardInfoCntPtl request;
    SocketConnection::sendBin(request);
    listenTimer(true);
}

// stepId_ is 0 while nothing is attached, so a repeated call with true adds no second listener.
// With no proxy or timer yet, true does nothing and can be tried again later.
void ClawCardMediator::listenTimer(bool on) {
    auto proxy = clawProxy();
    auto* timer = proxy ? proxy->timer() : nullptr;
    if (on && !stepId_ && timer) {
        stepId_ =
            timer->addEventListener(GameLogic::CooldownTimerEvent::STEP, [this](platform::Event&) { onShopStep(); });
    } else if (!on && stepId_) {
        if (timer) timer->removeEventListener(stepId_);
        // Cleared even when the timer is gone, so that a later call can attach afresh.
        stepId_ = 0;
    }
}

// The countdown is detached before the shop it writes to, and the shop, which is shown on the
// hall's view, goes before that view.
void ClawCardMediator::onRemove() {
    listenTimer(false);
    if (shop_) shop_->dispose();
    shop_.reset();
    if (auto v = screen()) v->destroy();
    basic::BasicMediator::onRemove();
}

// Each name here has its branch in handleNotification(); a new message needs both.
std::vector<std::string> ClawCardMediator::listNotificationInterests() const {
    return {std::string(shareDataModule::ActivityState::PROTOCOL_CLAWCARD_INFO),
            std::string(PROTOCOL_REQ_BEGIN),
            std::string(ClawCardProxy::PROTOCOL_CLAWCARD_RES),
            std::string(ShareDataProxy::PlayerPropertySrvPtl_UPDATE),
            std::string(ShareDataProxy::PROTOCOL_RANDOMSHOP_RES),
            std::string(ShareDataProxy::PROTOCOL_BUYITEM_RES)};
}

// The view may be absent, so each branch that uses it tests v first.
void ClawCardMediator::handleNotification(platform::Notification& n) {
    auto v = screen();
    const std::string& name = n.name();
    if (name == shareDataModule::ActivityState::PROTOCOL_CLAWCARD_INFO) {
        if (auto msg = bodyOf<shareDataModule::ReturnClawCardInfoSrvPtl>(n); msg && v) v->updateClawCardInfo(*msg);
        utils::LoadingBar::hide();
    } else if (name == PROTOCOL_REQ_BEGIN) {
        if (const auto* type = n.bodyAs<int>()) reqBegin(*type);
    } else if (name == ClawCardProxy::PROTOCOL_CLAWCARD_RES) {
        // The body holds only the items, so the kind of draw comes from drawType_, set when the
        // request was sent.
        utils::LoadingBar::hide();
        const auto* items = n.bodyAs<std::vector<GameLogic::ItemPtr>>();
        if (items && v) v->gainItem(*items, drawType_);
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        if (v) v->updatePlayer();
    } else if (name == ShareDataProxy::PROTOCOL_RANDOMSHOP_RES) {
        auto msg = bodyOf<shareDataModule::ReturnRandomShopResPtl>(n);
        if (!msg || !v) return;
        // Built once and kept until onRemove(); later replies only bring new data.
        if (!shop_) {
            auto art = picker ? picker->getSprite("randomShop_ui") : nullptr;
            if (!art) platform::logWarning("card draw: the art has no randomShop_ui; the hall's shop is empty");
            if (art && art->name().empty()) art->setName("randomShop_ui");
            RandomShopActions actions;
            actions.refresh = [] {
                utils::LoadingBar::show();
                shareDataModule::ReqReFreshRandomShopCntPtl request(SHOP_TYPE, true);
                SocketConnection::sendBin(request);
            };
            actions.buy = [](int pos) {
                utils::LoadingBar::show();
                shareDataModule::ReqBuyInRandomShopCntPtl request(SHOP_TYPE, pos);
                SocketConnection::sendBin(request);
            };
            // Read from the player at each call, so the panel gets the current amount; 0 without a
            // player.
            actions.soul = [] {
                auto player = utils::CommonUtils::GetPlayer();
                return player && player->baseInfo ? player->baseInfo->soul : 0;
            };
            shop_ = std::make_unique<RandomShopPanel>(art, std::move(actions));
        }
        // The reply to a refresh arrives with the panel already on show, so it is not added again.
        if (!shop_->showing()) shop_->showOn(*v);
        // leftTime is widened to 64 bits before the multiplication; above 2147483 the product
        // would not fit in 32 bits. The cooldown counts in thousandths: 7200 is stored as 7200000,
        // and onShopStep() divides by 1000 again.
        if (auto proxy = clawProxy(); proxy && proxy->timer())
            proxy->timer()->setCD(std::string(ClawCardProxy::CC_REFRESH_SHOP), std::int64_t{msg->leftTime} * 1000);
        // Does nothing if openMediator() already attached the listener; otherwise the countdown
        // starts here.
        listenTimer(true);
        shop_->updateData(*msg);
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::PROTOCOL_BUYITEM_RES) {
        auto msg = bodyOf<shareDataModule::ReturnBuyRandomShopResSrvPtl>(n);
        // Replies for other shop types mark nothing as sold, but still take the spinner down.
        if (msg && msg->type == SHOP_TYPE && shop_) shop_->soldOutItem(msg->pos);
        utils::LoadingBar::hide();
    }
}

void ClawCardMediator::onShopStep() {
    auto proxy = clawProxy();
    if (!shop_ || !proxy || !proxy->timer()) return;
    const std::int64_t left = proxy->timer()->getCD(ClawCardProxy::CC_REFRESH_SHOP);
    // A negative value is skipped, so the panel keeps its last number. 59999 left shows as 59.
    if (left >= 0) shop_->refreshCounttTime(left / 1000);
}

// Checks in a fixed order: places in the bag, then the means to pay. The first check that fails
// shows its message and returns, so nothing is sent and drawType_ stays as it was.
void ClawCardMediator::reqBegin(int type) {
    auto s = sharedData();
    // 1. Bag places: ten for the ten-draw, else one.
    const bool ten = type == DrawCardType::DRAWCARD_USE_10GOLD;
    // A true answer leads to the bag-full message; read the call by this use and not by its name.
    if (s && s->roleBagNotFull(ten ? 10 : 1)) {
        // Runs from the message box: the bag opens first, then the hall closes. The number passed
        // in is not used.
        const GameLogic::mathext::OkCall toBag = [](int) {
            Module::OpenModule(D::RoleBagModule);
            closeHall();
        };
        if (ten)
            GameLogic::mathext::openMessageBox(BAG_FULL_TEN, std::nullopt, true, toBag);
        else
            GameLogic::mathext::openMessageBox(BAG_FULL_ONE, std::nullopt, true, toBag);
        return;
    }
    const int held = tickets();
    auto player = utils::CommonUtils::GetPlayer();
    const int gold = player && player->baseInfo ? player->baseInfo->gold : 0;
    const int friendPt = player && player->baseInfo ? player->baseInfo->friendPt : 0;
    // closeHall is wrapped as std::function<void()> so that the record holds that exact type and
    // not a bare function pointer.
    const auto chargeConfirm = [] {
        Module::SendNotification(D::ShareDataCommand, com::makeRecord({{"onOK", std::function<void()>(closeHall)}}),
                                 ShareDataProxy::OPEN_CHARGE_CONFIRM);
    };
    // Missing friend points bring only a warning; the charge dialog is kept for the gold draws.
    if (type == DrawCardType::DRAWCARD_USE_FRIENDPT && friendPt < TAKE_FRIENDPT) {
        GameLogic::mathext::openWarning(NO_FRIENDPT);
        return;
    }
    // Enough gold or a single ticket is sufficient; the dialog appears only when both are lacking.
    if (type == DrawCardType::DRAWCARD_USE_GOLD && gold < TAKE_GOLD && held < 1) {
        chargeConfirm();
        return;
    }
    // Gold and tickets are not added together: too little gold along with too few tickets still
    // ends in the dialog. Which of the two is spent is not decided here, as the request carries
    // only the type.
    if (type == DrawCardType::DRAWCARD_USE_10GOLD && gold < TAKE_10GOLD && held < TAKE_10TICKIT) {
        chargeConfirm();
        return;
    }
    utils::LoadingBar::show();
    // Set only after all checks have passed, so a refused draw cannot change the kind used for a
    // result still on its way.
    drawType_ = type;
    ReqBeginClawCardCntPtl request(type);
    SocketConnection::sendBin(request);
}

}  // namespace clawCard
