/*
 * Works out answers from the values handed in, so that screens and mediator share one set of guild
 * rules. The functions are static and keep no state between calls; two of them also write to their
 * arguments. applyMemberChange edits the held details and the player's own record, and
 * chooseSkillRow raises a learned level and marks the chosen row. Words come from the numbered
 * text rows through CommonUtils.
 */
#include "client/guild/GuildRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/guild/net/GuildMessages.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FeatureCfg.h"

namespace guild {

using utils::CommonUtils;

// Negative exp counts as 0, and the product is taken in 64 bits because exp * 100 can pass the
// int32 range. The integer division drops the part below one percent: 355 of 1000 gives 35, so
// 0.35.
double GuildRules::expScale(std::int32_t exp, std::int32_t maxexp) {
    if (maxexp <= 0) return 0;
    const std::int64_t whole = std::int64_t{std::max(exp, 0)} * 100 / maxexp;
    return std::min(static_cast<double>(whole) / 100.0, 1.0);
}

std::string GuildRules::lastLogin(std::int64_t now, std::int32_t loginTime) {
    // A login time of 0 must be caught here: subtracted from the clock it would read as decades
    // ago.
    if (loginTime == 0) return CommonUtils::GetUiTipsText(84045);
    const std::int64_t elapsed = now - loginTime;
    constexpr std::int64_t day = 86400;
    struct Unit {
        std::int64_t seconds;
        int row;
    };
    // Largest unit first, and the first one that fits at least once wins. 90000 seconds hold no
    // year or month but one day, giving "1" and row 84042. Less than a minute, or a login time
    // ahead of `now`, fits no unit and ends in row 84045.
    for (const Unit u :
         {Unit{365 * day, 84044}, Unit{30 * day, 84043}, Unit{day, 84042}, Unit{3600, 84041}, Unit{60, 84040}}) {
        const std::int64_t n = elapsed / u.seconds;
        if (n > 0) return std::to_string(n) + CommonUtils::GetUiTipsText(u.row);
    }
    return CommonUtils::GetUiTipsText(84045);
}

// The friend button depends on friendFlag alone; the others stay at their defaults for the
// player's own entry, for a plain member and for an unknown post. For a leader looking at an
// officer, demote takes the place of promote.
GuildRules::MemberButtons GuildRules::memberButtons(int own, const GuildMember& member, bool self) {
    MemberButtons b;
    b.addFriend = member.friendFlag == 0;
    if (self || own == MEMBER) return b;
    if (own == OFFICER) {
        b.upEnabled = true;
        b.remove = member.post == MEMBER;
        return b;
    }
    if (own != LEADER) return b;
    b.change = true;
    b.remove = true;
    if (member.post == OFFICER) {
        b.upShown = false;
        b.downShown = true;
        b.downEnabled = true;
    } else {
        b.upEnabled = true;
    }
    return b;
}

// Types: 1 makes the member leader, 2 officer, 3 plain member, 4 removes the entry. `own` and
// `changed` may be null.
bool GuildRules::applyMemberChange(ReturnGuildInfoSrvPtl& details, const std::string& guid, int type,
                                   const std::string& ownGuid, shareDataModule::JoinGuildInfoSrvPtl* own,
                                   GuildMember* changed) {
    auto& members = details.members;
    bool found = false;
    const bool leadToOther = type == 1 && guid != ownGuid;
    // Walking down keeps the indices still to come valid when an entry is erased. The walk goes on
    // after a match, because the player's own entry, which loses the lead, may lie on either side
    // of it.
    for (std::size_t i = members.size(); i-- > 0;) {
        GuildMember& m = members[i];
        if (m.guid == guid) {
            found = true;
            if (type == 4) {
                members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (type == 2) m.post = OFFICER;
            if (type == 3) m.post = MEMBER;
            if (type == 1) m.post = LEADER;
            if (changed) *changed = m;
            if (type == 1 && m.guid == ownGuid && own) own->post = LEADER;
        } else if (leadToOther && m.guid == ownGuid) {
            m.post = MEMBER;
            if (own) own->post = MEMBER;
        }
    }
    return found;
}

GuildRules::Arrows GuildRules::arrows(int typeIndex, int typeCount, int limit, int lower, int upper) {
    // Four separate comparisons, in the order of the fields of Arrows, despite the spacing that
    // resembles a template. typeIndex counts from 1: index 1 of 3 with the limit at its lower
    // bound lets only the two right arrows move.
    return {typeIndex > 1, typeIndex<typeCount, limit> lower, limit < upper};
}

bool GuildRules::maySignIn(int type, std::int64_t gold) {
    if (type == 1) return gold >= ADVANCED_GOLD;
    if (type == 2) return gold >= MIDDLE_GOLD;
    return true;
}

int GuildRules::renewPrice(std::int32_t refreshTimes) {
    // n is the number of the renewal about to be paid, widened so that the + 1 cannot overflow. 0
    // or 1 earlier renewals cost 10, 2 to 4 cost 20, 5 or more cost 50.
    const std::int64_t n = std::int64_t{refreshTimes} + 1;
    return n <= 2 ? 10 : n <= 5 ? 20 : 50;
}

int GuildRules::percent(double fraction) {
    // A table's fraction beyond the int range reads as its nearest end, one
    // that is not a number as 0.
    const double p = std::floor(fraction * 100 + 1e-6);
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    if (std::isnan(p)) return 0;
    return static_cast<int>(std::clamp<double>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string GuildRules::effectText(const std::string& notice, double fraction) {
    return CommonUtils::fillMarkers(notice, {std::to_string(percent(fraction)) + "%"});
}

GuildRules::SkillChoice GuildRules::chooseSkillRow(const std::vector<std::shared_ptr<utils::GuildSkillCfg>>& rows,
                                                   std::vector<GuildSkillUnit>* learned, int skillId) {
    SkillChoice c;
    if (rows.empty()) return c;
    if (learned) {
        // Stays 0 when the skill has no entry among the learned units; unless a row of level 0
        // exists, the first row is then chosen below.
        int level = 0;
        for (GuildSkillUnit& u : *learned) {
            if (u.id != skillId) continue;
            if (u.level >= 6) u.level = 7;
            level = u.level;
            break;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || rows[i]->level != level) continue;
            // The row after the learned level is what can be learned next. With rows of levels 1,
            // 2 and 3, level 2 shows row 3; level 3 shows row 3 again, with hasLearn set.
            if (i + 1 < rows.size()) {
                c.row = rows[i + 1];
            } else {
                c.row = rows[i];
                c.hasLearn = true;
            }
            // The flag is written into the shared row itself, so other holders of that row see it
            // too.
            c.row->hasLearn = c.hasLearn;
            return c;
        }
    }
    c.row = rows.front();
    if (c.row) c.row->hasLearn = false;
    return c;
}

}  // namespace guild
