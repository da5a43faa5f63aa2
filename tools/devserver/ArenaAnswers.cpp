/*
 * Plays the arena for each account: its place, attempts, cooldown, opponents, fight reports,
 * prizes and exchange shop. The scenario's "arena" section gives the ladder and the starting
 * values and stays unchanged; what a role does is kept in its own Standing, made at first use, and
 * in a table of swapped places. Menu requests go through answer, while a fight passes through
 * cast, which puts the two sides into the battle, and fought, which books the result. Most changes
 * end by sending the whole state again, built by stateBody. Payments go through the role answers,
 * and a refused one sends a warning box and leaves the standing as it was.
 */
#include "tools/devserver/ArenaAnswers.h"
#include "tools/devserver/AnswerKit.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/devserver/RoleTeam.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

// A body that ends too early surfaces as a FormatError, so callers have one exception type to
// handle; cast relies on this.
ChallengeRequest readChallenge(const Bytes& body) {
    BodyReader r(body);
    ChallengeRequest out;
    try {
        out.guid = r.str();
        out.rank = r.i32();
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("arena challenge: ") + e.what());
    }
    return out;
}

std::int32_t readOneInt(const Bytes& body) {
    BodyReader r(body);
    try {
        const std::int32_t v = r.i32();
        // The number must be the whole body, so a request of another shape is refused rather than
        // read by its first bytes.
        if (!r.done()) throw platform::FormatError("a one-number request has bytes after its number");
        return v;
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("a one-number request: ") + e.what());
    }
}

namespace {

// Commands of the frames sent back; the requests they answer are listed in requests().
constexpr int kState = 4521, kRefreshed = 4730, kReports = 4586, kTop = 4578, kDayPrize = 4795, kTitle = 4802;
constexpr int kShop = 5185, kShopUpdate = 5187, kBox = 4361;
// Notice rows for warningBody: the first for a payment in gold that fails, the second for an
// exchange that is refused.
constexpr int kNoGold = 5, kNoEmblems = 2500;
constexpr int kClearPrice = 50, kRefreshPrice = 10;

// A missing key, or an o that is no object, gives the fallback; a key that is present but holds no
// whole number throws a FormatError naming the arena.
std::int32_t intOf(const platform::JsonValue& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "arena");
}

// Unlike intOf this does not throw: a value that is missing or no text reads as "".
std::string textOf(const platform::JsonValue& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

// Returns a reference into o, so o must outlive its use. The static empty list gives the fallback
// a lifetime of its own.
const platform::JsonValue& listOf(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::array();
    return o.is_object() && o.contains(key) && o[key].is_array() ? o[key] : empty;
}

// The place is a parameter because it depends on the role looking at the ladder: callers pass
// placeFor's result, not the fighter's own "place". The order of the writes is the wire's order.
void writeFighter(platform::ByteArray& b, const platform::JsonValue& f, std::int32_t place) {
    b.writeString(textOf(f, "guid"));
    b.writeString(textOf(f, "name"));
    b.writeInt(intOf(f, "appr"));
    b.writeInt(intOf(f, "level"));
    b.writeInt(intOf(f, "fightScore"));
    b.writeInt(place);
    b.writeInt(intOf(f, "trend"));
    b.writeInt(intOf(f, "repute"));
    b.writeInt(intOf(f, "wincnt"));
    b.writeInt(intOf(f, "failcnt"));
    b.writeInt(intOf(f, "title"));
    b.writeInt(intOf(f, "star"));
}

// An entry with an "item" is written as id, item record and amount (1 by default), any other as id
// and amount (0 by default). So [{"id": 7, "amount": 50}] becomes 1, 7, 50, and a value that is no
// list becomes a count of 0.
void writeAward(platform::ByteArray& b, const platform::JsonValue& award) {
    // The conditional yields a copy, which the reference keeps alive to the end of the function.
    const auto& list = award.is_array() ? award : platform::JsonValue::array();
    b.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto& a : list) {
        if (a.contains("item")) {
            b.writeInt(intOf(a["item"], "id"));
            recordbuilder::writeItem(b, a["item"]);
            b.writeInt(intOf(a, "amount", 1));
        } else {
            b.writeInt(intOf(a, "id"));
            b.writeInt(intOf(a, "amount"));
        }
    }
}

// An empty object is valid here and writes a value of 0, no awards and a state of 0; sendDayPrize
// uses that for a place without a tier.
void writePrize(platform::ByteArray& b, const platform::JsonValue& p) {
    b.writeInt(intOf(p, "value"));
    writeAward(b, p.is_object() && p.contains("award") ? p["award"] : platform::JsonValue::array());
    b.writeInt(intOf(p, "state"));
}

void writePrizes(platform::ByteArray& b, const platform::JsonValue& list) {
    b.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto& p : list) writePrize(b, p);
}

// What the stand-in keeps of one role's arena.
struct Standing {
    // refreshes counts the free refreshes left, shift the refreshes made, which picks the
    // opponents shown. seq is the number of the last report, so the first fight of a new standing
    // is reported as 1001.
    std::int32_t place = 0, attempts = 0, win = 0, fail = 0, streak = 0, refreshes = 0, shift = 0, seq = 1000;
    double readyAt = 0;  // the stand-in's second from which a challenge is allowed
    // Newest first, as fought inserts at the front.
    std::vector<platform::JsonValue> reports;
    std::map<std::int32_t, std::int32_t> exchanged;  // entry id -> exchanges made
};

// Methods that need an arena check has_ first and answer nothing without one. Standings are handed
// around by reference to the elements of standings_, which stateBody depends on.
class ArenaAnswerSet : public AnswerSet, public ArenaPlaces {
public:
    explicit ArenaAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("arena");
        if (has_) section_ = scenario["arena"];
        // A section that is no object is read as an empty one. has_ stays true then, so the arena
        // runs on its default values.
        if (!section_.is_object()) section_ = platform::JsonValue::object();
        // A malformed section stops the start.
        for (const auto& f : ladder()) (void)intOf(f, "place");
        const auto& p = player();
        (void)intOf(p, "place");
    }
    std::string name() const override { return "arena"; }
    // A command listed here needs its case in answer. The fights 4522 and 4759 are absent because
    // they arrive through cast and fought.
    std::vector<int> requests() const override { return {4520, 4571, 4523, 4729, 4585, 4577, 4794, 4801, 5184, 5186}; }

    // A case that breaks out of the switch ends with the new state sent below it; a case that
    // returns has sent all of its answer itself. False means the request was not answered here.
    bool answer(Request& r) override {
        if (!has_) return false;
        Standing& s = standing(r.account);
        switch (r.cmd) {
        case 4520:
            // The ladder with the wins and losses its screen counts (the title detail).
            r.connection.send(buildFrame(kState, stateBody(s)));
            sendTitle(r, s);
            return true;
        case 4571: {
            // The payment comes before the attempt is added, so a failed one changes nothing.
            // Without role answers nothing can be paid and the same warning is sent.
            if (!roles() || !roles()->spend(r.account, 0, intOf(player(), "attemptsPrice", 20))) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            ++s.attempts;
            roles()->pushValues(r.connection, r.account);
            log(r, "bought an attempt");
            break;
        }
        case 4523: {
            if (!roles() || !roles()->spend(r.account, 0, kClearPrice)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            // Any time in the past ends the cooldown: stateBody then reports 0 seconds left.
            s.readyAt = 0;
            roles()->pushValues(r.connection, r.account);
            log(r, "cleared the cooldown");
            break;
        }
        case 4729: {
            // Free refreshes are used up before gold is asked for. With the default of 2, the
            // third refresh is the first to cost 10.
            if (s.refreshes > 0) {
                --s.refreshes;
            } else if (!roles() || !roles()->spend(r.account, 0, kRefreshPrice)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            } else {
                roles()->pushValues(r.connection, r.account);
            }
            // Reached only after a free or paid refresh. The state sent after the switch already
            // shows the opponents of the new shift.
            ++s.shift;
            r.connection.send(buildFrame(kRefreshed, {}));
            log(r, "refreshed the opponents");
            break;
        }
        case 4585: sendReports(r, s); return true;
        case 4577: sendTop(r, readOneInt(r.body)); return true;
        case 4794: sendDayPrize(r, s); return true;
        case 4801: sendTitle(r, s); return true;
        case 5184: sendShop(r, s); return true;
        case 5186: exchange(r, s, readOneInt(r.body)); return true;
        default: return false;
        }
        r.connection.send(buildFrame(kState, stateBody(s)));
        return true;
    }

    // Asking for the place also creates the standing of an account not seen before, so it gets the
    // scenario's starting place rather than none.
    std::optional<std::int32_t> arenaPlace(const std::string& account) override {
        if (!has_) return std::nullopt;
        return standing(account).place;
    }

    // The same state frame that 4520 sends, without the title detail.
    std::vector<Bytes> allData(const std::string& account) override {
        if (!has_) return {};
        return {buildFrame(kState, stateBody(standing(account)))};
    }

    // A challenge (or a revenge) is fought by the player's team (the formation's team slots
    // with a fighter, in slot order; see RoleTeam.h) against the opponent of
    // the ladder (its "team" of battle fighters, or one fighter of its
    // appearance, name and level), fought out by the stand-in's rule; the
    // battle file gives the rest (the award, the background).
    void cast(const Request& r, platform::JsonValue& battle) override {
        // A revenge (4759) names the report's opponent as a challenge names its own.
        if (!has_ || (r.cmd != 4522 && r.cmd != 4759) || !battle.is_object()) return;
        ChallengeRequest c;
        try {
            c = readChallenge(r.body);
        } catch (const platform::FormatError&) {
            return;  // the fight answers the default; the challenge itself is refused later
        }
        const platform::JsonValue* foe = fighterByGuid(c.guid);
        if (!foe) return;  // no opponent to put in: the battle file's sides stay
        platform::JsonValue blue = platform::JsonValue::array();
        if (foe->contains("team") && (*foe)["team"].is_array()) {
            for (const auto& f : (*foe)["team"]) {
                // Works on a copy, so that dropping the id leaves the ladder's own fighter as it
                // is.
                platform::JsonValue one = f;
                one.erase("id");
                blue.push_back(std::move(one));
            }
        } else {
            // A fighter without a team gets values that grow with the level. Level 10 gives 400
            // hp, an attack of 60 to 70 and a minFangyu of 10.
            const int level = intOf(*foe, "level", 1);
            blue.push_back({{"appr", intOf(*foe, "appr", 8)},
                            {"name", textOf(*foe, "name")},
                            {"level", level},
                            {"hp", 200 + 20 * level},
                            {"hpMax", 200 + 20 * level},
                            {"minAttack", 40 + 2 * level},
                            {"maxAttack", 50 + 2 * level},
                            {"minFangyu", level},
                            {"speed", 90},
                            {"skills", platform::JsonValue::array()}});
        }
        const FightSides sides = roleAgainst(server_, r.account, std::move(blue), textOf(*foe, "name"),
                                             intOf(*foe, "level", 1), intOf(*foe, "appr", 8));
        // The seed is made from the account, the word "arena" and the opponent's guid; neither the
        // time nor the number of the try goes into it.
        const FightOutcome outcome = stageFight(battle, sides, fightSeed({r.account, "arena", c.guid}));
        std::cout << "devserver: " << printable(r.account) << " arena: " << sides.red.size() << " fighter(s) against "
                  << printable(textOf(*foe, "name")) << "'s " << sides.blue.size() << ", "
                  << (outcome.won ? "won" : "lost") << std::endl;
    }

    // A won challenge takes the opponent's place when it is above the role's;
    // a lost one counts a defeat and ends the streak. Either uses an attempt
    // and starts the cooldown.
    void fought(Request& r, const BattleAnswer& battle) override {
        if (!has_ || (r.cmd != 4522 && r.cmd != 4759)) return;
        Standing& s = standing(r.account);
        const double now = nowSeconds();
        platform::JsonValue report = platform::JsonValue::object();
        if (r.cmd == 4522) {
            // Read before any count changes, so a malformed body throws here with the attempts and
            // the cooldown untouched.
            const ChallengeRequest c = readChallenge(r.body);
            const platform::JsonValue* foe = fighterByGuid(c.guid);
            // The count stops at 0 and does not go negative.
            s.attempts = std::max(0, s.attempts - 1);
            s.readyAt = now + intOf(player(), "cooldownSeconds", 600);
            if (battle.won) {
                ++s.win;
                ++s.streak;
                const std::int32_t foePlace = foe ? placeOf(*foe, s) : c.rank;
                if (foe && foePlace < s.place) {
                    // The old place must be noted before it is overwritten. A role at 15 that
                    // beats a fighter at 12 moves to 12, and that fighter is shown to this role at
                    // 15 from then on.
                    swapped_[r.account][textOf(*foe, "guid")] = s.place;
                    s.place = foePlace;
                }
            } else {
                ++s.fail;
                s.streak = 0;
            }
            report["type"] = 1;
            // The flag runs against its name: 0 is a win and 1 a loss, here and for a revenge
            // below.
            report["isWin"] = battle.won ? 0 : 1;
            report["enemyName"] = foe ? textOf(*foe, "name") : std::string("?");
            // Holds the opponent's guid, not a number of the battle.
            report["fightID"] = c.guid;
            std::cout << "devserver: " << printable(r.account) << (battle.won ? " won" : " lost")
                      << " the arena challenge of " << printable(c.guid) << ", now at place " << s.place << std::endl;
        } else {
            // A revenge only adds to the wins or losses. Place, streak, attempts and cooldown stay
            // as they are, and the report carries a fixed text in place of the opponent's name.
            report["type"] = 2;
            report["isWin"] = battle.won ? 0 : 1;
            report["enemyName"] = std::string("复仇");
            ++(battle.won ? s.win : s.fail);
        }
        // Taken after the swap above, so the report shows the place the fight led to.
        report["place"] = s.place;
        report["activeTime"] = static_cast<std::int64_t>(now);
        report["sequenceNum"] = ++s.seq;
        s.reports.insert(s.reports.begin(), report);
        // The same pair of frames that 4520 answers with, so both the ladder and the win counts
        // are up to date after a fight.
        r.connection.send(buildFrame(kState, stateBody(s)));
        sendTitle(r, s);
    }

    // A new role starts afresh: with both entries gone, the next use builds its standing from the
    // scenario again.
    void roleCreated(const std::string& account) override {
        standings_.erase(account);
        swapped_.erase(account);
    }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, s] : standings_) {
            platform::JsonValue e = platform::JsonValue::object();
            e["place"] = s.place;
            e["attempts"] = s.attempts;
            e["win"] = s.win;
            e["fail"] = s.fail;
            e["streak"] = s.streak;
            e["refreshes"] = s.refreshes;
            e["shift"] = s.shift;
            e["seq"] = s.seq;
            e["readyAt"] = s.readyAt;
            e["reports"] = platform::JsonValue(s.reports);
            platform::JsonValue ex = platform::JsonValue::object();
            // Object keys in JSON are text, so the entry ids are written as strings and restore
            // turns them back into numbers.
            for (const auto& [id, n] : s.exchanged) ex[std::to_string(id)] = n;
            e["exchanged"] = ex;
            out[account] = e;
        }
        return out;
    }

    // A key missing from a saved entry reads as 0 (1000 for seq), not as the scenario's starting
    // value: an entry without "attempts" has 0 attempts, not 5. Accounts the saved value does not
    // name keep what they have.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: arena is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            Standing s;
            s.place = intOf(e, "place");
            s.attempts = intOf(e, "attempts");
            s.win = intOf(e, "win");
            s.fail = intOf(e, "fail");
            s.streak = intOf(e, "streak");
            s.refreshes = intOf(e, "refreshes");
            s.shift = intOf(e, "shift");
            s.seq = intOf(e, "seq", 1000);
            s.readyAt = e.contains("readyAt") && e["readyAt"].is_number() ? number(e["readyAt"], "readyAt") : 0;
            for (const auto& rep : listOf(e, "reports")) s.reports.push_back(rep);
            if (e.contains("exchanged") && e["exchanged"].is_object())
                for (auto x = e["exchanged"].begin(); x != e["exchanged"].end(); ++x)
                    if (x.value().is_number_integer()) s.exchanged[std::stoi(x.key())] = whole<std::int32_t>(x.value());
            // The entry goes in only once it has been read in full, and it replaces any standing
            // the account already had.
            standings_[it.key()] = std::move(s);
        }
    }

private:
    const platform::JsonValue& ladder() const { return listOf(section_, "ladder"); }
    // Without a usable "player" object the callers read an empty one, so each number falls back to
    // the default given where it is read.
    const platform::JsonValue& player() const {
        static const platform::JsonValue empty = platform::JsonValue::object();
        return section_.contains("player") && section_["player"].is_object() ? section_["player"] : empty;
    }
    // The result can be null, so it is tested before each use.
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    // The time is the server's "now" variable, not the system clock. Cooldowns and report times
    // both use it, which keeps them comparable.
    double nowSeconds() const { return std::stod(server_.var("now")); }

    // Finds the role's standing or makes it from the scenario. The reference points into a
    // std::map, so it stays valid while other accounts are added and ends when roleCreated erases
    // the entry.
    Standing& standing(const std::string& account) {
        auto it = standings_.find(account);
        if (it != standings_.end()) return it->second;
        Standing s;
        const auto& p = player();
        s.place = intOf(p, "place", 15);
        s.attempts = intOf(p, "attempts", 5);
        s.win = intOf(p, "win");
        s.fail = intOf(p, "fail");
        s.streak = intOf(p, "streak");
        s.refreshes = intOf(p, "refreshes", 2);
        for (const auto& rep : listOf(section_, "reports")) {
            platform::JsonValue one = rep;
            // The scenario gives a report's age, which becomes a time at the moment the standing
            // is made: at second 10000 an age of 3600 gives 6400. Later requests find that time
            // already fixed.
            one["activeTime"] = static_cast<std::int64_t>(nowSeconds()) - intOf(rep, "ageSeconds");
            s.reports.push_back(one);
        }
        return standings_.emplace(account, std::move(s)).first->second;
    }

    // A ladder fighter's place for this role: the player's old place after it
    // took theirs.
    std::int32_t placeOf(const platform::JsonValue& f, const Standing&) const { return intOf(f, "place"); }
    // A swap noted for this account wins over the scenario's place. Other accounts still see the
    // fighter where the ladder puts it.
    std::int32_t placeFor(const std::string& account, const platform::JsonValue& f) const {
        auto a = swapped_.find(account);
        if (a != swapped_.end()) {
            auto g = a->second.find(textOf(f, "guid"));
            if (g != a->second.end()) return g->second;
        }
        return intOf(f, "place");
    }
    // The pointer leads into section_, which is not changed after construction. The first fighter
    // with the guid is taken; null means there is none.
    const platform::JsonValue* fighterByGuid(const std::string& guid) const {
        for (const auto& f : ladder())
            if (textOf(f, "guid") == guid) return &f;
        return nullptr;
    }

    // Three opponents ranked above the player (the refresh count shifts them).
    std::vector<const platform::JsonValue*> opponents(const std::string& account, const Standing& s) const {
        std::vector<const platform::JsonValue*> above;
        for (const auto& f : ladder())
            if (placeFor(account, f) < s.place) above.push_back(&f);
        // Nearest first, which is the highest place number, so an unshifted list offers the
        // fighters just above the role.
        std::sort(above.begin(), above.end(),
                  [&](const auto* a, const auto* b) { return placeFor(account, *a) > placeFor(account, *b); });
        std::vector<const platform::JsonValue*> out;
        // Must come before the modulo below, which would divide by zero for a role with nobody
        // above it.
        if (above.empty()) return out;
        // Each refresh moves on by three and wraps around. With places 14, 13, 12, 11, 10 above
        // the role and a shift of 1, the start is 3 and the picks are 11, 10 and 14. With three or
        // fewer above, the same ones come back.
        const std::size_t start = static_cast<std::size_t>(s.shift) * 3 % above.size();
        for (std::size_t i = 0; i < 3 && i < above.size(); ++i) out.push_back(above[(start + i) % above.size()]);
        // The wrap can mix the order, so the picks are sorted again, best place first: 10, 11, 14
        // in that example.
        std::sort(out.begin(), out.end(),
                  [&](const auto* a, const auto* b) { return placeFor(account, *a) < placeFor(account, *b); });
        return out;
    }

    Bytes stateBody(Standing& s) {
        // The account is found by the address of its standing, so s must be the element held in
        // standings_. For a copy the account would stay empty and the swapped places would be
        // missed.
        std::string account;
        for (const auto& [a, st] : standings_)
            if (&st == &s) account = a;
        const auto& p = player();
        auto b = answerBody();
        b.writeInt(s.place);
        b.writeBoolean(false);
        b.writeBoolean(false);
        b.writeBoolean(false);
        b.writeInt(s.win);
        b.writeInt(s.fail);
        b.writeInt(intOf(p, "rp"));
        b.writeInt(intOf(p, "targetRP"));
        b.writeInt(intOf(p, "title"));
        b.writeInt(0);  // no team slots: the screen shows the player's own
        const auto foes = opponents(account, s);
        b.writeInt(static_cast<std::int32_t>(foes.size()));
        for (const auto* f : foes) writeFighter(b, *f, placeFor(account, *f));
        // Never below 0, and cut to whole seconds when written: 12.7 seconds left are sent as 12.
        const double left = std::max(0.0, s.readyAt - nowSeconds());
        b.writeInt(s.attempts);
        b.writeInt(static_cast<std::int32_t>(left));
        b.writeInt(kRefreshPrice);
        // The same key and default as the charge in request 4571; the two must stay alike for the
        // shown price to be the one taken.
        b.writeInt(intOf(p, "attemptsPrice", 20));
        b.writeInt(s.streak);
        b.writeInt(s.refreshes);
        b.writeInt(kRefreshPrice);
        return b.bytes();
    }

    void sendReports(Request& r, const Standing& s) {
        auto b = answerBody();
        b.writeInt(static_cast<std::int32_t>(s.reports.size()));
        for (const auto& rep : s.reports) {
            // The time is kept as a 64-bit number and narrowed to the 32 bits that writeInt takes.
            b.writeInt(static_cast<std::int32_t>(valueOr(rep, "activeTime", std::int64_t{0})));
            b.writeString(textOf(rep, "enemyName"));
            // The order of the keys is the order on the wire. Reports made by fought lack some of
            // them, such as "trend", and those are written as 0.
            for (const char* k : {"type", "reportType", "isWin", "place", "sequenceNum", "trend", "areanPoint"})
                b.writeInt(intOf(rep, k));
            b.writeString(textOf(rep, "fightID"));
            b.writeInt(intOf(rep, "revengemoney"));
            b.writeBoolean(rep.value("canrevenge", false));
        }
        r.connection.send(buildFrame(kReports, b.bytes()));
        log(r, "fight reports sent (" + std::to_string(s.reports.size()) + ")");
    }

    // The type is only echoed; the list is the same for each. It holds up to ten fighters in the
    // order the scenario lists them, with the places this role sees.
    void sendTop(Request& r, std::int32_t type) {
        auto b = answerBody();
        b.writeInt(type);
        const auto& all = ladder();
        const std::size_t n = std::min<std::size_t>(all.size(), 10);
        b.writeInt(static_cast<std::int32_t>(n));
        for (std::size_t i = 0; i < n; ++i) writeFighter(b, all[i], placeFor(r.account, all[i]));
        r.connection.send(buildFrame(kTop, b.bytes()));
    }

    void sendDayPrize(Request& r, const Standing& s) {
        // As in writeAward the reference holds a copy, which must live on because tiers below
        // refers into it.
        const auto& d = section_.contains("dayPrize") ? section_["dayPrize"] : platform::JsonValue::object();
        auto b = answerBody();
        b.writeInt(intOf(d, "maxRank", s.place));
        b.writeInt(0);
        const std::int32_t now = intOf(d, "nowPrizeId");
        b.writeInt(now);
        b.writeInt(0);
        b.writeInt(intOf(d, "prizeCD", 3600));
        // The prize of the current place: the ranking tier that holds it.
        const auto& tiers = listOf(d, "ranking");
        platform::JsonValue current = platform::JsonValue::object();
        // The last tier that holds the place wins, so the order of the list matters: tiers of 100,
        // 10 and 1 give place 5 the tier of 10. Without a match the prize stays empty.
        for (const auto& t : tiers)
            if (s.place <= intOf(t, "value")) current = t;
        writePrize(b, current);
        // Present only when the prize id written above is not 0, so the length of the body depends
        // on that number.
        if (now != 0) writePrize(b, d.contains("second") ? d["second"] : current);
        writePrizes(b, listOf(d, "reach"));
        writePrizes(b, tiers);
        r.connection.send(buildFrame(kDayPrize, b.bytes()));
        log(r, std::string("day prizes sent") + (now != 0 ? " with the second prize" : ""));
    }

    void sendTitle(Request& r, const Standing& s) {
        const auto& t = section_.contains("title") ? section_["title"] : platform::JsonValue::object();
        auto b = answerBody();
        // The title falls back to the player's own when the section gives none, while the wins and
        // losses come from the live standing.
        b.writeInt(intOf(t, "title", intOf(player(), "title")));
        b.writeInt(intOf(t, "reputation"));
        b.writeInt(intOf(t, "maxReputation"));
        b.writeInt(s.win);
        b.writeInt(s.fail);
        r.connection.send(buildFrame(kTitle, b.bytes()));
    }

    // What is left of the entry's "buy" limit: a limit of 3 with 2 exchanges made leaves 1. It
    // stays at 0 if the scenario's limit is later set below a saved count.
    std::int32_t leftOf(const platform::JsonValue& e, const Standing& s) const {
        const auto it = s.exchanged.find(intOf(e, "id"));
        return std::max(0, intOf(e, "buy") - (it == s.exchanged.end() ? 0 : it->second));
    }

    void sendShop(Request& r, const Standing& s) {
        const auto& list = listOf(section_, "shop");
        auto b = answerBody();
        b.writeInt(static_cast<std::int32_t>(list.size()));
        for (const auto& e : list) {
            b.writeInt(intOf(e, "id"));
            b.writeInt(leftOf(e, s));
            const std::int32_t type = intOf(e, "type");
            b.writeInt(type);
            // The item record follows only a positive type; other entries end with their type.
            if (type > 0) recordbuilder::writeItem(b, e["item"]);
        }
        r.connection.send(buildFrame(kShop, b.bytes()));
        log(r, "exchange shop sent (" + std::to_string(list.size()) + " entries)");
    }

    // Checks the limit, then takes the price, then counts the exchange and hands out the goods, so
    // a refusal at either check leaves the count alone. An id the shop does not have ends in a
    // FormatError.
    void exchange(Request& r, Standing& s, std::int32_t id) {
        for (const auto& e : listOf(section_, "shop")) {
            if (intOf(e, "id") != id) continue;
            if (leftOf(e, s) <= 0) {
                r.connection.send(buildFrame(kBox, warningBody(kNoEmblems)));
                return;
            }
            // The entry's price in emblems (jjcduihuan.xml's price and discount).
            if (roles() && !roles()->spendEmblems(r.account, intOf(e, "price", 0))) {
                r.connection.send(buildFrame(kBox, warningBody(kNoEmblems)));
                return;
            }
            ++s.exchanged[id];
            // A currency entry (type -2 copper, -3 gold ...) pays its "num", as the table's 数量 says.
            if (intOf(e, "type") < 0 && roles()) roles()->earn(r.account, intOf(e, "type"), intOf(e, "num"));
            if (roles()) roles()->pushValues(r.connection, r.account);
            // A positive type puts the item in the bag, a negative one was paid as currency above,
            // and a type of 0 hands out nothing.
            if (intOf(e, "type") > 0 && e.contains("item")) giveToBag(server_, r.connection, r.account, {e["item"]});
            auto b = answerBody();
            b.writeInt(id);
            // Read after the count was raised, so this is the number still open after this
            // exchange.
            b.writeInt(leftOf(e, s));
            r.connection.send(buildFrame(kShopUpdate, b.bytes()));
            log(r, "exchanged entry " + std::to_string(id));
            return;
        }
        throw platform::FormatError("arena exchange: no entry " + std::to_string(id));
    }

    // Only the account is passed through printable; callers build the rest from fixed words and
    // numbers.
    void log(const Request& r, const std::string& what) {
        std::cout << "devserver: " << printable(r.account) << " arena: " << what << std::endl;
    }

    DevServer& server_;
    bool has_ = false;  // the scenario has an arena
    // A copy of the scenario's section, to which ladder, player and fighterByGuid hand out
    // references.
    platform::JsonValue section_;
    std::map<std::string, Standing> standings_;
    // Account, then ladder guid, to the place that fighter holds in this role's view after losing
    // its own to the role.
    std::map<std::string, std::map<std::string, std::int32_t>> swapped_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeArenaAnswers(DevServer& server) { return std::make_unique<ArenaAnswerSet>(server); }

}  // namespace devserver
