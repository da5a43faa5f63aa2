/*
 * Joins the gift-pack window to the shared data store: the store's notifications come in, and
 * badge counts and refresh calls go out to LiBaoView. onRegister() builds the view before it runs
 * openMediator(), since panel() is a cast of that view. The three count functions turn the store's
 * lists into badge numbers, which showNums() uses all together and handleNotification() one at a
 * time. The store is looked up anew for each use and may be null, which counts as 0.
 */
#include "client/libao/LiBaoMediator.h"

#include <algorithm>

#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/libao/LiBaoView.h"
#include "client/libao/view/LiBaoLevelPrizePanel.h"
#include "client/libao/view/LiBaoLoginView.h"
#include "client/libao/view/LibaoOnlinePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace libao {

using shareDataModule::ShareDataProxy;

LiBaoMediator::LiBaoMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<LiBaoView> LiBaoMediator::panel() const { return std::dynamic_pointer_cast<LiBaoView>(view); }

std::shared_ptr<ShareDataProxy> LiBaoMediator::shareProxy() {
    return std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Counts the days in state 1, with 0 while there is no sign-in data: states 1, 0, 1 give 2.
int LiBaoMediator::signinCount(const ShareDataProxy& s) {
    if (!s.libaoLoginPrizePtl) return 0;
    const auto& days = s.libaoLoginPrizePtl->dayprizeInfo;
    return static_cast<int>(std::count_if(days.begin(), days.end(), [](const auto& d) { return d.state == 1; }));
}

// A missing list counts as 0, just like one in which no prize has canget set.
int LiBaoMediator::onlineCount(const ShareDataProxy& s) {
    if (!s.libaoOnlineStatePtl) return 0;
    const auto& prizes = s.libaoOnlineStatePtl->prize;
    return static_cast<int>(std::count_if(prizes.begin(), prizes.end(), [](const auto& p) { return p.canget; }));
}

int LiBaoMediator::levelCount(const ShareDataProxy& s) {
    if (!s.levelPrizeInfo) return 0;
    const auto& prizes = s.levelPrizeInfo->prize;
    return static_cast<int>(std::count_if(prizes.begin(), prizes.end(), [](const auto& p) { return p.canget; }));
}

void LiBaoMediator::onRegister() {
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("libao_loginUI") : nullptr;
    if (!art) platform::logWarning("gift packs: the art has no libao_loginUI; the window shows an empty panel");
    utils::LoadingBar::show();
    // The view gets shareProxy as a function, not a pointer, so it can look the store up each time
    // it needs it.
    view = basic::BasicView::create<LiBaoView>(shared_from_this(), art, &LiBaoMediator::shareProxy);
    view->setName(std::string(utils::ModuleDefined::LiBaoModule));
    if (layer) layer->addChild(view);
    // Needs the view made above: without it showNums() and the sign-in refresh do nothing.
    openMediator(viewComponents());
    utils::LoadingBar::hide();
}

void LiBaoMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);  // the opener's "ui" is not read: the window opens on the sign-in tab
    showNums();
    if (auto v = panel(); v && v->loginPanel()) v->loginPanel()->updateDataInfo();
}

void LiBaoMediator::showNums() {
    auto v = panel();
    auto s = shareProxy();
    if (!v) return;
    // With no store each badge gets 0, which hides it.
    v->showSigninNum(s ? signinCount(*s) : 0);
    v->showLevelNum(s ? levelCount(*s) : 0);
    v->showOnlineNum(s ? onlineCount(*s) : 0);
}

void LiBaoMediator::onRemove() {
    // The view is released before the base removal, while the mediator still holds it.
    if (auto v = panel()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> LiBaoMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::LEVEL_PRIZE_UPDATE), std::string(ShareDataProxy::ToCntLiBaoLoginPrize_UPDATE),
            std::string(ShareDataProxy::ToCntLiBaoOnlineState_UPDATE),
            std::string(ShareDataProxy::LiBao_Online_LeftTime_UPDATE)};
}

void LiBaoMediator::handleNotification(platform::Notification& n) {
    auto v = panel();
    if (!v) return;
    auto s = shareProxy();
    const std::string& name = n.name();
    if (name == ShareDataProxy::LEVEL_PRIZE_UPDATE) {
        auto* level = v->levelPrizePanel();
        // While the panel is hidden, neither it nor its badge is updated here, so the badge keeps
        // its last number.
        if (!level || !level->visible()) return;
        v->showLevelNum(s ? levelCount(*s) : 0);
        level->updateView();
    } else if (name == ShareDataProxy::ToCntLiBaoLoginPrize_UPDATE) {
        if (auto* login = v->loginPanel(); login && login->visible()) {
            v->showSigninNum(s ? signinCount(*s) : 0);
            login->updateDataInfo();
        }
        // Stands outside the check above, so the spinner goes away on a sign-in push even if the
        // sign-in panel is hidden.
        utils::LoadingBar::hide();
    } else if (name == ShareDataProxy::ToCntLiBaoOnlineState_UPDATE ||
               name == ShareDataProxy::LiBao_Online_LeftTime_UPDATE) {
        // Both online notifications take the same path, a full recount and refresh.
        auto* online = v->onlinePrizePanel();
        if (!online || !online->visible()) return;
        v->showOnlineNum(s ? onlineCount(*s) : 0);
        online->updateDatas();
    }
}

}  // namespace libao
