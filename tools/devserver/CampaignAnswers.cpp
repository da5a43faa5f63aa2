/*
 * Keeps the campaign progress of each role (stages open, stars, attempts used, star prizes taken)
 * and answers the campaign's requests from it. CampaignAnswers reads the scenario once, creates a
 * role's record on first use and builds reply bodies; its answer() brings the record up to the
 * current day before any request reads or changes it. CampaignAnswerSet plugs this into the
 * server: it looks at the chosen battle, charges vigour, hands the request on and sends the
 * frames. Sweeps take their own path, because what they bring must also reach the role's values
 * and bag.
 */
#include "tools/devserver/CampaignAnswers.h"
#include "tools/devserver/AnswerKit.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/devserver/StoryAnswers.h"
#include "tools/devserver/StoryPushes.h"

namespace devserver {

namespace {

// Gives an empty list for anything that is not an array and skips entries that are not whole
// numbers, so callers need no checks of their own.
std::vector<int> intsOf(const platform::JsonValue& list) {
    std::vector<int> out;
    if (!list.is_array()) return out;
    for (const auto& v : list)
        if (v.is_number_integer()) out.push_back(whole<std::int32_t>(v));
    return out;
}

}  // namespace

// Without a "campaign" object chapters_ stays empty, and answer() and loginProgress() take that as
// having no campaign at all.
CampaignAnswers::CampaignAnswers(const platform::JsonValue& scenario) {
    if (!scenario.is_object() || !scenario.contains("campaign")) return;
    const auto& c = scenario["campaign"];
    if (!c.is_object()) return;
    // The numbers are the kinds the client sends and receives: 0 normal, 1 elite. They also key
    // chapters_.
    const std::pair<const char*, int> kinds[] = {{"normal", 0}, {"elite", 1}};
    for (const auto& [key, kind] : kinds) {
        if (!c.contains(key) || !c[key].is_object()) continue;
        for (const auto& [chapter, ids] : c[key].items()) {
            try {
                // The right side is evaluated first, then chapters_[kind], then the key. A key
                // that is not a number can therefore leave the kind present with no chapters,
                // which is why role() tests for an empty kind before taking its first chapter.
                chapters_[kind][std::stoi(chapter)] = intsOf(ids);
            } catch (const std::exception&) {
                std::cout << "devserver: campaign chapter \"" << printable(chapter) << "\" is not a number; ignored"
                          << std::endl;
            }
        }
    }
    if (c.contains("limits") && c["limits"].is_object())
        for (const auto& [id, n] : c["limits"].items())
            if (n.is_number_integer()) {
                // A limit whose key or value cannot be converted is dropped without a log line,
                // and limit() then reports 0 for that stage, meaning unlimited.
                try {
                    limits_[std::stoi(id)] = whole<std::int32_t>(n);
                } catch (const std::exception&) {}
            }
    if (c.contains("noWin"))
        for (int id : intsOf(c["noWin"])) noWin_.insert(id);
    if (c.contains("prizes")) prizes_ = intsOf(c["prizes"]);
    // Kept as raw JSON; the entries are checked only when strategies() is asked for a stage.
    if (c.contains("strategies") && c["strategies"].is_object()) strategies_ = c["strategies"];
    if (scenario.contains("clock") && scenario["clock"].is_object()) {
        const auto& clock = scenario["clock"];
        if (clock.contains("zone") && clock["zone"].is_number()) zoneHours_ = number(clock["zone"], "zone");
        if (clock.contains("dailyReset") && clock["dailyReset"].is_number())
            resetHour_ = number(clock["dailyReset"], "dailyReset");
    }
    // Only remembered here. role() applies the list when it creates the account's record, so it
    // has no effect on a role that was restored from saved state.
    if (c.contains("cleared") && c["cleared"].is_object())
        for (const auto& [account, ids] : c["cleared"].items()) cleared_[account] = intsOf(ids);
}

Bytes CampaignAnswers::strategies(int id) const {
    // Entries [name, stars, level, record id]; malformed ones are left out.
    std::vector<const platform::JsonValue*> rows;
    // The rows are collected before anything is written because the body starts with their count,
    // which must match the rows that follow once malformed entries are dropped.
    const std::string key = std::to_string(id);
    if (strategies_.is_object() && strategies_.contains(key) && strategies_[key].is_array())
        for (const auto& e : strategies_[key])
            if (e.is_array() && e.size() == 4 && e[0].is_string() && e[1].is_number_integer() &&
                e[2].is_number_integer() && e[3].is_string())
                rows.push_back(&e);
    auto b = answerBody();
    b.writeInt(static_cast<int>(rows.size()));
    for (const auto* e : rows) {
        b.writeString((*e)[0].get<std::string>());
        b.writeInt(whole<std::int32_t>((*e)[1]));
        b.writeInt(whole<std::int32_t>((*e)[2]));
        b.writeString((*e)[3].get<std::string>());
    }
    return b.bytes();
}

// Finds the role's record or creates it with its starting stages. Anything that needs these
// starting stages must come through here, since stage() only looks up and gives null for a role
// not yet created.
CampaignAnswers::Role& CampaignAnswers::role(const std::string& name) {
    auto [it, fresh] = roles_.try_emplace(name);
    if (fresh) {
        // A new role has the first stage of each kind's first chapter open.
        for (const auto& [kind, chapters] : chapters_)
            if (!chapters.empty() && !chapters.begin()->second.empty())
                it->second.stages[chapters.begin()->second.front()].open = true;
        // The stages the scenario has this role start with are won.
        if (const auto c = cleared_.find(name); c != cleared_.end())
            for (int id : c->second) win(it->second, id);
    }
    return it->second;
}

void CampaignAnswers::useClock(std::function<double()> unixMs) { clock_ = std::move(unixMs); }

// Number of the current campaign day, for comparison only. With zone 8 and reset hour 5 the shift
// is +3 hours, so the number goes up at 21:00 UTC, which is 05:00 in the zone. Without a clock it
// stays 0 and the day never changes.
std::int64_t CampaignAnswers::today() const {
    if (!clock_) return 0;
    // The day changes at the reset hour of the scenario's zone.
    const double seconds = std::floor(clock_() / 1000) + (zoneHours_ - resetHour_) * 3600.0;
    return static_cast<std::int64_t>(std::floor(seconds / 86400));
}

// Clears the attempts and resets of each stage when the day differs from the one recorded; stars,
// open stages and prizes taken stay. A role still at kNoDay only gets its day recorded and keeps
// its counts.
void CampaignAnswers::resetDaily(Role& r) {
    const std::int64_t day = today();
    if (r.day == day) return;
    if (r.day != kNoDay) {
        for (auto& [id, s] : r.stages) {
            s.fighttimes = 0;
            s.rsttimes = 0;
        }
        std::cout << "devserver: the campaign's daily attempts start again (day " << day << ")" << std::endl;
    }
    r.day = day;
}

// Marks the stage won with three stars and opens the one listed after it. Winning again changes
// nothing, and the attempt counts are left to the caller. An id that is in no chapter is marked
// itself but opens nothing else.
void CampaignAnswers::win(Role& r, int id) {
    StageState& s = r.stages[id];
    s.open = true;
    s.star = 3;
    // The next stage of the kind opens.
    bool next = false;
    for (const auto& [kind, chapters] : chapters_)
        for (const auto& [chapter, stages] : chapters)
            for (int st : stages) {
                // The flag outlives the chapter loop, so the last stage of a chapter opens the
                // first of the next: with chapters 1: [101, 102] and 2: [201], winning 102 opens
                // 201.
                if (next) {
                    r.stages[st].open = true;
                    next = false;
                }
                if (st == id) next = true;
            }
}

// Read-only lookup that creates nothing, unlike role() and the stages[id] accesses elsewhere. Null
// means that the role or the stage has no record yet.
const CampaignAnswers::StageState* CampaignAnswers::stage(const std::string& r, int id) const {
    auto it = roles_.find(r);
    if (it == roles_.end()) return nullptr;
    auto s = it->second.stages.find(id);
    return s == it->second.stages.end() ? nullptr : &s->second;
}

// A stage is saved as five values in a fixed order: id, open, stars, attempts used, resets.
// restore() reads them by position, so both must change together.
platform::JsonValue CampaignAnswers::save() const {
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [name, r] : roles_) {
        platform::JsonValue stages = platform::JsonValue::array();
        for (const auto& [id, s] : r.stages)
            stages.push_back(platform::JsonValue::array({id, s.open, s.star, s.fighttimes, s.rsttimes}));
        out[name] = {{"stages", stages}, {"prizesTaken", platform::JsonValue(r.prizesTaken)}, {"day", r.day}};
    }
    return out;
}

// Builds the whole map aside and moves it in at the end, so an entry that throws halfway leaves
// the current roles as they were.
void CampaignAnswers::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("campaign: not a record per role");
    std::map<std::string, Role> roles;
    for (const auto& [name, entry] : saved.items()) {
        Role& r = roles[name];
        for (const auto& s : entry.at("stages")) {
            if (!s.is_array() || s.size() != 5) throw platform::FormatError("campaign: a stage is not 5 values");
            r.stages[whole<std::int32_t>(s[0])] = {s[1].get<bool>(), whole<std::int32_t>(s[2]),
                                                   whole<std::int32_t>(s[3]), whole<std::int32_t>(s[4])};
        }
        for (const auto& p : entry.at("prizesTaken")) r.prizesTaken.insert(whole<std::int32_t>(p));
        // The day of the role's last request, so that a restart on the same
        // day keeps the attempts used and one on a later day starts them again.
        if (entry.contains("day")) r.day = whole<std::int64_t>(entry.at("day"), "day");
    }
    roles_ = std::move(roles);
}

// 0 stands for no limit: sweep() compares attempts only with a limit above 0, and the stage list
// sends the 0 as it is.
int CampaignAnswers::limit(int id) const {
    auto it = limits_.find(id);
    return it == limits_.end() ? 0 : it->second;
}

// Counts the stars of both kinds together; the star prizes are measured against this one sum.
int CampaignAnswers::stars(const Role& r) const {
    int n = 0;
    for (const auto& [id, s] : r.stages) n += s.star;
    return n;
}

// Lists the chapters of the normal kind only; a campaign with elite chapters alone gives a count
// of 0.
Bytes CampaignAnswers::chapterList() const {
    auto b = answerBody();
    const auto it = chapters_.find(0);
    const int n = it == chapters_.end() ? 0 : static_cast<int>(it->second.size());
    b.writeInt(n);
    if (it != chapters_.end())
        for (const auto& [id, stages] : it->second) {
            b.writeInt(id);
            b.writeBoolean(false);
        }
    return b.bytes();
}

// The body opens with the chapter and kind that were asked for, and a chapter the scenario lacks
// gives a list of 0 stages rather than no answer.
Bytes CampaignAnswers::stageList(Role& r, int chapter, int kind) const {
    auto b = answerBody();
    b.writeInt(chapter);
    b.writeInt(kind);
    std::vector<int> ids;
    if (auto k = chapters_.find(kind); k != chapters_.end())
        if (auto c = k->second.find(chapter); c != k->second.end()) ids = c->second;
    b.writeInt(static_cast<int>(ids.size()));
    for (int id : ids) {
        // Indexing creates a default record for a stage the role has not touched, so listing a
        // chapter adds its stages to what save() writes.
        const StageState& s = r.stages[id];
        b.writeInt(id);
        b.writeBoolean(s.open);
        b.writeInt(s.star);
        b.writeInt(0);          // time
        b.writeInt(limit(id));  // maxtime
        b.writeInt(0);          // plustime
        b.writeInt(20002);      // appr
        b.writeInt(1);          // needLevel
        b.writeInt(s.fighttimes);
        b.writeInt(s.rsttimes);
        // The drops the stage may give, shown on its detail: copper and a washing stone.
        b.writeInt(2);
        // Two pairs of id and amount, matching the count of 2 just written. -2 is the id under
        // which copper is also paid to the role; stage 102 shows 100 * (1 + 2) = 300.
        b.writeInt(-2);
        b.writeInt(100 * (1 + id % 10));
        b.writeInt(7101);
        b.writeInt(1);
    }
    b.writeBoolean(false);
    return b.bytes();
}

// Later open stages overwrite earlier ones, so the last in chapter order remains. With none open,
// chapter and stage are both sent as 0.
Bytes CampaignAnswers::progress(Role& r, int kind) const {
    // The chapter and stage of the last open stage of the kind.
    int chapter = 0, section = 0;
    if (auto k = chapters_.find(kind); k != chapters_.end())
        for (const auto& [id, stages] : k->second)
            for (int s : stages)
                if (r.stages[s].open) {
                    chapter = id;
                    // Elite stage ids lie 10000 above the number sent here: 10203 goes out as 203,
                    // while normal ids go out unchanged.
                    section = kind == 0 ? s : s - 10000;
                }
    auto b = answerBody();
    b.writeInt(chapter);
    b.writeInt(section);
    b.writeInt(kind);
    return b.bytes();
}

// Goes through role(), so a role seen for the first time already has its first stages open in
// these frames. The elite progress is sent before the normal one.
std::vector<Bytes> CampaignAnswers::loginProgress(const std::string& name) {
    if (chapters_.empty()) return {};
    Role& r = role(name);
    return {buildFrame(4485, progress(r, 1)), buildFrame(4485, progress(r, 0))};
}

// Says whether a reached prize is still untaken and which star count comes next. With prizes 10,
// 20, 30 and 15 stars the target is 20, and canTake holds until 10 is taken. The target is the
// first larger entry, so the scenario must list the prizes in ascending order; it is 0 once all
// are reached.
Bytes CampaignAnswers::starNotice(Role& r) const {
    const int mine = stars(r);
    bool canTake = false;
    int target = 0;
    for (int p : prizes_) {
        if (p <= mine && !r.prizesTaken.contains(p)) canTake = true;
        if (p > mine && target == 0) target = p;
    }
    auto b = answerBody();
    b.writeBoolean(canTake);
    b.writeInt(mine);
    b.writeInt(target);
    return b.bytes();
}

Bytes CampaignAnswers::starLadder(Role& r) const {
    const int mine = stars(r);
    auto b = answerBody();
    b.writeInt(mine);
    b.writeInt(static_cast<int>(prizes_.size()));
    for (int p : prizes_) {
        b.writeInt(p);
        b.writeInt(1);  // one reward: silver
        b.writeInt(-2);
        b.writeInt(p * 100);
        // 1 marks a prize that can be taken now; 2 covers both one not yet reached and one already
        // taken.
        b.writeInt(p <= mine && !r.prizesTaken.contains(p) ? 1 : 2);
    }
    return b.bytes();
}

Bytes CampaignAnswers::attempts(Role& r, int id) const {
    const StageState& s = r.stages[id];
    auto b = answerBody();
    b.writeInt(id);
    b.writeInt(s.fighttimes);
    b.writeInt(s.rsttimes);
    // 20 for the first reset of the day, then 40, then 60; resetDaily() brings it back to 20 by
    // clearing the resets.
    b.writeInt(20 * (s.rsttimes + 1));  // the price of the next reset
    return b.bytes();
}

std::vector<Bytes> CampaignAnswers::sweep(Role& r, int id, int rounds) {
    // Each fight of a cleared stage uses an attempt and brings silver and
    // experience, every other fight a washing stone too; the end marker
    // carries the attempts used today. A stage without three stars, or one
    // without attempts left, ends at once.
    StageState& s = r.stages[id];
    std::vector<Bytes> frames;
    // Emptied before any fight, so a sweep that ends at once leaves no fights for the answer set
    // to pay.
    lastSweep_.clear();
    // Builds one reply and, for a fight, records what it brings in lastSweep_, so the amounts
    // shown and the amounts paid come from the same numbers. The end marker (next false) is not
    // recorded. The attempts are read when it is called, so they must be counted beforehand.
    auto reply = [&](int count, bool next, int silver, int stones) {
        if (next) lastSweep_.push_back({silver, silver / 10, stones});
        auto b = answerBody();
        b.writeInt(id);
        b.writeInt(count);
        b.writeInt(next ? 1 : 0);
        b.writeBoolean(false);
        b.writeInt(silver > 0 ? 2 : 0);  // fixed rewards
        if (silver > 0) {
            b.writeInt(-2);
            b.writeInt(silver);
            b.writeInt(-1);
            b.writeInt(silver / 10);
        }
        b.writeInt(stones > 0 ? 1 : 0);  // random rewards
        if (stones > 0) {
            b.writeInt(7101);  // a material item record, then its stack
            b.writeInt(2);
            b.writeInt(-1);
            b.writeInt(7101);
            // The stage and the fight's index make the item's id differ between the fights of one
            // sweep, such as "sweep-102-0" and "sweep-102-2".
            b.writeString("sweep-" + std::to_string(id) + "-" + std::to_string(count));
            b.writeInt(0);
            b.writeInt(0);
            b.writeInt(stones);
            b.writeInt(99);
            b.writeInt(stones);
        }
        b.writeInt(0);  // fight id
        b.writeInt(s.fighttimes);
        frames.push_back(buildFrame(4853, b.bytes()));
    };
    int fought = 0;
    if (s.star >= 3)
        for (int i = 0; i < std::min(rounds, 10); ++i) {
            if (limit(id) > 0 && s.fighttimes >= limit(id)) break;
            ++s.fighttimes;
            // Stage 102 brings 100 * (2 + 1) = 300 silver and 30 experience per fight. The first,
            // third and fifth fights, and so on, bring the stone.
            reply(fought++, true, 100 * (id % 100 + 1), i % 2 == 0 ? 1 : 0);
        }
    reply(fought, false, 0, 0);
    return frames;
}

// No value means the request is left to others; an empty list means it is dealt with and nothing
// is sent. The numbers in `mine` must agree with the cases below and with
// CampaignAnswerSet::requests().
std::optional<std::vector<Bytes>> CampaignAnswers::answer(const std::string& name, int cmd, const Bytes& body) {
    static const std::set<int> mine = {4847, 4487, 4857, 5052, 5049, 5051, 5221, 5195, 4849, 4852, 4855, 5064};
    if (chapters_.empty() || !mine.contains(cmd)) return std::nullopt;
    platform::ByteArray in{Bytes(body)};
    in.setEndian(platform::Endian::Little);
    // Reads the next int only if four bytes remain; otherwise the case breaks out to the log line
    // at the end, before it has changed any stage or prize.
    auto arg = [&](int& out) {
        if (in.bytesAvailable() < 4) return false;
        out = in.readInt();
        return true;
    };
    Role& r = role(name);
    // Must come before the switch: the replies and the sweep's limit read the attempt counts,
    // which would otherwise still be yesterday's.
    resetDaily(r);
    int a = 0, k = 0;
    switch (cmd) {
    case 4847: return std::vector<Bytes>{buildFrame(4845, chapterList())};
    case 4487:
        if (!arg(a)) break;
        return std::vector<Bytes>{buildFrame(4485, progress(r, a == 1 ? 1 : 0))};
    case 4857:
        if (!arg(a) || !arg(k)) break;
        return std::vector<Bytes>{buildFrame(4858, stageList(r, a, k == 1 ? 1 : 0))};
    case 5052: return std::vector<Bytes>{buildFrame(5053, starNotice(r))};
    case 5049: return std::vector<Bytes>{buildFrame(5050, starLadder(r))};
    case 5051:
        if (!arg(a)) break;
        // The prize is marked as taken before both replies are built, so they already show it so.
        // Asking for it again changes nothing, as the set holds each prize once.
        if (a <= stars(r)) r.prizesTaken.insert(a);
        return std::vector<Bytes>{buildFrame(5050, starLadder(r)), buildFrame(5053, starNotice(r))};
    case 5221:
        if (!arg(a)) break;
        return std::vector<Bytes>{buildFrame(5196, attempts(r, a))};
    case 5195: {
        if (!arg(a)) break;
        // Gives the attempts back and counts the reset, so the reply already carries the higher
        // price of the next one.
        StageState& s = r.stages[a];
        s.fighttimes = 0;
        ++s.rsttimes;
        return std::vector<Bytes>{buildFrame(5196, attempts(r, a))};
    }
    case 4849: {
        if (!arg(a)) break;
        StageState& s = r.stages[a];
        // Counted before the test below, so a fight at a "noWin" stage uses an attempt although it
        // brings no stars and opens nothing.
        ++s.fighttimes;
        if (!s.open || noWin_.contains(a)) return std::nullopt;
        win(r, a);
        return std::nullopt;  // the battle itself comes from the scenario's battles
    }
    case 4852:
        if (!arg(a) || !arg(k)) break;  // stage, number of fights (the sell flag is not used)
        return sweep(r, a, k);
    case 4855: return std::vector<Bytes>{};  // the sweep is answered at once: nothing left to stop
    case 5064:
        // The chapter is read only to get past it; the strategies are looked up by stage alone.
        if (!arg(k) || !arg(a)) break;  // chapter, then stage
        return std::vector<Bytes>{buildFrame(5065, strategies(a))};
    default: break;
    }
    // Reached when a case broke off for want of bytes. The empty list still claims the request, so
    // it is not passed on as unanswered.
    std::cout << "devserver: campaign request " << cmd << " (" << body.size() << " bytes) is too short; ignored"
              << std::endl;
    return std::vector<Bytes>{};
}

// ------------------------------------------------------------------ the answer set

namespace {

constexpr int kFight = 4849, kSweep = 4852, kRefusedFight = 4572, kBox = 4361, kWarningBox = 1, kNoVigour = 7;

Bytes le32(std::initializer_list<std::int32_t> values) {
    auto b = answerBody();
    for (std::int32_t v : values) b.writeInt(v);
    return b.bytes();
}

// The campaign's requests, with the dramas pushed around its stages (see
// StoryPushes.h); its section of the state file is "campaign".
class CampaignAnswerSet : public AnswerSet {
public:
    explicit CampaignAnswerSet(DevServer& server)
        : server_(server), campaign_(server.scenario()), pushes_(server.scenario()) {
        // The lambda holds a reference to the run's clock, not a copy, so that clock must outlive
        // this set.
        campaign_.useClock([&run = platform::RunClock::current()] { return run.wallMs(); });
        const auto& scenario = server.scenario();
        if (scenario.contains("campaign") && scenario["campaign"].is_object() &&
            scenario["campaign"].contains("vigourCost")) {
            // A cost of the wrong type stops the set from being built, unlike a bad chapter key,
            // which is only logged and skipped.
            if (!scenario["campaign"]["vigourCost"].is_number_integer())
                throw platform::FormatError("scenario: campaign.vigourCost is not a whole number");
            vigourCost_ = whole<std::int32_t>(scenario["campaign"]["vigourCost"], "vigourCost");
        }
        // A configured cost of 0 or more replaces the scenario's, so 0 makes fights free; a
        // negative one leaves the scenario's in force.
        if (server.config().vigourCost >= 0) vigourCost_ = server.config().vigourCost;
    }
    std::string name() const override { return "campaign"; }
    std::vector<int> requests() const override {
        return {4847, 4487, 4857, 5052, 5049, 5051, 5221, 5195, 4849, 4852, 4855, 5064};
    }
    bool answer(Request& r) override {
        // The battle is chosen first: a refused fight changes no progress.
        const auto* battle = r.battle();
        // Leaves before vigour is charged and before the campaign counts the attempt.
        if (battle && battle->refused) return false;
        // A fight costs the stage's vigour, taken as the attempt is used; a
        // role without enough is refused (warning 7, 体力不足) and keeps its attempt.
        if (r.cmd == kFight && battle && vigourCost_ > 0 && r.body.size() >= 4) {
            if (auto* roles = server_.answers<RoleAnswerSet>()) {
                if (roles->values(r.account).vigour < vigourCost_) {
                    std::cout << "devserver: fight " << r.cmd << " refused (vigour " << roles->values(r.account).vigour
                              << " below " << vigourCost_ << ")" << std::endl;
                    // The refusal comes first, with battle kind 0, then the box with the reason.
                    // Returning true ends the request here, so the campaign does not count the
                    // attempt.
                    r.connection.send(buildFrame(kRefusedFight, le32({0})));
                    r.connection.send(buildFrame(kBox, le32({kWarningBox, kNoVigour, 0, 0, 0})));
                    return true;
                }
                roles->spendVigour(r.account, vigourCost_);
            }
        }
        if (r.cmd == kSweep) return sweep(r);
        const auto* stories = server_.answers<StoryAnswerSet>();
        // The stories' progress comes from another answer set, which may be absent; the empty
        // noStories_ then takes its place.
        auto frames = pushes_.answer(campaign_, stories ? stories->progress() : noStories_, r.account, r.cmd, r.body);
        if (!frames) return false;
        for (auto& frame : *frames) r.connection.send(std::move(frame));
        return true;
    }
    std::vector<Bytes> allData(const std::string& account) override { return campaign_.loginProgress(account); }
    platform::JsonValue save() const override { return campaign_.save(); }
    void restore(const platform::JsonValue& saved) override { campaign_.restore(saved); }

private:
    // A sweep is paid as its fights would be: each costs the stage's vigour
    // (as many fights as the role's vigour pays for; none: warning 7) and
    // brings its copper, experience and stones, into the role's values and
    // the bag, pushed after the replies.
    bool sweep(Request& r) {
        auto* roles = server_.answers<RoleAnswerSet>();
        // A copy, because the number of fights may be lowered in it before the campaign reads it;
        // the request itself stays as received.
        Bytes body = r.body;
        if (body.size() >= 8 && roles && vigourCost_ > 0) {
            // Bytes 4 to 7 hold the number of fights, lowest byte first, after the stage id in
            // bytes 0 to 3.
            std::int32_t rounds = 0;
            for (int i = 0; i < 4; ++i)
                rounds |= static_cast<std::int32_t>(body[4 + static_cast<std::size_t>(i)]) << (8 * i);
            const std::int32_t affordable = roles->values(r.account).vigour / vigourCost_;
            if (affordable <= 0 && rounds > 0) {
                std::cout << "devserver: sweep refused (vigour " << roles->values(r.account).vigour << " below "
                          << vigourCost_ << ")" << std::endl;
                r.connection.send(buildFrame(kBox, le32({kWarningBox, kNoVigour, 0, 0, 0})));
                return true;
            }
            // With 12 vigour, a cost of 5 and 10 fights asked for, 2 are affordable and the bytes
            // become 2, 0, 0, 0. A count of zero or less passes through unchanged, and the
            // campaign then fights none.
            const std::int32_t allowed = std::min(rounds, affordable);
            for (int i = 0; i < 4; ++i)
                body[4 + static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(static_cast<std::uint32_t>(allowed) >> (8 * i));
        }
        auto frames = campaign_.answer(r.account, r.cmd, body);
        if (!frames) return false;
        for (auto& frame : *frames) r.connection.send(std::move(frame));
        const auto& fights = campaign_.lastSweep();
        // With nothing fought, the end marker alone has been sent, and there is nothing to pay or
        // push.
        if (fights.empty()) return true;
        std::int64_t copper = 0, exp = 0;
        int stones = 0;
        for (const auto& f : fights) {
            copper += f.copper;
            exp += f.exp;
            stones += f.stones;
        }
        if (stones > 0)
            giveToBag(server_, r.connection, r.account,
                      {platform::JsonValue{{"kind", "material"}, {"id", 7101}, {"stack", stones}, {"maxStack", 99}}});
        if (roles) {
            // Charges for the fights that took place, which the stage's limit may have kept below
            // the number allowed: 3 asked for with 1 attempt left costs one fight's vigour.
            roles->spendVigour(r.account, vigourCost_ * static_cast<int>(fights.size()));
            // The same ids as in the sweep replies: -2 for copper, -1 for experience. The values
            // are pushed once, after all three changes.
            roles->earn(r.account, -2, copper);
            roles->earn(r.account, -1, exp);
            roles->pushValues(r.connection, r.account);
        }
        std::cout << "devserver: sweep of " << fights.size() << " fight(s) paid " << copper << " copper, " << exp
                  << " experience, " << stones << " stone(s)" << std::endl;
        return true;
    }

    DevServer& server_;
    CampaignAnswers campaign_;
    StoryPushes pushes_;
    const StoryProgress noStories_;  // without the stories' set: no drama seen
    int vigourCost_ = 0;             // the vigour a fight costs (none: free)
};

}  // namespace

std::unique_ptr<AnswerSet> makeCampaignAnswers(DevServer& server) {
    return std::make_unique<CampaignAnswerSet>(server);
}

}  // namespace devserver
