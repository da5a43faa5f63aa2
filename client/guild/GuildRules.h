#pragma once
// The guild's rules that the screens show and the mediator applies: the
// posts, the lobby's gates, the experience bar, the last-login words, the
// member-actions buttons by post, a member change walked through the held
// details, the setup's arrows, the sign-in tiers' gold checks, the skill row a
// tile shows and the shop's renewal price.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/guild/vo/GuildRecords.h"

namespace shareDataModule {
struct JoinGuildInfoSrvPtl;
}
namespace utils {
class GuildSkillCfg;
}

namespace guild {

struct ReturnGuildInfoSrvPtl;

struct GuildRules {
    enum Post { MEMBER = 0, LEADER = 1, OFFICER = 2 };

    static constexpr int JOIN_LEVEL = 26;  // the lobby's join button
    static constexpr std::int64_t CREATE_GOLD = 500;
    static constexpr std::size_t NAME_BYTES = 10;    // GB2312 bytes of a name or a search
    static constexpr std::size_t NOTICE_BYTES = 50;  // GB2312 bytes of a notice
    static constexpr std::size_t NOTICE_CHARACTERS = 50;
    // Guild levels below which a feature button stays locked.
    static constexpr int SHOP_LEVEL = 2, SKILL_LEVEL = 3, BATTLE_LEVEL = 2;
    // Text rows.
    static constexpr int TEXT_NO_NOTICE = 84005;
    static constexpr int WARNING_LEVEL = 5000;
    static constexpr int WARNING_NO_NAME = 5003;
    static constexpr int WARNING_LEADER_LEAVES = 84070;
    static constexpr int BOX_NO_GOLD = 3000;
    static constexpr int BOX_LEAVE = 3850;
    static constexpr int BOX_PROMOTE = 3851;
    static constexpr int BOX_RENEW = 4000;

    static bool mayJoin(int playerLevel) { return playerLevel >= JOIN_LEVEL; }
    static bool mayCreate(std::int64_t gold) { return gold >= CREATE_GOLD; }

    // The bar's horizontal scale: the whole percent of exp over maxexp, over
    // 100, at most 1; 0 for a maximum of 0 or less.
    static double expScale(std::int32_t exp, std::int32_t maxexp);

    // The time since the last login in words (text rows 84040 to 84045).
    static std::string lastLogin(std::int64_t now, std::int32_t loginTime);

    // The member-actions panel's buttons for the player of post `own` looking
    // at `member` (`self`: the member is the player).
    struct MemberButtons {
        bool change = false;                          // hand on the lead
        bool upShown = true, upEnabled = false;       // promote
        bool downShown = false, downEnabled = false;  // demote
        bool remove = false;
        bool addFriend = false;
    };
    static MemberButtons memberButtons(int own, const GuildMember& member, bool self);

    // A post or removal reply walked through the held details from the last
    // member to the first. The player who is named leader stays leader; the
    // player's own entry and record become members only when the lead went
    // to someone else. Returns whether the member was found (`changed` gets a
    // copy of it as changed; empty for a removal).
    static bool applyMemberChange(ReturnGuildInfoSrvPtl& details, const std::string& guid, int type,
                                  const std::string& ownGuid, shareDataModule::JoinGuildInfoSrvPtl* own,
                                  GuildMember* changed);

    // The setup's arrows: whether each may move.
    struct Arrows {
        bool stateLeft = false, stateRight = false, limitLeft = false, limitRight = false;
    };
    static Arrows arrows(int typeIndex, int typeCount, int limit, int lower, int upper);

    // The sign-in tiers: type 0 plain (no check), 1 advanced (100 gold), 2
    // middle (20 gold); the table's cost column is only shown.
    static constexpr std::int64_t ADVANCED_GOLD = 100, MIDDLE_GOLD = 20;
    static bool maySignIn(int type, std::int64_t gold);

    // The shop's paid renewal price for the renewal after `refreshTimes` paid ones.
    static int renewPrice(std::int32_t refreshTimes);

    // An effect fraction as whole percent (0.29 -> 29, 0.05 -> 5), truncated
    // after an epsilon so a fraction stored a hair below its value keeps it.
    static int percent(double fraction);
    // `notice` with its first "|param1|" filled with the percent and "%".
    static std::string effectText(const std::string& notice, double fraction);

    // The skill row a tile shows for skill `rows` (table order, lowest
    // level first) and the learned units of the tab's type (none: no entry for
    // the type). A learned level of 6 or more counts as 7 and is written back.
    struct SkillChoice {
        std::shared_ptr<utils::GuildSkillCfg> row;
        bool hasLearn = false;  // nothing more to learn
    };
    static SkillChoice chooseSkillRow(const std::vector<std::shared_ptr<utils::GuildSkillCfg>>& rows,
                                      std::vector<GuildSkillUnit>* learned, int skillId);
};

}  // namespace guild
