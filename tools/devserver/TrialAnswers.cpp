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
// section gives request 5260 keyed by "place,stage,difficulty"; a fight
// takes the place's vigour and one attempt of the stage, a refusal (4572)
// neither. A role short of vigour gets the warning 6004, a stage without
// attempts the warning 6003.
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr int kState = 5259, kFight = 5260, kBox = 4361;
constexpr int kNoAttempts = 6003, kNoVigour = 6004;

class TrialAnswerSet : public AnswerSet {
public:
    explicit TrialAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("trial") && scenario["trial"].is_object();
        if (!has_) return;
        section_ = scenario["trial"];
        vigour_ = sectionInt(section_, "vigour", 5, "trial");
        for (const char* place : {"mountain", "forest"})
            if (section_.contains(place) && !section_[place].is_array())
                throw platform::FormatError(std::string("scenario: trial.") + place + " is not a list of stages");
    }
    std::string name() const override { return "trial"; }
    std::vector<int> requests() const override { return {5258, kFight}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        if (r.cmd == 5258) {
            r.connection.send(buildFrame(kState, state(r.account)));
            std::cout << "devserver: trial: the trial state sent to " << printable(r.account) << std::endl;
            return true;
        }
        fight(r);
        return true;
    }

    void roleCreated(const std::string& account) override { used_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, stages] : used_) {
            platform::JsonValue e = platform::JsonValue::object();
            for (const auto& [stage, n] : stages) e[stage] = n;
            out[account] = e;
        }
        return out;
    }

    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: trial is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            if (!it.value().is_object()) throw platform::FormatError("state: trial." + it.key() + " is not an object");
            for (auto s = it.value().begin(); s != it.value().end(); ++s)
                used_[it.key()][s.key()] = sectionInt(it.value(), s.key().c_str(), 0, "trial state");
        }
    }

private:
    static std::string stageKey(int place, int type) { return std::to_string(place) + "," + std::to_string(type); }

    const platform::JsonValue* stage(int place, int type) const {
        const char* name = place == 1 ? "mountain" : "forest";
        if (!section_.contains(name)) return nullptr;
        for (const auto& s : section_[name])
            if (sectionInt(s, "type", 0, "trial stage") == type) return &s;
        return nullptr;
    }
    int attemptsLeft(const std::string& account, int place, const platform::JsonValue& s) const {
        const int type = sectionInt(s, "type", 0, "trial stage");
        int used = 0;
        if (auto a = used_.find(account); a != used_.end())
            if (auto u = a->second.find(stageKey(place, type)); u != a->second.end()) used = u->second;
        return std::max(0, sectionInt(s, "attempts", 0, "trial stage") - used);
    }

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
            for (const auto& d : days) b.writeInt(d.get<std::int32_t>());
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

    void writeDragon(platform::ByteArray& b) const {
        b.writeInt(3);
        const platform::JsonValue d = section_.contains("dragon") ? section_["dragon"] : platform::JsonValue::object();
        b.writeInt(sectionInt(d, "games", 0, "trial.dragon"));
        b.writeInt(sectionInt(d, "refreshes", 0, "trial.dragon"));
        b.writeInt(sectionInt(d, "refreshPrice", 0, "trial.dragon"));
        b.writeInt(sectionInt(d, "rounds", 3, "trial.dragon"));
        const auto boxes = d.contains("boxes") ? d["boxes"] : platform::JsonValue::array();
        b.writeInt(static_cast<std::int32_t>(boxes.size()));
        for (const auto& box : boxes) {
            b.writeInt(sectionInt(box, "type", 0, "trial.dragon box"));
            b.writeInt(sectionInt(box, "state", 0, "trial.dragon box"));
            b.writeInt(sectionInt(box, "value", 0, "trial.dragon box"));
            const auto rounds = box.contains("rounds") ? box["rounds"] : platform::JsonValue::array();
            b.writeInt(static_cast<std::int32_t>(rounds.size()));
            for (const auto& v : rounds) b.writeInt(v.get<std::int32_t>());
        }
    }

    Bytes state(const std::string& account) const {
        platform::ByteArray b = answerBody();
        b.writeInt(3);
        writePlace(b, account, 1);
        writePlace(b, account, 2);
        writeDragon(b);
        return b.bytes();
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
        if (roles->values(r.account).vigour < vigour_) {
            r.connection.send(buildFrame(kBox, warningBody(kNoVigour)));
            return;
        }
        if (attemptsLeft(r.account, place, *s) <= 0) {
            r.connection.send(buildFrame(kBox, warningBody(kNoAttempts)));
            return;
        }
        auto battle = answerBattleRequest(server_.scenario(), server_.config().scenarioDir, kFight, r.body);
        if (!battle) {
            std::cout << "devserver: trial: no battle for 5260" << std::endl;
            return;
        }
        std::cout << "devserver: fight 5260 " << (battle->refused ? "refused" : "answered") << " (stage " << place
                  << "," << type << "," << id << ", " << printable(battle->choice) << ")" << std::endl;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (battle->refused) return;
        roles->spendVigour(r.account, vigour_);
        roles->pushValues(r.connection, r.account);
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
};

}  // namespace

std::unique_ptr<AnswerSet> makeTrialAnswers(DevServer& server) { return std::make_unique<TrialAnswerSet>(server); }

}  // namespace devserver
