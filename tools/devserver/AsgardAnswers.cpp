// The stand-in's mountain cultivation (scenario section "asgard",
// resources/devserver/features/asgard.json):
//
//   "asgard": {"cultivations": 3, "rubs": 2, "rubCooldown": 600, "refreshPrice": 10, "quickPrice": 30,
//              "finishPrice": 100, "blessPrice": 1000, "blessSeconds": 3600, "blessHolder": "...",
//              "beasts": [{"appr": 1, "getmoney": 1000, "getrp": 10, "addper": 0, "duration": 1800}, ...],
//              "players": [{"guid": "...", "name": "...", "appr": 3, "level": 30, "rp": 20, "money": 900,
//                           "playerappr": 5}, ...], "roleNames": {"yuan05": "远山客"}, "roleIds": {...}}
//
// For each role it keeps, in the state file ("asgard"), the beast on offer,
// the cultivations and rubs left, the rub cooldown's end, a running
// cultivation (its beast and start in stand-in seconds) and the rubs each of
// the scenario's players took. It answers the report 5029 (5030), the beast
// choice 5031 (5032), its refresh 5033 and quick call 5048 (paid in gold,
// warning 5 when short; 5032), the start 5035 (5040), the quick finish 5047
// (paid in gold; the yield paid, 5040), and the big bless 5037 (paid in gold;
// the waiter list 5039 and 5040). A rub 5036 is the "battles" section's fight;
// each fought one uses a rub and starts the cooldown. A cultivation whose time
// is over pays its yield at the next request.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

// Answer ids of the frames sent below; kNoGold is not a frame but the text id that pay puts into a
// kBox warning.
constexpr int kReport = 5030, kChoice = 5032, kWaiters = 5039, kUpdate = 5040, kBox = 4361, kNoGold = 5;

// One entry of the scenario's "beasts". A default one yields nothing and runs 1800 seconds, which
// is what the constructor falls back to for an empty list.
struct Beast {
    std::int32_t appr = 1, getmoney = 0, getrp = 0, addper = 0, duration = 1800;
};
// A player from the scenario, the same for each role. What a role did to them is kept in
// Grower::rubbed under the guid, not here.
struct Other {
    std::string guid, name;
    std::int32_t appr = 1, level = 1, rp = 0, money = 0, playerappr = 1;
};
// One role's cultivation, saved and restored as a whole; offer and beast are positions in beasts_,
// so the scenario's order gives them their meaning.
struct Grower {
    std::int32_t offer = 0;  // index into the beasts
    // -1 means "not filled yet": grower() then puts in the scenario's number. 0 means used up and
    // must stay distinct from it.
    std::int32_t cultivations = -1, rubs = -1;
    double rubFree = 0;
    bool cultivating = false;
    // Copied from offer at the start, so a refresh or quick call during a cultivation changes
    // neither its length nor its yield.
    std::int32_t beast = 0;
    double start = 0;
    std::map<std::string, std::int32_t> rubbed;  // by the scenario's players' guid
};

// Keeps a Grower for each account plus one big bless shared by all roles. Requests come in through
// answer, rubs through fought once the battle is answered, and the body builders below only read
// the state.
class AsgardAnswerSet : public AnswerSet {
public:
    // Reads the section once. Without it has_ stays false, and answer and fought leave before they
    // touch beasts_, which is then empty.
    explicit AsgardAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("asgard") && scenario["asgard"].is_object();
        if (!has_) return;
        s_ = scenario["asgard"];
        cultivations_ = sectionInt(s_, "cultivations", 3, "asgard");
        rubs_ = sectionInt(s_, "rubs", 2, "asgard");
        rubCooldown_ = sectionInt(s_, "rubCooldown", 600, "asgard");
        refreshPrice_ = sectionInt(s_, "refreshPrice", 10, "asgard");
        quickPrice_ = sectionInt(s_, "quickPrice", 30, "asgard");
        finishPrice_ = sectionInt(s_, "finishPrice", 100, "asgard");
        blessPrice_ = sectionInt(s_, "blessPrice", 1000, "asgard");
        blessSeconds_ = sectionInt(s_, "blessSeconds", 3600, "asgard");
        // Another player may hold the big bless from the first request on.
        if (s_.contains("blessHolder") && s_["blessHolder"].is_string()) holder_ = s_["blessHolder"];
        startHeld_ = !holder_.empty();
        if (s_.contains("beasts") && s_["beasts"].is_array())
            for (const auto& e : s_["beasts"]) {
                Beast b;
                b.appr = sectionInt(e, "appr", 1, "asgard beast");
                b.getmoney = sectionInt(e, "getmoney", 0, "asgard beast");
                b.getrp = sectionInt(e, "getrp", 0, "asgard beast");
                b.addper = sectionInt(e, "addper", 0, "asgard beast");
                b.duration = sectionInt(e, "duration", 1800, "asgard beast");
                beasts_.push_back(b);
            }
        // Refresh takes a remainder by the list's size and several methods index it directly, so a
        // present section must have at least one beast.
        if (beasts_.empty()) beasts_.push_back({});
        if (s_.contains("players") && s_["players"].is_array())
            for (const auto& e : s_["players"]) {
                Other o;
                o.guid = e.value("guid", std::string());
                o.name = e.value("name", std::string());
                o.appr = sectionInt(e, "appr", 1, "asgard player");
                o.level = sectionInt(e, "level", 1, "asgard player");
                o.rp = sectionInt(e, "rp", 0, "asgard player");
                o.money = sectionInt(e, "money", 0, "asgard player");
                o.playerappr = sectionInt(e, "playerappr", 1, "asgard player");
                others_.push_back(o);
            }
    }
    std::string name() const override { return "asgard"; }
    // 5036 is not listed because the "battles" set answers it; this set hears of it through
    // fought.
    std::vector<int> requests() const override { return {5029, 5031, 5033, 5035, 5037, 5047, 5048}; }

    // Brings the role up to date, then handles the command. Cases that break share the beast
    // choice sent at the end; the others send their own answer and return.
    bool answer(Request& r) override {
        if (!has_) return false;
        // Runs once, at the first request that gets here. With the clock at 1000 and blessSeconds
        // 3600 the configured holder keeps the bless until 4600.
        if (startHeld_) {
            blessEnd_ = now() + blessSeconds_;
            startHeld_ = false;
        }
        Grower& g = grower(r.account);
        // Has to come before the switch: a cultivation that has run out is paid first, so the
        // answers show it ended and a 5047 sent too late finds nothing running and costs no gold.
        settle(r, g);
        auto* roles = server_.answers<RoleAnswerSet>();
        // True when the gold is taken and the new values are pushed. On false the warning is
        // already sent, so callers change nothing and return true, as the request has been
        // answered. Without a role set nothing can be paid.
        auto pay = [&](std::int32_t gold) {
            if (roles && roles->spend(r.account, 0, gold)) {
                roles->pushValues(r.connection, r.account);
                return true;
            }
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return false;
        };
        switch (r.cmd) {
        case 5029: r.connection.send(buildFrame(kReport, report(r.account, g))); return true;
        case 5031: break;
        case 5033:
            if (!pay(refreshPrice_)) return true;
            // Steps through the beasts in the scenario's order rather than drawing one; with three
            // beasts an offer of 2 wraps to 0.
            g.offer = (g.offer + 1) % static_cast<std::int32_t>(beasts_.size());
            log(r, "refreshed the offer to beast " + std::to_string(beasts_[g.offer].appr));
            break;
        case 5048:
            if (!pay(quickPrice_)) return true;
            // The quick call gives the last beast of the list, so the scenario decides by its
            // order which one that is.
            g.offer = static_cast<std::int32_t>(beasts_.size()) - 1;
            log(r, "called beast " + std::to_string(beasts_[g.offer].appr));
            break;
        case 5035:
            // With a cultivation running or none left nothing changes, and the client just gets
            // the current state again.
            if (!g.cultivating && g.cultivations > 0) {
                g.cultivating = true;
                g.beast = g.offer;
                g.start = now();
                --g.cultivations;
                log(r, "started cultivating beast " + std::to_string(beasts_[g.beast].appr));
            }
            r.connection.send(buildFrame(kUpdate, update(r.account, g)));
            return true;
        case 5047:
            // Gold is asked for only while something runs; finish then pays the full yield,
            // however much time was left.
            if (g.cultivating) {
                if (!pay(finishPrice_)) return true;
                finish(r, g);
            }
            r.connection.send(buildFrame(kUpdate, update(r.account, g)));
            return true;
        case 5037:
            if (!pay(blessPrice_)) return true;
            // The buyer replaces any earlier holder and the time starts afresh instead of being
            // added. Both fields are set before the answers are built, since waiters and update
            // read them.
            holder_ = roleName(r.account);
            blessEnd_ = now() + blessSeconds_;
            log(r, "bought the big bless");
            r.connection.send(buildFrame(kWaiters, waiters(r.account)));
            r.connection.send(buildFrame(kUpdate, update(r.account, g)));
            return true;
        default: return false;
        }
        r.connection.send(buildFrame(kChoice, choice(g)));
        return true;
    }

    // BattleAnswerSet reports a fight after its frames are sent and leaves refused ones out, so a
    // refusal costs no rub. Winning or losing makes no difference here.
    void fought(Request& r, const BattleAnswer&) override {
        if (!has_ || r.cmd != 5036) return;
        Grower& g = grower(r.account);
        BodyReader br(r.body);
        std::string target;
        try {
            // The target's guid is the first string of the body; a body too short for it becomes a
            // FormatError.
            target = br.str();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("cultivation rub: ") + e.what());
        }
        // Stopping at 0 matters: a count of -1 would be taken for "not filled yet" and grower()
        // would hand out the full number again.
        g.rubs = std::max(0, g.rubs - 1);
        g.rubFree = now() + rubCooldown_;
        // A first rub creates the entry at 0 and raises it to 1. The guid is not compared with
        // others_; one that is not listed there is stored but does not show in the report.
        ++g.rubbed[target];
        log(r, "rubbed " + printable(target) + " (" + std::to_string(g.rubs) + " rubs left)");
    }

    // Dropping the record is enough: the next grower() call makes a new one with the scenario's
    // full counts.
    void roleCreated(const std::string& account) override { growers_.erase(account); }

    // Writes the roles' records only. The big bless is not part of them, so holder_ and blessEnd_
    // begin again from the scenario with each new set.
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, g] : growers_) {
            platform::JsonValue rubbed = platform::JsonValue::object();
            for (const auto& [guid, n] : g.rubbed) rubbed[guid] = n;
            out[account] = platform::JsonValue{{"offer", g.offer},
                                               {"cultivations", g.cultivations},
                                               {"rubs", g.rubs},
                                               {"rubFree", g.rubFree},
                                               {"cultivating", g.cultivating},
                                               {"beast", g.beast},
                                               {"start", g.start},
                                               {"rubbed", rubbed}};
        }
        return out;
    }
    // A wrong outer shape throws FormatError, while a missing field falls back to its default.
    // Accounts are stored one by one, so those read before a throw stay in growers_.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: asgard is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            if (!e.is_object()) throw platform::FormatError("state: asgard." + it.key() + " is not an object");
            Grower g;
            // The scenario may list fewer beasts than when the state was saved: a saved 4 with
            // three beasts becomes 2, the last valid position.
            g.offer =
                std::clamp(sectionInt(e, "offer", 0, "asgard state"), 0, static_cast<std::int32_t>(beasts_.size()) - 1);
            // A missing count becomes -1, which grower() replaces with the scenario's number at
            // the role's next request.
            g.cultivations = sectionInt(e, "cultivations", -1, "asgard state");
            g.rubs = sectionInt(e, "rubs", -1, "asgard state");
            g.rubFree = e.contains("rubFree") && e["rubFree"].is_number() ? number(e["rubFree"], "rubFree") : 0;
            g.cultivating = e.contains("cultivating") && e["cultivating"].is_boolean() && e["cultivating"].get<bool>();
            g.beast =
                std::clamp(sectionInt(e, "beast", 0, "asgard state"), 0, static_cast<std::int32_t>(beasts_.size()) - 1);
            g.start = e.contains("start") && e["start"].is_number() ? number(e["start"], "start") : 0;
            if (e.contains("rubbed") && e["rubbed"].is_object())
                for (auto r = e["rubbed"].begin(); r != e["rubbed"].end(); ++r)
                    if (r.value().is_number_integer()) g.rubbed[r.key()] = whole<std::int32_t>(r.value());
            growers_[it.key()] = g;
        }
    }

private:
    // Creates the record on first use and fills unset counts. The reference stays valid while
    // other accounts are added, because std::map does not move its elements.
    Grower& grower(const std::string& account) {
        Grower& g = growers_[account];
        if (g.cultivations < 0) g.cultivations = cultivations_;
        if (g.rubs < 0) g.rubs = rubs_;
        return g;
    }
    double now() const { return std::stod(server_.var("now")); }
    void log(Request& r, const std::string& what) const {
        std::cout << "devserver: asgard: " << printable(r.account) << " " << what << std::endl;
    }
    // Looks the account up in a table of the section and returns `otherwise` when the table or the
    // entry is missing or the entry is not a string.
    std::string mapped(const char* key, const std::string& account, std::string otherwise) const {
        if (s_.contains(key) && s_[key].is_object() && s_[key].contains(account) && s_[key][account].is_string())
            return s_[key][account].get<std::string>();
        return otherwise;
    }
    std::string roleName(const std::string& account) const { return mapped("roleNames", account, account); }
    // An account without an entry gets a guid made from its name: "yuan05" becomes "g-yuan05".
    std::string roleGuid(const std::string& account) const { return mapped("roleIds", account, "g-" + account); }
    // Whole seconds left, rounded down: start 1000, duration 1800 and now 2500.5 give 299. It is
    // also 0 in the last part of a second, and settle already takes that as finished.
    std::int32_t left(const Grower& g) const {
        if (!g.cultivating) return 0;
        return static_cast<std::int32_t>(std::max(0.0, g.start + beasts_[g.beast].duration - now()));
    }
    // Shared by settle and the paid finish. The flag is cleared with the payment, so a yield is
    // paid once; without a role set the cultivation ends with nothing credited.
    void finish(Request& r, Grower& g) {
        g.cultivating = false;
        if (auto* roles = server_.answers<RoleAnswerSet>()) {
            roles->earn(r.account, -2, beasts_[g.beast].getmoney);
            roles->pushValues(r.connection, r.account);
        }
        log(r, "finished cultivating for " + std::to_string(beasts_[g.beast].getmoney) + " silver");
    }
    void settle(Request& r, Grower& g) {
        if (g.cultivating && left(g) == 0) finish(r, g);
    }
    // The common opening of report and update. The order and types of the writes are the message's
    // layout, so a change here shifts everything after it in both answers.
    void writeHead(platform::ByteArray& b, const Grower& g) const {
        b.writeInt(g.rubs);
        b.writeInt(g.cultivations);
        b.writeInt(static_cast<std::int32_t>(std::max(0.0, g.rubFree - now())));
        b.writeBoolean(g.cultivating);
        b.writeBoolean(holder_.empty());
        // Name and seconds left are sent while the bless runs, an empty name and 0 afterwards:
        // blessEnd_ 4600 at time 4000 gives 600.
        const bool bless = !holder_.empty() && blessEnd_ > now();
        b.writeString(bless ? holder_ : "");
        b.writeString("");
        b.writeInt(bless ? static_cast<std::int32_t>(blessEnd_ - now()) : 0);
        b.writeInt(0);
        b.writeInt(0);
    }
    // Writes the same nine fields in the same order as the loop in report, here for the role
    // itself; the two have to be changed together.
    void writeOwn(platform::ByteArray& b, const std::string& account, const Grower& g) const {
        const Beast& beast = beasts_[g.beast];
        b.writeInt(beast.appr);
        b.writeString(roleName(account));
        b.writeString(roleGuid(account));
        b.writeInt(0);
        b.writeInt(beast.getrp);
        b.writeInt(beast.getmoney);
        b.writeBoolean(false);
        b.writeInt(80);
        b.writeInt(1);
    }
    Bytes report(const std::string& account, const Grower& g) const {
        platform::ByteArray b = answerBody();
        writeHead(b, g);
        // The role's own entry follows the loop and must be counted too: four players and a
        // running cultivation make 5.
        b.writeInt(static_cast<std::int32_t>(others_.size() + (g.cultivating ? 1 : 0)));
        for (const auto& o : others_) {
            b.writeInt(o.appr);
            b.writeString(o.name);
            b.writeString(o.guid);
            const auto it = g.rubbed.find(o.guid);
            // How often this role rubbed that player; the lookup uses find because g is const and
            // a missing guid must not be added.
            b.writeInt(it == g.rubbed.end() ? 0 : it->second);
            b.writeInt(o.rp);
            b.writeInt(o.money);
            b.writeBoolean(true);
            b.writeInt(o.level);
            b.writeInt(o.playerappr);
        }
        if (g.cultivating) writeOwn(b, account, g);
        b.writeInt(left(g));
        return b.bytes();
    }
    // No count comes before the own entry here; the reader can tell that one follows by the
    // cultivating flag in the head.
    Bytes update(const std::string& account, const Grower& g) const {
        platform::ByteArray b = answerBody();
        writeHead(b, g);
        if (g.cultivating) writeOwn(b, account, g);
        b.writeInt(left(g));
        return b.bytes();
    }
    Bytes choice(const Grower& g) const {
        platform::ByteArray b = answerBody();
        // The offer goes out as the beast's appr, not as its position in the list that follows.
        b.writeInt(beasts_[g.offer].appr);
        b.writeInt(static_cast<std::int32_t>(beasts_.size()));
        for (const auto& beast : beasts_) {
            b.writeInt(beast.appr);
            b.writeInt(beast.getmoney);
            b.writeInt(beast.getrp);
            b.writeInt(beast.addper);
            b.writeInt(beast.duration);
        }
        b.writeInt(blessPrice_);
        b.writeInt(refreshPrice_);
        b.writeInt(quickPrice_);
        return b.bytes();
    }
    // A list of one waiter, the buyer. It relies on 5037 having just put the buyer's name into
    // holder_.
    Bytes waiters(const std::string& account) const {
        platform::ByteArray b = answerBody();
        b.writeInt(1);
        b.writeString(roleGuid(account));
        b.writeString(holder_);
        b.writeString(roleGuid(account));
        b.writeString(holder_);
        // Milliseconds, unlike the seconds in writeHead; a fresh bless of 3600 seconds is sent as
        // 3600000.
        b.writeInt(static_cast<std::int32_t>(std::max(0.0, blessEnd_ - now())) * 1000);
        return b.bytes();
    }

    DevServer& server_;
    bool has_ = false;
    // The section is kept after construction because mapped looks up names and guids in it at each
    // request.
    platform::JsonValue s_;
    std::int32_t cultivations_ = 3, rubs_ = 2, rubCooldown_ = 600, refreshPrice_ = 10, quickPrice_ = 30;
    std::int32_t finishPrice_ = 100, blessPrice_ = 1000, blessSeconds_ = 3600;
    std::vector<Beast> beasts_;
    std::vector<Other> others_;
    std::map<std::string, Grower> growers_;
    std::string holder_;
    double blessEnd_ = 0;
    // True from construction until the first request has set blessEnd_ for the configured holder.
    bool startHeld_ = false;
};

}  // namespace

std::unique_ptr<AnswerSet> makeAsgardAnswers(DevServer& server) { return std::make_unique<AsgardAnswerSet>(server); }

}  // namespace devserver
