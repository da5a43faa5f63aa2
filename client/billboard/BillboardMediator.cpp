/*
 * Links the leaderboard view to the server. The view's two callbacks become requests, rank replies
 * come back through a socket listener, and the answer about a person arrives as a notification
 * that opens a popup. On registering, the listener is in place before the view exists, and the tab
 * is chosen last because that choice leads to the first request.
 */
#include "client/billboard/BillboardMediator.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/basic/Module.h"
#include "client/billboard/BillboardFeature.h"
#include "client/billboard/BillboardView.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"

namespace billboard {

using GameLogic::SocketConnection;

BillboardMediator::BillboardMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

// Does nothing after onRemove, since listen ignores a state it is already in; it matters when the
// mediator goes without being removed.
BillboardMediator::~BillboardMediator() { listen(false); }

// Takes down the loading bar that the look-up callback put up, even when the view has left the
// display by the time the answer comes.
void BillboardMediator::showPerson(platform::Notification& n) {
    utils::LoadingBar::hide();
    auto v = screen();
    if (!v || !v->parent()) return;
    auto player = utils::CommonUtils::GetPlayer();
    const int level = player && player->baseInfo ? player->baseInfo->level : 0;
    auto* popup = GameLogic::FriendTipsPopupWindow::showAnswer(
        friendTips_,
        [this]() -> std::shared_ptr<platform::DisplayObjectContainer> {
            auto tips = picker ? picker->getSprite("Hire_FriendTips") : nullptr;
            if (tips) tips->setName("Hire_FriendTips");
            return tips;
        },
        n, level, *v->parent());
    auto answer = GameLogic::FriendTipsPopupWindow::answerOf(n);
    if (!popup || !answer) return;
    // The title glow of the player's reputation, between the advance bounds of realm rows 23 to 25.
    std::vector<int> bounds;
    // A realm row that the table lacks is skipped, so bounds may hold fewer than three values,
    // still in ascending order of row.
    for (int lv : {23, 24, 25})
        if (auto row = utils::ConfigResManager::instance().getJinjieCfgByLv(lv)) bounds.push_back(row->blessBound);
    popup->jingjieInfo(answer->_rp, bounds,
                       [this](const std::string& symbol) -> std::shared_ptr<platform::DisplayObject> {
                           return art().hasSymbol(symbol) ? art().createMovieClip(symbol) : nullptr;
                       });
}

std::shared_ptr<BillboardView> BillboardMediator::screen() const {
    return std::dynamic_pointer_cast<BillboardView>(view);
}

// A missing body, a body without "tab" and any other module name all give the first board. For the
// arena, tab 1 becomes board kind 3, because the view adds 2 to the index.
int BillboardMediator::firstTab(const com::RecordPtr& body) {
    if (!body || !body->has("tab")) return 0;
    return body->value<std::string>("tab", "") == utils::ModuleDefined::ArenaModule ? 1 : 0;
}

// The flag keeps adding and removing in pairs, so repeated calls are harmless. Removal first asks
// whether a socket exists, because the end of a run releases the connection before the mediators
// go.
void BillboardMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<arena::ReturnRankInfoSrvPtl>(feature(), {this, &BillboardMediator::onRank});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &BillboardMediator::onRank);
}

void BillboardMediator::onRank(arena::ReturnRankInfoSrvPtl& msg) {
    if (auto v = screen()) v->updateData(msg);
}

void BillboardMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("billboard_ui") : nullptr;
    if (!art) platform::logWarning("leaderboards: the art has no billboard_ui; an empty panel is shown");
    utils::LoadingBar::show();
    listen(true);
    view = basic::BasicView::create<BillboardView>(
        shared_from_this(), art,
        [](int kind) {
            arena::ReqRankInfoCntPtl request(kind);
            SocketConnection::sendBin(request);
        },
        [](const std::string& guid) {
            // The bar stays up until showPerson receives the answer.
            utils::LoadingBar::show();
            shareDataModule::ReqCheckPersonPropertyCntPtl request(guid);
            SocketConnection::sendBin(request);
        });
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
    // Needs the view's tab list, which initialize builds; selectTab returns at once without it,
    // and no board would be requested.
    if (auto v = screen()) v->selectTab(firstTab(viewComponents()));
}

// Stops the replies first, so none reaches a view that is being taken apart, then drops the popup
// and the view's parts before the base class finishes the removal.
void BillboardMediator::onRemove() {
    listen(false);
    if (friendTips_) friendTips_->destroy();
    friendTips_.reset();
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> BillboardMediator::listNotificationInterests() const {
    return {std::string(utils::ModuleDefined::PROTOCOL_CHECK_PERSON)};
}

void BillboardMediator::handleNotification(platform::Notification& n) {
    if (n.name() == utils::ModuleDefined::PROTOCOL_CHECK_PERSON) showPerson(n);
}

}  // namespace billboard
