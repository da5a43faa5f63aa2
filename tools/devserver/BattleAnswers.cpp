#include "tools/devserver/BattleAnswers.h"

#include <fstream>
#include <sstream>

#include "platform/core/Error.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace devserver {

namespace {

constexpr int kRecord = 4387;
constexpr int kAward = 4391;
constexpr int kStageFight = 4849;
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

}  // namespace

std::optional<std::vector<Bytes>> answerBattleRequest(const platform::JsonValue& scenario,
                                                      const std::filesystem::path& dir, int cmd, const Bytes& body) {
    if (!scenario.contains("battles")) return std::nullopt;
    const auto& battles = scenario["battles"];
    const std::string key = std::to_string(cmd);
    if (!battles.is_object() || !battles.contains(key)) return std::nullopt;
    const auto& entry = battles[key];
    std::string file = entry.value("default", std::string());
    if (cmd == kStageFight && body.size() >= 4 && entry.contains("byStage")) {
        BodyReader r(body);
        const std::string stage = std::to_string(r.i32());
        if (entry["byStage"].contains(stage)) file = entry["byStage"][stage].get<std::string>();
    }
    if (cmd == kRecordedFight && entry.contains("byRecord")) {
        BodyReader r(body);
        const std::string id = r.str();
        if (entry["byRecord"].contains(id)) file = entry["byRecord"][id].get<std::string>();
    }
    if (file.empty()) return std::nullopt;
    if (!safeName(file)) throw platform::FormatError("battle file name '" + file + "' is not below the scenario");
    std::ifstream in(dir / file);
    if (!in) throw platform::FormatError("battle file '" + file + "' cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    platform::JsonValue battle;
    try {
        battle = platform::JsonValue::parse(text.str());
    } catch (const std::exception& e) {
        throw platform::FormatError("battle file '" + file + "': " + e.what());
    }
    std::vector<Bytes> frames;
    // A recorded fight is watched again: it brings no award.
    if (cmd != kRecordedFight)
        frames.push_back(buildFrame(kAward, toBytes(battlerecord::buildAward(
                                                battle.contains("award") ? battle["award"] : platform::JsonValue()))));
    frames.push_back(buildFrame(kRecord, toBytes(battlerecord::buildRecord(battle)), true));
    return frames;
}

}  // namespace devserver
