// The stand-in's answers of the welfare screens and the task lists, from the
// scenario's section "welfare" (resources/devserver/features/welfare.json):
//
//   "welfare": {"firstRecharge": {"state": 1, "award": [...]},
//               "sevenDays": {"type": 1, "contineyDay": 3, "states": [2, 2, 1, 0, 0, 0, 0]},
//               "ramen": {"state": 1, "award": [...]},
//               "tasks": [{"id", "sequence", "name", "description", "tracing",
//                          "progress", "target", "award": [...]}],
//               "activity": {"worldBoss": true, "allBossLive": true}}
//
// award: a reward list as the gift packs' section writes it (LibaoAnswers.h).
// Per account it keeps the first-recharge state, the rebate state, the
// seven-day states, the ramen state and the tasks claimed, and answers
//   5147 first recharge     5146 {state, award}
//   5145 claim              a claimable gift (state 1) is claimed and credited: 5146 {2, award}
//   5148 rebate             the rebate is granted once and the account's row of
//                           "rebate" ({account: {"award": [...]}}) credited: 5149 {1}
//   4940 ramen              4941 {state}
//   4939 pick               a ready bowl (state 1) is picked and credited: 4941 {0}
//                           and 5061 {the seconds to the next bowl: "ramen" "next",
//                           3600 by default}; the next bowl is ready once they ran out
//   5236 seven days         5237 {type, contineyDay, the days}
//   5238 claim day          (int32 contineyDay) the first claimable day is claimed: 5237
//   4428 fulfil task        (int32 id) a finished task is credited and removed: 4427 {id, 0}
// and sends 4423, 5146, 5237, 4941 (with 5061 while the next bowl is coming),
// the activity state 5113 (and 5149 once the rebate was granted) after the
// all-data answer (4111), after its scripted frames, which they replace.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/LibaoAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

// These ids name the answers; the request ids stand as plain numbers in requests() and answer().
// No request asks for kTasks: it goes out after the all-data answer and when a 4428 finds nothing
// to claim.
constexpr int kFirstRecharge = 5146, kRebate = 5149, kRamen = 4941, kSevenDays = 5237, kTasks = 4423,
              kTaskRemoved = 4427, kActivity = 5113, kRamenCountdown = 5061;
constexpr std::int32_t kRamenEvery = 3600;

// Whole seconds of the run clock, rounded down, so 1999 ms counts as 1. A bowl's due time is
// stored on this scale and must be compared with it alone.
long long nowSeconds() { return static_cast<long long>(std::floor(platform::RunClock::current().wallMs() / 1000)); }

std::int32_t intOf(const platform::JsonValue& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "welfare");
}

// A missing key gives a shared empty object instead of an error, so calls can be nested: the
// "rebate" of a scenario without one still answers the lookup of an account in it. A key that is
// there is returned whatever its type, so the caller checks that.
const platform::JsonValue& member(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::object();
    return o.is_object() && o.contains(key) ? o[key] : empty;
}

// Unlike member(), a key of the wrong type throws here; only a missing one counts as an empty
// list.
const platform::JsonValue& listOf(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::array();
    if (!o.is_object() || !o.contains(key)) return empty;
    if (!o[key].is_array()) throw platform::FormatError(std::string("scenario: welfare ") + key + " is not a list");
    return o[key];
}

std::string textOf(const platform::JsonValue& o, const char* key) {
    if (!o.is_object() || !o.contains(key)) return {};
    if (!o[key].is_string()) throw platform::FormatError(std::string("scenario: welfare ") + key + " is not a text");
    return o[key].get<std::string>();
}

// The scenario's section is read once and stays as it is; everything a player changes lives in
// that account's Progress. Each claim changes the Progress first, then credits the prize through
// the role answers, then sends the new state, so a repeated request finds the claim already made
// and only gets the state again.
class WelfareAnswerSet : public AnswerSet {
public:
    explicit WelfareAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (scenario.contains("welfare")) section_ = scenario["welfare"];
        // A malformed section stops the start.
        Progress p = fresh();
        (void)firstRechargeBody(p);
        (void)sevenDaysBody(p);
        (void)tasksBody(p);
    }
    std::string name() const override { return "welfare"; }
    // Each id here has its case in answer(); a new request needs both.
    std::vector<int> requests() const override { return {5147, 5145, 5148, 4940, 4939, 5236, 5238, 4428}; }

    bool answer(Request& r) override {
        Progress& p = progress(r.account);
        switch (r.cmd) {
        case 5147: send(r, kFirstRecharge, firstRechargeBody(p)); return true;
        case 5145:
            // State 1 is the only one that pays. A second 5145 finds 2 here, skips the credit and
            // still gets its 5146, as does one sent while the state is 0.
            if (p.firstRecharge == 1) {
                p.firstRecharge = 2;
                std::cout << "devserver: " << printable(r.account) << " claimed the first-recharge gift" << std::endl;
                credit(r, member(section_, "firstRecharge"));
            }
            send(r, kFirstRecharge, firstRechargeBody(p));
            return true;
        case 5148:
            if (!p.rebate) {
                std::cout << "devserver: " << printable(r.account) << " claimed the rebate" << std::endl;
                // The row is looked up by account name. An account without a row gets an empty
                // object, for which credit() does nothing, yet the rebate still counts as granted.
                credit(r, member(member(section_, "rebate"), r.account.c_str()));
            }
            p.rebate = true;
            // Sent for a repeated request as well, though the credit happens only the first time.
            send(r, kRebate, intBody(1));
            return true;
        case 4940: send(r, kRamen, intBody(ramenState(p))); return true;
        case 4939:
            // ramenState() has to run before p.ramen is read, since it is what turns a bowl whose
            // time has come into state 1. The reads of p.ramen further down in this case rely on
            // that call.
            if (ramenState(p) == 1) {
                p.ramen = 0;
                // The due time is stored, not the time left, so nothing has to count down. A bowl
                // picked at second 1000 with the default wait is due at 4600; asked at 1600,
                // ramenLeft() gives 3000.
                p.nextBowlAt = nowSeconds() + intOf(member(section_, "ramen"), "next", kRamenEvery);
                std::cout << "devserver: " << printable(r.account) << " picked a bowl of ramen; the next in "
                          << p.nextBowlAt - nowSeconds() << " s" << std::endl;
                credit(r, member(section_, "ramen"));
            }
            send(r, kRamen, intBody(p.ramen));
            // nextBowlAt is above 0 only after a pick. An account that starts in state 0 has no
            // bowl coming and so gets no countdown.
            if (p.ramen != 1 && p.nextBowlAt > 0) send(r, kRamenCountdown, intBody(ramenLeft(p)));
            return true;
        case 5236: send(r, kSevenDays, sevenDaysBody(p)); return true;
        // The number in the body does not choose the day; claimDay() takes the first claimable one
        // and only logs the number.
        case 5238: claimDay(r, p, readClaim(r.body)); return true;
        case 4428: fulfil(r, p, readClaim(r.body)); return true;
        default: return false;
        }
    }

    std::vector<Bytes> allData(const std::string& account) override {
        // Without a welfare section no frame is added and no Progress is made for the account.
        if (!section_.is_object() || section_.empty()) return {};
        Progress& p = progress(account);
        const auto& activity = member(section_, "activity");
        // Three flags in a fixed order: worldBoss, a constant false, allBossLive. With an empty
        // "activity" the client gets false, false, true.
        auto state = answerBody();
        state.writeBoolean(activity.value("worldBoss", false));
        state.writeBoolean(false);
        state.writeBoolean(activity.value("allBossLive", true));
        std::vector<Bytes> frames = {buildFrame(kTasks, tasksBody(p)), buildFrame(kFirstRecharge, firstRechargeBody(p)),
                                     buildFrame(kSevenDays, sevenDaysBody(p)),
                                     buildFrame(kRamen, intBody(ramenState(p))), buildFrame(kActivity, state.bytes())};
        // p.ramen is up to date here because ramenState() ran while the list above was built.
        if (p.ramen != 1 && p.nextBowlAt > 0) frames.push_back(buildFrame(kRamenCountdown, intBody(ramenLeft(p))));
        // A granted rebate is not offered again after a new login.
        if (p.rebate) frames.push_back(buildFrame(kRebate, intBody(1)));
        return frames;
    }

    // Only the entry is dropped; the next access makes a new one with the scenario's starting
    // states.
    void roleCreated(const std::string& account) override { progress_.erase(account); }

    // Only accounts that have a Progress are written. The keys must match those restore() reads,
    // and the set of claimed tasks becomes a plain list.
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, p] : progress_)
            out[account] = {{"firstRecharge", p.firstRecharge},
                            {"rebate", p.rebate},
                            {"ramen", p.ramen},
                            {"nextBowlAt", p.nextBowlAt},
                            {"days", p.days},
                            {"tasks", std::vector<std::int32_t>(p.tasks.begin(), p.tasks.end())}};
        return out;
    }
    // The records are read into a separate map that replaces the current one only at the end, so a
    // bad record throws and leaves the running progress untouched.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("welfare: not a record per account");
        std::map<std::string, Progress> progress;
        try {
            for (const auto& [account, e] : saved.items()) {
                // Starting from the scenario's values lets a record lack a field: the states and
                // days it does not name keep their starting values.
                Progress p = fresh();
                p.firstRecharge = valueOr(e, "firstRecharge", p.firstRecharge);
                p.rebate = e.value("rebate", false);
                p.ramen = valueOr(e, "ramen", p.ramen);
                p.nextBowlAt = valueOr(e, "nextBowlAt", std::int64_t{0});
                if (e.contains("days")) {
                    if (!e.at("days").is_array()) throw platform::FormatError("welfare: days is not a list");
                    // fresh() has already filled the days; without this the saved seven would be
                    // appended to the scenario's seven.
                    p.days.clear();
                    for (const auto& d : e.at("days")) p.days.push_back(whole<std::int32_t>(d, "days"));
                }
                for (const auto& id : e.value("tasks", platform::JsonValue::array()))
                    p.tasks.insert(whole<std::int32_t>(id));
                progress[account] = std::move(p);
            }
        } catch (const platform::FormatError&) {
            throw;
        } catch (const std::exception& e) {
            // Errors of the JSON access, such as a field of the wrong type, are turned into the
            // same kind the checks above throw, so the caller has one kind to handle.
            throw platform::FormatError(std::string("welfare: ") + e.what());
        }
        progress_ = std::move(progress);
    }

private:
    // What one account has done so far. For the first recharge and the days, 1 is claimable and 2
    // claimed; a ramen of 1 is a ready bowl, which goes back to 0 when picked.
    struct Progress {
        int firstRecharge = 0;
        bool rebate = false;
        int ramen = 0;
        long long nextBowlAt = 0;        // stand-in clock seconds; 0 none coming
        std::vector<std::int32_t> days;  // the seven-day states
        std::set<std::int32_t> tasks;    // claimed
    };

    // The starting states as the scenario gives them, a missing one being 0 and a missing day list
    // empty. It throws on a malformed value, which the constructor uses as a check.
    Progress fresh() const {
        Progress p;
        p.firstRecharge = intOf(member(section_, "firstRecharge"), "state");
        p.ramen = intOf(member(section_, "ramen"), "state");
        for (const auto& s : listOf(member(section_, "sevenDays"), "states")) {
            if (!s.is_number_integer())
                throw platform::FormatError("scenario: welfare sevenDays.states holds a non-number");
            p.days.push_back(whole<std::int32_t>(s));
        }
        return p;
    }
    // The entry is made on first access. The reference stays valid while other accounts are added,
    // but not past a restore() or a roleCreated() of the same account.
    Progress& progress(const std::string& account) {
        auto it = progress_.find(account);
        if (it == progress_.end()) it = progress_.emplace(account, fresh()).first;
        return it->second;
    }

    // The ramen state, a coming bowl served once its time came.
    static int ramenState(Progress& p) {
        // The bowl becomes ready on being asked for, not by a timer, which is why the Progress is
        // taken as changeable. The due second itself counts as ready, and clearing nextBowlAt ends
        // the countdown frames.
        if (p.ramen != 1 && p.nextBowlAt > 0 && nowSeconds() >= p.nextBowlAt) {
            p.ramen = 1;
            p.nextBowlAt = 0;
        }
        return p.ramen;
    }
    static std::int32_t ramenLeft(const Progress& p) {
        // The clock may pass the due time between the state check and this call; the client then
        // gets 0, not a negative number.
        return static_cast<std::int32_t>(std::max(0LL, p.nextBowlAt - nowSeconds()));
    }

    static void send(Request& r, int cmd, const Bytes& body) { r.connection.send(buildFrame(cmd, body)); }
    static Bytes intBody(std::int32_t v) {
        auto b = answerBody();
        b.writeInt(v);
        return b.bytes();
    }

    Bytes firstRechargeBody(const Progress& p) const {
        auto b = answerBody();
        b.writeInt(p.firstRecharge);
        // The award comes from the scenario whatever the state, so a claimed gift is still sent
        // with its rewards.
        const auto& gift = member(section_, "firstRecharge");
        writeAward(b, gift.contains("award") ? gift["award"] : platform::JsonValue::array());
        return b.bytes();
    }

    Bytes sevenDaysBody(const Progress& p) const {
        const auto& days = member(section_, "sevenDays");
        auto b = answerBody();
        b.writeInt(intOf(days, "type", 1));
        b.writeInt(intOf(days, "contineyDay"));
        // The count comes first, then a pair per day: its number from 1 and its state. States [2,
        // 2, 1] are written as 3, then 1 2, 2 2, 3 1.
        b.writeInt(static_cast<std::int32_t>(p.days.size()));
        for (std::size_t i = 0; i < p.days.size(); ++i) {
            b.writeInt(static_cast<std::int32_t>(i + 1));
            b.writeInt(p.days[i]);
        }
        return b.bytes();
    }

    // 4423: the main, branch and daily lists of the tasks not claimed yet.
    Bytes tasksBody(const Progress& p) const {
        const auto& tasks = listOf(section_, "tasks");
        auto b = answerBody();
        // One pass per list, since each list's count must stand before its tasks. All three counts
        // are written even when a list is empty.
        for (int kind = 0; kind < 3; ++kind) {
            std::vector<const platform::JsonValue*> list;
            for (const auto& t : tasks) {
                const int sequence = intOf(t, "sequence");
                // Sequence 0 goes to the first list, 1 to the second and every other value to the
                // third: tasks with sequences 0, 2, 1 and 5 give lists of 1, 1 and 2 tasks.
                const int k = sequence == 0 ? 0 : sequence == 1 ? 1 : 2;
                if (k == kind && !p.tasks.count(intOf(t, "id"))) list.push_back(&t);
            }
            b.writeInt(static_cast<std::int32_t>(list.size()));
            for (const auto* t : list) writeTask(b, *t);
        }
        return b.bytes();
    }

    // The order of the writes is the record's layout, so a line moved here shifts every field
    // after it. The false and the three ones are constants that no scenario field sets.
    static void writeTask(platform::ByteArray& b, const platform::JsonValue& t) {
        b.writeInt(intOf(t, "id"));
        b.writeInt(intOf(t, "sequence"));
        b.writeString(textOf(t, "name"));
        b.writeInt(intOf(t, "level", 1));
        b.writeString(textOf(t, "description"));
        b.writeString(textOf(t, "tracing"));
        b.writeBoolean(false);
        b.writeInt(1);
        b.writeInt(1);
        b.writeInt(1);
        b.writeInt(intOf(t, "progress"));
        b.writeInt(intOf(t, "target", 1));
        writeAward(b, t.contains("award") ? t["award"] : platform::JsonValue::array());
    }

    // One day is claimed per request, the first in state 1: [2, 2, 1, 0, 0, 0, 0] becomes [2, 2,
    // 2, 0, 0, 0, 0]. With none claimable the states go out unchanged.
    void claimDay(Request& r, Progress& p, std::int32_t contineyDay) {
        for (std::size_t i = 0; i < p.days.size(); ++i) {
            if (p.days[i] != 1) continue;
            p.days[i] = 2;
            std::cout << "devserver: " << printable(r.account) << " claimed seven-day day " << i + 1 << " ("
                      << contineyDay << " days in a row)" << std::endl;
            break;
        }
        send(r, kSevenDays, sevenDaysBody(p));
    }

    void fulfil(Request& r, Progress& p, std::int32_t id) {
        for (const auto& t : listOf(section_, "tasks")) {
            // A task claimed before is passed over like a foreign id, so a repeated request ends
            // at the lists below and is not credited again.
            if (intOf(t, "id") != id || p.tasks.count(id)) continue;
            // Progress and target come from the scenario, not from the account. A task at 3 of 5
            // is refused, and so is one that names neither, being at 0 of 1.
            if (intOf(t, "progress") < intOf(t, "target", 1)) break;
            p.tasks.insert(id);
            std::cout << "devserver: " << printable(r.account) << " claimed task " << id << std::endl;
            credit(r, t);
            auto removed = answerBody();
            removed.writeInt(id);
            removed.writeInt(0);
            send(r, kTaskRemoved, removed.bytes());
            return;
        }
        // Nothing to claim: the lists as they stand end the client's wait.
        send(r, kTasks, tasksBody(p));
    }

    // Does nothing if the prize has no award list or the server has no role answers; the claim
    // itself stands in both cases. The values are pushed after the earning, so that the client
    // sees the new totals.
    void credit(Request& r, const platform::JsonValue& prize) {
        if (!prize.contains("award") || !prize["award"].is_array()) return;
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!roles) return;
        roles->earnAll(r.account, prize["award"]);
        roles->pushValues(r.connection, r.account);
    }

    DevServer& server_;
    platform::JsonValue section_ = platform::JsonValue::object();
    std::map<std::string, Progress> progress_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeWelfareAnswers(DevServer& server) { return std::make_unique<WelfareAnswerSet>(server); }

}  // namespace devserver
