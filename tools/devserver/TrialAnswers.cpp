// The stand-in's trial land (scenario section "trial",
// resources/devserver/features/TrialLand.json):
//
//   "trial": {"vigour": 5,
//             "mountain": [{"type": 1, "monster": 22, "days": [1, 3], "attempts": 3,
//                           "difficulties": [{"id": 101, "level": 20}, ...]}, ...],
//             "forest": [...],
//             "dragon": {"games": 3, "refreshes": 1, "refreshPrice": 20, "rounds": 3,
//                        "boxes": [{"type": 0, "value": 100, "rounds": [10, 20, 30]}, ...]}}
//
// For each role it keeps the attempts left at each stage in the state file
// ("trial"). It answers the trial state 5258 (5259: the mountain, the forest
// and the dragon hole) and the stage fight 5260 with the battle the "battles"
// section gives request 5260 keyed by "place,stage,difficulty", fought by the
// role's team against the monsters of the trial table's row (see
// stageMonsters); a won fight brings the battle's award, a lost one nothing; a fight
// takes the place's vigour and one attempt of the stage, a refusal (4572)
// neither. A role short of vigour gets the warning 6004, a stage without
// attempts the warning 6003.
//
// The dragon hole: a throw 5262 of a playable box is answered with the round's
// result 5263 (the section's "outcomes" by round, 0 won, 1 lost, 2 drawn: the
// opponent's gesture made to fit; a won round adds the round's value to the
// game's total, counted in souls when the game ends), the reversal 5265 of a
// lost or drawn round with a won 5263 for the refresh price in gold (the
// warning 5 when the role is short), the leave 5264 with the hole's new state
// 5267 (one game less, the box played), the refresh 5269 with 5267 (a free
// one while left, then the refresh price in gold). The games left, the
// refreshes left, the boxes played and a game under way are kept with the
// attempts.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleTeam.h"

namespace devserver {

namespace {

// The number kFight serves twice: answer() matches the request against it, and fight() passes it
// to answerBattleRequest as the number whose battles are looked up. The three warning numbers
// below are not frames of their own; each travels as the body of a kBox frame.
constexpr int kState = 5259, kFight = 5260, kBox = 4361;
constexpr int kNoAttempts = 6003, kNoVigour = 6004, kNoGold = 5;
constexpr int kResult = 5263, kHole = 5267;

// A role's dragon hole: what is left and the game under way.
struct Hole {
    // Minus one means not yet filled in. hole() replaces it with the scenario's count on first
    // use, so a real zero (nothing left) must stay distinct from it.
    std::int32_t games = -1, refreshes = -1;
    std::vector<std::int32_t> played;  // the boxes played (by index)
    // While box is -1 no game is under way, and reverse() and leave() test for exactly that. In a
    // game round counts throws from 1, and total and wins grow only through sendResult(). The
    // fields lastWin and gesture remember the latest throw, so that a reversal can replay it.
    std::int32_t box = -1, round = 0, total = 0, wins = 0, lastWin = 0, gesture = 0;
};

// Turns the trial requests into frames from two sources: the scenario section, which is read once
// and not changed afterwards, and the per-role maps used_ and holes_, which hold what the role has
// consumed. Since the maps store use rather than a copy of the stages, each state frame is worked
// out anew from both. Fights go through fight() and touch used_; the dragon hole requests share
// one Hole, where a throw opens or continues a game, a reversal amends its last round and leaving
// closes it and pays.
class TrialAnswerSet : public AnswerSet {
public:
    explicit TrialAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        // Without the section has_ stays false and answer() declines every request. save(),
        // restore() and roleCreated() do not look at has_, so stored progress still passes through
        // a run whose scenario lacks the section.
        has_ = scenario.contains("trial") && scenario["trial"].is_object();
        if (!has_) return;
        section_ = scenario["trial"];
        vigour_ = sectionInt(section_, "vigour", 5, "trial");
        // stage() and writePlace() iterate over these values as stage lists, so a wrong shape is
        // refused at construction rather than in the middle of an answer. A place that is absent
        // is accepted and counts as having no stages.
        for (const char* place : {"mountain", "forest"})
            if (section_.contains(place) && !section_[place].is_array())
                throw platform::FormatError(std::string("scenario: trial.") + place + " is not a list of stages");
    }
    std::string name() const override { return "trial"; }
    std::vector<int> requests() const override { return {5258, kFight, 5262, 5264, 5265, 5269}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        if (r.cmd == 5258) {
            r.connection.send(buildFrame(kState, state(r.account)));
            std::cout << "devserver: trial: the trial state sent to " << printable(r.account) << std::endl;
            return true;
        }
        if (r.cmd == kFight) {
            fight(r);
            return true;
        }
        // The reference stays valid through the handlers because std::map does not move its
        // elements on insertion. Calling hole() here also guarantees that the counts are filled in
        // before a handler compares them with zero.
        Hole& h = hole(r.account);
        switch (r.cmd) {
        case 5262: guess(r, h); break;
        case 5265: reverse(r, h); break;
        case 5264: leave(r, h); break;
        // Only 5269 gets here, going by the list in requests(). A number added to that list needs
        // its own case, or it would refresh the hole.
        default: refresh(r, h); break;
        }
        return true;
    }

    // Dropping both entries gives a new role under this account full attempts, and a Hole that
    // hole() fills from the scenario again.
    void roleCreated(const std::string& account) override {
        used_.erase(account);
        holes_.erase(account);
    }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, stages] : used_) {
            platform::JsonValue e = platform::JsonValue::object();
            for (const auto& [stage, n] : stages) e[stage] = n;
            out[account] = e;
        }
        // A role may have stage counts, a hole or both, so the hole is merged into the object
        // written by the loop above instead of replacing it. A role with two fights at mountain
        // stage 1 ends up as {"1,1": 2, "dragon": {...}}. Stage keys contain a comma, so they
        // cannot collide with "dragon".
        for (const auto& [account, h] : holes_) {
            platform::JsonValue e = out.contains(account) ? out[account] : platform::JsonValue::object();
            platform::JsonValue played = platform::JsonValue::array();
            for (auto b : h.played) played.push_back(b);
            e["dragon"] =
                platform::JsonValue{{"games", h.games}, {"refreshes", h.refreshes}, {"played", played}, {"box", h.box},
                                    {"round", h.round}, {"total", h.total},         {"wins", h.wins}};
            out[account] = e;
        }
        return out;
    }

    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: trial is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (!it.value().is_object()) throw platform::FormatError("state: trial." + it.key() + " is not an object");
            for (auto s = it.value().begin(); s != it.value().end(); ++s) {
                if (s.key() == "dragon") {
                    const auto& d = s.value();
                    if (!d.is_object()) throw platform::FormatError("state: trial dragon is not an object");
                    Hole h;
                    // The -1 defaults matter: a saved hole without these keys takes the scenario's
                    // counts at the next hole() call, whereas a default of 0 would leave the role
                    // with no games and no refreshes.
                    h.games = sectionInt(d, "games", -1, "trial state");
                    h.refreshes = sectionInt(d, "refreshes", -1, "trial state");
                    h.box = sectionInt(d, "box", -1, "trial state");
                    h.round = sectionInt(d, "round", 0, "trial state");
                    h.total = sectionInt(d, "total", 0, "trial state");
                    h.wins = sectionInt(d, "wins", 0, "trial state");
                    if (d.contains("played") && d["played"].is_array())
                        for (const auto& b : d["played"])
                            if (b.is_number_integer()) h.played.push_back(whole<std::int32_t>(b));
                    holes_[it.key()] = h;
                    continue;
                }
                // Every key other than "dragon" is taken as a stage key in the form stageKey()
                // builds, with the number of attempts used as its value.
                used_[it.key()][s.key()] = sectionInt(it.value(), s.key().c_str(), 0, "trial state");
            }
        }
    }

private:
    // This text is both the key in used_ and the key in the state file, so changing its form would
    // orphan the counts already saved.
    static std::string stageKey(int place, int type) { return std::to_string(place) + "," + std::to_string(type); }

    // Returns a pointer into section_, which stays valid because the section is not modified after
    // construction. Null means that the place has no list or that no stage in it has this type;
    // the first match wins when a type is repeated.
    const platform::JsonValue* stage(int place, int type) const {
        const char* name = place == 1 ? "mountain" : "forest";
        if (!section_.contains(name)) return nullptr;
        for (const auto& s : section_[name])
            if (sectionInt(s, "type", 0, "trial stage") == type) return &s;
        return nullptr;
    }
    // The position (from 1) of a difficulty among its stage's, 1 for one it does not list.
    static int difficultyRank(const platform::JsonValue& s, std::int32_t id) {
        if (!s.contains("difficulties") || !s["difficulties"].is_array()) return 1;
        int rank = 0;
        for (const auto& d : s["difficulties"]) {
            ++rank;
            if (sectionInt(d, "id", 0, "trial difficulty") == id) return rank;
        }
        return 1;
    }
    // Gives the level the role's opponents are set to in fight(). It is at least 1, also for a
    // difficulty the stage does not list or one listed with level 0.
    static int difficultyLevel(const platform::JsonValue& s, std::int32_t id) {
        if (s.contains("difficulties") && s["difficulties"].is_array())
            for (const auto& d : s["difficulties"])
                if (sectionInt(d, "id", 0, "trial difficulty") == id)
                    return std::max(1, sectionInt(d, "level", 1, "trial difficulty"));
        return 1;
    }
    // The monsters of a stage's difficulty: monster1 to monster3 of the trial
    // table's row of the place (妙木山 the mountain, 湿骨林 the forest), the
    // stage's type and the difficulty's rank (the highest the table has when
    // it has fewer).
    std::vector<int> stageMonsters(int place, int type, const platform::JsonValue& s, std::int32_t id) const {
        namespace xml = platform::xml;
        const platform::XmlNode table = server_.tables().root("shilianzhidi.xml");
        const char* node = place == 1 ? "妙木山" : "湿骨林";
        const int rank = difficultyRank(s, id);
        platform::XmlNode best;
        int bestRank = 0;
        xml::forEachChild(table, node, [&](platform::XmlNode n) {
            const int r = xml::toInt(xml::childTextOr(n, "难度"));
            // Keeps the highest row of the stage's type that does not exceed the wanted rank,
            // whatever order the rows come in. With rank 3 and rows 1 and 2, row 1 is taken first,
            // then row 2 replaces it. Because bestRank starts at 0, rows with a rank below 1 are
            // passed over, and of two equal rows the first stays.
            if (xml::toInt(xml::childTextOr(n, "类型")) != type || r > rank || r <= bestRank) return;
            best = n;
            bestRank = r;
        });
        // When no row matched, best is still empty and so is the result; the fight then goes on
        // with an empty opponent name.
        std::vector<int> ids;
        for (const char* m : {"monster1", "monster2", "monster3"})
            if (best) ids.push_back(xml::toInt(xml::childTextOr(best, m)));
        return ids;
    }
    int attemptsLeft(const std::string& account, int place, const platform::JsonValue& s) const {
        const int type = sectionInt(s, "type", 0, "trial stage");
        int used = 0;
        if (auto a = used_.find(account); a != used_.end())
            if (auto u = a->second.find(stageKey(place, type)); u != a->second.end()) used = u->second;
        // The clamp covers a scenario whose "attempts" was lowered below what the state file
        // already records: 5 used of 3 gives 0, not -2. A stage that does not name "attempts" has
        // none.
        return std::max(0, sectionInt(s, "attempts", 0, "trial stage") - used);
    }

    // Writes one place in the order the answer's reader expects, each list preceded by its length.
    // A field added or moved here shifts everything after it, including the other place and the
    // hole, since state() puts them all in one body.
    void writePlace(platform::ByteArray& b, const std::string& account, int place) const {
        const char* name = place == 1 ? "mountain" : "forest";
        b.writeInt(place);
        b.writeInt(vigour_);
        const platform::JsonValue stages = section_.contains(name) ? section_[name] : platform::JsonValue::array();
        b.writeInt(static_cast<std::int32_t>(stages.size()));
        for (const auto& s : stages) {
            b.writeInt(sectionInt(s, "type", 0, "trial stage"));
            b.writeInt(sectionInt(s, "monster", 0, "trial stage"));
            const auto days = s.contains("days") ? s["days"] : platform::JsonValue::array();
            b.writeInt(static_cast<std::int32_t>(days.size()));
            for (const auto& d : days) b.writeInt(whole<std::int32_t>(d));
            const auto pieces = s.contains("difficulties") ? s["difficulties"] : platform::JsonValue::array();
            b.writeInt(static_cast<std::int32_t>(pieces.size()));
            for (const auto& p : pieces) {
                b.writeInt(sectionInt(p, "id", 0, "trial difficulty"));
                b.writeInt(sectionInt(p, "level", 0, "trial difficulty"));
                b.writeInt(0);  // its reward list, which no panel shows
            }
            b.writeInt(attemptsLeft(account, place, s));
        }
    }

    platform::JsonValue dragon() const {
        return section_.contains("dragon") ? section_["dragon"] : platform::JsonValue::object();
    }
    Hole& hole(const std::string& account) {
        Hole& h = holes_[account];
        if (h.games < 0) h.games = sectionInt(dragon(), "games", 0, "trial.dragon");
        if (h.refreshes < 0) h.refreshes = sectionInt(dragon(), "refreshes", 0, "trial.dragon");
        return h;
    }
    // Shared by the full state and the 5267 answer, so both show the hole in the same layout. The
    // boxes keep their scenario order, and their position there is the index that a throw sends
    // and that "played" stores.
    void writeHole(platform::ByteArray& b, Hole& h) const {
        const platform::JsonValue d = dragon();
        b.writeInt(h.games);
        b.writeInt(h.refreshes);
        b.writeInt(sectionInt(d, "refreshPrice", 0, "trial.dragon"));
        b.writeInt(sectionInt(d, "rounds", 3, "trial.dragon"));
        const auto boxes = d.contains("boxes") ? d["boxes"] : platform::JsonValue::array();
        b.writeInt(static_cast<std::int32_t>(boxes.size()));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto& box = boxes[i];
            const bool played =
                std::find(h.played.begin(), h.played.end(), static_cast<std::int32_t>(i)) != h.played.end();
            b.writeInt(sectionInt(box, "type", 0, "trial.dragon box"));
            // A box in the played list is written as 1 whatever its configured state, until
            // refresh() empties the list.
            b.writeInt(played ? 1 : sectionInt(box, "state", 0, "trial.dragon box"));
            b.writeInt(sectionInt(box, "value", 0, "trial.dragon box"));
            const auto rounds = box.contains("rounds") ? box["rounds"] : platform::JsonValue::array();
            b.writeInt(static_cast<std::int32_t>(rounds.size()));
            for (const auto& v : rounds) b.writeInt(whole<std::int32_t>(v));
        }
    }

    // Not const, because hole() may create the role's entry. The 3 before the hole stands in the
    // position where writePlace() puts 1 and 2 for its places.
    Bytes state(const std::string& account) {
        platform::ByteArray b = answerBody();
        b.writeInt(3);
        writePlace(b, account, 1);
        writePlace(b, account, 2);
        b.writeInt(3);
        writeHole(b, hole(account));
        return b.bytes();
    }
    void sendHole(Request& r, Hole& h) {
        platform::ByteArray b = answerBody();
        writeHole(b, h);
        r.connection.send(buildFrame(kHole, b.bytes()));
    }
    // Gives the worth of each round of a box, or an empty list for an index outside the boxes.
    // guess() relies on that emptiness to turn down unknown boxes as well as boxes without rounds.
    std::vector<std::int32_t> roundValues(std::int32_t box) const {
        std::vector<std::int32_t> out;
        const auto boxes = dragon().contains("boxes") ? dragon()["boxes"] : platform::JsonValue::array();
        if (box < 0 || static_cast<std::size_t>(box) >= boxes.size()) return out;
        const auto& b = boxes[static_cast<std::size_t>(box)];
        if (b.contains("rounds"))
            for (const auto& v : b["rounds"]) out.push_back(whole<std::int32_t>(v));
        return out;
    }
    // Books a round and sends it, for a throw and for a reversal alike. With rounds [10, 20, 30],
    // a won round 1 makes the total 10 and a lost round 2 leaves it there; reversing round 2 adds
    // its 20, for a total of 30 and 2 wins. The caller advances the round, so a reversal counts
    // for the same one.
    void sendResult(Request& r, Hole& h, std::int32_t win, bool revert) {
        // Paper (0) beats rock (2), scissors (1) paper, rock scissors.
        const std::int32_t theirs = win == 0 ? (h.gesture + 2) % 3 : win == 1 ? (h.gesture + 1) % 3 : h.gesture;
        const auto values = roundValues(h.box);
        // Rounds count from 1 and the list from 0, hence the subtraction. A round past the end of
        // the list is worth 0.
        const std::int32_t value = h.round >= 1 && static_cast<std::size_t>(h.round) <= values.size()
                                       ? values[static_cast<std::size_t>(h.round - 1)]
                                       : 0;
        if (win == 0) {
            h.total += value;
            ++h.wins;
        }
        h.lastWin = win;
        platform::ByteArray b = answerBody();
        for (std::int32_t v : {h.gesture, theirs, win, h.round, value, h.total, h.wins}) b.writeInt(v);
        b.writeBoolean(revert);
        // The price is present only after a lost or drawn round, so a won result has a shorter
        // body.
        if (win != 0) b.writeInt(reversePrice());
        r.connection.send(buildFrame(kResult, b.bytes()));
        std::cout << "devserver: trial: " << printable(r.account) << " dragon hole round " << h.round
                  << (win == 0   ? " won"
                      : win == 1 ? " lost"
                                 : " drawn")
                  << (revert ? " (reversed)" : "") << std::endl;
    }
    // Has its own scenario key, "reversePrice", with 15 as the default; it is independent of
    // "refreshPrice". The amount shown in the result and the amount charged by reverse() both come
    // from here and so agree.
    std::int32_t reversePrice() const { return sectionInt(dragon(), "reversePrice", 15, "trial.dragon"); }
    // The same box index as the game under way means its next round; a different one asks for a
    // new game. A throw that is turned down sends no frame and leaves the hole as it was.
    void guess(Request& r, Hole& h) {
        BodyReader br(r.body);
        std::int32_t box = 0, gesture = 0;
        try {
            box = br.i32();
            gesture = br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("dragon hole throw: ") + e.what());
        }
        if (h.box != box) {
            // A new game: a box not played yet, while games are left.
            if (h.games <= 0 || roundValues(box).empty() ||
                std::find(h.played.begin(), h.played.end(), box) != h.played.end()) {
                std::cout << "devserver: trial: dragon hole box " << box << " cannot be played" << std::endl;
                return;
            }
            h.box = box;
            h.round = h.total = h.wins = 0;
        }
        // The arithmetic in sendResult() needs a gesture from 0 to 2, so other values are pulled
        // to the nearer end.
        h.gesture = std::clamp(gesture, 0, 2);
        ++h.round;
        const auto outcomes = dragon().contains("outcomes") ? dragon()["outcomes"] : platform::JsonValue::array();
        // The outcome list is indexed by round, not by box, so each game runs through the same
        // sequence. With outcomes [0, 1], round 1 is won, round 2 lost, and round 3, beyond the
        // list, counts as won.
        const std::int32_t win = static_cast<std::size_t>(h.round - 1) < outcomes.size()
                                     ? whole<std::int32_t>(outcomes[static_cast<std::size_t>(h.round - 1)])
                                     : 0;
        sendResult(r, h, win, false);
    }
    void reverse(Request& r, Hole& h) {
        // A won round has nothing to reverse. The same test stops a second reversal, because
        // sendResult() sets lastWin to 0 and the round's value could otherwise be added twice.
        if (h.box < 0 || h.lastWin == 0) return;
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!roles || !roles->spend(r.account, 0, reversePrice())) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return;
        }
        roles->pushValues(r.connection, r.account);
        sendResult(r, h, 0, true);
    }
    void leave(Request& r, Hole& h) {
        // Only a game under way uses up a box and one of the games, and its total is paid before
        // the reset below clears it. With no game open the request merely sends the hole's state
        // again.
        if (h.box >= 0) {
            h.played.push_back(h.box);
            --h.games;
            if (auto* roles = server_.answers<RoleAnswerSet>(); roles && h.total > 0) {
                roles->earn(r.account, -11, h.total);
                roles->pushValues(r.connection, r.account);
            }
            std::cout << "devserver: trial: " << printable(r.account) << " left the dragon hole's game with " << h.total
                      << " souls" << std::endl;
        }
        h.box = -1;
        h.round = h.total = h.wins = 0;
        sendHole(r, h);
    }
    void refresh(Request& r, Hole& h) {
        // Free refreshes go first: with 1 refresh and a price of 20, the first costs nothing and
        // the second takes 20 gold. A refresh reopens the boxes but does not give back games.
        if (h.refreshes > 0) {
            --h.refreshes;
        } else {
            auto* roles = server_.answers<RoleAnswerSet>();
            if (!roles || !roles->spend(r.account, 0, sectionInt(dragon(), "refreshPrice", 0, "trial.dragon"))) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return;
            }
            roles->pushValues(r.connection, r.account);
        }
        h.played.clear();
        std::cout << "devserver: trial: " << printable(r.account) << " refreshed the dragon hole" << std::endl;
        sendHole(r, h);
    }

    void fight(Request& r) {
        BodyReader br(r.body);
        std::int32_t place = 0, type = 0, id = 0;
        try {
            place = br.i32();
            type = br.i32();
            id = br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("trial fight: ") + e.what());
        }
        const auto* s = stage(place, type);
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!s || !roles) {
            std::cout << "devserver: trial: no stage " << place << "," << type << std::endl;
            r.connection.send(buildFrame(4572, [&] {
                platform::ByteArray b = answerBody();
                b.writeInt(place == 1 ? 23 : 24);
                return b.bytes();
            }()));
            return;
        }
        // Vigour is checked before attempts, so a role short of both gets the vigour warning. Both
        // checks come before the battle is built, and neither refusal consumes anything.
        if (roles->values(r.account).vigour < vigour_) {
            r.connection.send(buildFrame(kBox, warningBody(kNoVigour)));
            return;
        }
        if (attemptsLeft(r.account, place, *s) <= 0) {
            r.connection.send(buildFrame(kBox, warningBody(kNoAttempts)));
            return;
        }
        // Replaces the battle's sides with the role's team and the stage's monsters at the chosen
        // difficulty. The seed includes the attempts left, so the first and second fight at a
        // stage with 3 attempts are seeded with 3 and 2. This depends on used_ being raised only
        // after the battle is made.
        const auto cast = [&](platform::JsonValue& battle) {
            const platform::JsonValue guards = tableFighters(server_, stageMonsters(place, type, *s, id));
            const std::string name = guards.empty() ? std::string() : guards[0].value("name", std::string());
            stageFight(battle, roleAgainst(server_, r.account, guards, name, difficultyLevel(*s, id)),
                       fightSeed({r.account, "trial", stageKey(place, type), std::to_string(id),
                                  std::to_string(attemptsLeft(r.account, place, *s))}));
        };
        auto battle = answerBattleRequest(server_.scenario(), server_.config().scenarioDir, kFight, r.body, cast);
        if (!battle) {
            std::cout << "devserver: trial: no battle for 5260" << std::endl;
            return;
        }
        std::cout << "devserver: fight 5260 " << (battle->refused ? "refused" : "answered") << " (stage " << place
                  << "," << type << "," << id << ", " << printable(battle->choice) << ")" << std::endl;
        // The frames are sent for a refusal too, since they carry it to the role. The costs below
        // come after the refusal test and do not look at who won, so a lost fight costs as much as
        // a won one.
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (battle->refused) return;
        roles->spendVigour(r.account, vigour_);
        roles->pushValues(r.connection, r.account);
        // The map entries are created at 0 on a role's first fight at a stage, so the count
        // becomes 1, and attemptsLeft() shows one less in the next state answer.
        ++used_[r.account][stageKey(place, type)];
        server_.fought(r, *battle);
        std::cout << "devserver: trial: " << printable(r.account) << " fought stage " << place << "," << type
                  << " at difficulty " << id << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    platform::JsonValue section_;
    std::int32_t vigour_ = 5;
    // Attempts used per account and stage ("place,type").
    std::map<std::string, std::map<std::string, std::int32_t>> used_;
    std::map<std::string, Hole> holes_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeTrialAnswers(DevServer& server) { return std::make_unique<TrialAnswerSet>(server); }

}  // namespace devserver
