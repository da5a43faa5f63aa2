#include "tools/devserver/BattleAnswers.h"

#include <algorithm>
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
constexpr int kRecordedFight = 4760;

// A relative name below the scenario folder: "/" separated, no "..", no
// absolute path.
bool safeName(const std::string& name) {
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
            const std::string value = readField(r, kind);
            if (skip) continue;
            key += (first ? "" : ",") + value;
            first = false;
        }
    } catch (const platform::RangeError&) {
        return std::nullopt;
    }
    return key;
}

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

Bytes i32s(std::initializer_list<std::int32_t> values) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    for (auto v : values) b.writeInt(v);
    return toBytes(b);
}

}  // namespace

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
    const platform::JsonValue* chosen = entry.contains("default") ? &entry["default"] : nullptr;
    if (entry.contains("key") && entry.contains("by")) {
        if (!entry["key"].is_object() || !entry["by"].is_object())
            throw platform::FormatError("battles entry " + id + ": \"key\" and \"by\" are objects");
        if (const auto key = keyOf(entry, body); key && entry["by"].contains(*key)) {
            chosen = &entry["by"][*key];
            answer.choice = entry["key"].value("name", std::string("key")) + " " + *key;
        }
    }
    if (!chosen) return std::nullopt;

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
    if (file.empty()) return std::nullopt;
    platform::JsonValue battle = readBattle(dir, file);
    if (cast) cast(battle);
    // A recorded fight is watched again: it brings no award.
    if (cmd != kRecordedFight) {
        if (battle.contains("award")) answer.award = battle["award"];
        answer.frames.push_back(buildFrame(kAward, toBytes(battlerecord::buildAward(answer.award))));
    }
    answer.frames.push_back(buildFrame(kRecord, toBytes(battlerecord::buildRecord(battle)), true));
    return answer;
}

platform::JsonValue wonFight(const platform::JsonValue& start) {
    struct Side {
        std::vector<int> ids, hp, hpMax;
        std::size_t at = 0;
        int energy = 0;
    };
    const auto side = [&start](const char* key) {
        Side s;
        if (start.contains(key) && start[key].is_array())
            for (const auto& f : start[key]) {
                const int hp = std::max(1, valueOr(f, "hp", 1));
                s.ids.push_back(valueOr(f, "id", 0));
                s.hp.push_back(hp);
                s.hpMax.push_back(std::max(hp, valueOr(f, "hpMax", hp)));
            }
        return s;
    };
    Side red = side("red"), blue = side("blue");
    platform::JsonValue events = platform::JsonValue::array({{{"start", start}}});
    if (red.ids.empty() || blue.ids.empty()) {
        events.push_back({{"result", {{"result", 0}}}});
        return events;
    }
    events.push_back({{"change", {{"red", red.ids[0]}, {"redEnergy", 0}, {"blue", blue.ids[0]}, {"blueEnergy", 0}}}});
    const auto strike = [](bool byRed, int value) {
        return platform::JsonValue{
            {"red", byRed},
            {"action",
             {{"skill", 0},
              {"action", 13},
              {"effect", 0},
              {"hitEffect", 0},
              {"hits", platform::JsonValue::array({platform::JsonValue::array(
                           {{{"red", !byRed}, {"kind", "injured"}, {"value", value}, {"crit", false}, {"last", true}},
                            {{"red", byRed}, {"kind", "energy"}, {"effect", 0}, {"change", 10}}})})}}}};
    };
    const auto checks = [&red, &blue] {
        return platform::JsonValue::array({{{"red", true}, {"hp", red.hp[red.at]}, {"energy", red.energy}},
                                           {{"red", false}, {"hp", blue.hp[blue.at]}, {"energy", blue.energy}}});
    };
    // Each blue fighter falls in three strikes; blue's strikes take a tenth of
    // red's life and never its last point.
    for (int rounds = 0; rounds < 200 && blue.at < blue.ids.size(); ++rounds) {
        platform::JsonValue suites = platform::JsonValue::array();
        const int dealt = std::min(blue.hp[blue.at], (blue.hpMax[blue.at] + 2) / 3);
        blue.hp[blue.at] -= dealt;
        red.energy = std::min(100, red.energy + 10);
        auto mine = strike(true, dealt);
        mine["checks"] = checks();
        suites.push_back(std::move(mine));
        const bool fell = blue.hp[blue.at] == 0;
        if (!fell) {
            const int back = std::min(red.hp[red.at] - 1, std::max(1, red.hpMax[red.at] / 10));
            if (back > 0) {
                red.hp[red.at] -= back;
                blue.energy = std::min(100, blue.energy + 10);
                auto theirs = strike(false, back);
                theirs["checks"] = checks();
                suites.push_back(std::move(theirs));
            }
        }
        events.push_back({{"round", {{"timeType", 0}, {"suites", std::move(suites)}}}});
        if (fell && ++blue.at < blue.ids.size()) {
            blue.energy = 0;
            events.push_back({{"change",
                               {{"red", red.ids[red.at]},
                                {"redEnergy", red.energy},
                                {"redDeath", false},
                                {"blue", blue.ids[blue.at]},
                                {"blueEnergy", 0},
                                {"blueDeath", true}}}});
        }
    }
    events.push_back(
        {{"score", {{"red", static_cast<int>(red.ids.size())}, {"blue", static_cast<int>(blue.ids.size())}}}});
    events.push_back({{"result", {{"result", 0}}}});
    return events;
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
        const BattleAnswer* battle = r.battle();
        if (!battle) return false;
        std::cout << "devserver: fight " << r.cmd << (battle->refused ? " refused (" : " answered (")
                  << printable(battle->choice) << ")" << std::endl;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (!battle->refused) server_.fought(r, *battle);
        return true;
    }

private:
    DevServer& server_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeBattleAnswers(DevServer& server) { return std::make_unique<BattleAnswerSet>(server); }

}  // namespace devserver
