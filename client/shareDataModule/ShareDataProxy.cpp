/*
 * Feeds the shared store from the game server's messages and carries the login from token and
 * request to the handling of the answers. Each message row pairs a descriptor entry with a
 * function that adds or removes its listener; messages gathers the entries, while installMessages
 * runs the functions when the store is registered or removed. Handlers write the store first and
 * then notify the screens, which read it back. Logging out arrives as CLEAR_SHARED_DATA and runs
 * destroy, which empties the account's data but leaves the rows installed for the next login.
 */
#include "client/shareDataModule/ShareDataProxy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/Const.h"
#include "client/DeviceServices.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/helper/HelperProtocols.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/StoryPort.h"
#include "client/shareDataModule/protocols/ApkProtocols.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/shareDataModule/protocols/RegistryProtocols.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Crypto.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"
#include "platform/settings/Settings.h"

namespace shareDataModule {

using client::Const;
using GameLogic::SocketConnection;
using GameLogic::SocketEvent;
using utils::Module;
using utils::ModuleDefined;

namespace {

constexpr std::string_view CHOOSE_SERVERS_MODULE = "ChooseServersModule";
constexpr std::string_view TRIAL_MODULE = "TrialModule";

// The thirteen tracked resources in the order they are compared.
struct TrackedResource {
    std::string_view notification;
    int id;
    // Returns double so that fields of different number types share one comparison. Both members
    // are plain function pointers, so the lambdas given to them cannot capture anything.
    double (*get)(const GameLogic::PlayerBaseInfo&);
    void (*set)(GameLogic::PlayerBaseInfo&, const GameLogic::PlayerBaseInfo&);
};

// One row for a field: the gold row, for example, holds RESOURCE_GOLD_CHANGE, the id -3, a getter
// that reads b.gold and a setter that copies gold alone from one record to another.
#define VELMORA_RESOURCE(field, note, rid)                                                                      \
    TrackedResource {                                                                                           \
        ShareDataProxy::note, rid, [](const GameLogic::PlayerBaseInfo& b) { return double(b.field); },          \
            [](GameLogic::PlayerBaseInfo& to, const GameLogic::PlayerBaseInfo& from) { to.field = from.field; } \
    }

// The order has an effect: onPlayerProperty announces changes from top to bottom and may stop at
// the soul row, so moving a row across that one changes what is announced while the trial screen
// is open.
const TrackedResource kResources[] = {
    VELMORA_RESOURCE(gold, RESOURCE_GOLD_CHANGE, -3),
    VELMORA_RESOURCE(silver, RESOURCE_COIN_CHANGE, -2),
    VELMORA_RESOURCE(exp, RESOURCE_EXP_CHANGE, -1),
    VELMORA_RESOURCE(reputation, RESOURCE_REPUTATION_CHANGE, -6),
    VELMORA_RESOURCE(soul, RESOURCE_SOUL_CHANGE, -11),
    VELMORA_RESOURCE(vigour, RESOURCE_VIGOUR_CHANGE, -7),
    VELMORA_RESOURCE(muyehuiji, RESOURCE_MUYEHUIJI_CHANGE, -15),
    VELMORA_RESOURCE(friendPt, RESOURCE_FRIENDPT_CHANGE, -16),
    VELMORA_RESOURCE(petChakela, RESOURCE_PETCHAKELA_CHANGE, -19),
    VELMORA_RESOURCE(medal, RESOURCE_MEDAL_CHANGE, -18),
    VELMORA_RESOURCE(monsh, RESOURCE_MONSH_CHANGE, -20),
    VELMORA_RESOURCE(contribution, RESOURCE_CONTRIBUTION_CHANGE, -10),
    VELMORA_RESOURCE(teamDuplicateScore, RESOURCE_TEAMRAID_CHANGE, -21),
};
#undef VELMORA_RESOURCE

// new - previous as a signed 32-bit integer, truncated towards zero.
std::int32_t difference(double now, double before) {
    double d = std::trunc(now - before);
    // A NaN or infinite difference counts as 0, which the caller takes as no change.
    if (!std::isfinite(d)) return 0;
    // Wraps the value into 32 bits before the casts, because converting a double outside the
    // target's range is undefined. A difference of -5 becomes 4294967291 and is read back as -5;
    // 3000000000 does not fit a signed value and comes out as -1294967296.
    d = std::fmod(d, 4294967296.0);
    if (d < 0) d += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(d));
}

void bindMainModuleId() { Module::moduleID().setModuleNameIDMap(0, std::string(ModuleDefined::MainUIModule)); }

}  // namespace

// The store keeps its own share of the run's state, so destroy can reset a counter through state_
// without asking for the current run as the static run() does.
ShareDataProxy::ShareDataProxy(platform::Services& run)
    : basic::BasicProxy(std::string(NAME)), run_(run), state_(run.share<RunState>()) {}

platform::Ports& ShareDataProxy::ports() const { return run_.ensure<platform::Ports>(); }

GameLogic::NormalRaidManager* ShareDataProxy::campaignStore() const {
    return run_.find<GameLogic::NormalRaidManager>();
}

ShareDataProxy::~ShareDataProxy() = default;

void ShareDataProxy::loadSettings(const platform::Settings& settings) {
    tokenSalt = settings.getString("login.tokenSalt", "");
}

// Constructor and destructor are defined here, where CooldownTimer is a complete type; the header
// only declares it, and the unique_ptr could not delete it there.
ShareDataProxy::RunState::RunState() = default;
ShareDataProxy::RunState::~RunState() = default;

ShareDataProxy::RunState& ShareDataProxy::run() { return platform::Services::current().ensure<RunState>(); }

GameLogic::CooldownTimer& ShareDataProxy::cdTimer() {
    auto& timer = run().cdTimer;
    if (!timer) timer = std::make_unique<GameLogic::CooldownTimer>(&platform::EventLoop::current());
    return *timer;
}

// ------------------------------------------------------------------ registration

void ShareDataProxy::onRegister() {
    basic::BasicProxy::onRegister();
    registerShareDataProtocols();
    installMessages(true);
    // The run's shared player is this store's while it is registered.
    run_.ensure<utils::PlayerServices>().player = [this] { return player; };
    // The observer calls into this store through a raw pointer, so onRemove has to take it off
    // under the same key before the store goes away.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::CLEAR_SHARED_DATA), this,
                              [this](platform::Notification&) { destroy(); });
}

// Undoes onRegister while the store is still whole. The player service is withdrawn because its
// function captures this store, and the facade is asked only if there still is one.
void ShareDataProxy::onRemove() {
    installMessages(false);
    run_.withdraw<utils::PlayerServices>();
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::CLEAR_SHARED_DATA), this);
    basic::BasicProxy::onRemove();
}

template <class Msg, void (ShareDataProxy::*Handler)(Msg&)>
ShareDataProxy::MessageRow ShareDataProxy::reader() {
    // Handler is a template argument, so the lambda captures nothing and converts to the plain
    // function pointer in MessageRow. Store and handler together identify the listener, which is
    // how the removal finds it again.
    return {basic::reads<Msg>(basic::MessageTurn::store), [](ShareDataProxy& s, bool on) {
                if (on)
                    SocketConnection::addCmdListener<Msg>(messages(), {&s, Handler});
                else
                    SocketConnection::removeCmdListener(&s, Handler);
            }};
}

// The registry messages of the store: each reaches its handler directly, read
// once by the router.
template <class Msg, void (ShareDataProxy::*Handler)(const std::shared_ptr<GameLogic::ClientProtocol>&)>
ShareDataProxy::MessageRow ShareDataProxy::registry() {
    return {basic::reads<Msg>(basic::MessageTurn::store), [](ShareDataProxy& s, bool on) {
                // The listener is a wrapped lambda, and std::function objects cannot be compared,
                // so this key stands for it. Adding and removing must build it from the same store
                // and handler.
                const platform::ListenerKey key(&s, Handler);
                // The wrapper passes the message on as its base class. That lets one handler serve
                // several message classes, as saveChatInfo does for two, and it is why the
                // handlers cast back and return on a mismatch.
                if (on)
                    SocketConnection::addCmdListener<Msg>(
                        messages(), {key, std::function<void(const std::shared_ptr<Msg>&)>(
                                              [&s](const std::shared_ptr<Msg>& m) { (s.*Handler)(m); })});
                else
                    SocketConnection::removeCmdListener(basic::commandIdOf<Msg>(), key);
            }};
}

// The store routes a few registry messages to the screens' notifications
// (routes are never removed).
template <class Msg>
ShareDataProxy::MessageRow ShareDataProxy::route(std::string_view name) {
    // The lambda cannot capture the name, so it finds its own entry in the descriptor by message
    // class and takes the route from there. It asks for messages() only when installed: building
    // messages() builds the rows, so a call from route itself would re-enter that initialisation.
    return {basic::routes<Msg>(name, basic::MessageTurn::store), [](ShareDataProxy&, bool on) {
                if (!on) return;
                const basic::FeatureModule& store = messages();
                for (const basic::FeatureMessage& m : store.messages)
                    if (m.entry == basic::MessageEntry::route && m.type == basic::messageClassOf<Msg>())
                        NetManager::NetManagerMediator::addProtocolNotifiy<Msg>(store, std::string(m.route));
            }};
}

// Built once and shared by every store of the process, which works because a row gets the store as
// an argument and keeps none itself.
const std::vector<ShareDataProxy::MessageRow>& ShareDataProxy::loginRows() {
    static const std::vector<MessageRow> rows = {
        reader<LoginSrvPtl, &ShareDataProxy::onLoginAck>(),
        reader<ChooseSexSrvPtl, &ShareDataProxy::onChooseSex>(),
        reader<ReturnLoginRoleIdSrvPtl, &ShareDataProxy::onGetRoleId>(),
        reader<PlayerPropertySrvPtl, &ShareDataProxy::onPlayerProperty>(),
        reader<ReturnAPKDisplayInfoSrvPtl, &ShareDataProxy::isDisplayAPKbtn>(),
        reader<ReturnAPKUrlSrvPtl, &ShareDataProxy::returnAPKLinkUrl>(),
    };
    return rows;
}

// The daily helper's list only goes on to its screen, and the arena screen
// hears its message before the store keeps the red dot's part.
const std::vector<ShareDataProxy::MessageRow>& ShareDataProxy::registryRows() {
    static const std::vector<MessageRow> rows = {
        route<helper::HelperInfoRespProtocol>(HelperInfoResp),
        route<BillboardMyInfoRespProtocol>(AreanBillboard_INFO_RESP),
        registry<BaseTimeReqProtocol, &ShareDataProxy::saveServerTime>(),
        registry<BulletinSrv, &ShareDataProxy::showGonggao>(),
        registry<AreanChallengeFailedRespProtocol, &ShareDataProxy::processFailedEnterBattle>(),
        registry<ChatReqProtocol, &ShareDataProxy::saveChatInfo>(),
        registry<ShowItemResp, &ShareDataProxy::saveChatInfo>(),
        registry<AnnouncementSrvPtl, &ShareDataProxy::saveAnnounceInfo>(),
        registry<ENGNotifyRespProtocol, &ShareDataProxy::setRamenCountdown>(),
        registry<FunctionInfoResponseProtocol, &ShareDataProxy::onFunctionInfoResponse>(),
        registry<OneGeneralLevelAndExpProtocol, &ShareDataProxy::onFunctionOpenResponse>(),
        registry<BillboardMyInfoRespProtocol, &ShareDataProxy::onArena>(),
    };
    return rows;
}

// Collected from the same three lists that installMessages walks, so a row added to one of them is
// both described and installed. A new list has to be named in both places.
const basic::FeatureModule& ShareDataProxy::messages() {
    static const basic::FeatureModule module = [] {
        std::vector<basic::FeatureMessage> entries;
        for (const auto* rows : {&loginRows(), &stateRows(), &registryRows()})
            for (const MessageRow& row : *rows) entries.push_back(row.entry);
        return basic::FeatureModule{"shared data", {}, {}, {}, std::move(entries)};
    }();
    return module;
}

void ShareDataProxy::installMessages(bool on) {
    // The state listeners go in before the rows and come out after them, so they are in place for
    // as long as a row is installed.
    if (on) installStateListeners(true);
    for (const auto* rows : {&loginRows(), &stateRows(), &registryRows()})
        for (const MessageRow& row : *rows) row.install(*this, on);
    if (!on) installStateListeners(false);
}

// ------------------------------------------------------------------ logout

void ShareDataProxy::destroy() {
    isJustLogin = false;
    roleId = 0;
    roleName.clear();
    // Other holders of the shared pointer may keep the player object alive after the reset, so it
    // is told to clean up first.
    if (player) player->destroy();
    player.reset();
    // Without a baseline, the next onPlayerProperty takes one from its own message. If the old one
    // stayed, the next account's gold would be compared with this account's and announced as a
    // gain or loss.
    lastBaseInfo.reset();
    functions.reset();
    bagSize = 0;
    bagMap.reset();
    bagEquipArr.reset();
    bagCardArr.reset();
    bagSuipianArr.reset();
    chapterId = 0;
    sectionId = 0;
    // Goes back to -1, its initial value, and not to 0 like the ids around it; apply_count below
    // does the same.
    currChapterIndex = -1;
    curDupId = 0;
    chapter.reset();
    friendCount = 0;
    friendMaxNum = 0;
    state_->apply_count = -1;
    isWorldBoss = false;
    isAllBossDead = false;
    isTeamCopy = false;
    totalHurtBossBlood = 0;
    lamianState = 0;
    hasMarkToArena = false;
    isLostTowerClimbing = false;
    firstRechargeState = 0;
    hasBetaChargeRelease = false;
    payDisCountStr.clear();
    payDisIncomeId = 0;
    hasMarkToClawCard = false;
    destroyState();
}

// ------------------------------------------------------------------ login

std::string ShareDataProxy::buildToken(const std::string& code) {
    // A missing salt gives a warning, but the token is still built and the login still sent.
    if (tokenSalt.empty()) platform::logWarning("login: no token salt configured (login.tokenSalt)");
    // An & follows each of the first three parts, and none stands between code and salt: server 5,
    // platform p, time 100, code c and salt S give the text 5&p&100&cS. The server shares the
    // salt, so order and separators are part of the agreement with it.
    const std::string text =
        Const::serverNameIdx + "&" + Const::platform + "&" + std::to_string(Const::time.get()) + "&" + code + tokenSalt;
    return platform::Crypto::md5Hex(text);
}

void ShareDataProxy::requestLogin(const com::RecordPtr& body) {
    utils::LoadingBar::show();
    // A reconnect needs both a body and a key stored by an earlier accepted login. The body counts
    // by being there, its fields are not read; with a body but no key, the authorization code is
    // used as in a first login.
    const bool reconnect = body != nullptr && !Const::reconnectKey.empty();
    const std::string& code = reconnect ? Const::reconnectKey.get() : Const::authorizationCode.get();
    // The token comes before the fields because they carry it. They also carry the server,
    // platform, time and code that were hashed, so none of these may change between the two
    // statements.
    Const::token = buildToken(code);
    LoginFields f{Const::serverNameIdx, Const::platform, Const::time, code,
                  Const::sdkChannel,    Const::sdkImei,  Const::token};
    if (reconnect) {
        ReqReconnectCntPtl request(f);
        SocketConnection::sendBin(request);
    } else {
        LoginCntPtl request(f);
        SocketConnection::sendBin(request);
    }
}

void ShareDataProxy::onLoginAck(LoginSrvPtl& msg) {
    auto& hub = client::ExtensionManager::instance();
    if (!msg.success) {
        platform::logInfo("game login on " + Const::serverNameIdx.get() + " refused: error " +
                          std::to_string(msg.errcode));
        // A refused login: show why and stop reconnecting by itself until the
        // player starts again (otherwise box 299 would loop for ever).
        hub.notify(client::ExtensionManager::RELOGIN_SDKVIEW);
        // The network mediator takes over the refusal if it is registered; otherwise the loading
        // bar that requestLogin showed is hidden here, so that it does not stay up over the
        // warning.
        if (auto net = std::dynamic_pointer_cast<NetManager::NetManagerMediator>(
                Module::GetMediator(ModuleDefined::NetManagerModule)))
            net->onLoginRefused();
        else
            utils::LoadingBar::hide();
        GameLogic::mathext::openWarning(msg.errcode);
        return;
    }
    platform::logInfo("game login on " + Const::serverNameIdx.get() + " accepted" +
                      (msg.first ? "; the account has no role yet" : ""));
    Const::platformUserId = msg.userName;
    Const::accessToken = msg.accessToken;
    // Storing this key is what lets a later requestLogin with a body take the reconnect path.
    Const::reconnectKey = msg.reconnectKey;
    hub.notify(client::ExtensionManager::checkToGame);
    utils::LoadingBar::hide();
    bindMainModuleId();
    GameLogic::LoginLog::writeLoginLog("10");
    // An account that has a role asks for its whole data at once. A new one has nothing to fetch
    // yet: it only sets isJustLogin, and its path goes on with the answers to the role creation.
    if (!msg.first) {
        Module::CloseAllModules();
        isJustLogin = false;
        utils::UiLoadingBar::show();
        serverToClientDataCntPtl all;
        SocketConnection::sendBin(all);
    } else {
        isJustLogin = true;
    }
    // From here on both kinds of login do the same, including the two requests about the
    // application package.
    sendNotification(std::string(SHOW_UPGRADE_EFFECT));
    ReqAPKIDCntPtl apkId(Const::packageName);
    SocketConnection::sendBin(apkId);
    ReqAPKVerCntPtl apkVer(Const::sdkVersion);
    SocketConnection::sendBin(apkVer);
}

void ShareDataProxy::onChooseSex(ChooseSexSrvPtl& msg) {
    utils::LoadingBar::hide();
    // Only 0 means that the role was created and moves on to the next screen. The refusals 1 to 3
    // show a warning and leave the open modules alone, so the player can try again; for another
    // code, hiding the loading bar is all that happens.
    switch (msg.why) {
    case 0:
        Const::platformUserId = msg.userName;
        client::ExtensionManager::instance().notify(client::ExtensionManager::SendGameInfo,
                                                    com::makeRecord({{"dataType", std::string("active")}}));
        Module::CloseModule(CHOOSE_SERVERS_MODULE);
        Module::OpenModule(ModuleDefined::ChuangJian1Module);
        break;
    case 1:
        platform::logInfo("role creation refused: the request was not accepted");
        GameLogic::mathext::openWarning(803);
        break;
    case 2:
        platform::logInfo("role creation refused: the name is not allowed");
        GameLogic::mathext::openWarning(804);
        break;
    case 3:
        platform::logInfo("role creation refused: the name is taken");
        GameLogic::mathext::openWarning(12);
        break;
    default: break;
    }
}

void ShareDataProxy::onGetRoleId(ReturnLoginRoleIdSrvPtl& msg) {
    roleId = msg.fighterId;
    roleName = msg.fighterName;
    Const::platformUserId = msg.userName;
    auto info = com::makeRecord({{"dataType", std::string("createRole")}});
    // The key is set in either case and holds a null pointer as long as no property message has
    // brought a record.
    info->set("baseInfo", player ? player->baseInfo : std::shared_ptr<GameLogic::PlayerBaseInfo>());
    client::ExtensionManager::instance().notify(client::ExtensionManager::SendGameInfo, info);
    // Both ports are optional: a run that does not provide one just skips the step.
    if (auto* flow = ports().find<client::BattleFlowPort>()) flow->enterPlayerMode();
    if (auto* story = ports().find<client::StoryPort>()) story->markInitialBattle();
    bindMainModuleId();
}

// ------------------------------------------------------------------ player properties

void ShareDataProxy::onPlayerProperty(PlayerPropertySrvPtl& msg) {
    if (!msg.info) return;  // an empty body carries no record
    auto info = std::move(msg.info);
    if (!player) player = std::make_shared<GameLogic::Player>();
    // The baseline has to be settled before the new record replaces the old one below. The first
    // message is its own baseline, so all differences are 0 and the opening balance is not
    // announced as a gain. Later messages compare with the record they replace.
    if (!lastBaseInfo) {
        lastBaseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
        for (const auto& r : kResources) r.set(*lastBaseInfo, *info);
    } else if (player->baseInfo) {
        for (const auto& r : kResources) r.set(*lastBaseInfo, *player->baseInfo);
    }
    // The new record is in place before the first notification goes out, so a listener that reads
    // the store sees the new values.
    player->baseInfo = info;
    sendNotification(std::string(PlayerPropertySrvPtl_UPDATE), player);
    const bool inTrial = Module::IsOpenModule(TRIAL_MODULE);
    for (const auto& r : kResources) {
        // With gold going from 100 to 130, this gives 30 and sends RESOURCE_GOLD_CHANGE with id -3
        // and value 30.
        const std::int32_t change = difference(r.get(*info), r.get(*lastBaseInfo));
        if (change == 0) continue;
        // A soul change during the trial ends the loop, so neither it nor the rows after it are
        // announced for this message. They are not made up for later either, since the next
        // message compares with the record stored above.
        if (r.id == -11 && inTrial) break;
        sendNotification(std::string(r.notification), com::makeRecord({{"id", r.id}, {"value", change}}));
    }
}

// ------------------------------------------------------------------ download display

void ShareDataProxy::isDisplayAPKbtn(ReturnAPKDisplayInfoSrvPtl& msg) {
    isDisplayAPK = msg.isDisplayAPK;
    sendNotification(std::string(PROTOCOL_RECEIVE_APK_DISPLAY));
}

void ShareDataProxy::returnAPKLinkUrl(ReturnAPKUrlSrvPtl& msg) {
    // The address comes from the server: only http and https go to the opener,
    // and only after the player agreed in a box that names where it leads.
    const std::string host = platform::hostOfUrl(msg.apkLinkUrl);
    // The host is checked as well because the question below shows it to the player.
    if (!platform::isOpenableUrl(msg.apkLinkUrl) || host.empty()) {
        platform::logWarning("download link refused: not an http(s) address");
        return;
    }
    // The answer may come after this handler has returned, so the callback owns a copy of the
    // address and looks up the device only when it runs.
    GameLogic::mathext::openMessageBox(
        0, GameLogic::mathext::BoxParams{std::string("下载链接将在浏览器中打开，网址来自：") + host + "。是否继续？"},
        true, [url = msg.apkLinkUrl, &run = run_](int) {
            // Without the run's device the link is refused (one warning names the service).
            if (auto* services = run.find<client::DeviceServices>(); services && services->device)
                services->device->openURL(url);
        });
}

// ------------------------------------------------------------------ route handlers

void ShareDataProxy::saveServerTime(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<BaseTimeReqProtocol>(message);
    if (!msg) return;
    // An empty or unparsable time leaves the clock as it was.
    std::int64_t base = 0, abs = 0;
    // Both fields must parse before the clock is touched; one bad field discards the pair, so the
    // clock is not set from half a message.
    if (!GameLogic::GlobalTimeManager::parseTimeField(msg->baseTime, base) ||
        !GameLogic::GlobalTimeManager::parseTimeField(msg->absTime, abs)) {
        Const::DEBUG("server time: unusable base time \"" + msg->baseTime + "\" / \"" + msg->absTime +
                     "\"; clock kept");
        return;
    }
    GameLogic::GlobalTimeManager::Instance().AdjustTime(base, abs);
}

void ShareDataProxy::processFailedEnterBattle(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<AreanChallengeFailedRespProtocol>(message);
    if (!msg) return;
    // The result code selects the screen to open after the refused fight. 23 and 24 open the same
    // module on different panels, and a code not listed opens none.
    switch (msg->result) {
    case 0: Module::OpenModule(ModuleDefined::NormalRaidModule); break;
    case 1: Module::OpenModule(ModuleDefined::ArenaModule); break;
    case 15: Module::OpenModule("LostTowerModule"); break;
    case 18: Module::OpenModule("WorldBossModule"); break;
    case 23: Module::OpenModule("TrialModule", com::makeRecord({{"panel", std::string("BONEMOUNTAIN")}})); break;
    case 24: Module::OpenModule("TrialModule", com::makeRecord({{"panel", std::string("BONEWET")}})); break;
    // A refused team fight: the leader's stored dungeon takes him back to its map.
    case 27:
    case 28: Module::OpenModule(ModuleDefined::TeamRaidModule); break;
    default: break;
    }
    // Reached for every result, the unlisted ones too, so the battle flow learns of the failure
    // even when no screen was opened.
    if (auto* flow = ports().find<client::BattleFlowPort>()) flow->failedEnterBattle();
}

void ShareDataProxy::setRamenCountdown(const std::shared_ptr<GameLogic::ClientProtocol>& message) {
    auto msg = std::dynamic_pointer_cast<ENGNotifyRespProtocol>(message);
    if (!msg) return;
    // Widened before the multiplication, as the product can pass 32 bits: 2200000 seconds are
    // 2200000000 milliseconds, above the signed limit of 2147483647.
    const std::int64_t ms = static_cast<std::int64_t>(msg->lastgettime) * 1000;
    // A negative time is stored as 0. The countdown is filed under the message's name, so whoever
    // reads it must ask the timer for that same name.
    cdTimer().setCD(std::string(ENGNotifyResp), std::max<std::int64_t>(ms, 0));
}

}  // namespace shareDataModule
