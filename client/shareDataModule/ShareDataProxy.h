#pragma once
// ShareDataProxy: the one long-lived data proxy. It keeps the state that the
// game server pushes and that several modules read, parses the pushes itself
// (per-id socket listeners), stores what it parsed and then announces each
// change with a notification; screens hear it and read the store again.
//
// Registered once at start-up, after the network module. Its registration
// adds its entries to the game connection's router: per-id listeners, and the
// registry messages it handles, each going straight to its handler. Logging
// out calls destroy, which clears the per-account state and keeps the
// listeners and routes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/FeatureModule.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/ActivityState.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/GiftState.h"
#include "client/shareDataModule/state/ScreenRecords.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/shareDataModule/state/TaskLists.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "client/shareDataModule/state/VipState.h"
#include "platform/loop/RunField.h"

namespace platform {
class Ports;
class Services;
class Settings;
}  // namespace platform

namespace GameLogic {
struct RaidChapterInfo;
class Player;
class PlayerBaseInfo;
class Item;
class CooldownTimer;
class NormalRaidManager;
}  // namespace GameLogic

namespace shareDataModule {

struct LoginSrvPtl;
struct ChooseSexSrvPtl;
struct ReturnLoginRoleIdSrvPtl;
struct PlayerPropertySrvPtl;
struct ReturnAPKDisplayInfoSrvPtl;
struct ReturnAPKUrlSrvPtl;

class ShareDataProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "ShareDataProxy";

    // --- command types of ShareDataCommand ---
    static constexpr std::string_view REQ_LOGIN = "LoginMediator_reqLogin";
    static constexpr std::string_view SERVER_TIME = "MainUIProxy_SERVER_TIME";
    static constexpr std::string_view FunctionInfoResponse = "FunctionInfoResponse";
    static constexpr std::string_view FunctionOpenResponse = "FCFunctionOpenResponse";
    static constexpr std::string_view SHOW_GONGGAO = "MainUIProxy_showGonggao";
    static constexpr std::string_view CHAT_INFO = "ChatProxy_chatInfo";
    static constexpr std::string_view SHOW_ITEM_INFO = "chatProxy_showItem";
    static constexpr std::string_view ANNOUNCE_INFO = "ChatProxy_announceInfo";
    static constexpr std::string_view AreanChallengeFaild_RESP = "AreanChallengeFaild_RESP";
    static constexpr std::string_view ENGNotifyResp = "ENGNotifyResp";
    static constexpr std::string_view HelperInfoResp = "HelperInfoResp";
    static constexpr std::string_view AreanBillboard_INFO_RESP = "AreanBillboard_INFO_RESP";
    static constexpr std::string_view OPEN_CHARGE_CONFIRM = "openChargeConfirm";

    // --- notifications of the player, bag, team and task topics ---
    static constexpr std::string_view PlayerPropertySrvPtl_UPDATE = "MainUIProxy_PlayerPropertySrvPtl_UPDATE";
    static constexpr std::string_view RESOURCE_GOLD_CHANGE = "MainUIProxy_RESOURCE_GOLD_CHANGE";
    static constexpr std::string_view RESOURCE_COIN_CHANGE = "MainUIProxy_RESOURCE_COIN_CHANGE";
    static constexpr std::string_view RESOURCE_EXP_CHANGE = "MainUIProxy_RESOURCE_EXP_CHANGE";
    static constexpr std::string_view RESOURCE_REPUTATION_CHANGE = "MainUIProxy_RESOURCE_REPUTATION_CHANGE";
    static constexpr std::string_view RESOURCE_SOUL_CHANGE = "MainUIProxy_RESOURCE_SOUL_CHANGE";
    static constexpr std::string_view RESOURCE_VIGOUR_CHANGE = "MainUIProxy_RESOURCE_VIGOUR_CHANGE";
    static constexpr std::string_view RESOURCE_MUYEHUIJI_CHANGE = "MainUIProxy_RESOURCE_MUYEHUIJI_CHANGE";
    static constexpr std::string_view RESOURCE_FRIENDPT_CHANGE = "MainUIProxy_RESOURCE_FRIENDPT_CHANGE";
    static constexpr std::string_view RESOURCE_PETCHAKELA_CHANGE = "MainUIProxy_RESOURCE_PETCHAKELA_CHANGE";
    static constexpr std::string_view RESOURCE_MEDAL_CHANGE = "MainUIProxy_RESOURCE_MEDAL_CHANGE";
    static constexpr std::string_view RESOURCE_MONSH_CHANGE = "MainUIProxy_RESOURCE_MONSH_CHANGE";
    static constexpr std::string_view RESOURCE_CONTRIBUTION_CHANGE = "MainUIProxy_RESOURCE_CONTRIBUTION_CHANGE";
    static constexpr std::string_view RESOURCE_TEAMRAID_CHANGE = "MainUIProxy_RESOURCE_TEAMRAID_CHANGE";
    static constexpr std::string_view SHOW_UPGRADE_EFFECT = "UpgradeMediator_showUpgradeEffect";
    static constexpr std::string_view ToCntBagAllInfos_UPDATE = "RoleBagProxy_ToCntBagAllInfos_UPDATE";
    static constexpr std::string_view ToCntBagItemChange_UPDATE = "RoleBagProxy_ToCntBagItemChange_UPDATE";
    static constexpr std::string_view ITEM_PROPERTY_CHANGE = "itemPropertyUpdated";
    static constexpr std::string_view ToCntBagItemIn_UPDATE = "RoleBagProxy_ToCntBagItemIn_UPDATE";
    static constexpr std::string_view ToCntBagItemOut_UPDATE = "RoleBagProxy_ToCntBagItemOut_UPDATE";
    static constexpr std::string_view CONST_GET_ROLEINFO = "const_get_roleinfo";
    static constexpr std::string_view ReturnAllSkillInfo_UPDATE = "ReturnAllSkillInfo_UPDATE";
    static constexpr std::string_view PROTOCOL_COMPOSE_DONE = "protocol_compose_done";
    static constexpr std::string_view PROTOCOL_UPDATETASK = "protocol_updatetask";

    // --- notifications of the other topics ---
    static constexpr std::string_view UPDATE_CHATUI = "ChatProxy_updateChatUi";
    static constexpr std::string_view EVENT_UPDATE_LIST = "event_update_friendlist";
    static constexpr std::string_view PROTOCOL_APPLY_FRIEND = "protocol_apply_friend";
    static constexpr std::string_view PROTOCOL_Apply_Count = "PROTOCOL_Apply_Count";
    static constexpr std::string_view PROTOCOL_FRIENDSHIPINFO = "protocol_friend_shipinfo";
    static constexpr std::string_view PROTOCOL_SENDMAIL_ACK = "protocol_sendmail_ack";
    static constexpr std::string_view PROTOCOL_RANDOMSHOP_RES = "PROTOCOL_RandomShopRes";
    static constexpr std::string_view PROTOCOL_SUPPLYDEPOT_RES = "PROTOCOL_SupplyDepotRes";
    static constexpr std::string_view PROTOCOL_GUILDSHOP_RES = "PROTOCOL_GuildShopRes";
    static constexpr std::string_view PROTOCOL_TEAMRAIDSHOP_RES = "PROTOCOL_teamraidShopRes";
    static constexpr std::string_view PROTOCOL_BUYITEM_RES = "PROTOCOL_buyitem_res";
    static constexpr std::string_view UPDATA_INCOME_AWARD = "update_incom_award";
    static constexpr std::string_view BETA_CHARGE_STATE_RESP = "BETA_CHARGE_STATE_RESP";
    static constexpr std::string_view PROTOCOL_OPEN_FESTIVAL_SHOP = "protocol_open_festival_shop";
    static constexpr std::string_view ToCntLiBaoLoginPrize_UPDATE = "LiBaoProxy_ToCntLiBaoLoginPrize_UPDATE";
    static constexpr std::string_view ToCntLiBaoOnlineState_UPDATE = "LiBaoProxy_ToCntLiBaoOnlineState_UPDATE";
    static constexpr std::string_view LiBao_Online_LeftTime_UPDATE = "LiBaoProxy_LiBao_Online_LeftTime_UPDATE";
    static constexpr std::string_view OPEN_LOGINLIBAO_ONLINE = "mainuimediator_OPEN_LOGINLIBAO_ONLINE";
    static constexpr std::string_view LEVEL_PRIZE_UPDATE = "LIBAO_LEVEL_PRIZE_UPDATE";
    static constexpr std::string_view UPDATA_SEVLOGIN_AWARD = "updata_sevlogin_award";
    static constexpr std::string_view PROTOCOL_DUPOPENSTATE = "protocol_dup_openstate";
    static constexpr std::string_view PROTOCOL_TRAININGROOM_INFO = "protocol_trainingroom_info";
    static constexpr std::string_view PROTOCOL_ACTIVITY_STATE = "protlcol_activity_state";
    static constexpr std::string_view PROTOCOL_OPACTIVITY = "protocol_opactivity";
    static constexpr std::string_view PROTOCOL_RECEIVERETURN = "protocol_receive_turn";
    static constexpr std::string_view PROTOCOL_OPEN_INCOME = "protocol_open_income";
    static constexpr std::string_view PROTOCOL_UPDATE_OPEN_INCOME = "protocol_update_open_income";
    static constexpr std::string_view PROTOCOL_RECEIVE_APK_DISPLAY = "protocol_receive_apk_display";
    static constexpr std::string_view PROTOCOL_UPDATEGUILDINFO = "protocol_update_guildinfo";
    static constexpr std::string_view PROTOCOL_SIGNINGUILD = "protocol_signin_guild";
    static constexpr std::string_view PROTOCOL_TEAMRAID_INVITE = "protocol_teamraid_invite";

    // --- names the store only defines ---
    static constexpr std::string_view MAINUI_CLICK = "MainUIProxy_MAINUI_CLICK";
    static constexpr std::string_view MAINUI_ENTER = "MainUIProxy_MAINUI_ENTER";
    static constexpr std::string_view SHOW_VILLAGEINFO = "MainUIProxy_SHOW_VILLAGEINFO";
    static constexpr std::string_view SHOW_CHATUI = "MainUIProxy_SHOW_CHATUI";
    static constexpr std::string_view PERSONNALCHAT_IN_CHATMODULE = "personaleChat_in_chatModule";
    static constexpr std::string_view TC_ANNOUNCEMENTE_LINK = "TC_ANNOUNCEMENTE_LINK";
    static constexpr std::string_view CONST_CLICK_BAGGRID = "const_click_baggrid";
    static constexpr std::string_view ToCntBagItemMove_ToSrvMove = "RoleBagProxy_ToSrvMove";
    static constexpr std::string_view Baptize_DRAG_REMOVE = "Baptize_DRAG_REMOVE";
    static constexpr std::string_view BUY_GOODS = "MallProxy_BUYGOODS";
    static constexpr std::string_view PROTOCOL_CLAW_SHOW = "protocol_claw_show";
    static constexpr std::string_view BETA_CHARGE_STATE_RELEACE = "BETA_CHARGE_STATE_RELEACE";
    static constexpr std::string_view ARENA_LEVEL_UPGRADE = "ArenaProxy_LEVEL_UPGRADE";
    static constexpr std::string_view BATTLE_REPLAY = "BattleMediator_battleReplay";
    static constexpr std::string_view ZHANKAI_SKILLPROMC = "BattleMediator_ZHANKAI_SKILLPROMC";
    static constexpr std::string_view EVENT_MISSION_GOTO = "event_mission_goto";
    static constexpr std::string_view EVENT_MISSION_CLOSE = "event_mission_close";
    static constexpr std::string_view CONST_REQ_FIGHTERSWEEP = "const_req_fightersweep";
    static constexpr std::string_view CONST_REQ_FIGHTERCHALLENGE = "const_req_fighterchallenge";
    static constexpr std::string_view PROTOCOL_FULLSTARCALLBACK = "protocol_fullstar_callback";
    static constexpr std::string_view CHAPTER_MAP_DRAW = "NormalRaidProxy_CHAPTER_MAP_DRAW";
    static constexpr std::string_view RESOURCE_LIFE_SOUL_EXP_CHANGE = "MainUIProxy_RESOURCE_LIFE_SOUL_EXP_CHANGE";

    // Countdown names on cdTimer.
    static constexpr std::string_view SPA_CD_TIMER = "SPA_CD_TIMER";

    // The store of the run, whose services must outlive it.
    explicit ShareDataProxy(platform::Services& run);
    ~ShareDataProxy() override;

    void onRegister() override;
    void onRemove() override;
    // Clears the per-account state (logout); listeners and routes stay.
    void destroy();

    // --- login sequence ---
    void requestLogin(const com::RecordPtr& body);
    // The login token: lower-case hex MD5 of
    // server & platform & time & code, followed directly by the salt.
    static std::string buildToken(const std::string& code);
    // The token salt (16 printable ASCII characters shared with the game
    // server) comes from the run's setting "login.tokenSalt"; a run whose
    // settings lack it has none (the login warns), whatever an earlier run had.
    static void loadSettings(const platform::Settings& settings);

    // The store's descriptor of the messages it hears: each entry takes its
    // turn first (basic::MessageTurn::store), so a feature that reads the same
    // message finds the store already written.
    static const basic::FeatureModule& messages();
    // One entry of the store: what its descriptor lists and how it is added
    // (and, with false, taken away again; routes stay).
    struct MessageRow {
        basic::FeatureMessage entry;
        void (*install)(ShareDataProxy& store, bool on);
    };

    // --- handlers of registry messages: the router gives each the message it
    // has parsed (a faulty body never reaches them); another class does nothing ---
    void saveServerTime(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void processFailedEnterBattle(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void setRamenCountdown(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    // Handlers of the social, feature, arena and shop topics: filled in with
    // those topics; until then the messages are left to the screens.
    void onFunctionInfoResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void onFunctionOpenResponse(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void showGonggao(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    // A chat line (6914) or a shown item (4489); other classes do nothing.
    void saveChatInfo(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void saveAnnounceInfo(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    void onArena(const std::shared_ptr<GameLogic::ClientProtocol>& message);
    // The recharge prompt (box 3000); body none or {onOK, onCancel}.
    void openChargeDailog(const com::RecordPtr& body);

    // The class-wide values of one run, kept by its services and made on first
    // use: they go with the run's loop, so a next run (or test) starts without
    // the last one's countdowns, queued level-ups or counters.
    struct RunState {
        static constexpr std::string_view SERVICE_NAME = "shared data of the run";
        RunState();
        ~RunState();
        // The countdown timer on the run's loop, made on first use.
        std::unique_ptr<GameLogic::CooldownTimer> cdTimer;
        // Messages queued for the level-up popup.
        std::vector<std::shared_ptr<GameLogic::ClientProtocol>> notifiyQueue;
        std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ClientProtocol>>> upgradeAlertQueue;
        // Counters the town's marks read.
        std::int32_t apply_count = -1;
        std::int32_t tiLi_count = 0;
        std::int32_t mailCnt = 0;
        std::int32_t leftTimes = 0;
        std::int64_t resetTime = 0;  // the arena's attack countdown, in milliseconds
        // Whether the arena step handler is subscribed to the countdown timer.
        bool arenaStepSubscribed = false;
        // The login-token salt of the run's settings (none when they lack it).
        std::string tokenSalt;
    };
    // The run's token salt (see loadSettings).
    static inline platform::RunField<&RunState::tokenSalt> tokenSalt;
    // The current run's values; std::logic_error outside a run.
    static RunState& run();

    // The campaign store of the store's run (nullptr, with one warning, when
    // the start-up provided none).
    GameLogic::NormalRaidManager* campaignStore() const;

    // The run's countdown timer, created on first use on the current loop and
    // never reset while the run goes on.
    static GameLogic::CooldownTimer& cdTimer();

    // --- login identity ---
    std::int32_t roleId = 0;
    std::string roleName;
    bool isJustLogin = false;

    // --- player and properties ---
    std::shared_ptr<GameLogic::Player> player;
    std::shared_ptr<GameLogic::PlayerBaseInfo> lastBaseInfo;

    // --- bag ---
    std::int32_t bagSize = 0;
    std::shared_ptr<std::map<std::int32_t, std::shared_ptr<GameLogic::Item>>> bagMap;
    std::shared_ptr<std::vector<std::int32_t>> bagEquipArr, bagCardArr, bagSuipianArr;

    // --- unlocked features (absent until the first list) ---
    std::shared_ptr<std::vector<std::int32_t>> functions;

    // --- friends, chat, announcements (counters) ---
    std::int32_t friendCount = 0;
    std::int32_t friendMaxNum = 0;
    std::int32_t maxFreidnNum = 0;
    std::int32_t curGiveTime = 0;

    // --- shops and recharge ---
    std::string payDisCountStr;
    std::int32_t payDisIncomeId = 0;
    std::int32_t firstRechargeState = 0;
    bool festivalShopIsOPen = false;
    bool hasBetaChargeRelease = false;  // the rebate screen closed on its grant (until logout)

    // --- activities, campaign, card draw ---
    std::int32_t chapterId = 0;
    std::int32_t sectionId = 0;
    std::int32_t raidType = 0;
    std::int32_t eliteChapterId = 0;
    std::int32_t eliteSectionId = 0;
    bool isTeamCopy = false;
    bool isWorldBoss = false;
    bool isAllBossDead = false;
    std::int32_t lamianState = 0;
    std::int32_t incomeId = 0;
    bool hasMarkToClawCard = false;

    // --- download display ---
    std::int32_t isDisplayAPK = 0;

    // --- arena ---
    bool hasMarkToArena = false;
    bool hasDayPrize = false;
    bool hasRPPrize = false;
    bool hasRankPrize = false;

    // --- written and read by other modules ---
    std::int32_t currChapterIndex = -1;
    std::int32_t curDupId = 0;
    // The campaign chapter whose stage list arrived last (null until one has).
    std::shared_ptr<GameLogic::RaidChapterInfo> chapter;
    // The pet screen shows its robbery effect (set by the pet robbery battle's exit).
    bool isHaveEff = false;
    // "report" when the guild screen opens on a guild war report ("" otherwise).
    std::string openGuildType;
    bool isLostTowerClimbing = false;
    std::int32_t totalHurtBossBlood = 0;

    // --- what the bag, pet, skill and life-soul screens keep (state/ScreenRecords) ---
    std::shared_ptr<RoleBagRecord> roleBag;    // while the bag's data exists
    std::shared_ptr<LifeSoulRecord> lifeSoul;  // while the life-soul screen's data exists
    std::optional<int> petCurReelIndex;        // the pet screen's team slot while it is open
    std::optional<int> skillCurZhenwei;        // the skill screen's team slot while it is open

    // --- team slots and skills (state/TeamSlots) ---
    std::map<std::int32_t, std::shared_ptr<SkillInfoInZhenwei>> skillInfoMap;

    // --- tasks (state/TaskLists) ---
    TaskListPtr maintasks, branchtasks, daytasks;

    // --- shops and recharge (state/ShopState) ---
    std::shared_ptr<std::vector<PayDiscountInfo>> payDiscountVec;
    std::shared_ptr<utils::CommonAward> firstRechargeAward;
    com::RecordPtr pendingChargeRequest;  // the last recharge prompt's {onOK, onCancel}

    // --- gift packs and online time (state/GiftState) ---
    std::shared_ptr<ToCntLiBaoLoginPrize> libaoLoginPrizePtl;
    std::shared_ptr<ToCntLiBaoOnlineState> libaoOnlineStatePtl;
    std::shared_ptr<ReturnLevelPrizeInfo> levelPrizeInfo;
    bool hasLoginPrize = false;
    bool hasLevelPrize = false;
    std::int32_t senondBool = 0;
    std::int32_t contineyDay = 0;
    std::shared_ptr<std::vector<SevenInfo>> sevenLoginInfo;

    // --- activities and events (state/ActivityState) ---
    std::shared_ptr<std::vector<OpenIncome>> openIncomeVec;
    bool red = false;
    std::shared_ptr<std::vector<ShowContentIncome>> showContentVec;
    std::shared_ptr<ExpPoolInfoSrvPtl> expPaozaoData;

    // --- friends, chat, announcements (state/SocialState) ---
    std::shared_ptr<PersonList> persons;
    std::map<std::int32_t, std::vector<ChatLine>> infoMap;  // chat lines per channel since start-up
    ChatLine lastChat;
    std::shared_ptr<std::vector<GonggaoData>> gonggaoInfoVec;
    bool isMyFriend(std::string_view guid) const { return SocialState::isMyFriend(*this, guid); }
    void showGonggaosInChat(const std::string& text);

    // --- guild and team dungeons (state/ArenaGuildTeamState) ---
    std::shared_ptr<JoinGuildInfoSrvPtl> guildInfo;
    bool guildSignIn = false;
    std::shared_ptr<GuildBattleReportInfo> guildBattleReportInfo;
    bool guildbattlenofity = false;
    std::shared_ptr<MaxWinUnit> selfGuildBattleInfo;
    std::shared_ptr<std::vector<TeamDuplicateTeamMemberInfo>> teamInfos;
    bool isJoinDupeEmpty = true;
    std::int32_t curTeamRaidPass = 0;
    std::int32_t teamBattleDuplicate = 0;
    std::int32_t teamBattleSecion = 0;
    std::optional<PendingTeamJoin> pendingTeamJoin;
    // Joins the room of a recruiting line ("dungeon|section|leader|section name").
    void toTeamCopyModule(std::string_view text);

    // --- messages queued for the level-up popup ---
    // (run().notifiyQueue, and the run's alert queue)
    static std::shared_ptr<std::vector<std::shared_ptr<GameLogic::ClientProtocol>>>& upgradeAlertQueue();

    // --- VIP privilege table (state/VipState; per process) ---
    static constexpr int vipMaxLevel = VipState::vipMaxLevel;
    static std::shared_ptr<VIPLevelVO> getVipVOByLevel(int level) { return VipState::getVipVOByLevel(level); }
    static const VipTable& configVIPData() { return VipState::configVIPData(); }
    static const std::map<std::int32_t, VipItemPrizes>& vipPrizeDic() { return VipState::vipPrizeDic(); }
    static VipTable parseVIPXMLDoc(const platform::XmlDocument& doc) { return VipState::parseVIPXMLDoc(doc); }

    // The price factor of a purchase kind now (1 without a current discount).
    double getPayDiscount(std::int32_t id) const;

    // --- queries of the state areas (state/*.cpp) ---
    std::int32_t bagPageNum() const;
    std::shared_ptr<GameLogic::Item> getItemAt(int itemId) const;
    std::int32_t getRolBagItemNumAt(int itemId) const;
    bool getRoleBagFull(int n) const;
    // The same test as getRoleBagFull (true: no room for n items).
    bool roleBagNotFull(int n) const { return getRoleBagFull(n); }
    bool hasPetItemInBag() const;
    void addItemToBag(const GameLogic::Item& item, std::int32_t pos);
    void delItemFromBag(const GameLogic::Item& item, std::int32_t pos);
    bool isCardUpgradToMax() const;
    bool isCardAdvanceToMax() const;
    bool isFullEquip() const;
    bool isEquipStrengthToMax() const;
    bool hasStrongerEquipInBag() const;
    std::int32_t getSuitEquipCountInBodyAt(int suitId, int slotIndex) const;
    bool hasFunction(std::int32_t id) const;

    // --- counters: run().apply_count, tiLi_count, mailCnt, leftTimes, resetTime ---

private:
    platform::Ports& ports() const;

    // The run the store belongs to and its state there.
    platform::Services& run_;
    std::shared_ptr<RunState> state_;

    // Per-id handlers of the messages the router read.
    void onLoginAck(LoginSrvPtl& msg);
    void onChooseSex(ChooseSexSrvPtl& msg);
    void onGetRoleId(ReturnLoginRoleIdSrvPtl& msg);
    void onPlayerProperty(PlayerPropertySrvPtl& msg);
    void isDisplayAPKbtn(ReturnAPKDisplayInfoSrvPtl& msg);
    void returnAPKLinkUrl(ReturnAPKUrlSrvPtl& msg);

    // The store's entries on the game connection's router, in the order they
    // are added: the login messages, the state areas' (state/StateWiring.cpp),
    // then the registry messages and routes.
    static const std::vector<MessageRow>& loginRows();
    static const std::vector<MessageRow>& stateRows();
    static const std::vector<MessageRow>& registryRows();
    template <class Msg, void (ShareDataProxy::*Handler)(Msg&)>
    static MessageRow reader();
    template <class Msg, void (ShareDataProxy::*Handler)(const std::shared_ptr<GameLogic::ClientProtocol>&)>
    static MessageRow registry();
    template <class Msg>
    static MessageRow route(std::string_view name);
    void installMessages(bool on);
    // Joins the state areas' registry classes (state/StateWiring.cpp) and
    // takes down what the state listeners set up when the store goes.
    void installStateListeners(bool on);
    // Clears the per-account fields of the state areas (part of destroy).
    void destroyState();
};

}  // namespace shareDataModule
