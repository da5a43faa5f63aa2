#pragma once
// The team dungeon's messages (little-endian; a string is an int32 byte count
// and that many UTF-8 bytes; a bool one byte, any value but 0 true; a list an
// int32 count and its records). Requests:
//   5280 ReqOpenTeamDuplicateCntPtl              no body (the header alone)
//   5282 ReqChooseTeamDuplicateCntPtl            see client/GameLogic/protocols/teamRaid
//   5284 ReqQuerySectionCntPtl                   int32 dungeon, int32 section
//   5286 ReqCreateDuplicateTeamCntPtl            int32 dungeon, int32 section
//   5288 ReqJoinDuplicateTeamCntPtl              see client/GameLogic/protocols/teamRaid
//   5290 ReqChallengeTeamDuplicateSectionCntPtl  see client/GameLogic/protocols/teamRaid
//   5291 ReqResetTeamDuplicateSectionCntPtl      int32 dungeon, int32 section
//   5294 ReqLeaveDuplicateTeamCntPtl             int32 dungeon, int32 section, string leader guid
//   5297 ReqInvitateJoinTeamDupCntPtl            string friend guid, int32 dungeon, int32 section
//   5304 ReqChangeDuplicateTeamOrderCntPtl       string leader guid, int32 dungeon, section, from slot, to slot
//   5305 ReqBuyTeamDuplicateCountCntPtl          no body (the header alone)
//   5306 ReqOutDuplicateTeamMemberCntPtl         string guid of the member removed, int32 dungeon, int32 section
//   6913 ReqTeamRecruitChatCntPtl                int32 channel 7, string recipient (empty), string the recruit line
// Server messages the team dungeon reads (5289 and 5293 are the store's):
//   5281 OpenTeamDuplicateAckSrvPtl          int32 count, int32 money, int32 todayBuyCount, n x TeamDuplicateInfo
//   5283 ChooseTeamDuplicateAckSrvPtl        int32 id, n x TeamDuplicateSectionInfo
//   5285 QuerySectionAckSrvPtl               int32 duplicate, int32 section, n x TeamDuplicateTeamInfo
//   5287 CreateDuplicateTeamAckSrvPtl        bool success; on success TeamDuplicateTeamMemberInfo
//   5292 ResetTeamDuplicateSectionAckSrvPtl  int32 count, bool success; on success int32 duplicate, section
//   5295 LeaveDuplicateTeamSrvPtl            empty
//   5296 StartFightTeamDuplicateSrvPtl       empty
//   5307 OutDuplicateTeamMemberAckSrvPtl     empty
//   5308 UpdateTeamDuplicatePlayerInfoSrvPtl int32 count, int32 resetMoney
// A server message reads its whole body in its constructor; a short body, or a
// count the remaining bytes cannot hold, throws platform::RangeError. A
// refused create (5287) or reset (5292) ends after its flag: nothing more is
// read, so bytes that follow a refusal are ignored.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/teamRaid/vo/TeamRaidRecords.h"

namespace teamRaid {

// --- requests ----------------------------------------------------------------

class ReqOpenTeamDuplicateCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5280;
    ReqOpenTeamDuplicateCntPtl() : BinRequest(COMMAND_ID, false) {}
};

class ReqBuyTeamDuplicateCountCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5305;
    ReqBuyTeamDuplicateCountCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// The requests whose body is a dungeon id and a section id.
template <std::int32_t Id>
class SectionRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    SectionRequest(std::int32_t duplicate, std::int32_t section) : BinRequest(COMMAND_ID) {
        body_.writeInt(duplicate);
        body_.writeInt(section);
    }
};
using ReqQuerySectionCntPtl = SectionRequest<5284>;
using ReqCreateDuplicateTeamCntPtl = SectionRequest<5286>;
using ReqResetTeamDuplicateSectionCntPtl = SectionRequest<5291>;

class ReqLeaveDuplicateTeamCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5294;
    ReqLeaveDuplicateTeamCntPtl(std::int32_t duplicate, std::int32_t section, std::string_view leader)
        : BinRequest(COMMAND_ID) {
        body_.writeInt(duplicate);
        body_.writeInt(section);
        writeStr(leader);
    }
};

// A guid first, then the room's dungeon and section: the invited friend
// (5297) or the member removed (5306).
template <std::int32_t Id>
class GuidSectionRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    GuidSectionRequest(std::string_view guid, std::int32_t duplicate, std::int32_t section) : BinRequest(COMMAND_ID) {
        writeStr(guid);
        body_.writeInt(duplicate);
        body_.writeInt(section);
    }
};
using ReqInvitateJoinTeamDupCntPtl = GuidSectionRequest<5297>;
using ReqOutDuplicateTeamMemberCntPtl = GuidSectionRequest<5306>;

// The leader moves the member in slot `from` to slot `to` (from - 1).
class ReqChangeDuplicateTeamOrderCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5304;
    ReqChangeDuplicateTeamOrderCntPtl(std::string_view leader, std::int32_t duplicate, std::int32_t section,
                                      std::int32_t from, std::int32_t to)
        : BinRequest(COMMAND_ID) {
        writeStr(leader);
        for (std::int32_t v : {duplicate, section, from, to}) body_.writeInt(v);
    }
};

// The room's recruit line on the team channel, the chat's own line request:
// "dungeon|section|leader|section name".
class ReqTeamRecruitChatCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 6913;
    static constexpr std::int32_t CHAT_IN_ZUDUI = 7;
    explicit ReqTeamRecruitChatCntPtl(std::string_view line) : BinRequest(COMMAND_ID) {
        body_.writeInt(CHAT_IN_ZUDUI);
        writeStr("");
        writeStr(line);
    }
};

// --- server messages ---------------------------------------------------------

struct OpenTeamDuplicateAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5281;
    explicit OpenTeamDuplicateAckSrvPtl(platform::ByteArray& body);
    std::int32_t count = 0;          // resets left
    std::int32_t money = 0;          // the price of a bought reset
    std::int32_t todayBuyCount = 0;  // resets bought today
    std::vector<TeamDuplicateInfo> infos;
};

struct ChooseTeamDuplicateAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5283;
    explicit ChooseTeamDuplicateAckSrvPtl(platform::ByteArray& body);
    std::int32_t id = 0;
    std::vector<TeamDuplicateSectionInfo> sections;
};

struct QuerySectionAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5285;
    explicit QuerySectionAckSrvPtl(platform::ByteArray& body);
    std::int32_t duplicate = 0, section = 0;
    std::vector<TeamDuplicateTeamInfo> teamInfos;
};

struct CreateDuplicateTeamAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5287;
    explicit CreateDuplicateTeamAckSrvPtl(platform::ByteArray& body);
    bool success = false;
    std::optional<TeamDuplicateTeamMemberInfo> memberInfo;  // the creator, only on success
};

struct ResetTeamDuplicateSectionAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5292;
    explicit ResetTeamDuplicateSectionAckSrvPtl(platform::ByteArray& body);
    std::int32_t count = 0;  // resets left, whatever the outcome
    bool success = false;
    std::int32_t duplicate = 0, section = 0;  // only on success
};

// The messages whose id is their whole meaning.
template <std::int32_t Id>
struct EmptySrvPtl {
    static constexpr std::int32_t COMMAND_ID = Id;
    explicit EmptySrvPtl(platform::ByteArray&) {}
};
using LeaveDuplicateTeamSrvPtl = EmptySrvPtl<5295>;
using StartFightTeamDuplicateSrvPtl = EmptySrvPtl<5296>;
using OutDuplicateTeamMemberAckSrvPtl = EmptySrvPtl<5307>;

struct UpdateTeamDuplicatePlayerInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5308;
    explicit UpdateTeamDuplicatePlayerInfoSrvPtl(platform::ByteArray& body);
    std::int32_t count = 0;       // resets left
    std::int32_t resetMoney = 0;  // the price of the next bought reset
};

}  // namespace teamRaid
