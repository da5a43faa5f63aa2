// The per-id listeners, registry handlers, queries and logout of the state
// areas, as members of the store. Each listener parses its frame body into a
// new value first; a body that is short, truncated or malformed is dropped
// with a debug trace and the store keeps what it had.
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
#include "client/ports/TutorialPort.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/GiftState.h"
#include "client/shareDataModule/state/MarqueeServices.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/loop/Services.h"

namespace shareDataModule {

using GameLogic::SocketConnection;
using GameLogic::SocketEvent;

namespace {

// Distinguishes the state listeners from the store's own (member-function) keys.
constexpr std::uintptr_t kStateTag = 0x53544154;

Notify notifierOf(ShareDataProxy& s) {
    return [&s](std::string_view name, std::any body) { s.sendNotification(std::string(name), std::move(body)); };
}

platform::ByteArray& bodyOf(SocketEvent& e) {
    static thread_local platform::ByteArray empty;
    if (!e.data) {
        empty.clear();
        return empty;
    }
    return *e.data;
}

// One listener row: the id and what to do with the frame.
struct Row {
    std::int32_t id;
    void (*handle)(ShareDataProxy&, platform::ByteArray&);
};

template <class Msg, class Commit>
void run(ShareDataProxy& s, platform::ByteArray& bytes, Commit&& commit) {
    parseOrDrop(std::to_string(Msg::CMD), [&] {
        Msg msg = Msg::parse(bytes);
        commit(s, std::move(msg), notifierOf(s));
    });
}

void onBagAll(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagAllInfos>(
        s, b, [](ShareDataProxy& st, ToCntBagAllInfos m, const Notify& n) { BagStore::commit(st, std::move(m), n); });
}
void onBagChange(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemChange>(
        s, b, [](ShareDataProxy& st, ToCntBagItemChange m, const Notify& n) { BagStore::commit(st, m, n); });
}
void onBagIn(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemIn>(s, b, [](ShareDataProxy& st, ToCntBagItemIn m, const Notify& n) {
        BagStore::commit(st, m, n);
        client::ExtensionManager::instance().notify(
            client::ExtensionManager::TYPE_GETAWARD,
            com::makeRecord({{"value", com::makeRecord({{"num", m.item->Stack()}, {"name", m.item->Name()}})}}));
        // The card-draw hall shows its own result.
        if (!utils::Module::HasMediator(utils::ModuleDefined::ClawCardMediator))
            GameLogic::mathext::openText(m.item->ItemID(), m.item->Stack());
    });
}
void onBagOut(ShareDataProxy& s, platform::ByteArray& b) {
    run<ToCntBagItemOut>(s, b,
                         [](ShareDataProxy& st, ToCntBagItemOut m, const Notify& n) { BagStore::commit(st, m, n); });
}
void onRoleInfo(ShareDataProxy& s, platform::ByteArray& b) {
    b.setPosition(0);  // read from the first byte
    run<RoleInfoSrvPtl>(
        s, b, [](ShareDataProxy& st, RoleInfoSrvPtl m, const Notify& n) { TeamSlots::commit(st, std::move(m), n); });
}
void onAllSkill(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnAllSkillInfo>(
        s, b, [](ShareDataProxy& st, ReturnAllSkillInfo m, const Notify& n) { TeamSlots::commit(st, m, n); });
}
void onLevelUpRst(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnLevelUpCardResultSrvPtl>(
        s, b, [](ShareDataProxy&, ReturnLevelUpCardResultSrvPtl m, const Notify& n) { TeamSlots::commit(m, n); });
}
void onTaskList(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnTaskListSrvPtl>(s, b, [](ShareDataProxy& st, ReturnTaskListSrvPtl m, const Notify& n) {
        TaskLists::commit(st, std::move(m), n);
    });
}
void onAddTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<AddTaskSrvPtl>(s, b, [](ShareDataProxy& st, AddTaskSrvPtl m, const Notify& n) {
        client::ExtensionManager::instance().notify(client::ExtensionManager::TYPE_TASKBEGIN,
                                                    com::makeRecord({{"value", m.task->name}}));
        TaskLists::commit(st, m, n);
        utils::LoadingBar::hide();
    });
}
void onDelTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<DelTaskSrvPtl>(s, b, [](ShareDataProxy& st, DelTaskSrvPtl m, const Notify& n) { TaskLists::commit(st, m, n); });
}
void onUpdateTask(ShareDataProxy& s, platform::ByteArray& b) {
    run<TaskUpdateSrvPtl>(s, b,
                          [](ShareDataProxy& st, TaskUpdateSrvPtl m, const Notify& n) { TaskLists::commit(st, m, n); });
}

// Messages whose commit keeps or relays the message object itself.
template <class Msg, class Commit>
void runShared(ShareDataProxy& s, platform::ByteArray& bytes, Commit&& commit) {
    parseOrDrop(std::to_string(Msg::CMD), [&] {
        auto msg = std::make_shared<Msg>(Msg::parse(bytes));
        commit(s, std::move(msg), notifierOf(s));
    });
}

// ---- shops
void onRandomShopRes(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ReturnRandomShopResPtl>(s, b, [](ShareDataProxy&, auto m, const Notify& n) { ShopState::commit(m, n); });
}
void onBuyRandomShopRes(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ReturnBuyRandomShopResSrvPtl>(s, b, [](ShareDataProxy&, auto m, const Notify& n) {
        utils::LoadingBar::hide();
        ShopState::commit(m, n);
    });
}
void onResultPayDiscount(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnPayDiscount>(
        s, b, [](ShareDataProxy& st, ReturnPayDiscount m, const Notify&) { ShopState::commit(st, std::move(m)); });
}
void onFirstRecharge(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnFirstRechargeSrvPtl>(
        s, b, [](ShareDataProxy& st, ReturnFirstRechargeSrvPtl m, const Notify& n) { ShopState::commit(st, m, n); });
}
void onBetaChargeState(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnBetaChargeState>(
        s, b, [](ShareDataProxy&, ReturnBetaChargeState m, const Notify& n) { ShopState::commit(m, n); });
}
void onFestivalShopIsOpen(ShareDataProxy& s, platform::ByteArray& b) {
    run<FestivalShopSrvPtl>(
        s, b, [](ShareDataProxy& st, FestivalShopSrvPtl m, const Notify& n) { ShopState::commit(st, m, n); });
}

// ---- gift packs
template <class Msg>
void onGift(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<Msg>(s, b, [](ShareDataProxy& st, auto m, const Notify& n) { GiftState::commit(st, std::move(m), n); });
}
void onOnlineState(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("4727", [&] {
        auto msg = std::make_shared<ToCntLiBaoOnlineState>(ToCntLiBaoOnlineState::parse(b));
        GiftState::commit(s, std::move(msg), notifierOf(s));
    });
}

// ---- activities and events
void onActivityState(ShareDataProxy& s, platform::ByteArray& b) {
    run<ActivityStateSrvPtl>(
        s, b, [](ShareDataProxy& st, ActivityStateSrvPtl m, const Notify& n) { ActivityState::commit(st, m, n); });
}
void onReturnOpInfo(ShareDataProxy& s, platform::ByteArray& b) {
    auto msg = std::make_shared<ReturnOpActivityInfoSrvPtl>();
    msg->body = std::make_shared<platform::ByteArray>(b);
    msg->body->setPosition(0);
    ActivityState::commit(msg, notifierOf(s));
}
void onGetRechargeAward(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<GetRechageAward>(s, b,
                               [](ShareDataProxy& st, auto m, const Notify& n) { ActivityState::commit(st, m, n); });
}
void onReturnOpenIncome(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnOpenIncome>(s, b, [](ShareDataProxy& st, ReturnOpenIncome m, const Notify& n) {
        ActivityState::commit(st, std::move(m), n);
    });
}
void onReturnShowContentIncome(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnShowContentIncome>(s, b, [](ShareDataProxy& st, ReturnShowContentIncome m, const Notify&) {
        ActivityState::commit(st, std::move(m));
    });
}
void onLaMianGuanOpen(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("4941", [&] { ActivityState::commit(s, ToCntLaMianGuanOpen::parse(b), notifierOf(s)); });
}
void onClawCardInfo(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ReturnClawCardInfoSrvPtl>(
        s, b, [](ShareDataProxy& st, auto m, const Notify& n) { ActivityState::commit(st, m, n); });
}
void onPoolInfo(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ExpPoolInfoSrvPtl>(s, b,
                                 [](ShareDataProxy& st, auto m, const Notify& n) { ActivityState::commit(st, m, n); });
}
void onDupOpenState(ShareDataProxy& s, platform::ByteArray& b) {
    run<DupOpenStateSrvPtl>(
        s, b, [](ShareDataProxy& st, DupOpenStateSrvPtl m, const Notify& n) { ActivityState::commit(st, m, n); });
}

// ---- campaign: the chapter list is stored and each stage list merged into
// the run's campaign store (the campaign screen's proxy reads the same bodies
// after these listeners).
void onCampaignChapters(ShareDataProxy&, platform::ByteArray& b) {
    parseOrDrop("4845", [&] {
        GameLogic::MysticalCampaignInfoSrvPtl msg(b);
        if (auto* store = platform::findService<GameLogic::NormalRaidManager>()) store->setChapters(msg.chapters);
    });
}
void onCampaignStages(ShareDataProxy&, platform::ByteArray& b) {
    parseOrDrop("4858", [&] {
        GameLogic::ReturnMysticalDupInfoPtl msg(b);
        if (!msg.difficult) return;
        auto* store = platform::findService<GameLogic::NormalRaidManager>();
        if (store && !store->fillDupinfoByChapterId(msg.chapterId, msg.difficult))
            throw platform::RangeError("chapter id " + std::to_string(msg.chapterId) + " is not in the chapter list");
    });
}

// ---- friends, mail, announcements
void onFriendList(ShareDataProxy& s, platform::ByteArray& b) {
    run<ReturnFriendListSrvPtl>(s, b, [](ShareDataProxy& st, ReturnFriendListSrvPtl m, const Notify& n) {
        SocialState::commit(st, std::move(m), n);
    });
}
void onApplyFriend(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("6918", [&] {
        std::string guid = b.readString();
        notifierOf(s)(ShareDataProxy::PROTOCOL_APPLY_FRIEND, guid);
    });
}
void onApplyCount(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("6948", [&] { SocialState::commitApplyCount(b.readInt(), notifierOf(s)); });
}
void onFriendShipInfo(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ReturnFriendShipInfoSrvPtl>(
        s, b, [](ShareDataProxy& st, auto m, const Notify& n) { SocialState::commit(st, m, n); });
}
void onMailNotify(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("6941", [&] { SocialState::commitMailCount(b.readInt(), notifierOf(s)); });
}
void onSendMailAck(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("6945", [&] {
        const bool suc = b.readBoolean();
        notifierOf(s)(ShareDataProxy::PROTOCOL_SENDMAIL_ACK, suc);
        utils::LoadingBar::hide();
    });
}
void doGonggao(ShareDataProxy& s, platform::ByteArray& b) {
    run<GonggaoInfoSrvPtl>(s, b, [](ShareDataProxy& st, GonggaoInfoSrvPtl m, const Notify&) {
        SocialState::commit(st, std::move(m));
        if (client::tutorialRunning())
            utils::Module::CloseModule(utils::ModuleDefined::GonggaoModule);
        else
            utils::Module::OpenModule(utils::ModuleDefined::GonggaoModule);
    });
}
void onCheckPersonProperty(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<ReturnCheckPersonPropertySrvPtl>(s, b, [](ShareDataProxy&, auto m, const Notify& n) {
        n(utils::ModuleDefined::PROTOCOL_CHECK_PERSON, com::makeRecord({{"reel", m}}));
        utils::LoadingBar::hide();
    });
}

// ---- guild and team dungeons
void onJoinGuildInfo(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<JoinGuildInfoSrvPtl>(
        s, b, [](ShareDataProxy& st, auto m, const Notify& n) { ArenaGuildTeamState::commit(st, m, n); });
}
void onSignInGuildInfo(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("5257", [&] { ArenaGuildTeamState::commitGuildSignIn(s, b.readBoolean(), notifierOf(s)); });
}
void onGuildBattleReportInfo(ShareDataProxy& s, platform::ByteArray& b) {
    runShared<GuildBattleReportInfo>(
        s, b, [](ShareDataProxy& st, auto m, const Notify& n) { ArenaGuildTeamState::commit(st, m, n); });
}
void onJoinTeam(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("5289", [&] {
        const bool success = b.readBoolean();
        std::optional<PendingTeamJoin> pending = std::move(s.pendingTeamJoin);
        s.pendingTeamJoin.reset();
        if (success && !pending) {
            notifierOf(s)(ArenaGuildTeamState::JOIN_TEAMRAID, com::makeRecord({{"res", true}}));
        } else if (success) {
            utils::Module::OpenModule("TeamRaidModule", com::makeRecord({{"duplicate", pending->duplicate},
                                                                         {"section", pending->section},
                                                                         {"isJoin", 2},
                                                                         {"leader", pending->leader}}));
            ReqChooseTeamDuplicateCntPtl choose(pending->duplicate);
            SocketConnection::sendBin(choose);
            utils::Module::CloseModule(utils::ModuleDefined::ChatModule);
        }
        utils::LoadingBar::hide();
    });
}
void onUpdateDup(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("5293", [&] {
        std::vector<TeamDuplicateTeamMemberInfo> members;
        const std::int32_t n = readCount(b, 24);
        for (std::int32_t i = 0; i < n; ++i) {
            TeamDuplicateTeamMemberInfo m;
            for (std::string* f : {&m.leader, &m.guid, &m.name, &m.family}) *f = b.readString();
            m.level = b.readInt();
            m.appr = b.readInt();
            members.push_back(std::move(m));
        }
        ArenaGuildTeamState::commitTeamMembers(s, std::move(members), notifierOf(s));
    });
}
void onJoinDupNotify(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("5302", [&] { ArenaGuildTeamState::commitInvite(s, b.readBoolean(), notifierOf(s)); });
}
void onPassTeam(ShareDataProxy& s, platform::ByteArray& b) {
    parseOrDrop("5310", [&] { s.curTeamRaidPass = b.readInt(); });
}

const Row kRows[] = {
    {ToCntBagAllInfos::CMD, onBagAll},
    {ToCntBagItemChange::CMD, onBagChange},
    {ToCntBagItemOut::CMD, onBagOut},
    {ToCntBagItemIn::CMD, onBagIn},
    {RoleInfoSrvPtl::CMD, onRoleInfo},
    {ReturnAllSkillInfo::CMD, onAllSkill},
    {ReturnLevelUpCardResultSrvPtl::CMD, onLevelUpRst},
    {ReturnTaskListSrvPtl::CMD, onTaskList},
    {AddTaskSrvPtl::CMD, onAddTask},
    {DelTaskSrvPtl::CMD, onDelTask},
    {TaskUpdateSrvPtl::CMD, onUpdateTask},
    {ReturnRandomShopResPtl::CMD, onRandomShopRes},
    {ReturnBuyRandomShopResSrvPtl::CMD, onBuyRandomShopRes},
    {ReturnPayDiscount::CMD, onResultPayDiscount},
    {ReturnFirstRechargeSrvPtl::CMD, onFirstRecharge},
    {ReturnBetaChargeState::CMD, onBetaChargeState},
    {FestivalShopSrvPtl::CMD, onFestivalShopIsOpen},
    {ToCntLiBaoLoginPrize::CMD, onGift<ToCntLiBaoLoginPrize>},
    {ToCntLiBaoOnlineState::MSGID, onOnlineState},
    {ReturnLevelPrizeInfo::CMD, onGift<ReturnLevelPrizeInfo>},
    {ToSevenLoginInfodata::CMD, onGift<ToSevenLoginInfodata>},
    {ActivityStateSrvPtl::CMD, onActivityState},
    {ReturnOpActivityInfoSrvPtl::CMD, onReturnOpInfo},
    {GetRechageAward::CMD, onGetRechargeAward},
    {ReturnOpenIncome::CMD, onReturnOpenIncome},
    {ReturnShowContentIncome::CMD, onReturnShowContentIncome},
    {ToCntLaMianGuanOpen::MSGID, onLaMianGuanOpen},
    {ReturnClawCardInfoSrvPtl::CMD, onClawCardInfo},
    {ExpPoolInfoSrvPtl::CMD, onPoolInfo},
    {DupOpenStateSrvPtl::CMD, onDupOpenState},
    {GameLogic::MysticalCampaignInfoSrvPtl::COMMAND_ID, onCampaignChapters},
    {GameLogic::ReturnMysticalDupInfoPtl::COMMAND_ID, onCampaignStages},
    {ReturnFriendListSrvPtl::CMD, onFriendList},
    {6918, onApplyFriend},
    {6948, onApplyCount},
    {ReturnFriendShipInfoSrvPtl::CMD, onFriendShipInfo},
    {6941, onMailNotify},
    {6945, onSendMailAck},
    {GonggaoInfoSrvPtl::CMD, doGonggao},
    {ReturnCheckPersonPropertySrvPtl::CMD, onCheckPersonProperty},
    {JoinGuildInfoSrvPtl::CMD, onJoinGuildInfo},
    {5257, onSignInGuildInfo},
    {GuildBattleReportInfo::CMD, onGuildBattleReportInfo},
    {5289, onJoinTeam},
    {5293, onUpdateDup},
    {5302, onJoinDupNotify},
    {5310, onPassTeam},
};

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
    if (RunState* state = platform::lookupService<RunState>(); !on && state && state->arenaStepSubscribed) {
        cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag));
        state->arenaStepSubscribed = false;
    }
    for (const Row& row : kRows) {
        const platform::ListenerKey key(this, kStateTag ^ static_cast<std::uintptr_t>(row.id));
        if (on) {
            auto handle = row.handle;
            SocketConnection::addCmdListener(row.id, key, [this, handle](SocketEvent& e) { handle(*this, bodyOf(e)); });
        } else if (SocketConnection::hasSocket()) {
            SocketConnection::removeCmdListener(row.id, key);
        }
    }
}

void ShareDataProxy::destroyState() {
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
    gonggaoInfoVec = std::make_shared<std::vector<GonggaoData>>();  // emptied, not dropped
    if (upgradeAlertQueue()) upgradeAlertQueue()->clear();
    upgradeAlertQueue().reset();
    run().notifiyQueue.clear();
}

std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ClientProtocol>>>& ShareDataProxy::upgradeAlertQueue() {
    return run().upgradeAlertQueue;
}

// ------------------------------------------------------------------ social routes

void ShareDataProxy::saveChatInfo(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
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
    showGonggaosInChat(msg->msg);
}

void ShareDataProxy::showGonggaosInChat(const std::string& text) {
    SocialState::showGonggaosInChat(*this, text, notifierOf(*this));
}

void ShareDataProxy::showGonggao(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<BulletinSrv>(message);
    if (!msg) return;
    if (msg->type != 1) return;
    const auto* marquee = platform::findService<MarqueeServices>();
    if (marquee && marquee->pushMarquee)
        marquee->pushMarquee(msg->msg);
    else
        platform::logDebug("shared data: marquee bulletin without an announcement bar");
}

// ------------------------------------------------------------------ arena and team dungeons

void ShareDataProxy::onArena(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<BillboardMyInfoRespProtocol>(message);
    if (!msg) return;
    ArenaGuildTeamState::commitArena(*msg);
    // One subscription at a time; it ends when the attack countdown reaches 0.
    run().arenaStepSubscribed = true;
    cdTimer().addEventListener(
        GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag), [this](platform::Event&) {
            if (ArenaGuildTeamState::arenaStep(*this, notifierOf(*this))) return;
            cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, kStateTag));
            run().arenaStepSubscribed = false;
        });
}

void ShareDataProxy::toTeamCopyModule(std::string_view text) {
    PendingTeamJoin join = ArenaGuildTeamState::parseRecruitLink(text);
    ReqJoinDuplicateTeamCntPtl request(join.duplicate, join.section, join.leader);
    pendingTeamJoin = std::move(join);
    SocketConnection::sendBin(request);
}

// ------------------------------------------------------------------ recharge prompt

void ShareDataProxy::openChargeDailog(const com::RecordPtr& body) {
    pendingChargeRequest = body;
    GameLogic::mathext::openMessageBox(
        3000, std::nullopt, true,
        [this](int) {
            if (pendingChargeRequest)
                if (auto* ok = pendingChargeRequest->get<std::function<void()>>("onOK"); ok && *ok) (*ok)();
            utils::Module::OpenModule(utils::ModuleDefined::MallModule, com::makeRecord({{"page", 0}}));
            pendingChargeRequest.reset();
        },
        [this] {
            if (pendingChargeRequest)
                if (auto* cancel = pendingChargeRequest->get<std::function<void()>>("onCancel"); cancel && *cancel)
                    (*cancel)();
            pendingChargeRequest.reset();
        });
}

double ShareDataProxy::getPayDiscount(std::int32_t id) const {
    return ShopState::getPayDiscount(*this, id, GameLogic::GlobalTimeManager::Instance().getCurServerTime());
}

// ------------------------------------------------------------------ unlocked features

void ShareDataProxy::onFunctionInfoResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<FunctionInfoResponseProtocol>(message);
    if (msg) FeatureState::commitList(*this, msg->uis, notifierOf(*this));
}

void ShareDataProxy::onFunctionOpenResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<OneGeneralLevelAndExpProtocol>(message);
    if (msg) FeatureState::commitOpened(*this, msg->openUis, notifierOf(*this));
}

// ------------------------------------------------------------------ queries

std::int32_t ShareDataProxy::bagPageNum() const { return BagStore::bagPageNum(*this); }
std::shared_ptr<GameLogic::Item> ShareDataProxy::getItemAt(int itemId) const {
    return BagStore::getItemAt(*this, itemId);
}
std::int32_t ShareDataProxy::getRolBagItemNumAt(int itemId) const {
    return BagStore::getRolBagItemNumAt(*this, itemId);
}
bool ShareDataProxy::getRoleBagFull(int n) const { return BagStore::getRoleBagFull(*this, n); }
bool ShareDataProxy::hasPetItemInBag() const { return BagStore::hasPetItemInBag(*this); }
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
