// The per-id listeners, registry handlers, queries and logout of the state
// areas, as members of the store. Each listener is a typed entry of the
// store's descriptor on the game connection's router: the body is read into
// its message class first (once for every entry of that class),
// and a body that is short, truncated or malformed is dropped with one
// counted warning before anything is stored, so the store keeps what it had.
#include <utility>

#include "client/ExtensionManager.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/ports/MarqueePort.h"
#include "client/ports/TutorialPort.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/GiftState.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace shareDataModule {

using GameLogic::SocketConnection;

namespace {

// Distinguishes the store's own timer listener from its other keys.
constexpr std::uintptr_t kStateTag = 0x53544154;

// The returned function holds a reference to the store, so it must not outlive it. The handlers
// below build one per message and pass it straight to a commit. The name is copied into a string
// before it is sent on.
Notify notifierOf(ShareDataProxy& s) {
    return [&s](std::string_view name, std::any body) { s.sendNotification(std::string(name), std::move(body)); };
}

// One listener row: its message class and how the message is handled. The
// router reads the body into the row's class first: a body that does not hold
// what it announces is dropped with one counted warning, and the handler,
// which writes the store, does not run.
template <class Msg, void (*Handle)(ShareDataProxy&, Msg&)>
void listenTo(ShareDataProxy& s, bool on) {
    // The key joins the store's address with the tag mixed with the command id. Different ids give
    // different keys, so rows of one store do not replace each other, and the same key is rebuilt
    // when the listener is removed. The bare tag is left for the arena timer.
    const platform::ListenerKey key(&s, kStateTag ^ static_cast<std::uintptr_t>(basic::commandIdOf<Msg>()));
    if (on)
        SocketConnection::addCmdListener<Msg>(ShareDataProxy::messages(), {key, [&s](Msg& msg) { Handle(s, msg); }});
    else
        SocketConnection::removeCmdListener(basic::commandIdOf<Msg>(), key);
}

// Builds the table entry for one message class: how its body is read, and the function that
// switches its listener on or off. The handler is a template argument, not a captured value, so
// each pair gets its own listenTo and the entry needs no state.
template <class Msg, void (*Handle)(ShareDataProxy&, Msg&)>
ShareDataProxy::MessageRow row() {
    return {basic::reads<Msg>(basic::MessageTurn::store), &listenTo<Msg, Handle>};
}

// The handlers that keep or relay the message object itself take it shared.
template <class Msg>
std::shared_ptr<Msg> shared(Msg& msg) {
    // Moves the content out, so a handler must not read the message after calling this. What it
    // still needs has to be taken first.
    return std::make_shared<Msg>(std::move(msg));
}

// ---- bag, team, tasks
void onBagAll(ShareDataProxy& s, ToCntBagAllInfos& m) { BagStore::commit(s, std::move(m), notifierOf(s)); }
void onBagChange(ShareDataProxy& s, ToCntBagItemChange& m) { BagStore::commit(s, m, notifierOf(s)); }
// Stores the new item, then reports its count and name to the extensions, and last shows the gain
// as floating text. The item must be set, since it is read without a check after the commit.
void onBagIn(ShareDataProxy& s, ToCntBagItemIn& m) {
    BagStore::commit(s, m, notifierOf(s));
    client::ExtensionManager::instance().notify(
        client::ExtensionManager::TYPE_GETAWARD,
        com::makeRecord({{"value", com::makeRecord({{"num", m.item->Stack()}, {"name", m.item->Name()}})}}));
    // The card-draw hall shows its own result.
    if (!utils::Module::HasMediator(utils::ModuleDefined::ClawCardMediator))
        GameLogic::mathext::openText(m.item->ItemID(), m.item->Stack());
}
void onBagOut(ShareDataProxy& s, ToCntBagItemOut& m) { BagStore::commit(s, m, notifierOf(s)); }
void onRoleInfo(ShareDataProxy& s, RoleInfoSrvPtl& m) { TeamSlots::commit(s, std::move(m), notifierOf(s)); }
void onAllSkill(ShareDataProxy& s, ReturnAllSkillInfo& m) { TeamSlots::commit(s, m, notifierOf(s)); }
void onLevelUpRst(ShareDataProxy& s, ReturnLevelUpCardResultSrvPtl& m) { TeamSlots::commit(m, notifierOf(s)); }
void onTaskList(ShareDataProxy& s, ReturnTaskListSrvPtl& m) { TaskLists::commit(s, std::move(m), notifierOf(s)); }
// The extensions are told the task's name before the list is changed, and the loading bar is
// hidden once the task is stored. The task must be set, as its name is read directly.
void onAddTask(ShareDataProxy& s, AddTaskSrvPtl& m) {
    client::ExtensionManager::instance().notify(client::ExtensionManager::TYPE_TASKBEGIN,
                                                com::makeRecord({{"value", m.task->name}}));
    TaskLists::commit(s, m, notifierOf(s));
    utils::LoadingBar::hide();
}
void onDelTask(ShareDataProxy& s, DelTaskSrvPtl& m) { TaskLists::commit(s, m, notifierOf(s)); }
void onUpdateTask(ShareDataProxy& s, TaskUpdateSrvPtl& m) { TaskLists::commit(s, m, notifierOf(s)); }

// ---- shops
void onRandomShopRes(ShareDataProxy& s, ReturnRandomShopResPtl& m) { ShopState::commit(shared(m), notifierOf(s)); }
// The reply ends the wait for the purchase, so the loading bar goes first and the shop screen is
// told afterwards.
void onBuyRandomShopRes(ShareDataProxy& s, ReturnBuyRandomShopResSrvPtl& m) {
    utils::LoadingBar::hide();
    ShopState::commit(shared(m), notifierOf(s));
}
// This commit takes no notifier: screens are not told that the discounts changed. They ask through
// getPayDiscount, which passes the server time of the moment, so a period can start or end without
// a new message.
void onResultPayDiscount(ShareDataProxy& s, ReturnPayDiscount& m) { ShopState::commit(s, std::move(m)); }
void onFirstRecharge(ShareDataProxy& s, ReturnFirstRechargeSrvPtl& m) { ShopState::commit(s, m, notifierOf(s)); }
void onBetaChargeState(ShareDataProxy& s, ReturnBetaChargeState& m) { ShopState::commit(m, notifierOf(s)); }
void onFestivalShopIsOpen(ShareDataProxy& s, FestivalShopSrvPtl& m) { ShopState::commit(s, m, notifierOf(s)); }

// ---- gift packs
template <class Msg>
void onGift(ShareDataProxy& s, Msg& m) {
    GiftState::commit(s, shared(m), notifierOf(s));
}

// ---- activities and events
void onActivityState(ShareDataProxy& s, ActivityStateSrvPtl& m) { ActivityState::commit(s, m, notifierOf(s)); }
void onReturnOpInfo(ShareDataProxy& s, ReturnOpActivityInfoSrvPtl& m) {
    ActivityState::commit(shared(m), notifierOf(s));
}
void onGetRechargeAward(ShareDataProxy& s, GetRechageAward& m) { ActivityState::commit(s, shared(m), notifierOf(s)); }
void onReturnOpenIncome(ShareDataProxy& s, ReturnOpenIncome& m) {
    ActivityState::commit(s, std::move(m), notifierOf(s));
}
// Like the pay discounts, this content is handed over without a notifier.
void onReturnShowContentIncome(ShareDataProxy& s, ReturnShowContentIncome& m) {
    ActivityState::commit(s, std::move(m));
}
void onLaMianGuanOpen(ShareDataProxy& s, ToCntLaMianGuanOpen& m) { ActivityState::commit(s, m, notifierOf(s)); }
void onClawCardInfo(ShareDataProxy& s, ReturnClawCardInfoSrvPtl& m) {
    ActivityState::commit(s, shared(m), notifierOf(s));
}
void onPoolInfo(ShareDataProxy& s, ExpPoolInfoSrvPtl& m) { ActivityState::commit(s, shared(m), notifierOf(s)); }
void onDupOpenState(ShareDataProxy& s, DupOpenStateSrvPtl& m) { ActivityState::commit(s, m, notifierOf(s)); }

// ---- campaign: the chapter list is stored and each stage list merged into
// the run's campaign store (the campaign screen's proxy reads the same bodies
// after these listeners).
void onCampaignChapters(ShareDataProxy& s, GameLogic::MysticalCampaignInfoSrvPtl& m) {
    // Without a campaign store for the run the list is ignored. The chapters must arrive before
    // their stages, because onCampaignStages looks up the chapter id in this list.
    if (auto* store = s.campaignStore()) store->setChapters(m.chapters);
}
void onCampaignStages(ShareDataProxy& s, GameLogic::ReturnMysticalDupInfoPtl& m) {
    // A reply without stage data has nothing to merge and is left alone.
    if (!m.difficult) return;
    auto* store = s.campaignStore();
    // The merge returns false when the chapter is not in the stored list. That is raised as a
    // RangeError, the same kind of error a short body gives, so it does not pass as a stored
    // message.
    if (store && !store->fillDupinfoByChapterId(m.chapterId, m.difficult))
        throw platform::RangeError("chapter id " + std::to_string(m.chapterId) + " is not in the chapter list");
}

// ---- friends, mail, announcements
void onFriendList(ShareDataProxy& s, ReturnFriendListSrvPtl& m) { SocialState::commit(s, std::move(m), notifierOf(s)); }
// Relays the guid of the player applied to; nothing is written to the store.
void onApplyFriend(ShareDataProxy& s, ReturnApplyFriendSrvPtl& m) {
    notifierOf(s)(ShareDataProxy::PROTOCOL_APPLY_FRIEND, m.guid);
}
void onApplyCount(ShareDataProxy& s, ReturnFriendApplyCountResponse& m) {
    SocialState::commitApplyCount(m.count, notifierOf(s));
}
void onFriendShipInfo(ShareDataProxy& s, ReturnFriendShipInfoSrvPtl& m) {
    SocialState::commit(s, shared(m), notifierOf(s));
}
void onMailNotify(ShareDataProxy& s, MailNotifySrvPtl& m) { SocialState::commitMailCount(m.count, notifierOf(s)); }
// The result is sent on whether the mail went out or not, and the loading bar is hidden in both
// cases.
void onSendMailAck(ShareDataProxy& s, ReturnSendMailAckSrvPtl& m) {
    notifierOf(s)(ShareDataProxy::PROTOCOL_SENDMAIL_ACK, m.suc);
    utils::LoadingBar::hide();
}
// The list is stored before the module opens, so the screen finds the new announcements there.
// While the tutorial runs the module is closed instead, but the list is kept all the same.
void doGonggao(ShareDataProxy& s, GonggaoInfoSrvPtl& m) {
    SocialState::commit(s, std::move(m));
    if (client::tutorialRunning())
        utils::Module::CloseModule(utils::ModuleDefined::GonggaoModule);
    else
        utils::Module::OpenModule(utils::ModuleDefined::GonggaoModule);
}
// The profile is passed to the screens under "reel" and not stored. The bar is hidden last, also
// for an empty profile.
void onCheckPersonProperty(ShareDataProxy& s, ReturnCheckPersonPropertySrvPtl& m) {
    notifierOf(s)(utils::ModuleDefined::PROTOCOL_CHECK_PERSON, com::makeRecord({{"reel", shared(m)}}));
    utils::LoadingBar::hide();
}

// ---- guild and team dungeons
void onJoinGuildInfo(ShareDataProxy& s, JoinGuildInfoSrvPtl& m) {
    ArenaGuildTeamState::commit(s, shared(m), notifierOf(s));
}
void onSignInGuildInfo(ShareDataProxy& s, SignInGuildInfoSrvPtl& m) {
    ArenaGuildTeamState::commitGuildSignIn(s, m.sign, notifierOf(s));
}
void onGuildBattleReportInfo(ShareDataProxy& s, GuildBattleReportInfo& m) {
    ArenaGuildTeamState::commit(s, shared(m), notifierOf(s));
}
// Answers a request to join a team. A success with a remembered recruiting link opens the team
// screen and selects that dungeon; a success without one only notifies the screens. A failure
// opens nothing, but in every case the remembered link is used up and the loading bar hidden.
void onJoinTeam(ShareDataProxy& s, JoinDuplicateTeamAckSrvPtl& m) {
    std::optional<PendingTeamJoin> pending = std::move(s.pendingTeamJoin);
    // Moving from an optional leaves it engaged, so it has to be reset. Otherwise the next reply
    // would take the emptied request for a waiting one.
    s.pendingTeamJoin.reset();
    if (m.success && !pending) {
        notifierOf(s)(ArenaGuildTeamState::JOIN_TEAMRAID, com::makeRecord({{"res", true}}));
    } else if (m.success) {
        // The dungeon, section and leader come from the link that was clicked, as the code here
        // takes only the success flag from the reply.
        utils::Module::OpenModule("TeamRaidModule", com::makeRecord({{"duplicate", pending->duplicate},
                                                                     {"section", pending->section},
                                                                     {"isJoin", 2},
                                                                     {"leader", pending->leader}}));
        ReqChooseTeamDuplicateCntPtl choose(pending->duplicate);
        SocketConnection::sendBin(choose);
        utils::Module::CloseModule(utils::ModuleDefined::ChatModule);
    }
    utils::LoadingBar::hide();
}
void onUpdateDup(ShareDataProxy& s, UpdateDuplicateTeamInfoSrvPtl& m) {
    // The member list is moved out of the message, so it must not be read from there afterwards.
    ArenaGuildTeamState::commitTeamMembers(s, std::move(m.teamInfos), notifierOf(s));
}
void onJoinDupNotify(ShareDataProxy& s, NotifyInvitateJoinDuplicateTeamInfoSrvPtl& m) {
    ArenaGuildTeamState::commitInvite(s, m.isEmpty, notifierOf(s));
}
// Only the id is kept, and no screen is notified.
void onPassTeam(ShareDataProxy& s, PassTeamDuplicateInfoSrvPtl& m) { s.curTeamRaidPass = m.id; }

}  // namespace

const std::vector<ShareDataProxy::MessageRow>& ShareDataProxy::stateRows() {
    // Built on the first call and then shared by reference, so callers must not expect a table of
    // their own. A handler without a row here is never called; to add a message, write its handler
    // and add the row that pairs the two.
    static const std::vector<MessageRow> rows = {
        row<ToCntBagAllInfos, onBagAll>(),
        row<ToCntBagItemChange, onBagChange>(),
        row<ToCntBagItemOut, onBagOut>(),
        row<ToCntBagItemIn, onBagIn>(),
        row<RoleInfoSrvPtl, onRoleInfo>(),
        row<ReturnAllSkillInfo, onAllSkill>(),
        row<ReturnLevelUpCardResultSrvPtl, onLevelUpRst>(),
        row<ReturnTaskListSrvPtl, onTaskList>(),
        row<AddTaskSrvPtl, onAddTask>(),
        row<DelTaskSrvPtl, onDelTask>(),
        row<TaskUpdateSrvPtl, onUpdateTask>(),
        row<ReturnRandomShopResPtl, onRandomShopRes>(),
        row<ReturnBuyRandomShopResSrvPtl, onBuyRandomShopRes>(),
        row<ReturnPayDiscount, onResultPayDiscount>(),
        row<ReturnFirstRechargeSrvPtl, onFirstRecharge>(),
        row<ReturnBetaChargeState, onBetaChargeState>(),
        row<FestivalShopSrvPtl, onFestivalShopIsOpen>(),
        row<ToCntLiBaoLoginPrize, onGift<ToCntLiBaoLoginPrize>>(),
        row<ToCntLiBaoOnlineState, onGift<ToCntLiBaoOnlineState>>(),
        row<ReturnLevelPrizeInfo, onGift<ReturnLevelPrizeInfo>>(),
        row<ToSevenLoginInfodata, onGift<ToSevenLoginInfodata>>(),
        row<ActivityStateSrvPtl, onActivityState>(),
        row<ReturnOpActivityInfoSrvPtl, onReturnOpInfo>(),
        row<GetRechageAward, onGetRechargeAward>(),
        row<ReturnOpenIncome, onReturnOpenIncome>(),
        row<ReturnShowContentIncome, onReturnShowContentIncome>(),
        row<ToCntLaMianGuanOpen, onLaMianGuanOpen>(),
        row<ReturnClawCardInfoSrvPtl, onClawCardInfo>(),
        row<ExpPoolInfoSrvPtl, onPoolInfo>(),
        row<DupOpenStateSrvPtl, onDupOpenState>(),
        row<GameLogic::MysticalCampaignInfoSrvPtl, onCampaignChapters>(),
        row<GameLogic::ReturnMysticalDupInfoPtl, onCampaignStages>(),
        row<ReturnFriendListSrvPtl, onFriendList>(),
        row<ReturnApplyFriendSrvPtl, onApplyFriend>(),
        row<ReturnFriendApplyCountResponse, onApplyCount>(),
        row<ReturnFriendShipInfoSrvPtl, onFriendShipInfo>(),
        row<MailNotifySrvPtl, onMailNotify>(),
        row<ReturnSendMailAckSrvPtl, onSendMailAck>(),
        row<GonggaoInfoSrvPtl, doGonggao>(),
        row<ReturnCheckPersonPropertySrvPtl, onCheckPersonProperty>(),
        row<JoinGuildInfoSrvPtl, onJoinGuildInfo>(),
        row<SignInGuildInfoSrvPtl, onSignInGuildInfo>(),
        row<GuildBattleReportInfo, onGuildBattleReportInfo>(),
        row<JoinDuplicateTeamAckSrvPtl, onJoinTeam>(),
        row<UpdateDuplicateTeamInfoSrvPtl, onUpdateDup>(),
        row<NotifyInvitateJoinDuplicateTeamInfoSrvPtl, onJoinDupNotify>(),
        row<PassTeamDuplicateInfoSrvPtl, onPassTeam>(),
    };
    return rows;
}

namespace {

// These messages are created by the registry and reach the store as ClientProtocol objects, not
// through the typed rows above. Methods such as saveChatInfo, showGonggao and onArena then cast
// them to the class they expect. The string has to match the class name the registry is asked for.
void registerStateProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<FunctionInfoResponseProtocol>("FunctionInfoResponseProtocol");
    ProtocolInspector::registerClass<OneGeneralLevelAndExpProtocol>("OneGeneralLevelAndExpProtocol");
    ProtocolInspector::registerClass<MallInfoResponseProtocol>("MallInfoResponseProtocol");
    ProtocolInspector::registerClass<MallGoodsUpdateProtocol>("MallGoodsUpdateProtocol");
    registerVipProtocols();
    registerSocialProtocols();
    registerPlayerProtocols();
    ProtocolInspector::registerClass<BillboardMyInfoRespProtocol>("BillboardMyInfoRespProtocol");
    ProtocolInspector::registerClass<ArenaUpgradeUpdateResponseProtocol>("ArenaUpgradeUpdateResponseProtocol");
}

}  // namespace

void ShareDataProxy::installStateListeners(bool on) {
    if (on) registerStateProtocols();
    // Switching off removes the arena timer listener if it is still there. Its callback holds this
    // store, so it must not stay behind when the store goes. The registered message classes are
    // left in place, as nothing here unregisters them.
    if (!on && state_->arenaStepSubscribed) {
        cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag));
        state_->arenaStepSubscribed = false;
    }
}

void ShareDataProxy::destroyState() {
    // Clears what belongs to the role that logged out, so that the next role does not start with
    // its bag, tasks, gifts or friends. A new field that holds role data has to be added here as
    // well.
    roleBag.reset();
    lifeSoul.reset();
    petCurReelIndex.reset();
    skillCurZhenwei.reset();
    skillInfoMap.clear();
    maintasks.reset();
    branchtasks.reset();
    daytasks.reset();
    if (payDiscountVec) payDiscountVec->clear();
    payDiscountVec.reset();
    if (firstRechargeAward) firstRechargeAward->destroy();
    firstRechargeAward.reset();
    libaoLoginPrizePtl.reset();
    libaoOnlineStatePtl.reset();
    expPaozaoData.reset();
    openIncomeVec.reset();
    if (showContentVec) showContentVec->clear();
    showContentVec.reset();
    persons.reset();
    // The chat lines and the unread mail count belong to the role that logged out.
    infoMap.clear();
    lastChat.reset();
    state_->mailCnt = 0;
    gonggaoInfoVec = std::make_shared<std::vector<GonggaoData>>();  // emptied, not dropped
    // The queue is emptied before the pointer is dropped, so another holder of the same queue also
    // sees it empty. The accessor returns a reference, which is why the reset on the next line
    // clears the run's own pointer and not a copy.
    if (upgradeAlertQueue()) upgradeAlertQueue()->clear();
    upgradeAlertQueue().reset();
    state_->notifiyQueue.clear();
}

std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ClientProtocol>>>& ShareDataProxy::upgradeAlertQueue() {
    // The queue lives in the run's data, not in the store object. The result may be null, for
    // example after logout, so check it before use.
    return run().upgradeAlertQueue;
}

// ------------------------------------------------------------------ social routes

void ShareDataProxy::saveChatInfo(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    // Stays null for a message that is neither a chat line nor a shown item, and such a message is
    // ignored. Both kinds carry the same line type, so they share the channels and the bound kept
    // by saveLine.
    ChatLine line;
    if (auto chat = std::dynamic_pointer_cast<ChatReqProtocol>(message))
        line = chat->chatData;
    else if (auto shown = std::dynamic_pointer_cast<ShowItemResp>(message))
        line = shown->chatData;
    if (!line) return;
    SocialState::saveLine(*this, line, notifierOf(*this));
}

void ShareDataProxy::saveAnnounceInfo(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<AnnouncementSrvPtl>(message);
    if (!msg) return;
    // The announcement becomes a line of the world channel, with only its type and text filled in.
    showGonggaosInChat(msg->msg);
}

void ShareDataProxy::showGonggaosInChat(const std::string& text) {
    SocialState::showGonggaosInChat(*this, text, notifierOf(*this));
}

void ShareDataProxy::showGonggao(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<BulletinSrv>(message);
    if (!msg) return;
    // Only type 1 is a marquee; bulletins of other types end here without a trace.
    if (msg->type != 1) return;
    auto* ports = run_.lookup<platform::Ports>();
    // The bar is optional. Without the ports service or a registered bar the text is not queued
    // for later, only noted in the debug log.
    if (ports && ports->has<client::MarqueePort>())
        ports->find<client::MarqueePort>()->push(msg->msg);
    else
        platform::logDebug("shared data: marquee bulletin without an announcement bar");
}

// ------------------------------------------------------------------ arena and team dungeons

void ShareDataProxy::onArena(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<BillboardMyInfoRespProtocol>(message);
    if (!msg) return;
    ArenaGuildTeamState::commitArena(*msg);
    // One subscription at a time; it ends when the attack countdown reaches 0.
    state_->arenaStepSubscribed = true;
    // The flag is set before the listener is added, so installStateListeners can find and remove
    // it at shutdown. The callback uses this store directly and relies on that removal.
    cdTimer().addEventListener(
        GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag), [this](platform::Event&) {
            // A true result means the countdown is still running and the listener stays for the
            // next step.
            if (ArenaGuildTeamState::arenaStep(*this, notifierOf(*this))) return;
            // The same key as in the registration is needed to remove this listener. The flag is
            // cleared with it, so a later switch-off does not try to remove it again.
            cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag));
            state_->arenaStepSubscribed = false;
        });
}

// Starts a join from a recruiting link in the chat: the link is parsed, remembered and sent as a
// request. The screen does not open here but in onJoinTeam, once the server has agreed.
void ShareDataProxy::toTeamCopyModule(std::string_view text) {
    std::optional<PendingTeamJoin> join = ArenaGuildTeamState::parseRecruitLink(text);
    if (!join) {
        platform::log(platform::LogLevel::Info,
                      "shared data: a recruiting link that is not dungeon|section|leader|name "
                      "was ignored");
        return;
    }
    // The request is built while the link's values are still in join; the next line moves them
    // away.
    ReqJoinDuplicateTeamCntPtl request(join->duplicate, join->section, join->leader);
    // Remembered before sending, so the reply finds it. A second link clicked before the reply
    // replaces the first.
    pendingTeamJoin = std::move(join);
    SocketConnection::sendBin(request);
}

// ------------------------------------------------------------------ recharge prompt

void ShareDataProxy::openChargeDailog(const com::RecordPtr& body) {
    // Keeps the caller's record alive until the player answers, since the message box calls back
    // later. A new prompt replaces the record of an earlier one.
    pendingChargeRequest = body;
    GameLogic::mathext::openMessageBox(
        3000, std::nullopt, true,
        [this](int) {
            // The record may be null, and "onOK" may be missing or hold an empty function; each
            // case skips the call, and the mall opens anyway.
            if (pendingChargeRequest)
                if (auto* ok = pendingChargeRequest->get<std::function<void()>>("onOK"); ok && *ok) (*ok)();
            utils::Module::OpenModule(utils::ModuleDefined::MallModule, com::makeRecord({{"page", 0}}));
            // Released last, because ok points into this record and the function must exist while
            // it runs.
            pendingChargeRequest.reset();
        },
        [this] {
            // Cancelling makes the same checks for "onCancel", but opens no module.
            if (pendingChargeRequest)
                if (auto* cancel = pendingChargeRequest->get<std::function<void()>>("onCancel"); cancel && *cancel)
                    (*cancel)();
            pendingChargeRequest.reset();
        });
}

double ShareDataProxy::getPayDiscount(std::int32_t id) const {
    // Uses the server's clock, not the device's, because the discount periods are given in server
    // time. A period counts from its start second up to, but not including, its end second.
    return ShopState::getPayDiscount(*this, id, GameLogic::GlobalTimeManager::Instance().getCurServerTime());
}

// ------------------------------------------------------------------ unlocked features

void ShareDataProxy::onFunctionInfoResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    // A message of another class gives null here and is ignored, so the feature list stays as it
    // was.
    auto msg = std::dynamic_pointer_cast<FunctionInfoResponseProtocol>(message);
    if (msg) FeatureState::commitList(*this, msg->uis, notifierOf(*this));
}

void ShareDataProxy::onFunctionOpenResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    // Handles features opened during play, while onFunctionInfoResponse takes the list; the two
    // use separate commits.
    auto msg = std::dynamic_pointer_cast<OneGeneralLevelAndExpProtocol>(message);
    if (msg) FeatureState::commitOpened(*this, msg->openUis, notifierOf(*this));
}

// ------------------------------------------------------------------ queries

std::int32_t ShareDataProxy::bagPageNum() const { return BagStore::bagPageNum(*this); }
// This query and those around it hold no logic of their own. They pass the store to the area that
// owns the rule, so a change to how bags, team slots or features are judged belongs there.
std::shared_ptr<GameLogic::Item> ShareDataProxy::getItemAt(int itemId) const {
    return BagStore::getItemAt(*this, itemId);
}
std::int32_t ShareDataProxy::getRolBagItemNumAt(int itemId) const {
    return BagStore::getRolBagItemNumAt(*this, itemId);
}
bool ShareDataProxy::getRoleBagFull(int n) const { return BagStore::getRoleBagFull(*this, n); }
bool ShareDataProxy::hasPetItemInBag() const { return BagStore::hasPetItemInBag(*this); }
// Unlike the queries, this method and delItemFromBag change the store. They take no notifier, so a
// caller cannot pass one through them.
void ShareDataProxy::addItemToBag(const GameLogic::Item& item, std::int32_t pos) {
    BagStore::addItemToBag(*this, item, pos);
}
void ShareDataProxy::delItemFromBag(const GameLogic::Item& item, std::int32_t pos) {
    BagStore::delItemFromBag(*this, item, pos);
}
bool ShareDataProxy::isCardUpgradToMax() const { return TeamSlots::isCardUpgradToMax(*this); }
bool ShareDataProxy::isCardAdvanceToMax() const { return TeamSlots::isCardAdvanceToMax(*this); }
bool ShareDataProxy::isFullEquip() const { return TeamSlots::isFullEquip(*this); }
bool ShareDataProxy::isEquipStrengthToMax() const { return TeamSlots::isEquipStrengthToMax(*this); }
bool ShareDataProxy::hasStrongerEquipInBag() const { return TeamSlots::hasStrongerEquipInBag(*this); }
std::int32_t ShareDataProxy::getSuitEquipCountInBodyAt(int suitId, int slotIndex) const {
    return TeamSlots::getSuitEquipCountInBodyAt(*this, suitId, slotIndex);
}
bool ShareDataProxy::hasFunction(std::int32_t id) const { return FeatureState::hasFunction(*this, id); }

}  // namespace shareDataModule
