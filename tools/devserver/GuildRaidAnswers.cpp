// The stand-in's guild raid, from the scenario's section "guildRaid"
// (resources/devserver/features/guildRaid.json):
//
//   "guildRaid": {"chapters": [{"id", "points": [point ids in order], "open", "pass", "hp", "count",
//                               "resetCost"}],
//                 "damage": n, "refused": {"<point id>": reason},
//                 "members": [{"guid", "name", "appr", "level", "damage"}],
//                 "battle": "battles/<file>.json", "players": {"<account>": {"guid", "name"}}}
//
// It keeps, for the whole stand-in (one guild's raid), each chapter's current
// section, the hit points left of its monster, the challenges left and each
// member's damage, in the state file (section "guildRaid").
//   5169 -> 5170 the chapters            5243 id -> 5244 the chapter's state
//   5241 point -> the battle (the fight's damage taken off the section; a
//        fallen section makes the next current, the last passes the chapter)
//        or 5242 id, why (a point of "refused", no challenges left: 253, or
//        a point that is not the current one)
//   5245 id: a passed chapter starts again from its first section, for its
//        reset cost in gold (warning 5 when short)
#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

using Json = platform::JsonValue;

constexpr int kBox = 4361, kNoGold = 5, kNoChallenges = 253, kNotCurrent = 2002;

std::int32_t num(const Json& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "guildRaid");
}
std::string text(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

class GuildRaidAnswerSet : public AnswerSet {
public:
    explicit GuildRaidAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("guildRaid")) return;
        section_ = scenario["guildRaid"];
        if (!section_.is_object() || !section_.contains("chapters") || !section_["chapters"].is_array())
            throw platform::FormatError("scenario: guildRaid.chapters is not a list");
        for (const auto& c : section_["chapters"]) {
            if (!c.contains("points") || !c["points"].is_array() || c["points"].empty())
                throw platform::FormatError("scenario: a guildRaid chapter without its points");
            for (const auto& p : c["points"])
                if (!p.is_number_integer()) throw platform::FormatError("scenario: a guildRaid point is not a number");
        }
        if (scenario.contains("guild") && scenario["guild"].contains("players"))
            players_ = scenario["guild"]["players"];
        reset();
        enabled_ = true;
    }
    std::string name() const override { return "guildRaid"; }
    std::vector<int> requests() const override { return {5169, 5243, 5241, 5245}; }
    Json save() const override { return enabled_ ? world_ : Json(nullptr); }
    void restore(const Json& saved) override {
        if (!enabled_ || saved.is_null() || (saved.is_object() && saved.empty())) return;
        if (!saved.is_object() || !saved.contains("chapters") || !saved["chapters"].is_object())
            throw platform::FormatError("state: guildRaid is not a record of chapters");
        world_ = saved;
    }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        BodyReader in(r.body);
        try {
            switch (r.cmd) {
            case 5169: sendChapters(r.connection); return true;
            case 5243: sendChapter(r.connection, in.i32()); return true;
            case 5241: return fight(r, in.i32());
            case 5245: return resetChapter(r, in.i32());
            default: return false;
            }
        } catch (const platform::RangeError&) {
            throw platform::FormatError(std::to_string(r.cmd) + " cut short");
        }
    }

private:
    void reset() {
        world_ = Json::object();
        world_["chapters"] = Json::object();
        for (const auto& c : section_["chapters"]) world_["chapters"][std::to_string(num(c, "id"))] = fresh(c);
    }
    // A chapter from its first section (or passed, as the scenario starts it).
    Json fresh(const Json& c, bool asScenario = true) const {
        return Json{{"index", 0},
                    {"left", num(c, "hp", 1000)},
                    {"count", num(c, "count", 5)},
                    {"pass", asScenario && c.value("pass", false)},
                    {"damage", Json::object()}};
    }
    const Json* config(std::int32_t id) const {
        for (const auto& c : section_["chapters"])
            if (num(c, "id") == id) return &c;
        return nullptr;
    }
    Json* kept(std::int32_t id) {
        const std::string key = std::to_string(id);
        return world_["chapters"].contains(key) ? &world_["chapters"][key] : nullptr;
    }
    std::int32_t current(const Json& c, const Json& k) const {
        const auto& points = c["points"];
        const std::size_t i = std::min<std::size_t>(valueOr(k, "index", 0), points.size() - 1);
        return whole<std::int32_t>(points[i]);
    }
    std::string guidOf(const std::string& account) const {
        if (players_.is_object() && players_.contains(account)) return text(players_[account], "guid");
        return "g-" + account;
    }

    void sendChapters(Connection& c) {
        auto b = answerBody();
        b.writeInt(static_cast<std::int32_t>(section_["chapters"].size()));
        for (const auto& cfg : section_["chapters"]) {
            const Json& k = *kept(num(cfg, "id"));
            b.writeInt(num(cfg, "id"));
            b.writeInt(current(cfg, k));
            b.writeInt(static_cast<std::int32_t>(cfg["points"].size()));
            b.writeBoolean(cfg.value("open", true));
            b.writeBoolean(k.value("pass", false));
        }
        c.send(buildFrame(5170, b.bytes()));
    }

    void sendChapter(Connection& c, std::int32_t id) {
        const Json* cfg = config(id);
        Json* k = kept(id);
        auto b = answerBody();
        b.writeInt(id);
        const bool pass = k && k->value("pass", false);
        b.writeBoolean(pass);
        b.writeBoolean(cfg && cfg->value("open", true));
        if (!pass) {
            b.writeInt(cfg && k ? current(*cfg, *k) : 0);
            b.writeInt(1);
            b.writeInt(cfg ? num(*cfg, "hp", 1000) : 0);
            b.writeInt(k ? valueOr(*k, "left", 0) : 0);
            b.writeBoolean(false);
        }
        b.writeInt(k ? valueOr(*k, "count", 0) : 0);
        b.writeInt(0);
        // The members' damage: the scenario's members and the roles that fought.
        Json members = section_.value("members", Json::array());
        if (k)
            for (const auto& [guid, dealt] : (*k)["damage"].items())
                members.push_back(Json{{"guid", guid},
                                       {"name", dealt.value("name", guid)},
                                       {"appr", 1},
                                       {"level", 30},
                                       {"damage", valueOr(dealt, "damage", 0)}});
        double total = 0;
        for (const auto& m : members) total += num(m, "damage");
        b.writeInt(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members) {
            b.writeString(text(m, "guid"));
            b.writeString(text(m, "name"));
            b.writeInt(num(m, "appr", 10001));
            b.writeInt(num(m, "level", 30));
            b.writeInt(1);
            b.writeInt(num(m, "damage"));
            b.writeFloat(total > 0 ? static_cast<float>(num(m, "damage") / total) : 0.0f);
        }
        c.send(buildFrame(5244, b.bytes()));
    }

    void refuse(Request& r, std::int32_t point, int why) {
        std::cout << "devserver: guild raid fight at " << point << " refused (" << why << ")" << std::endl;
        auto b = answerBody();
        b.writeInt(point);
        b.writeInt(why);
        r.connection.send(buildFrame(5242, b.bytes()));
    }

    bool fight(Request& r, std::int32_t point) {
        const Json* cfg = nullptr;
        Json* k = nullptr;
        for (const auto& c : section_["chapters"]) {
            Json* kc = kept(num(c, "id"));
            if (kc && !kc->value("pass", false) && current(c, *kc) == point) cfg = &c, k = kc;
        }
        const std::string key = std::to_string(point);
        if (section_.contains("refused") && section_["refused"].contains(key))
            return refuse(r, point, whole<std::int32_t>(section_["refused"][key], "refused")), true;
        if (!cfg) return refuse(r, point, kNotCurrent), true;
        if (whole<std::int32_t>((*k)["count"], "count") <= 0) return refuse(r, point, kNoChallenges), true;
        Json battles = Json::object();
        battles["battles"] = Json::object();
        battles["battles"]["5241"] = Json{{"default", section_.value("battle", "battles/campaign_won.json")}};
        const auto battle = answerBattleRequest(battles, server_.config().scenarioDir, 5241, r.body);
        if (!battle) return refuse(r, point, kNotCurrent), true;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        // The fight's damage stays on the section; a fallen section makes the next one current.
        const int dealt = num(section_, "damage", 400);
        (*k)["count"] = whole<std::int32_t>((*k)["count"], "count") - 1;
        (*k)["left"] = std::max(0, whole<std::int32_t>((*k)["left"], "left") - dealt);
        Json& mine = (*k)["damage"][guidOf(r.account)];
        const std::string name =
            players_.is_object() && players_.contains(r.account) ? text(players_[r.account], "name") : std::string();
        mine["name"] = name.empty() ? r.account : name;
        mine["damage"] = valueOr(mine, "damage", 0) + dealt;
        if (whole<std::int32_t>((*k)["left"], "left") == 0) {
            const int next = whole<std::int32_t>((*k)["index"], "index") + 1;
            if (next >= static_cast<int>((*cfg)["points"].size())) {
                (*k)["pass"] = true;
            } else {
                (*k)["index"] = next;
                (*k)["left"] = num(*cfg, "hp", 1000);
            }
        }
        std::cout << "devserver: guild raid fight at " << point << " dealt " << dealt << std::endl;
        return true;
    }

    bool resetChapter(Request& r, std::int32_t id) {
        const Json* cfg = config(id);
        Json* k = kept(id);
        if (!cfg || !k || !k->value("pass", false)) {
            std::cout << "devserver: guild raid reset of " << id << " ignored (not passed)" << std::endl;
            return true;
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        const int cost = num(*cfg, "resetCost", 0);
        if (roles && cost > 0) {
            if (!roles->spend(r.account, 0, cost)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            roles->pushValues(r.connection, r.account);
        }
        *k = fresh(*cfg, false);
        std::cout << "devserver: guild raid chapter " << id << " reset" << std::endl;
        sendChapters(r.connection);
        return true;
    }

    DevServer& server_;
    bool enabled_ = false;
    Json section_, players_, world_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeGuildRaidAnswers(DevServer& server) {
    return std::make_unique<GuildRaidAnswerSet>(server);
}

}  // namespace devserver
