#pragma once
// The guild war's rules as the screens apply them: which panel and which
// countdown each stage shows, when the state is asked for again, the lines a
// report list makes with their texts, the own totals they leave, the colours
// of the rank rows and the labels of the rank rewards.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/guild/vo/GuildWarRecords.h"

namespace guild::war {

// ---- the war screen

enum class Panel { NONE, SIGN_UP, START, REPORT };
enum class Boundary { NONE, START, END, END_WAR };

struct StagePanel {
    Panel panel = Panel::NONE;
    Boundary countdown = Boundary::NONE;  // what the shown panel counts down to
};
// The panel a state shows (any stage outside 0-3: none, and no panel changes).
StagePanel panelFor(std::int32_t stage, bool signedUp);
// The panel the countdown's seconds go to (none before a state was shown).
Panel countdownPanel(const GuildBattleInfo* info);
// Seconds until the stage's boundary (stage 3 and unknown stages: 0).
std::int64_t remainingSeconds(const GuildBattleInfo& info, std::int64_t nowSeconds);

// Asking for the state again when a stage's boundary has passed: one request
// per expiry, none while one is unanswered (until it times out), and a
// growing pause while the server keeps answering with a passed boundary.
class WarPoll {
public:
    static constexpr std::int64_t ANSWER_TIMEOUT_MS = 15000;
    static constexpr std::int64_t FIRST_PAUSE_MS = 2000;
    static constexpr std::int64_t LONGEST_PAUSE_MS = 60000;
    // A state arrived: the request is answered; a boundary still ahead
    // starts the pauses again.
    void answered(const GuildBattleInfo& info, std::int64_t remaining);
    // One countdown step at `nowMs` with `remaining` seconds: whether to send
    // the request now.
    bool step(std::int64_t nowMs, std::int64_t remaining);
    bool outstanding() const { return sentAt_.has_value(); }

private:
    bool polling_ = false;  // a state of stage 0-2 was received
    std::optional<std::int64_t> sentAt_;
    std::int64_t notBefore_ = 0;
    std::int64_t pause_ = FIRST_PAUSE_MS;
};

// The colour of a rank row's texts by place (0-based; none after the third).
std::optional<std::string> placeColour(std::int32_t rank);

// ---- the report lines

// A report list entry as the store files it: a bye or a fight.
using shareDataModule::GuildReportEntry;

enum class LineKind { PLAIN = 1, STREAK = 2, END_OF_STREAK = 3, BYE = 4 };
struct ReportLine {
    LineKind kind = LineKind::PLAIN;
    const GuildReportEntry* entry = nullptr;
};
// The lines of a list, oldest first: a fight that ended a streak of 3 or
// more first gets its end-of-streak line; a fight whose winner is on a streak
// of 2 or more is a streak line, every other fight a plain line.
std::vector<ReportLine> reportLines(const std::vector<GuildReportEntry>& list);

// The score of a streak line (10 a win, at most 500) and of an end-of-streak
// line (20 a win ended, at most 1000); taken in 64 bits, so no count overflows.
constexpr std::int32_t streakScore(std::int32_t winCount) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{winCount} * 10, 500));
}
constexpr std::int32_t endScore(std::int32_t endWinCount) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{endWinCount} * 20, 1000));
}

// Who reads the line: the player's guid and guild guid (empty without one).
struct Reader {
    std::string guid, guildGuid, name;
};
inline constexpr const char* OWN_COLOUR = "#FFFF66";
inline constexpr const char* GUILD_COLOUR = "#00B0F0";
inline constexpr const char* OTHER_COLOUR = "#E36C0A";
inline constexpr const char* NUMBER_COLOUR = "#92D050";
// A fighter's name as markup: escaped, coloured by who it is, underlined, a
// link named `link`.
std::string nameMarkup(const std::string& name, const std::string& guid, const std::string& guildGuid,
                       const Reader& reader, const char* link);
// A line's text from its template (the art field's text with its |paramN|
// markers), markers filled once each; a fight line ends with the replay link
// (`replayText` underlined, link "checkReport").
std::string lineText(const ReportLine& line, const std::string& templateText, const Reader& reader,
                     const std::string& replayText);

// The own totals (wins, losses, money, reputation) a list leaves: those of
// the last entry that sets them (an own fight, a bye, or another fight with
// the player's current totals `current`).
struct OwnTotals {
    std::int32_t wins = 0, losses = 0, money = 0, reputation = 0;
};
std::optional<OwnTotals> ownTotals(const std::vector<GuildReportEntry>& list, const MaxWinUnit* current);

// Which fights have been replayed by themselves: each sequence id once.
class ReplayMemory {
public:
    // Whether `seqId` may start its replay now (and remembers it).
    bool first(std::int32_t seqId);
    void forget() { seen_.clear(); }

private:
    std::vector<std::int32_t> seen_;
};
// Whether the last live report is the player's own fight (kind 1, the player
// its winner or loser).
bool ownFight(const shareDataModule::GuildBattleReportInfo& report, const std::string& playerGuid);

// ---- the rank rewards

// The range a reward row's last place names: "4~5" for 5 ... "101~99999" for
// 99999, the place itself for any other.
std::string rankRange(std::int32_t rank);

}  // namespace guild::war
