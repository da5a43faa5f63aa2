/*
 * Turns guild war states and report entries into what the screens show: a panel and countdown for
 * a stage, lines of markup, totals and labels. The free functions keep no state, while WarPoll and
 * ReplayMemory answer according to earlier calls. WarPoll asks for nothing until answered() has
 * taken in a state of a running stage. For reports, reportLines() picks the lines and lineText()
 * then fills the template of one line from the entry it points to.
 */
#include "client/guild/GuildWarRules.h"

#include <algorithm>

#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"

namespace guild::war {

using GameLogic::mathext;

StagePanel panelFor(std::int32_t stage, bool signedUp) {
    switch (stage) {
    case GuildBattleInfo::BEFORE_SIGN_UP:
        return signedUp ? StagePanel{Panel::START, Boundary::NONE} : StagePanel{Panel::SIGN_UP, Boundary::START};
    case GuildBattleInfo::SIGN_UP:
        return signedUp ? StagePanel{Panel::START, Boundary::END} : StagePanel{Panel::SIGN_UP, Boundary::END};
    case GuildBattleInfo::WAR: return {Panel::REPORT, Boundary::END_WAR};
    case GuildBattleInfo::OVER: return {Panel::REPORT, Boundary::NONE};
    default: return {};
    }
}

// Unlike panelFor(), this gives NONE where the shown panel has nothing to count: a signed-up guild
// before sign-up opens sees START, but without a boundary.
Panel countdownPanel(const GuildBattleInfo* info) {
    if (!info) return Panel::NONE;
    if (info->state == GuildBattleInfo::WAR) return Panel::REPORT;
    if (info->isApply) return info->state == GuildBattleInfo::SIGN_UP ? Panel::START : Panel::NONE;
    return info->state == GuildBattleInfo::BEFORE_SIGN_UP || info->state == GuildBattleInfo::SIGN_UP ? Panel::SIGN_UP
                                                                                                     : Panel::NONE;
}

// Goes negative once the boundary has passed, and WarPoll::step() treats zero and below alike as
// expired.
std::int64_t remainingSeconds(const GuildBattleInfo& info, std::int64_t now) {
    switch (info.state) {
    case GuildBattleInfo::BEFORE_SIGN_UP: return info.startTime - now;
    case GuildBattleInfo::SIGN_UP: return info.endTime - now;
    case GuildBattleInfo::WAR: return info.endWarTime - now;
    default: return 0;
    }
}

void WarPoll::answered(const GuildBattleInfo& info, std::int64_t remaining) {
    sentAt_.reset();
    // The finished stage must stop the polling, since its remaining time is always 0 and would
    // otherwise look like an expired boundary at each step.
    polling_ = info.state >= GuildBattleInfo::BEFORE_SIGN_UP && info.state <= GuildBattleInfo::WAR;
    // With the boundary still passed, the pause is kept, so repeated stale answers cannot bring
    // the requests back to the short pause.
    if (remaining > 0) {
        pause_ = FIRST_PAUSE_MS;
        notBefore_ = 0;
    }
}

// A true result already counts as a request sent, so the caller must send it. With stale answers
// arriving at once, requests at 0, 2000 and 6000 ms are followed by one at 14000, as the pause
// doubles from 2000 up to 60000.
bool WarPoll::step(std::int64_t nowMs, std::int64_t remaining) {
    if (!polling_ || remaining > 0) return false;
    // A lost answer blocks only for the timeout; after it the pause below must have run out as
    // well.
    if (sentAt_ && nowMs - *sentAt_ < ANSWER_TIMEOUT_MS) return false;
    if (nowMs < notBefore_) return false;
    sentAt_ = nowMs;
    notBefore_ = nowMs + pause_;
    pause_ = std::min(pause_ * 2, LONGEST_PAUSE_MS);
    return true;
}

std::optional<std::string> placeColour(std::int32_t rank) {
    switch (rank) {
    case 0: return "#FFFF00";
    case 1: return "#00FFFF";
    case 2: return "#00FF00";
    default: return std::nullopt;
    }
}

// The lines point into `list`, which must outlive them and not be resized meanwhile. A fight with
// endWinCount 3 and winCount 2 gives two lines, END_OF_STREAK and then STREAK; an entry with
// neither a fight nor a bye gives none.
std::vector<ReportLine> reportLines(const std::vector<GuildReportEntry>& list) {
    std::vector<ReportLine> lines;
    lines.reserve(list.size() * 2);
    for (const auto& e : list) {
        if (e.unit) {
            if (e.unit->endWinCount > 2) lines.push_back({LineKind::END_OF_STREAK, &e});
            lines.push_back({e.unit->winCount > 1 ? LineKind::STREAK : LineKind::PLAIN, &e});
        } else if (e.emptyPlayer) {
            lines.push_back({LineKind::BYE, &e});
        }
    }
    return lines;
}

std::string nameMarkup(const std::string& name, const std::string& guid, const std::string& guildGuid,
                       const Reader& reader, const char* link) {
    // The own guid is tested first, because the player's own guild would match too. The empty
    // checks keep a reader without a guid or guild from matching a fighter whose field is empty as
    // well.
    const char* colour = !reader.guid.empty() && guid == reader.guid                  ? OWN_COLOUR
                         : !reader.guildGuid.empty() && guildGuid == reader.guildGuid ? GUILD_COLOUR
                                                                                      : OTHER_COLOUR;
    return mathext::addLinkToName(mathext::addUnderlineToName(mathext::addColorToName(name, colour)), link).html;
}

namespace {
std::string number(std::int32_t v) { return mathext::addColorToName(std::to_string(v), NUMBER_COLOUR).html; }
}  // namespace

std::string lineText(const ReportLine& line, const std::string& templateText, const Reader& reader,
                     const std::string& replayText) {
    using utils::CommonUtils;
    using utils::TextParam;
    if (!line.entry) return {};
    if (line.kind == LineKind::BYE) {
        const auto* b = line.entry->emptyPlayer.get();
        if (!b) return {};
        return CommonUtils::fillMarkers(templateText, {mathext::addColorToName(reader.name, OWN_COLOUR).html,
                                                       number(b->money), number(b->repution), number(b->score)});
    }
    const auto* u = line.entry->unit.get();
    if (!u) return {};
    const std::string winner = nameMarkup(u->winName, u->winGuid, u->winGuildGuid, reader, "winName");
    const std::string loser = nameMarkup(u->loseName, u->loseGuid, u->loseGuildGuid, reader, "loseName");
    std::vector<TextParam> params;
    // The order of the parameters is the order of the template's markers. Streak lines work out
    // their score from the count, 7 wins giving 70 and an ended streak of 3 giving 60; only a
    // plain line shows the fight's own score.
    switch (line.kind) {
    case LineKind::END_OF_STREAK:
        params = {winner, loser, std::to_string(u->endWinCount), number(endScore(u->endWinCount))};
        break;
    case LineKind::STREAK:
        params = {winner,
                  loser,
                  std::to_string(u->winCount),
                  number(u->money),
                  number(u->repution),
                  number(streakScore(u->winCount))};
        break;
    default: params = {winner, loser, number(u->money), number(u->repution), number(u->score)}; break;
    }
    return CommonUtils::fillMarkers(templateText, params) +
           mathext::addLinkToName(mathext::addUnderlineToName(replayText), "checkReport").html;
}

std::optional<OwnTotals> ownTotals(const std::vector<GuildReportEntry>& list, const MaxWinUnit* current) {
    // The newest entry that carries totals holds them.
    for (auto e = list.rbegin(); e != list.rend(); ++e) {
        if (e->unit) {
            // Only a fight of type 1 with selfData brings its own totals; other fights fall back
            // on `current`. If that is null, the search goes on to older entries.
            const MaxWinUnit* own = e->unit->type == 1 && e->unit->selfData ? e->unit->selfData.get() : current;
            if (own) return OwnTotals{own->selfWinCount, own->selfLoseCount, own->totalMoney, own->totalReputation};
        } else if (e->emptyPlayer) {
            const auto& b = *e->emptyPlayer;
            return OwnTotals{b.selfWinCount, b.selfLoseCount, b.totalMoney, b.totalRepution};
        }
    }
    return std::nullopt;
}

// Asking is what marks the id as seen, so a second call with the same id gives false until
// forget().
bool ReplayMemory::first(std::int32_t seqId) {
    if (std::find(seen_.begin(), seen_.end(), seqId) != seen_.end()) return false;
    seen_.push_back(seqId);
    return true;
}

bool ownFight(const shareDataModule::GuildBattleReportInfo& report, const std::string& playerGuid) {
    return report.type == 1 && report.reportInfo && !playerGuid.empty() &&
           (report.reportInfo->winGuid == playerGuid || report.reportInfo->loseGuid == playerGuid);
}

// Only the listed end places become ranges: 10 gives "6~10", while 7 gives just "7".
std::string rankRange(std::int32_t rank) {
    switch (rank) {
    case 5: return "4~5";
    case 10: return "6~10";
    case 20: return "11~20";
    case 50: return "21~50";
    case 100: return "51~100";
    case 99999: return "101~99999";
    default: return std::to_string(rank);
    }
}

}  // namespace guild::war
