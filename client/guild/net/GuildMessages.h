#pragma once
// The guild's messages of the game server (little-endian; a string is an
// int32 byte count and UTF-8; a list an int32 count and its records, the
// count checked against the bytes that remain and charged to the message's
// memory budget before anything is allocated). Requests (...CntPtl) write
// their body in the constructor; replies (...SrvPtl) read the whole body in
// theirs and throw platform::RangeError on a short one, so a truncated body
// changes nothing. The membership push 7050 and the sign-in push 5257 are the
// shared store's (client/shareDataModule/state/ArenaGuildTeamState.h).
//
//   lobby     7036 type, name -> 7037 guilds, page, next
//             7035 guid -> 7048 guid          7038 guid -> 7049 guid
//             7026 name, appr (answered by 7050)
//   guild     7027 guid ("": the own) -> 7028    7040 push: one member
//             7045 -> 7046 reserve
//   posts     7029/7031/7043/7041 guid -> 7030/7032/7044/7042 guid
//   applies   7033 -> 7034 applies    7039 guid -> 7053 guid    7054 guid -> 7055 guid
//   notice    7051 notice -> 7052 notice      6965 appr, state, limit
//   hall      5256 type     5204 -> 5205 has [award]    5206    6966 guid
//             5234 -> 5240 kinds      5239 id, level
//   hook      5233 (the expedition's own cards, GameLogic/protocols/expedition) -> 5247
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/expedition/ExpeditionProtocols.h"
#include "client/guild/vo/GuildRecords.h"

namespace utils {
class CommonAward;
}

namespace guild {

// ---- requests

// A request without a body.
template <std::int32_t ID>
class EmptyGuildRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ID;
    EmptyGuildRequest() : BinRequest(COMMAND_ID, false) {}
};

// A request whose body is one guid (a guild, a member or an applicant).
template <std::int32_t ID>
class GuidGuildRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ID;
    explicit GuidGuildRequest(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

// A request whose body is int32 values in order.
template <std::int32_t ID, int N>
class IntsGuildRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ID;
    template <class... V>
    explicit IntsGuildRequest(V... values) : BinRequest(COMMAND_ID) {
        static_assert(sizeof...(V) == N);
        (body_.writeInt(static_cast<std::int32_t>(values)), ...);
    }
};

class ReqSearchGuildListCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 7036;
    static constexpr std::int32_t JOINABLE = 0, BY_NAME = 1;
    ReqSearchGuildListCntPtl(std::int32_t type, std::string_view name) : BinRequest(COMMAND_ID) {
        body_.writeInt(type);
        writeStr(name);
    }
};

class ReqCreateGuildCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 7026;
    ReqCreateGuildCntPtl(std::string_view name, std::int32_t appr) : BinRequest(COMMAND_ID) {
        writeStr(name);
        body_.writeInt(appr);
    }
};

class ReqEditNoticeCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 7051;
    explicit ReqEditNoticeCntPtl(std::string_view notice) : BinRequest(COMMAND_ID) { writeStr(notice); }
};

using ApplyGuildCntPtl = GuidGuildRequest<7035>;
using CancelApplyGuildCntPtl = GuidGuildRequest<7038>;
using ReqGuildInfoCntPtl = GuidGuildRequest<7027>;
using PromoteOfficerCntPtl = GuidGuildRequest<7029>;
using ReqRemoveOfficerCntPtl = GuidGuildRequest<7031>;
using ReqChangeGuildMasterCntPtl = GuidGuildRequest<7043>;
using RemoveMemberCntPtl = GuidGuildRequest<7041>;
using ReqPermitApplyCntPtl = GuidGuildRequest<7039>;
using ReqRefuseApplyCntPtl = GuidGuildRequest<7054>;
using GuildWorshipCntPtl = GuidGuildRequest<6966>;
// The friend application the member-actions panel sends (the friends' own request, string guid).
using ReqAddFriendCntPtl = GuidGuildRequest<6917>;
using ExitGuildCntPtl = EmptyGuildRequest<7045>;
using ReqGuildApplyListCntPtl = EmptyGuildRequest<7033>;
using ReqGuildBeWorshipInfoCntPtl = EmptyGuildRequest<5204>;
using ReqGetGuildBeWorshipAwardCntPtl = EmptyGuildRequest<5206>;
using ReqGuildSkillInfoCntPtl = EmptyGuildRequest<5234>;
using ReqChangeFightTeamCntPtl = EmptyGuildRequest<5247>;
using ReqChangeGuildBaseInfoCntPtl = IntsGuildRequest<6965, 3>;  // appr, state, limit
using SignInGuildCntPtl = IntsGuildRequest<5256, 1>;             // type: sign-in row - 1
using ReqGainGuildSkillCntPtl = IntsGuildRequest<5239, 2>;       // skill id, level

// ---- replies and pushes

// 7037: the lobby's list; `page` and `next` are read and not used.
struct GuildListSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7037;
    explicit GuildListSrvPtl(platform::ByteArray& b);
    std::vector<GuildMemento> guilds;
    std::int32_t page = 0;
    bool next = false;
};

// 7028: the guild details; mind `place` before `appr`.
struct ReturnGuildInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7028;
    ReturnGuildInfoSrvPtl() = default;
    explicit ReturnGuildInfoSrvPtl(platform::ByteArray& b);
    std::string guid;
    std::int32_t place = 0, appr = 0;
    std::string name;
    std::uint32_t fightScore = 0, contribution = 0;
    std::string notice;
    std::int32_t memberCount = 0;
    std::vector<GuildMember> members;
    std::int32_t maxMemberCount = 0;
    bool hasHongdian = false;
};

// 7040: a member joined.
struct ReturnAddSoldierSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7040;
    explicit ReturnAddSoldierSrvPtl(platform::ByteArray& b) : soldier(GuildMember::read(b)) {}
    GuildMember soldier;
};

// 7034: the applications to the player's guild.
struct ReturnGuildApplyListSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7034;
    explicit ReturnGuildApplyListSrvPtl(platform::ByteArray& b);
    std::vector<GuildApplyPlayer> applies;
};

// Replies whose body is one guid.
template <std::int32_t ID>
struct GuidGuildReply {
    static constexpr std::int32_t COMMAND_ID = ID;
    explicit GuidGuildReply(platform::ByteArray& b) : guid(b.readString()) {}
    std::string guid;
};
using ApplyGuildSrvPtl = GuidGuildReply<7048>;
using CancelApplyGuildResSrvPtl = GuidGuildReply<7049>;
using PermitApplyResSrvPtl = GuidGuildReply<7053>;
using RefuseApplySrvPtl = GuidGuildReply<7055>;
using ReturnChangeGuildMasterSrvPtl = GuidGuildReply<7044>;
using PromoteOfficerResSrvPtl = GuidGuildReply<7030>;
using RemoveOfficerResSrvPtl = GuidGuildReply<7032>;
using RemoveMemberSrvPtl = GuidGuildReply<7042>;

// 7052: the notice as stored.
struct NoticeChangedResSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7052;
    explicit NoticeChangedResSrvPtl(platform::ByteArray& b) : notice(b.readString()) {}
    std::string notice;
};

// 7046: the player left; `reserve` is read and not used.
struct ExitGuildAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 7046;
    explicit ExitGuildAckSrvPtl(platform::ByteArray& b) : reserve(b.readInt()) {}
    std::int32_t reserve = 0;
};

// 5240: the learned skills by kind.
struct GuildSkillInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5240;
    explicit GuildSkillInfoSrvPtl(platform::ByteArray& b);
    std::vector<GuildSkillType> list;
};

// 5205: whether a reward for being worshipped waits, and then the reward.
struct GuildBeWorshipInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5205;
    explicit GuildBeWorshipInfoSrvPtl(platform::ByteArray& b);
    bool has = false;
    std::shared_ptr<utils::CommonAward> award;  // absent while `has` is false
};

// 5233, the expedition road's update of the player's own cards, is the
// road's class, read once for both: the guild uses only its arrival.
using GameLogic::expedition::ReturnUpdateExpeditionMyInfoSrvPtl;

}  // namespace guild
