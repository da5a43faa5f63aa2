// The stand-in's expedition road (scenario section "sarvekRoad",
// resources/devserver/features/sarvekRoad.json):
//
//   "sarvekRoad": {"revives": 2, "resets": 1, "medals": 40,
//                  "team": [{"id": 3001, "star": 3, "level": 30, "quality": 2, "maxHp": 5200}, ...],
//                  "stations": [{"name": "...", "appr": 10002, "level": 28, "fightScore": 9100,
//                                "cards": [card, ...], "awards": [{"id": 7101, "count": 2}, ...]}, ...]}
//
// For each role it keeps in the state file ("sarvekRoad") the current
// station, whether its box waits, the revives and resets left and the hit
// points of the own cards and of every guard's cards. It answers the road
// state 5224 (5225); the station fight 5230 with the battle the "battles"
// section gives request 5230 keyed by the station, fought by the road's own
// cards against the guard's (fighters of the tables at the cards' levels,
// with the hit points they have left; the guard leads the first of his cards
// under his own name and figure): every card keeps the hit points the fight
// left it, and a won fight fells the guard's cards and fills the box; a
// refusal 4572 changes nothing; a fight of another than the current station, or with every
// own card fallen, is refused); the claim 5231 of the waiting box (5232 with
// state 2, the station's items into the bag and the medals to the role; the
// next station opens, station 15 stays current; any other claim gets state
// 1); the revive 5228 (every own card healed, 5233; none left: warning 4003);
// the reset 5235 (the road from its first station, 5225; none left: warning
// 4004).
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"

namespace devserver {

namespace {

// Keeps one Road per account in roads_ and answers the expedition requests from it, taking the
// fixed side (team, stations, awards) from a copy of the scenario section. A request first goes
// through roadOf, which creates or refits the account's Road, and then to one handler that changes
// it and sends the frames. Hit points are plain lists parallel to the scenario's card lists, so an
// index has to mean the same card in both. A station passes through fight, which sets canReceive
// on a win, and then claim, which clears it and moves current on.
constexpr int kInfo = 5225, kFight = 5230, kAward = 5232, kMine = 5233, kBox = 4361, kRefused = 4572;
constexpr int kNoRevive = 4003, kNoReset = 4004;
// kRoadBattle is the number a refused fight carries in its 4572 body. kStations caps both the
// stations sendInfo writes and the station claim can advance to.
constexpr int kRoadBattle = 20, kStations = 15;

// A negative revives or resets means "not set yet" and is replaced by roadOf with the scenario's
// figure. A count spent down to 0 is therefore kept and not refilled.
struct Road {
    std::int32_t current = 1, canReceive = 0, revives = -1, resets = -1;
    std::vector<std::int32_t> own;                             // the own cards' hit points
    // guardHps fills an entry when a station is first written or fought, so a station still ahead
    // normally has none.
    std::map<std::int32_t, std::vector<std::int32_t>> guards;  // by station id
};

class SarvekRoadAnswerSet : public AnswerSet {
public:
    // Without a "sarvekRoad" object has_ stays false and answer() declines. A "team" or "stations"
    // that is no list stops construction, because the handlers count and index both as arrays.
    explicit SarvekRoadAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("sarvekRoad") && scenario["sarvekRoad"].is_object();
        if (!has_) return;
        section_ = scenario["sarvekRoad"];
        for (const char* list : {"team", "stations"})
            if (section_.contains(list) && !section_[list].is_array())
                throw platform::FormatError(std::string("scenario: sarvekRoad.") + list + " is not a list");
    }
    std::string name() const override { return "sarvekRoad"; }
    std::vector<int> requests() const override { return {5224, 5228, kFight, 5231, 5235}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        Road& road = roadOf(r.account);
        switch (r.cmd) {
        case 5224:
            sendInfo(r, road);
            std::cout << "devserver: sarvekRoad: the road sent to " << printable(r.account) << " (station "
                      << road.current << ")" << std::endl;
            break;
        case 5228: revive(r, road); break;
        case kFight: fight(r, road); break;
        case 5231: claim(r, road); break;
        // The default stands for 5235, the one id of requests() without a case of its own. A new
        // id added there needs its own case, or it would reset the road.
        default: reset(r, road); break;
        }
        return true;
    }

    // A new role on the account loses the old road; the next request makes roadOf build one from
    // the scenario, with revives and resets at their starting figures.
    void roleCreated(const std::string& account) override { roads_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, road] : roads_) {
            platform::JsonValue guards = platform::JsonValue::object();
            // JSON object keys are text, so the station id is stored as a string and restore turns
            // it back with std::stoi.
            for (const auto& [id, hps] : road.guards) guards[std::to_string(id)] = hps;
            out[account] = {{"current", road.current}, {"canReceive", road.canReceive},
                            {"revives", road.revives}, {"resets", road.resets},
                            {"own", road.own},         {"guards", guards}};
        }
        return out;
    }

    // Absent fields get values that roadOf can complete later: -1 for the counts, and an empty own
    // list whose length does not fit the team and so restarts the road. Accounts in roads_ that
    // the saved object does not name are left as they are.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: sarvekRoad is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            if (!e.is_object()) throw platform::FormatError("state: sarvekRoad." + it.key() + " is not an object");
            Road road;
            road.current = sectionInt(e, "current", 1, "sarvekRoad state");
            road.canReceive = sectionInt(e, "canReceive", 0, "sarvekRoad state");
            road.revives = sectionInt(e, "revives", -1, "sarvekRoad state");
            road.resets = sectionInt(e, "resets", -1, "sarvekRoad state");
            road.own = ints(e, "own");
            if (e.contains("guards") && e["guards"].is_object())
                for (auto g = e["guards"].begin(); g != e["guards"].end(); ++g)
                    road.guards[std::stoi(g.key())] = ints(e["guards"], g.key().c_str());
            roads_[it.key()] = std::move(road);
        }
    }

private:
    // Entries that are not integers are dropped, which shortens the list. [100, "x", 50] gives two
    // values, and for a team of three roadOf then sees the wrong length and starts the road again.
    static std::vector<std::int32_t> ints(const platform::JsonValue& o, const char* key) {
        std::vector<std::int32_t> out;
        if (o.contains(key) && o[key].is_array())
            for (const auto& v : o[key])
                if (v.is_number_integer()) out.push_back(whole<std::int32_t>(v));
        return out;
    }
    // A copy of the list, or an empty array where the scenario leaves it out, so callers can loop
    // without a check.
    platform::JsonValue list(const char* key) const {
        return section_.contains(key) ? section_[key] : platform::JsonValue::array();
    }
    // Station ids start at 1, so id 1 reads stations[0]. An id outside the list gives an empty
    // object, from which callers read their fallback values.
    platform::JsonValue station(std::int32_t id) const {
        const auto stations = list("stations");
        if (id < 1 || static_cast<std::size_t>(id) > stations.size()) return platform::JsonValue::object();
        return stations[static_cast<std::size_t>(id - 1)];
    }
    // One entry per card, in card order. A card without "maxHp" gets 0 and so counts as fallen.
    static std::vector<std::int32_t> fullHealth(const platform::JsonValue& cards) {
        std::vector<std::int32_t> out;
        for (const auto& c : cards) out.push_back(sectionInt(c, "maxHp", 0, "sarvekRoad card"));
        return out;
    }
    // Puts back the position, the box and the hit points but leaves revives and resets alone,
    // since reset() must not undo the count it has just spent. Clearing guards is enough, as
    // guardHps refills a missing entry at full health.
    void startRoad(Road& road) const {
        road.current = 1;
        road.canReceive = 0;
        road.own = fullHealth(list("team"));
        road.guards.clear();
    }
    // Handlers get their Road through here, so they can rely on own having one entry per team card
    // and on both counts being set. The reference stays valid while they work, because std::map
    // does not move its elements on insertion.
    Road& roadOf(const std::string& account) {
        auto [it, fresh] = roads_.try_emplace(account);
        Road& road = it->second;
        // A state saved with a team of another size no longer lines up with the cards by index, so
        // that road starts over; its revives and resets are kept.
        if (fresh || road.own.size() != list("team").size()) startRoad(road);
        if (road.revives < 0) road.revives = sectionInt(section_, "revives", 2, "sarvekRoad");
        if (road.resets < 0) road.resets = sectionInt(section_, "resets", 1, "sarvekRoad");
        return road;
    }
    // The hit points of one guard's cards, created at full health on first use. The result refers
    // into road.guards, so what fight writes through it is the stored state.
    std::vector<std::int32_t>& guardHps(Road& road, std::int32_t id) const {
        auto& hps = road.guards[id];
        const auto cards = station(id).contains("cards") ? station(id)["cards"] : platform::JsonValue::array();
        // Covers a new, empty entry as well as a saved one whose station has since gained or lost
        // cards.
        if (hps.size() != cards.size()) hps = fullHealth(cards);
        return hps;
    }

    // Cards as battle fighters of the tables at their level, with the hit
    // points they have left; `at` gets each fighter's card index. A card the
    // tables do not know stays out.
    platform::JsonValue cardFighters(const platform::JsonValue& cards, const std::vector<std::int32_t>& hps,
                                     int firstId, std::vector<std::size_t>& at) const {
        platform::JsonValue out = platform::JsonValue::array();
        at.clear();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto& c = cards[i];
            auto f = server_.tables().fighter(sectionInt(c, "id", 0, "sarvekRoad card"),
                                              sectionInt(c, "level", 1, "sarvekRoad card"));
            if (!f) {
                std::cout << "devserver: sarvekRoad: the tables have no card "
                          << sectionInt(c, "id", 0, "sarvekRoad card") << "; it stays out of the fight" << std::endl;
                continue;
            }
            // At least 1, because std::clamp below needs its upper bound not to lie under its
            // lower bound of 0.
            const int maxHp = std::max(1, sectionInt(c, "maxHp", 1, "sarvekRoad card"));
            (*f)["id"] = firstId + static_cast<int>(out.size());
            (*f)["hpMax"] = maxHp;
            (*f)["hp"] = std::clamp(i < hps.size() ? hps[i] : maxHp, 0, maxHp);
            // Fighter ids come from out.size(), so they stay consecutive when a card is left out,
            // while `at` keeps the true index. With three cards of which the second is unknown,
            // firstId 1 gives fighters 1 and 2 and `at` holds 0 and 2. A fallen card still enters,
            // with 0 hit points.
            out.push_back(std::move(*f));
            at.push_back(i);
        }
        return out;
    }

    // The count, then six ints per card, the last being the hit points left. Own cards and guards'
    // cards share this layout, in 5225 as in 5233.
    static void writeCards(platform::ByteArray& b, const platform::JsonValue& cards,
                           const std::vector<std::int32_t>& hps) {
        b.writeInt(static_cast<std::int32_t>(cards.size()));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto& c = cards[i];
            b.writeInt(sectionInt(c, "id", 0, "sarvekRoad card"));
            b.writeInt(sectionInt(c, "star", 1, "sarvekRoad card"));
            b.writeInt(sectionInt(c, "level", 1, "sarvekRoad card"));
            b.writeInt(sectionInt(c, "quality", 0, "sarvekRoad card"));
            b.writeInt(sectionInt(c, "maxHp", 0, "sarvekRoad card"));
            b.writeInt(i < hps.size() ? hps[i] : 0);
        }
    }
    // Asking for the hit points through guardHps may create the station's entry in the Road, so
    // writing a guard can change the state even though the method is const.
    void writeGuard(platform::ByteArray& b, Road& road, std::int32_t id) const {
        const auto s = station(id);
        b.writeString(s.contains("name") && s["name"].is_string() ? s["name"].get<std::string>() : "");
        b.writeInt(sectionInt(s, "appr", 0, "sarvekRoad station"));
        b.writeInt(sectionInt(s, "level", 1, "sarvekRoad station"));
        b.writeInt(sectionInt(s, "fightScore", 0, "sarvekRoad station"));
        writeCards(b, s.contains("cards") ? s["cards"] : platform::JsonValue::array(), guardHps(road, id));
    }
    void sendInfo(Request& r, Road& road) {
        platform::ByteArray b = answerBody();
        b.writeInt(road.current);
        writeCards(b, list("team"), road.own);
        const auto stations = list("stations");
        const auto n = static_cast<std::int32_t>(std::min<std::size_t>(stations.size(), kStations));
        b.writeInt(n);
        for (std::int32_t id = 1; id <= n; ++id) {
            // 0 is a station already passed, 1 the current one, 2 one still ahead. With current at
            // 3, stations 1 and 2 get 0, station 3 gets 1 and the rest get 2.
            const std::int32_t state = id < road.current ? 0 : id == road.current ? 1 : 2;
            b.writeInt(id);
            b.writeInt(state);
            // The guard's block is left out for a station ahead, so a reader must use the state
            // just written to know whether the block follows. The awards follow in either case.
            if (state == 0 || state == 1) writeGuard(b, road, id);
            const auto s = station(id);
            const auto awards = s.contains("awards") ? s["awards"] : platform::JsonValue::array();
            b.writeInt(static_cast<std::int32_t>(awards.size()));
            for (const auto& a : awards) {
                b.writeInt(sectionInt(a, "id", 0, "sarvekRoad award"));
                b.writeInt(sectionInt(a, "count", 1, "sarvekRoad award"));
            }
        }
        b.writeInt(road.revives);
        b.writeInt(road.resets);
        b.writeInt(road.canReceive);
        r.connection.send(buildFrame(kInfo, b.bytes()));
    }
    // The short answer after a revive: own cards and revives left, without the stations.
    void sendMine(Request& r, Road& road) {
        platform::ByteArray b = answerBody();
        writeCards(b, list("team"), road.own);
        b.writeInt(road.revives);
        r.connection.send(buildFrame(kMine, b.bytes()));
    }
    // Reads the station id that opens the body of 5230 and 5231. A body too short for it becomes a
    // FormatError naming the request.
    static std::int32_t readId(const Request& r, const char* what) {
        BodyReader br(r.body);
        try {
            return br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("sarvekRoad ") + what + ": " + e.what());
        }
    }

    void fight(Request& r, Road& road) {
        const std::int32_t id = readId(r, "fight");
        const bool standing = std::any_of(road.own.begin(), road.own.end(), [](std::int32_t hp) { return hp > 0; });
        // The box must be claimed before another fight, so a won station cannot be fought a second
        // time while canReceive is set. An empty team also fails here, as no card is standing.
        if (id != road.current || road.canReceive != 0 || !standing) {
            std::cout << "devserver: sarvekRoad: station " << id << " cannot be fought now" << std::endl;
            platform::ByteArray b = answerBody();
            b.writeInt(kRoadBattle);
            r.connection.send(buildFrame(kRefused, b.bytes()));
            return;
        }
        // The road's own cards against the guard's, each with the hit points it has left.
        auto& guards = guardHps(road, id);
        const auto team = list("team");
        const auto s = station(id);
        // These outlive the callback because the results are written back after the battle has
        // been answered. If the callback is not run, the index lists stay empty and no hit points
        // change.
        std::vector<std::size_t> ownAt, guardAt;
        FightOutcome outcome;
        // Builds both sides from the current hit points and stages the fight into the battle
        // handed in. Own fighters are numbered from 1 and the guard's from 11, so the two ranges
        // stay apart for up to ten own cards.
        const auto cast = [&](platform::JsonValue& battle) {
            FightSides sides;
            sides.red = cardFighters(team, road.own, 1, ownAt);
            sides.blue =
                cardFighters(s.contains("cards") ? s["cards"] : platform::JsonValue::array(), guards, 11, guardAt);
            sides.redName = server_.var("roleName", r.account);
            if (auto* roles = server_.answers<RoleAnswerSet>()) sides.redLevel = roles->values(r.account).level;
            sides.blueName = s.value("name", std::string());
            sides.blueLevel = sectionInt(s, "level", 1, "sarvekRoad station");
            sides.blueAppr = sectionInt(s, "appr", 0, "sarvekRoad station");
            // The guard leads his cards himself: the first one fights under his name and figure.
            if (!sides.blue.empty()) {
                // Index 0 is the first card the tables know, which need not be the station's first
                // card. The figure is replaced only when the station names one above 0.
                sides.blue[0]["name"] = sides.blueName;
                if (sides.blueAppr > 0) sides.blue[0]["appr"] = sides.blueAppr;
                sides.blue[0]["level"] = sides.blueLevel;
            }
            // The seed is made from the account, the section's name and the station; neither the
            // hit points nor the number of tries enters it.
            outcome = stageFight(battle, sides, fightSeed({r.account, "sarvekRoad", std::to_string(id)}));
        };
        auto battle = answerBattleRequest(server_.scenario(), server_.config().scenarioDir, kFight, r.body, cast);
        if (!battle) {
            std::cout << "devserver: sarvekRoad: no battle for 5230" << std::endl;
            return;
        }
        std::cout << "devserver: fight 5230 " << (battle->refused ? "refused" : "answered") << " (station " << id
                  << ", " << printable(battle->choice) << ")" << std::endl;
        // The frames go out for a refusal too. The return after them keeps a refused fight from
        // touching the hit points or the box.
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (battle->refused) return;
        const bool won = battle->won;
        // Every card keeps the hit points the fight left it.
        for (std::size_t i = 0; i < ownAt.size() && i < outcome.redHp.size(); ++i)
            road.own[ownAt[i]] = outcome.redHp[i];
        // Results are paired with cards through the index lists. With guardAt {0, 2} and blueHp
        // {1200, 0}, card 0 keeps 1200, card 2 falls and card 1, which did not fight, is
        // unchanged. After a loss the next try meets the guard as weakened here.
        for (std::size_t i = 0; i < guardAt.size() && i < outcome.blueHp.size(); ++i)
            guards[guardAt[i]] = outcome.blueHp[i];
        if (won) {
            // Also fells cards that were left out of the fight, so the beaten station shows no
            // survivors.
            std::fill(guards.begin(), guards.end(), 0);
            road.canReceive = 1;
        }
        // Reported after the Road has been updated, so whatever follows from the fight finds the
        // new state.
        server_.fought(r, *battle);
        std::cout << "devserver: sarvekRoad: " << printable(r.account) << (won ? " won" : " lost") << " at station "
                  << id << std::endl;
    }

    void claim(Request& r, Road& road) {
        const std::int32_t id = readId(r, "claim");
        platform::ByteArray b = answerBody();
        b.writeInt(id);
        // The station id is already in the body, so both outcomes share the start: id, then state
        // 1 for a refusal or 2 with the rewards. Clearing canReceive below makes a second claim of
        // the same box end here.
        if (id != road.current || road.canReceive != 1) {
            b.writeInt(1);
            r.connection.send(buildFrame(kAward, b.bytes()));
            std::cout << "devserver: sarvekRoad: the box of station " << id << " cannot be claimed" << std::endl;
            return;
        }
        std::vector<platform::JsonValue> items;
        const auto s = station(id);
        if (s.contains("awards"))
            for (const auto& a : s["awards"])
                items.push_back({{"kind", "material"},
                                 {"id", sectionInt(a, "id", 0, "sarvekRoad award")},
                                 {"stack", sectionInt(a, "count", 1, "sarvekRoad award")},
                                 {"maxStack", 999}});
        if (!items.empty()) giveToBag(server_, r.connection, r.account, items);
        const std::int32_t medals = sectionInt(section_, "medals", 0, "sarvekRoad");
        // Medals are credited under the same number, -18, that the answer lists further down; the
        // two must stay equal. The values are pushed before the 5232 frame goes out.
        if (auto* roles = server_.answers<RoleAnswerSet>(); roles && medals > 0) {
            roles->earn(r.account, -18, medals);
            roles->pushValues(r.connection, r.account);
        }
        // Cleared after the rewards are handed over, so an exception on the way leaves the box
        // waiting.
        road.canReceive = 0;
        // Moves on only if the scenario has a next station: with three stations, claiming the
        // third leaves current at 3.
        if (id < kStations && static_cast<std::size_t>(id) < list("stations").size()) ++road.current;
        b.writeInt(2);
        // The number of reward entries that follow, one for the medals or none. The items are not
        // listed here.
        b.writeInt(medals > 0 ? 1 : 0);
        if (medals > 0) {
            b.writeInt(-18);
            b.writeInt(medals);
        }
        r.connection.send(buildFrame(kAward, b.bytes()));
        std::cout << "devserver: sarvekRoad: " << printable(r.account) << " claimed the box of station " << id
                  << std::endl;
    }

    // Heals the whole team, fallen cards included, while the guards keep the damage already done
    // to them. With no revives left nothing changes and the warning is the whole answer.
    void revive(Request& r, Road& road) {
        if (road.revives <= 0) {
            r.connection.send(buildFrame(kBox, warningBody(kNoRevive)));
            return;
        }
        --road.revives;
        road.own = fullHealth(list("team"));
        sendMine(r, road);
        std::cout << "devserver: sarvekRoad: " << printable(r.account) << " revived (" << road.revives << " left)"
                  << std::endl;
    }

    // Spends one reset and sends the full road again. A box still waiting is lost with the old
    // road, and the revives are not topped up.
    void reset(Request& r, Road& road) {
        if (road.resets <= 0) {
            r.connection.send(buildFrame(kBox, warningBody(kNoReset)));
            return;
        }
        --road.resets;
        startRoad(road);
        sendInfo(r, road);
        std::cout << "devserver: sarvekRoad: " << printable(r.account) << " reset the road (" << road.resets << " left)"
                  << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    platform::JsonValue section_;
    std::map<std::string, Road> roads_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeSarvekRoadAnswers(DevServer& server) {
    return std::make_unique<SarvekRoadAnswerSet>(server);
}

}  // namespace devserver
