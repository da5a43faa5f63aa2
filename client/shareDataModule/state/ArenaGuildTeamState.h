#pragma once
// Arena, guild and team-dungeon state that the main screen reads while the
// features' own modules are closed: the arena attempts and attack cooldown
// behind the arena building's red dot, the player's guild, today's guild
// sign-in, the guild-war reports, and the team-dungeon room, invitations and
// joining a room from a recruiting line in chat.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/CommonAward.h"

namespace shareDataModule {

class ShareDataProxy;

// The player's arena standing.
struct MyBillBoardInfo {
    void paresBinary(platform::ByteArray& bytes);
    std::int32_t place = 0;
    bool isHavePrize = false, hasRankPrize = false, hasRPPrize = false;
    std::int32_t win = 0, fail = 0, rp = 0, targetRP = 0, title = 0;
    std::vector<std::shared_ptr<GameLogic::ReelInfo>> reelInfoVec;
};

// One arena opponent; reads nothing when no byte is left.
struct BillboardFighter {
    void paresBinary(platform::ByteArray& bytes);
    std::string guid, name;
    std::int32_t appr = 0, level = 0, fightScore = 0, place = 0, trend = 0, repute = 0, wincnt = 0, failcnt = 0,
                 title = 0, star = 0;
};

// 4521 (registry class): own standing, opponents and attempt counters. Every
// complete read also sets the countdown "BillboardMyInfo_nextAttack".
class BillboardMyInfoRespProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4521;
    static constexpr std::string_view nextAttackTimerName = "BillboardMyInfo_nextAttack";
    using ClientProtocol::ClientProtocol;
    MyBillBoardInfo info;
    std::vector<BillboardFighter> fighters;
    std::int32_t leftAttackTimes = 0, nextAttackTime = 0, refreshMoney = 0, attackTimesMoney = 0, winTimer = 0,
                 leftrefreshcnt = 0, buyrefreshneedyb = 0;
    void getData() override;
    std::string className() const override { return "BillboardMyInfoRespProtocol"; }
};

// 4399 (registry class): int32 level, the new arena title.
class ArenaUpgradeUpdateResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4399;
    using ClientProtocol::ClientProtocol;
    std::int32_t level = 0;
    void getData() override;
    std::string className() const override { return "ArenaUpgradeUpdateResponseProtocol"; }
};

// 7050: the player's guild membership, stored whole.
struct JoinGuildInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7050;
    static JoinGuildInfoSrvPtl parse(platform::ByteArray& bytes);
    std::string guid, name;
    std::int32_t post = 0, level = 0, exp = 0, maxexp = 0, appr = 0, state = 0, limit = 0;
    bool worship = false;
};

// The player's own guild-war totals.
struct MaxWinUnit {
    std::int32_t selfScore = 0, totalMoney = 0, totalReputation = 0, totalScore = 0, selfWinCount = 0,
                 selfLoseCount = 0;
    std::shared_ptr<utils::CommonAward> reward;
};

// One guild-war fight; the own data follows a unit of type 1 only.
struct GuildFightReportUnit {
    static constexpr std::size_t WIRE_BYTES = 2 * 4 + 8 * 4 + 6 * 4;  // the smallest encoding
    static std::shared_ptr<GuildFightReportUnit> read(platform::ByteArray& bytes);
    std::int32_t type = 0, activeTime = 0;
    std::string winGuildGuid, winguildName, winName, winGuid, loseGuildGuid, loseGuildName, loseName, loseGuid;
    std::int32_t winCount = 0, endWinCount = 0, money = 0, repution = 0, score = 0, seqId = 0;
    std::shared_ptr<MaxWinUnit> selfData;  // only for an own fight (type 1)
};

// One ranked entry of the guild war (`rank` 0 is the first place).
struct GuildGroup {
    static constexpr std::size_t WIRE_BYTES = 2 * 4 + 4 * 4;
    static GuildGroup read(platform::ByteArray& bytes);
    std::string guid, name;
    std::int32_t appr = 0, level = 0, score = 0, rank = 0;
};

// A pairing without an opponent: eight totals.
struct EmptyMatch {
    std::int32_t money = 0, repution = 0, score = 0, totalMoney = 0, totalRepution = 0, totalScore = 0,
                 selfWinCount = 0, selfLoseCount = 0;
};

// 5249: int32 type (0 empty match, 1 own fight, 2 own guild, 3 any guild),
// int32 maxWin, then the empty match (type 0) or one report unit; type 3 adds
// a ranking list.
struct GuildBattleReportInfo {
    static constexpr std::int32_t COMMAND_ID = 5249;
    static GuildBattleReportInfo parse(platform::ByteArray& bytes);
    std::int32_t type = 0, maxWin = 0;
    std::shared_ptr<EmptyMatch> emptyPlayer;
    std::shared_ptr<GuildFightReportUnit> reportInfo;
    std::vector<GuildGroup> rankVec;
};

// An entry of the guild-war report lists: an empty match or a fight.
struct GuildReportEntry {
    std::shared_ptr<EmptyMatch> emptyPlayer;
    std::shared_ptr<GuildFightReportUnit> unit;
};

// The guild-war report lists (the guild screen reads them); each holds at
// most 21 entries. They belong to the run: run() gives the current run's
// lists (std::logic_error outside a run), and they go with its loop.
struct GuildReportLists {
    static constexpr std::string_view SERVICE_NAME = "guild report lists";
    static constexpr std::size_t MAX_ENTRIES = 21;
    static GuildReportLists& run();
    std::vector<GuildReportEntry> guildReportVec;   // the player's guild
    std::vector<GuildReportEntry> worldReportVec;   // all guilds
    std::vector<GuildReportEntry> playerReportVec;  // the player's own fights
};

using teamRaid::TeamDuplicateTeamMemberInfo;

// 5257: bool sign, whether the player signed in at the guild today.
struct SignInGuildInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5257;
    static SignInGuildInfoSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readBoolean()}; }
    bool sign = false;
};
// 5289: bool success of joining a team-dungeon room.
struct JoinDuplicateTeamAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5289;
    static JoinDuplicateTeamAckSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readBoolean()}; }
    bool success = false;
};
// 5293: int32 n, then n members (string leader, guid, name, family, int32
// level, appr) of the room.
struct UpdateDuplicateTeamInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5293;
    static UpdateDuplicateTeamInfoSrvPtl parse(platform::ByteArray& bytes);
    std::vector<TeamDuplicateTeamMemberInfo> teamInfos;
};
// 5302: bool isEmpty, whether no invitation is waiting.
struct NotifyInvitateJoinDuplicateTeamInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5302;
    static NotifyInvitateJoinDuplicateTeamInfoSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readBoolean()}; }
    bool isEmpty = false;
};
// 5310: int32 id of the team dungeon passed.
struct PassTeamDuplicateInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5310;
    static PassTeamDuplicateInfoSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readInt()}; }
    std::int32_t id = 0;
};

// 5288 (join a room) and 5282 (choose a dungeon), which the team dungeon's
// screens send too.
using teamRaid::ReqChooseTeamDuplicateCntPtl;
using teamRaid::ReqJoinDuplicateTeamCntPtl;

// The join a chat recruiting link asked for.
struct PendingTeamJoin {
    std::int32_t duplicate = 0;
    std::int32_t section = 0;
    std::string leader;
};

class ArenaGuildTeamState {
public:
    static constexpr std::string_view MARK_JIANZHU_HONGDIAN = "biaoji_jianzhu_hongdian";
    static constexpr std::string_view PROTOCOL_GUILDREPORTINFO = "protocol_guildReportInfo";
    static constexpr std::string_view JOIN_TEAMRAID = "join_teamraid";
    static constexpr std::string_view UPDATE_TEAMDUP = "update_teamdup";
    static constexpr std::int32_t ArenaModuleID = 10;
    static constexpr std::int32_t GuildModuleID = 33;

    // Keeps the attempts and cooldown of a read 4521.
    static void commitArena(const BillboardMyInfoRespProtocol& msg);
    // One step of the arena red dot (runs on every step of the shared
    // countdown timer while subscribed); returns whether to stay subscribed.
    static bool arenaStep(ShareDataProxy& s, const Notify& notify);

    static void commit(ShareDataProxy& s, const std::shared_ptr<JoinGuildInfoSrvPtl>& msg, const Notify& notify);
    static void commitGuildSignIn(ShareDataProxy& s, bool sign, const Notify& notify);
    static void commit(ShareDataProxy& s, const std::shared_ptr<GuildBattleReportInfo>& msg, const Notify& notify);
    static void commitTeamMembers(ShareDataProxy& s, std::vector<TeamDuplicateTeamMemberInfo> members,
                                  const Notify& notify);
    static void commitInvite(ShareDataProxy& s, bool isEmpty, const Notify& notify);

    // The recruiting text "dungeon|section|leader|section name" as a join:
    // exactly four fields, the first two decimal int32, the leader's guid
    // non-empty and at most MAX_LINK_GUID bytes; nothing for any other text.
    static constexpr std::size_t MAX_LINK_GUID = 64;
    static std::optional<PendingTeamJoin> parseRecruitLink(std::string_view text);
};

}  // namespace shareDataModule
