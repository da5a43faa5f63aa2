#pragma once
// The campaign as the stand-in plays it: progress per role (the account that
// logged in on the connection), kept for the life of the stand-in. The
// scenario's "campaign" section names the stages of each chapter and kind:
//
//   "campaign": {"normal": {"1": [101, 102, 103], "2": [201, 202, 203]},
//                "elite":  {"1": [10101, 10102]},
//                "limits": {"103": 5},      // daily attempts (none: unlimited)
//                "noWin":  [102],           // fights of these stages are not won
//                "prizes": [10, 20, 30],    // the star ladder (silver rewards)
//                "strategies": {"103": [["秋原", 3, 35, "rec-103-1"]]},  // recorded fights
//                "cleared": {"lin04": [101, 102, 103]}}  // stages a role starts with, won
//
// Answers: 4847 -> 4845 (the chapters), 4487 -> 4485 (the progress of a kind),
// 4857 -> 4858 (a chapter's stages), 5052 -> 5053 and 5049 -> 5050 (the star
// ladder), 5051 (take a prize) -> 5053, 5221 and 5195 (reset) -> 5196. A fight
// (4849) uses an attempt and, when won, gives the stage 3 stars and opens the
// next one; its battle is answered by the scenario's "battles" section. A
// sweep (4852) of a 3-star stage answers one 4853 per fight (each using an
// attempt) and the end marker; the stop (4855) needs no answer. A stage's
// recorded fights (5064) are the scenario's "strategies" of it (none: empty).
// The attempts and resets of the day start again at the daily reset: the
// hour "dailyReset" of the zone "zone" (hours east of UTC) of the scenario's
// "clock" section, on the clock given with useClock (none: no day changes).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

class CampaignAnswers {
public:
    explicit CampaignAnswers(const platform::JsonValue& scenario);

    // The frames that answer a campaign request of `role`, or none when the
    // request is not one of the campaign's (or only updates the progress, as
    // a fight does). A short body is refused with a log line.
    std::optional<std::vector<Bytes>> answer(const std::string& role, int cmd, const Bytes& body);

    struct StageState {
        bool open = false;
        int star = 0;
        int fighttimes = 0;
        int rsttimes = 0;
    };
    const StageState* stage(const std::string& role, int id) const;
    // The role's progress of both kinds (4485), pushed with the login's
    // player data: the elite one first, so that the normal kind is the one
    // the client keeps as the last answered.
    std::vector<Bytes> loginProgress(const std::string& role);
    // What the last sweep paid, fight by fight (what its 4853 replies show):
    // copper, experience and washing stones (item 7101).
    struct SweepFight {
        std::int64_t copper = 0;
        std::int64_t exp = 0;
        int stones = 0;
    };
    const std::vector<SweepFight>& lastSweep() const { return lastSweep_; }
    // The stand-in's clock (Unix ms), which the daily reset follows.
    void useClock(std::function<double()> unixMs);

    // What a state file keeps of it (see StandInState.h); restore throws
    // FormatError on a value of another shape.
    platform::JsonValue save() const;
    void restore(const platform::JsonValue& saved);

private:
    static constexpr std::int64_t kNoDay = -1;
    struct Role {
        std::map<int, StageState> stages;
        std::set<int> prizesTaken;
        std::int64_t day = kNoDay;  // the day of the last request
    };
    std::int64_t today() const;
    void resetDaily(Role& r);
    std::function<double()> clock_;
    double zoneHours_ = 8;
    double resetHour_ = 0;
    Role& role(const std::string& name);
    Bytes chapterList() const;
    Bytes stageList(Role& r, int chapter, int kind) const;
    Bytes progress(Role& r, int kind) const;
    Bytes starNotice(Role& r) const;
    Bytes starLadder(Role& r) const;
    Bytes attempts(Role& r, int id) const;
    std::vector<Bytes> sweep(Role& r, int id, int rounds);
    int stars(const Role& r) const;
    // Gives the stage 3 stars and opens the next one of its kind.
    void win(Role& r, int id);
    int limit(int id) const;

    // kind (0 normal, 1 elite) -> chapter -> stage ids
    std::map<int, std::map<int, std::vector<int>>> chapters_;
    std::map<int, int> limits_;
    std::set<int> noWin_;
    std::vector<int> prizes_;
    Bytes strategies(int id) const;
    platform::JsonValue strategies_;
    std::map<std::string, Role> roles_;
    std::map<std::string, std::vector<int>> cleared_;
    std::vector<SweepFight> lastSweep_;
};

}  // namespace devserver
