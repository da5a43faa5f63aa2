/*
 * Answers a request with a battle the scenario names for it, or with a refusal, and can also
 * compute a fight from two line-ups. answerBattleRequest picks the entry by command and body
 * fields, loads the battle file, lets the caller's `cast` change it and then builds the frames.
 * stageFight rewrites a battle's events through fightOut, which depends only on the start and the
 * seed, so equal input gives an equal fight. BattleAnswerSet sends the frames and then reports a
 * fight that was not refused to the server, which lets other answer sets count it.
 */
#include "tools/devserver/BattleAnswers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/Error.h"
#include "tools/battlerecord/BattleRecordBuilder.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

constexpr int kRecord = 4387;
constexpr int kAward = 4391;
constexpr int kRefused = 4572;
constexpr int kBox = 4361;
constexpr int kWarning = 1;
// Request id of a replay; answerBattleRequest leaves out the award frame for it.
constexpr int kRecordedFight = 4760;

// A relative name below the scenario folder: "/" separated, no "..", no
// absolute path.
bool safeName(const std::string& name) {
    // "fights/a.json" passes; "../a.json", "/a.json" and "fights//a.json" do not. Backslashes are
    // refused since the split below knows only "/" and would miss a ".." between them.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

Bytes toBytes(const platform::ByteArray& b) { return Bytes(b.data(), b.data() + b.length()); }

// One field of the body as key text.
std::string readField(BodyReader& r, const std::string& kind) {
    // The numbers become decimal text, so a scenario writes its "by" keys as they read: an int32
    // of 7 matches "7". Any nonzero byte is "true". An unknown kind is a mistake in the scenario
    // and throws.
    if (kind == "int32") return std::to_string(r.i32());
    if (kind == "int16") return std::to_string(r.i16());
    if (kind == "int8") return std::to_string(r.i8());
    if (kind == "bool") return r.i8() != 0 ? "true" : "false";
    if (kind == "string") return r.str();
    throw platform::FormatError("battle key field kind '" + kind + "' is unknown");
}

// The key of the request by the entry's "key", or nothing when the body is
// too short for it.
std::optional<std::string> keyOf(const platform::JsonValue& entry, const Bytes& body) {
    // Reads the listed fields in body order and joins them with commas. With "read" as string,
    // skip:int32, int8 and a body of "g1", 7, 2 the key is "g1,2".
    const auto& read = entry["key"]["read"];
    if (!read.is_array()) throw platform::FormatError("battle key without a \"read\" list");
    BodyReader r(body);
    std::string key;
    bool first = true;
    try {
        for (const auto& f : read) {
            if (!f.is_string()) throw platform::FormatError("battle key fields are texts");
            std::string kind = f.get<std::string>();
            const bool skip = kind.rfind("skip:", 0) == 0;
            if (skip) kind = kind.substr(5);
            // A skipped field is still read, because that is what moves the reader on to the next
            // one.
            const std::string value = readField(r, kind);
            if (skip) continue;
            key += (first ? "" : ",") + value;
            first = false;
        }
    } catch (const platform::RangeError&) {
        // A body that ends too early gives no key, and the caller then stays with the entry's
        // default; a badly written "read" list still throws FormatError.
        return std::nullopt;
    }
    return key;
}

// Opens and parses the file at each call, so an edited battle is used without a restart. A bad
// name, an unreadable file and broken JSON all end as a FormatError that names the file.
platform::JsonValue readBattle(const std::filesystem::path& dir, const std::string& file) {
    if (!safeName(file)) throw platform::FormatError("battle file name '" + file + "' is not below the scenario");
    std::ifstream in(dir / file);
    if (!in) throw platform::FormatError("battle file '" + file + "' cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return platform::JsonValue::parse(text.str());
    } catch (const std::exception& e) {
        throw platform::FormatError("battle file '" + file + "': " + e.what());
    }
}

// The result of a battle description's result event (-1 without one).
int resultOf(const platform::JsonValue& battle) {
    // 0 is a win, as fightOut writes it. The first result event decides, and one without a
    // "result" number counts as 0; the -1 for no event at all makes the caller take the fight as
    // not won.
    if (!battle.is_object() || !battle.contains("events") || !battle["events"].is_array()) return -1;
    for (const auto& e : battle["events"])
        if (e.is_object() && e.contains("result") && e["result"].is_object()) return e["result"].value("result", 0);
    return -1;
}

// Builds a body of int32 values; little endian is set explicitly before the first write.
Bytes i32s(std::initializer_list<std::int32_t> values) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    for (auto v : values) b.writeInt(v);
    return toBytes(b);
}

}  // namespace

// Nothing is returned when the scenario has no answer for the request, so that another set may
// take it; a scenario entry of the wrong form throws FormatError instead.
std::optional<BattleAnswer> answerBattleRequest(const platform::JsonValue& scenario, const std::filesystem::path& dir,
                                                int cmd, const Bytes& body,
                                                const std::function<void(platform::JsonValue&)>& cast) {
    if (!scenario.contains("battles")) return std::nullopt;
    const auto& battles = scenario["battles"];
    const std::string id = std::to_string(cmd);
    if (!battles.is_object() || !battles.contains(id)) return std::nullopt;
    const auto& entry = battles[id];
    if (!entry.is_object()) throw platform::FormatError("battles entry " + id + " is not an object");

    BattleAnswer answer;
    answer.choice = "default";
    // The default is taken first and replaced only by a matching key, so a short body or an
    // unlisted key ends up here.
    const platform::JsonValue* chosen = entry.contains("default") ? &entry["default"] : nullptr;
    if (entry.contains("key") && entry.contains("by")) {
        if (!entry["key"].is_object() || !entry["by"].is_object())
            throw platform::FormatError("battles entry " + id + ": \"key\" and \"by\" are objects");
        if (const auto key = keyOf(entry, body); key && entry["by"].contains(*key)) {
            chosen = &entry["by"][*key];
            // Text for the log line only: a key named "guid" with the value g1 gives "guid g1".
            answer.choice = entry["key"].value("name", std::string("key")) + " " + *key;
        }
    }
    if (!chosen) return std::nullopt;

    // An object stands for a refusal and a string for a battle file. The refusal returns here,
    // with no file read and `cast` not called.
    if (chosen->is_object()) {
        if (!chosen->contains("refuse") || !(*chosen)["refuse"].is_number_integer())
            throw platform::FormatError("battles entry " + id + " (" + answer.choice +
                                        "): an object answer is {\"refuse\": kind, \"reason\": text id}");
        answer.refused = true;
        answer.frames.push_back(buildFrame(kRefused, i32s({whole<std::int32_t>((*chosen)["refuse"], "refuse")})));
        if (chosen->contains("reason")) {
            if (!(*chosen)["reason"].is_number_integer())
                throw platform::FormatError("battles entry " + id + ": a refusal's reason is a text id");
            // A warning box: type, text id, position, no marker value, no item.
            answer.frames.push_back(
                buildFrame(kBox, i32s({kWarning, whole<std::int32_t>((*chosen)["reason"], "reason"), 0, 0, 0})));
        }
        return answer;
    }
    if (!chosen->is_string()) throw platform::FormatError("battles entry " + id + ": an answer is a file or a refusal");
    const std::string file = chosen->get<std::string>();
    // An empty file name means no battle. Under "by" it exempts one key from a default that covers
    // the rest.
    if (file.empty()) return std::nullopt;
    platform::JsonValue battle = readBattle(dir, file);
    // Must run before the award, the record and the result are taken from the battle, since the
    // change may replace all three, as stageFight does.
    if (cast) cast(battle);
    // A recorded fight is watched again: it brings no award.
    if (cmd != kRecordedFight) {
        if (battle.contains("award")) answer.award = battle["award"];
        // Sent ahead of the record, and also when the battle has no "award"; it is then built from
        // the untouched answer.award.
        answer.frames.push_back(buildFrame(kAward, toBytes(battlerecord::buildAward(answer.award))));
    }
    answer.frames.push_back(buildFrame(kRecord, toBytes(battlerecord::buildRecord(battle)), true));
    answer.won = resultOf(battle) == 0;
    return answer;
}

namespace {

// splitmix64: small, fast and the same on every machine.
std::uint64_t nextRoll(std::uint64_t& state) {
    // Each call moves the caller's state on, so the rolls depend on the number of calls as well as
    // on the seed. One more call in strike would change the rest of the fight.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// One line-up during a fight. Fighters step in one after another in list order, and `at` moves
// only forward, so a fallen one does not return.
struct Side {
    struct One {
        int id = 0, hp = 0, hpMax = 1, least = 1, most = 1, defence = 0, speed = 0;
    };
    std::vector<One> fighters;
    std::size_t at = 0;
    // The energy belongs to the fighter standing in front and is reset when he falls. fallen
    // counts those beaten in this fight, not those who came with no hit points.
    int energy = 0, fallen = 0;
    // Valid only after stepIn has returned true; otherwise `at` may be past the end.
    One& front() { return fighters[at]; }
    // The next fighter with hit points left from `at` on; false when none is.
    bool stepIn() {
        while (at < fighters.size() && fighters[at].hp <= 0) ++at;
        return at < fighters.size();
    }
};

// A missing or malformed list gives an empty side, which fightOut treats as one with nobody left
// to fight.
Side sideOf(const platform::JsonValue& start, const char* key) {
    Side s;
    if (!start.contains(key) || !start[key].is_array()) return s;
    // A fighter's figures are whole numbers within int; anything else is
    // refused (FormatError), never cast. A figure it lacks takes its fallback.
    for (const auto& f : start[key]) {
        if (!f.is_object()) continue;
        Side::One one;
        one.id = valueOr<std::int32_t>(f, "id", 0);
        // Negative hit points become 0, and stepIn passes over such a fighter. One without the
        // figure gets 1 and does fight.
        one.hp = std::max(0, valueOr<std::int32_t>(f, "hp", 1));
        one.hpMax = std::max({1, one.hp, valueOr<std::int32_t>(f, "hpMax", one.hp)});
        one.least = std::max(1, valueOr<std::int32_t>(f, "minAttack", 1));
        // The upper bound is raised to the lower one if needed: 50 and 30 become 50 and 50. strike
        // divides by the width of this range, which must not be 0.
        one.most = std::max(one.least, valueOr<std::int32_t>(f, "maxAttack", one.least));
        one.defence = std::max(0, valueOr<std::int32_t>(f, "minFangyu", 0));
        one.speed = valueOr<std::int32_t>(f, "speed", 0);
        s.fighters.push_back(one);
    }
    return s;
}

}  // namespace

// Returns the events in playing order: start, the first pair, the rounds with a change after each
// fall, then score and result. The seed is a copy, so the caller's value is not advanced.
platform::JsonValue fightOut(const platform::JsonValue& start, std::uint64_t seed, FightOutcome* outcome) {
    Side red = sideOf(start, "red"), blue = sideOf(start, "blue");
    platform::JsonValue events = platform::JsonValue::array({{{"start", start}}});
    std::int64_t dealt = 0, taken = 0;
    // Closes the fight on each way out. A side's score is the number of the other side's fallen. A
    // caller that passes no outcome gets the events alone.
    const auto finish = [&](bool won) {
        events.push_back({{"score", {{"red", blue.fallen}, {"blue", red.fallen}}}});
        events.push_back({{"result", {{"result", won ? 0 : 1}}}});
        if (!outcome) return;
        outcome->won = won;
        outcome->redHp.clear();
        outcome->blueHp.clear();
        for (const auto& f : red.fighters) outcome->redHp.push_back(f.hp);
        for (const auto& f : blue.fighters) outcome->blueHp.push_back(f.hp);
        outcome->dealt = dealt;
        outcome->taken = taken;
    };
    // A side without a standing fighter ends the fight before any round. Red wins only if it has
    // one and blue has none; two empty sides count as lost. Calling stepIn again does no harm, as
    // it stays on a fighter who stands.
    if (!red.stepIn() || !blue.stepIn()) {
        finish(red.stepIn() && !blue.stepIn());
        return events;
    }
    events.push_back(
        {{"change", {{"red", red.front().id}, {"redEnergy", 0}, {"blue", blue.front().id}, {"blueEnergy", 0}}}});
    // Both fronts as they are now. After a fatal strike the fallen one is still in front with 0,
    // since stepIn waits for the end of the round.
    const auto checks = [&red, &blue] {
        return platform::JsonValue::array({{{"red", true}, {"hp", red.front().hp}, {"energy", red.energy}},
                                           {{"red", false}, {"hp", blue.front().hp}, {"energy", blue.energy}}});
    };
    // One strike of `by` on `on`: the suite of the round, with the sides' state after it.
    const auto strike = [&](bool byRed, Side& by, Side& on) {
        const Side::One& a = by.front();
        Side::One& d = on.front();
        const auto span = static_cast<std::uint64_t>(a.most - a.least) + 1;
        // With attack 100 to 120 the span is 21 and the roll stays within both ends. A roll of 110
        // against defence 40 gives 110 - 20 = 90.
        const int roll = a.least + static_cast<int>(nextRoll(seed) % span);
        // At least 1, so a high defence cannot stall a fight, and at most what is left: 90 against
        // 60 hit points counts as 60. Hit points therefore end at exactly 0, which the test for a
        // fall relies on.
        const int value = std::min(d.hp, std::max(1, roll - d.defence / 2));
        d.hp -= value;
        (byRed ? dealt : taken) += value;
        by.energy = std::min(100, by.energy + 10);
        platform::JsonValue suite{
            {"red", byRed},
            {"action",
             {{"skill", 0},
              {"action", 13},
              {"effect", 0},
              {"hitEffect", 0},
              {"hits", platform::JsonValue::array({platform::JsonValue::array(
                           {{{"red", !byRed}, {"kind", "injured"}, {"value", value}, {"crit", false}, {"last", true}},
                            {{"red", byRed}, {"kind", "energy"}, {"effect", 0}, {"change", 10}}})})}}}};
        // Taken after hit points and energy have changed, so the record shows the state the strike
        // led to.
        suite["checks"] = checks();
        return suite;
    };
    for (int round = 0; round < kFightRounds; ++round) {
        platform::JsonValue suites = platform::JsonValue::array();
        // Compared anew each round, as the fronts may have changed; at equal speed red strikes
        // first.
        const bool redFirst = red.front().speed >= blue.front().speed;
        Side& first = redFirst ? red : blue;
        Side& second = redFirst ? blue : red;
        suites.push_back(strike(redFirst, first, second));
        // A fighter felled by the first strike does not strike back, so at most one of the two
        // falls in a round.
        if (second.front().hp > 0) suites.push_back(strike(!redFirst, second, first));
        events.push_back({{"round", {{"timeType", 0}, {"suites", std::move(suites)}}}});
        const bool redFell = red.front().hp == 0, blueFell = blue.front().hp == 0;
        red.fallen += redFell;
        blue.fallen += blueFell;
        // Both sides step in before the test. As only one can have lost its front, redStands alone
        // tells the winner.
        const bool redStands = red.stepIn(), blueStands = blue.stepIn();
        if (!redStands || !blueStands) {
            finish(redStands);
            return events;
        }
        if (redFell || blueFell) {
            // The one who steps in starts with no energy, while the survivor keeps what he has
            // gathered.
            if (redFell) red.energy = 0;
            if (blueFell) blue.energy = 0;
            events.push_back({{"change",
                               {{"red", red.front().id},
                                {"redEnergy", red.energy},
                                {"redDeath", redFell},
                                {"blue", blue.front().id},
                                {"blueEnergy", blue.energy},
                                {"blueDeath", blueFell}}}});
        }
    }
    // When the rounds run out with both sides standing, red has lost, whatever the hit points or
    // score say.
    finish(false);
    return events;
}

// Puts a computed fight in place of the battle's events. Only the other fields of the first
// event's "start" are kept; line-ups and players are set from `sides`, and any scripted rounds are
// dropped.
FightOutcome stageFight(platform::JsonValue& battle, const FightSides& sides, std::uint64_t seed) {
    platform::JsonValue start = platform::JsonValue::object();
    if (battle.is_object() && battle.contains("events") && battle["events"].is_array() && !battle["events"].empty() &&
        battle["events"][0].is_object() && battle["events"][0].contains("start"))
        start = battle["events"][0]["start"];
    start["red"] = sides.red;
    start["blue"] = sides.blue;
    start["players"] = platform::JsonValue::array(
        {{{"guid", "p-red"}, {"red", true}, {"name", sides.redName}, {"level", sides.redLevel}},
         {{"guid", "p-blue"}, {"name", sides.blueName}, {"level", sides.blueLevel}, {"appr", sides.blueAppr}}});
    FightOutcome outcome;
    battle["events"] = fightOut(start, seed, &outcome);
    // A lost fight replaces the award of the battle, while a won one keeps it. answerBattleRequest
    // reads it afterwards if this runs inside its `cast`.
    if (!outcome.won) battle["award"] = {{"mode", 0}, {"stars", 0}};
    return outcome;
}

// The same names in the same order give the same seed, and so the same fight on each run.
std::uint64_t fightSeed(std::initializer_list<std::string_view> names) {
    // FNV-1a over the names, each closed by a zero byte.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::string_view n : names) {
        // unsigned char keeps bytes from 0x80 up positive; a signed char would flip the high bits
        // of the hash and make the seed differ between platforms.
        for (unsigned char ch : n) h = (h ^ ch) * 0x100000001b3ull;
        // The closing zero keeps the borders between names: "ab","c" and "a","bc" give different
        // input to the hash.
        h = (h ^ 0u) * 0x100000001b3ull;
    }
    return h;
}

// Writes a line such as "devserver: fight 4522 answered (guid g1), lost". The choice can contain
// text from the request, so it goes through printable.
void logFight(int cmd, const BattleAnswer& battle) {
    std::cout << "devserver: fight " << cmd << (battle.refused ? " refused (" : " answered (")
              << printable(battle.choice) << ")"
              << (battle.refused ? ""
                  : battle.won   ? ", won"
                                 : ", lost")
              << std::endl;
}

// ------------------------------------------------------------------ the answer set

namespace {

// Every request that the scenario's "battles" section names is answered with
// its battle or refused (the campaign's sees a fight first, see
// CampaignAnswers.cpp).
class BattleAnswerSet : public AnswerSet {
public:
    explicit BattleAnswerSet(DevServer& server) : server_(server) {}
    std::string name() const override { return "battles"; }
    bool answer(Request& r) override {
        // No battle means that the scenario has nothing for this request; returning false leaves
        // it to the other sets.
        const BattleAnswer* battle = r.battle();
        if (!battle) return false;
        logFight(r.cmd, *battle);
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        // Comes after the frames, so whatever other sets push in response reaches the client
        // behind the record. Refused requests are left out, which is why they use up no attempt or
        // rub.
        if (!battle->refused) server_.fought(r, *battle);
        return true;
    }

private:
    DevServer& server_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeBattleAnswers(DevServer& server) { return std::make_unique<BattleAnswerSet>(server); }

}  // namespace devserver
