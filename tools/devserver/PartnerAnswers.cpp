// The stand-in's answers of the partner detail: it keeps each role's fighter
// levels (started from the team slots of the scripted role information 4364
// of the all-data answer) while it runs and answers
//   4478 level up      the next level's price in souls taken from the role
//                      (its values, RoleAnswers.h, pushed with 4352), then the
//                      new level 4480 (guid, level + 1, experience 0) and the
//                      preview 4396; refused, as the client's own checks
//                      are, with the warning 603 when the role has fewer
//                      souls and 601 (with the level) when the level would
//                      pass the role's; an unknown fighter gets its guid back
//                      with level 0, which the client ignores
//   4479 open talent   the result 4481 (0 for positions 0 to 2, else 1)
//
// The price follows the sample experience table (exp.xml, rows 武将经验):
// level L of a fighter of w whole stars (half stars / 2) costs L times the
// scenario's "partnerDetail"."soulsPerLevel"[w - 1]; no whole star, or a
// level past "partnerDetail"."levels" (the table's last row), costs nothing.
#include <iostream>
#include <map>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr int kRoleInfo = 4364;
constexpr int kTalentPositions = 3;
constexpr int kBox = 4361;
constexpr int kNoSouls = 603;
constexpr int kLevelTooHigh = 601;

struct Fighter {
    int level = 1;
    int starlv = 0;  // in half stars
};

class PartnerAnswerSet : public AnswerSet {
public:
    explicit PartnerAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (scenario.contains("partnerDetail")) {
            const auto& section = scenario["partnerDetail"];
            levels_ = sectionInt(section, "levels", 0, "partnerDetail");
            if (section.contains("soulsPerLevel")) {
                const auto& prices = section["soulsPerLevel"];
                if (!prices.is_array())
                    throw platform::FormatError("scenario: partnerDetail soulsPerLevel is not a list");
                for (const auto& price : prices) {
                    if (!price.is_number_integer())
                        throw platform::FormatError("scenario: partnerDetail soulsPerLevel holds no whole number");
                    soulsPerLevel_.push_back(whole<std::int64_t>(price));
                }
            }
        }
        if (!scenario.contains("game") || !scenario["game"].contains("4111")) return;
        for (const auto& frame : scenario["game"]["4111"]) {
            if (!frame.is_object() || valueOr(frame, "cmd", 0) != kRoleInfo || !frame.contains("fields")) continue;
            for (const auto& field : frame["fields"]) {
                if (!field.is_object() || !field.contains("teamSlot")) continue;
                const auto& slot = field["teamSlot"];
                if (!slot.is_object() || !slot.contains("fighter") || !slot["fighter"].is_object()) continue;
                const auto& f = slot["fighter"];
                if (f.contains("guid") && f["guid"].is_string())
                    start_[f["guid"].get<std::string>()] = Fighter{valueOr(f, "level", 1), valueOr(f, "starlv", 0)};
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
        const int next = it->second.level + 1;
        const std::int64_t price = priceOf(next, it->second.starlv);
        // The client's checks, in its order: the souls, then the role's level.
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles && roles->values(r.account).soul < price) {
            std::cout << "devserver: fighter " << printable(guid) << " not raised: " << price << " souls wanted"
                      << std::endl;
            r.connection.send(buildFrame(kBox, warningBody(kNoSouls)));
            return true;
        }
        if (roles && next > roles->values(r.account).level) {
            std::cout << "devserver: fighter " << printable(guid) << " not raised past the role's level" << std::endl;
            r.connection.send(buildFrame(kBox, warningBody(kLevelTooHigh, {std::to_string(next)})));
            return true;
        }
        if (roles) roles->spendPoints(r.account, 0, price);
        const int level = it->second.level = next;
        std::cout << "devserver: fighter " << printable(guid) << " now level " << level << " for " << price << " souls"
                  << std::endl;
        if (roles) roles->pushValues(r.connection, r.account);
        // The formation's team slots carry the fighter's level too (4364 of the next all-data answer).
        if (auto* hire = server_.answers<HireAnswerSet>())
            for (int i = 0; auto* slot = hire->teamSlotAt(r.account, i); ++i)
                if (slot->contains("fighter") && (*slot)["fighter"].is_object() &&
                    (*slot)["fighter"].value("guid", std::string()) == guid)
                    (*slot)["fighter"]["level"] = level;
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

    void roleCreated(const std::string& account) override { fighters_.erase(account); }

    // The levels each role raised: {account: {fighter guid: level}}.
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, fighters] : fighters_)
            for (const auto& [guid, f] : fighters) out[account][guid] = f.level;
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("partnerDetail: not a record per account");
        std::map<std::string, std::map<std::string, Fighter>> fighters;
        for (const auto& [account, levels] : saved.items()) {
            if (!levels.is_object()) throw platform::FormatError("partnerDetail: not a level per fighter");
            auto& mine = fighters[account] = start_;
            for (const auto& [guid, level] : levels.items()) {
                if (!level.is_number_integer() || whole<std::int32_t>(level) < 1)
                    throw platform::FormatError("partnerDetail: a level that is not a positive whole number");
                mine[guid].level = whole<std::int32_t>(level);
            }
        }
        fighters_ = std::move(fighters);
    }

private:
    std::map<std::string, Fighter>& levelsOf(const std::string& account) {
        auto it = fighters_.find(account);
        if (it == fighters_.end()) it = fighters_.emplace(account, start_).first;
        return it->second;
    }
    std::int64_t priceOf(int level, int starlv) const {
        const int stars = starlv / 2;
        if (stars < 1 || static_cast<std::size_t>(stars) > soulsPerLevel_.size() || level > levels_) return 0;
        return level * soulsPerLevel_[static_cast<std::size_t>(stars - 1)];
    }

    DevServer& server_;
    int levels_ = 0;
    std::vector<std::int64_t> soulsPerLevel_;
    std::map<std::string, Fighter> start_;
    std::map<std::string, std::map<std::string, Fighter>> fighters_;
};

}  // namespace

std::unique_ptr<AnswerSet> makePartnerAnswers(DevServer& server) { return std::make_unique<PartnerAnswerSet>(server); }

}  // namespace devserver
