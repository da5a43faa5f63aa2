/*
 * Takes level-ups and realm promotions from the server and decides when each is shown. A level-up
 * joins the shared notifiyQueue; showNext() moves the front one into the panel, and onOk() either
 * shows the next or closes the panel and may start a guide. A promotion goes straight to its
 * window, or waits in the shared upgradeAlertQueue until a battle is over and SHOW_UPGRADE_EFFECT
 * arrives. The last* figures carry the "before" values from one level-up to the next.
 */
#include "client/popup/UpgradeMediator.h"
#include "client/popup/UpgradeFeature.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/ZipManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/popup/view/PromoteLvWindow.h"
#include "client/popup/view/UpgradeView.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"

namespace popup {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;
using Message = std::shared_ptr<GameLogic::ClientProtocol>;

namespace {

// The cast matches only a body that holds exactly this shared pointer type; an empty body or
// another type gives null, which the callers drop.
Message messageOf(const std::any& body) {
    if (const auto* m = std::any_cast<Message>(&body)) return *m;
    return nullptr;
}

// What the routes of 4382 and 4399 delivered, read at arrival.
const LevelUpInfo* levelUpOf(const Message& message) {
    // The result points into the message, so it is valid only while the caller holds that message.
    auto* m = dynamic_cast<LevelUpMessage*>(message.get());
    return m ? &m->info : nullptr;
}

const RealmPromotion* promotionOf(const Message& message) {
    auto* m = dynamic_cast<RealmPromotionMessage*>(message.get());
    return m ? &m->promotion : nullptr;
}

std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

// The waiting promotions live in the shared data, not in the mediator; the list is made at its
// first use.
std::vector<Message>& promotions() {
    auto& queue = Share::upgradeAlertQueue();
    if (!queue) queue = std::make_shared<std::vector<Message>>();
    return *queue;
}

}  // namespace

UpgradeMediator::UpgradeMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(D::UpgradeMidiator), std::move(body)) {
    // A new mediator starts with an empty queue: level-ups left in the shared data are dropped.
    Share::run().notifiyQueue = {};
}

// Revoked first, so a panel or window callback that fires later sees the mediator gone instead of
// using a dead `this`.
UpgradeMediator::~UpgradeMediator() { alive_.revoke(); }

std::vector<std::string> UpgradeMediator::listNotificationInterests() const {
    return {std::string(LEVEL_UP), std::string(SHOW_UPGRADE_EFFECT), std::string(ARENA_LEVEL_UP)};
}

void UpgradeMediator::onRegister() {
    keepMode = true;
    isRemoveCommand = false;
    inModuleManager = true;
    basic::BasicMediator::onRegister();
    // Built here and not in the constructor, because buildPanel() needs shared_from_this(), which
    // works only once a shared pointer owns the mediator.
    buildPanel();
    // Open from the start, but nothing shows until a level-up does (showNext
    // then tells the module manager): no screen is announced for it now.
    isHide = false;
    com::ZipManager::Instance().loadZips();
    NetManager::NetManagerMediator::addProtocolNotifiy<LevelUpMessage>(feature(), std::string(LEVEL_UP));
    NetManager::NetManagerMediator::addProtocolNotifiy<RealmPromotionMessage>(feature(), std::string(ARENA_LEVEL_UP));
}

// The panel is released before its pointer is dropped: release() brings back the popups it hid on
// its layer, which the view's destructor does not do.
void UpgradeMediator::onRemove() {
    if (panel_) panel_->release();
    panel_.reset();
    if (window_) window_->hide();
    window_.reset();
    basic::BasicMediator::onRemove();
}

void UpgradeMediator::buildPanel() {
    // Keeps an existing panel, so showNext() can call this each time; after onOk() has dropped the
    // panel, a fresh one is made.
    if (panel_) return;
    auto art = this->art().createSprite("LevelUpUI");
    panel_ =
        basic::BasicView::create<UpgradeView>(std::static_pointer_cast<basic::BasicMediator>(shared_from_this()), art);
    platform::LifeGuard::Watch alive = alive_.watch();
    panel_->addEventListener(UpgradePanelEvent::OK_BUTTOM_CLICK, [this, alive](platform::Event&) {
        if (!alive.expired()) onOk();
    });
}

void UpgradeMediator::handleNotification(platform::Notification& n) {
    if (n.name() == LEVEL_UP) return onLevelUp(n.body());
    if (n.name() == SHOW_UPGRADE_EFFECT) return onShowEffect();
    if (n.name() == ARENA_LEVEL_UP) return onArenaLevelUp(n.body());
}

void UpgradeMediator::onLevelUp(const std::any& body) {
    Message message = messageOf(body);
    const LevelUpInfo* info = levelUpOf(message);
    if (!info) return;
    // The "before" figures are read once for a run of level-ups, and later ones continue from what
    // showNext() stored. With the player at 10 and messages for 11 and 12, the panel shows 10 to
    // 11, then 11 to 12. Vigour comes from the message's curVigour, not from the player.
    if (!beforeHeld_) {
        auto base = baseInfo();
        lastLevel_ = base ? base->level : 0;
        lastMaxVigour_ = base ? base->maxVigour : 0;
        lastVigour_ = info->curVigour;
        beforeHeld_ = true;
    }
    Share::run().notifiyQueue.push_back(message);
    // When one of these holds, the message stays queued; a later level-up, the panel's OK or
    // SHOW_UPGRADE_EFFECT calls showNext() for it.
    const bool now = !client::battleFighting() && !Module::IsOpenModule(D::FighterSweepModule) &&
                     !Module::HasMediator(Module::GetMediatorNameByModuleName(D::LostTowerModule)) && !panelOpen_;
    if (now) showNext();
}

void UpgradeMediator::showNext() {
    auto& queue = Share::run().notifiyQueue;
    if (queue.empty()) return;
    Module::SendNotification(Module::Module_Opened, std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    auto tips = GameLogic::LayerManager::tipsLayer();
    buildPanel();
    // Needs the town or the campaign, and no arena. This return comes before the queue is touched,
    // so the level-up is kept for a later call.
    if ((!Module::IsOpenModule(D::MainUIModule) && !Module::IsOpenModule(D::NormalRaidModule)) ||
        Module::IsOpenModule(D::ArenaModule))
        return;
    if (!utils::UiLoadingBar::isShow()) com::SoundPlayer::playLevelupSound();
    // The local pointer keeps the message alive after the erase, since `queued` points into it. A
    // queued message of another type is used up too and shows default values.
    Message message = queue.front();
    queue.erase(queue.begin());
    const LevelUpInfo* queued = levelUpOf(message);
    const LevelUpInfo info = queued ? *queued : LevelUpInfo{};
    current_ = info;
    panel_->update(info.level, info.newskill, info.specialskill);
    // Must run before the last* fields are overwritten below, because it shows them as the old
    // figures.
    panel_->showUpProperty(info.level, info.vigour, info.maxVigour, lastLevel_, lastVigour_, lastMaxVigour_);
    panel_->showOpenUiAndWillOpenUi(info.openUis, info.next);
    if (!panelOpen_) {
        if (tips && panel_->ui()) tips->addChild(panel_->ui());
        panel_->play();
        panelOpen_ = true;
    } else {
        // The view's OK handler leaves the panel on its layer while level-ups wait, so it is added
        // again only if it has lost its parent.
        if (tips && panel_->ui() && !panel_->ui()->parent()) tips->addChild(panel_->ui());
        panel_->play();
        beforeHeld_ = false;
    }
    lastLevel_ = info.level;
    lastVigour_ = info.curVigour;
    lastMaxVigour_ = info.maxVigour;
}

// The first opened row with the guide flag decides: rows 5 (no flag), 7 (flag) and 9 (flag) give
// guide 7. A guide goes before waiting level-ups: the panel closes and they stay queued.
void UpgradeMediator::onOk() {
    int guide = 0;
    if (current_) {
        for (const auto& row : current_->openUis) {
            if (row.guide) {
                guide = row.ui;
                break;
            }
        }
    }
    if (guide == 0 && !Share::run().notifiyQueue.empty()) return showNext();
    beforeHeld_ = false;
    panelOpen_ = false;
    if (panel_) panel_->release();
    panel_.reset();
    Module::SendNotification(Module::Module_Closed, std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    if (guide == 0) return;
    // With the town open the guide is started by notification; otherwise the town is opened with
    // the guide's id in its record.
    if (Module::IsOpenModule(D::MainUIModule)) {
        Module::CloseAllModules(Module::GetMediatorNameByModuleName(D::MainUIModule));
        Module::SendNotification(START_GUIDE, com::makeRecord({{"guidui", guide}}));
    } else {
        Module::CloseAllModules();
        Module::OpenModule(D::MainUIModule, com::makeRecord({{"guidui", guide}}));
    }
}

// Shows one thing per call, level-ups before promotions. END_UPGRADE_EFFECT is sent only when both
// queues were empty, so showing everything takes repeated notifications.
void UpgradeMediator::onShowEffect() {
    if (!Share::run().notifiyQueue.empty()) return showNext();
    auto& queue = promotions();
    if (!queue.empty()) {
        Message message = queue.back();
        queue.pop_back();
        // A promotion that waited through a battle applies its realm now, as
        // one shown at once does.
        auto base = baseInfo();
        const RealmPromotion* promotion = promotionOf(message);
        if (!base || !promotion) return;
        // Set before showPromotion(), because the window reads the realm from the player and not
        // from the message.
        base->jingjie = promotion->level;
        return showPromotion();
    }
    Module::SendNotification(END_UPGRADE_EFFECT);
}

void UpgradeMediator::onArenaLevelUp(const std::any& body) {
    Message message = messageOf(body);
    const RealmPromotion* promotion = promotionOf(message);
    if (!promotion) return;
    if (client::battleFighting()) {
        promotions().push_back(message);
        return;
    }
    auto base = baseInfo();
    if (!base) return;
    const int level = promotion->level;
    // Compared before the realm is overwritten. From realm 3, a message for 4 opens the window;
    // one for 3 or 2 is stored without it.
    const bool higher = base->jingjie < level;
    base->jingjie = level;
    if (higher) showPromotion();
}

void UpgradeMediator::showPromotion() {
    com::SoundPlayer::playLevelupSound();
    // The window is made at the first promotion and then reused, so its close callback is set
    // once.
    if (!window_) {
        window_ = std::make_unique<PromoteLvWindow>(art());
        platform::LifeGuard::Watch alive = alive_.watch();
        window_->onCloseFunc = [this, alive] {
            if (alive.expired()) return;
            Module::SendNotification(Module::Module_Closed,
                                     std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
        };
    }
    if (auto tips = GameLogic::LayerManager::tipsLayer()) window_->setParent(*tips);
    window_->updateData();
}

}  // namespace popup
