// The stand-in's answers of the partner detail: it keeps each role's fighter
// levels (started from the team slots of the scripted role information 4364
// of the all-data answer) while it runs and answers
//   4478 level up      the new level 4480 (guid, level + 1, experience 0) and
//                      the preview 4396; an unknown fighter gets its guid back
//                      with level 0, which the client ignores
//   4479 open talent   the result 4481 (0 for positions 0 to 2, else 1)
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

constexpr int kRoleInfo = 4364;
constexpr int kTalentPositions = 3;

class PartnerAnswerSet : public AnswerSet {
public:
    explicit PartnerAnswerSet(DevServer& server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("game") || !scenario["game"].contains("4111")) return;
        for (const auto& frame : scenario["game"]["4111"]) {
            if (!frame.is_object() || frame.value("cmd", 0) != kRoleInfo || !frame.contains("fields")) continue;
            for (const auto& field : frame["fields"]) {
                if (!field.is_object() || !field.contains("teamSlot")) continue;
                const auto& slot = field["teamSlot"];
                if (!slot.is_object() || !slot.contains("fighter") || !slot["fighter"].is_object()) continue;
                const auto& f = slot["fighter"];
                if (f.contains("guid") && f["guid"].is_string())
                    start_[f["guid"].get<std::string>()] = f.value("level", 1);
            }
        }
    }
    std::string name() const override { return "partnerDetail"; }
    std::vector<int> requests() const override { return {4478, 4479}; }

    bool answer(Request& r) override {
        BodyReader in(r.body);
        const std::string guid = in.str();
        const int value = in.i32();
        if (!in.done()) throw platform::FormatError("request " + std::to_string(r.cmd) + " has bytes after its fields");
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        if (r.cmd == 4479) {
            const int rst = value >= 0 && value < kTalentPositions ? 0 : 1;
            std::cout << "devserver: talent " << value << " of " << printable(guid)
                      << (rst == 0 ? " opened" : " refused") << std::endl;
            b.writeInt(rst);
            b.writeInt(value);
            r.connection.send(buildFrame(4481, b.bytes()));
            return true;
        }
        auto& levels = levelsOf(r.account);
        auto it = levels.find(guid);
        if (it == levels.end()) {
            std::cout << "devserver: no fighter " << printable(guid) << " to level up" << std::endl;
            b.writeString(guid);
            b.writeInt(0);
            b.writeInt(0);
            r.connection.send(buildFrame(4480, b.bytes()));
            return true;
        }
        const int level = ++it->second;
        std::cout << "devserver: fighter " << printable(guid) << " now level " << level << std::endl;
        b.writeString(guid);
        b.writeInt(level);
        b.writeInt(0);
        r.connection.send(buildFrame(4480, b.bytes()));
        platform::ByteArray preview;
        preview.setEndian(platform::Endian::Little);
        preview.writeInt(level);
        preview.writeInt(0);
        preview.writeInt((level + 1) * 100);
        r.connection.send(buildFrame(4396, preview.bytes()));
        return true;
    }

    void roleCreated(const std::string& account) override { levels_.erase(account); }

private:
    std::map<std::string, int>& levelsOf(const std::string& account) {
        auto it = levels_.find(account);
        if (it == levels_.end()) it = levels_.emplace(account, start_).first;
        return it->second;
    }

    std::map<std::string, int> start_;
    std::map<std::string, std::map<std::string, int>> levels_;
};

}  // namespace

std::unique_ptr<AnswerSet> makePartnerAnswers(DevServer& server) { return std::make_unique<PartnerAnswerSet>(server); }

}  // namespace devserver
