// The stand-in's guild raid, from the scenario's section "guildRaid"
// (resources/devserver/features/guildRaid.json):
//
//   "guildRaid": {"chapters": [{"id", "points": [point ids in order], "open", "pass", "hp", "count",
//                               "resetCost"}],
//                 "refused": {"<point id>": reason},
//                 "members": [{"guid", "name", "appr", "level", "damage"}],
//                 "battle": "battles/<file>.json"}
//
// Every guild has a raid of its own, kept in the state file (section
// "guildRaid", by guild guid): each chapter's current section, the hit points
// left of the section's monsters, the challenges left and each member's
// damage. A guild of the scenario starts its chapters as the section has them
// ("pass"); a guild founded in play starts every chapter at its first section.
// A section's monsters are those of its row of the guild raid table
// (怪物1 to 怪物3 of family.xml's 团队副本, fighters of the tables; without
// them one monster of the chapter's "hp").
//   5169 -> 5170 the chapters of the role's guild
//   5243 id -> 5244 the chapter's state
//   5241 point -> the battle: the role's team against the section's monsters
//        with the hit points they have left; the damage dealt stays on them.
//        The fight that fells the last of them makes the next section current
//        (after the last one the chapter is passed) and pays the section's
//        rewards (奖励 / 数量 of its row) to the role: currencies in the
//        battle's award and to the role's values, items into the bag. Or 5242
//        id, why (a point of "refused", no challenges left: 253, or a point
//        that is not the current one)
//   5245 id: a passed chapter starts again from its first section, for its
//        reset cost in gold (warning 5 when short); the new chapter list follows
#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/GuildAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/devserver/RoleTeam.h"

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
        enabled_ = true;
    }
    std::string name() const override { return "guildRaid"; }
    std::vector<int> requests() const override { return {5169, 5243, 5241, 5245}; }
    Json save() const override { return enabled_ ? Json{{"guilds", guilds_}} : Json(nullptr); }
    void restore(const Json& saved) override {
        if (!enabled_ || saved.is_null() || (saved.is_object() && saved.empty())) return;
        if (!saved.is_object()) throw platform::FormatError("state: guildRaid is not a record of guilds");
        if (!saved.contains("guilds")) {
            // One raid for the whole stand-in, as it was once kept: no guild's.
            std::cout << "devserver: the saved guild raid belongs to no guild; every guild starts afresh" << std::endl;
            return;
        }
        if (!saved["guilds"].is_object()) throw platform::FormatError("state: guildRaid.guilds is not an object");
        for (const auto& [guid, raid] : saved["guilds"].items()) {
            if (!raid.is_object() || !raid.contains("chapters") || !raid["chapters"].is_object())
                throw platform::FormatError("state: the guild raid of " + printable(guid) + " has no chapters");
            for (const auto& [id, chapter] : raid["chapters"].items()) {
                const Json& k = chapter;  // a plain reference: the lambda below captures it
                const auto has = [&k](const char* key, bool (Json::*is)() const) {
                    return k.is_object() && k.contains(key) && (k[key].*is)();
                };
                if (!has("index", &Json::is_number_integer) || !has("count", &Json::is_number_integer) ||
                    !has("pass", &Json::is_boolean) || !has("left", &Json::is_array) ||
                    !has("damage", &Json::is_object))
                    throw platform::FormatError("state: chapter " + printable(id) + " of the guild raid of " +
                                                printable(guid) + " is not a chapter's state");
                for (const auto& hp : k["left"])
                    if (!hp.is_number_integer())
                        throw platform::FormatError("state: a guild raid monster's hit points are not a number");
                for (const auto& [who, dealt] : k["damage"].items())
                    if (!dealt.is_object() || !dealt.contains("damage") || !dealt["damage"].is_number_integer())
                        throw platform::FormatError("state: a guild raid member's damage is not a number");
            }
        }
        guilds_ = saved["guilds"];
    }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        BodyReader in(r.body);
        try {
            switch (r.cmd) {
            case 5169: sendChapters(r.connection, raidOf(r.account)); return true;
            case 5243: sendChapter(r.connection, raidOf(r.account), in.i32()); return true;
            case 5241: return fight(r, in.i32());
            case 5245: return resetChapter(r, in.i32());
            default: return false;
            }
        } catch (const platform::RangeError&) {
            throw platform::FormatError(std::to_string(r.cmd) + " cut short");
        }
    }

private:
    // The guild the role's raid is kept under: its guild's guid (a role in
    // no guild has a raid of its own, under its account).
    std::string guildKey(const std::string& account) const {
        auto* guilds = server_.answers<GuildMembership>();
        const std::string guid = guilds ? guilds->guildOfRole(account) : std::string();
        return guid.empty() ? "role:" + account : guid;
    }
    Json& raidOf(const std::string& account) {
        const std::string key = guildKey(account);
        auto* guilds = server_.answers<GuildMembership>();
        const bool asScenario = guilds && guilds->scenarioGuild(key);
        if (!guilds_.contains(key)) {
            guilds_[key] = Json{{"chapters", Json::object()}};
            std::cout << "devserver: guild raid of " << printable(key) << " starts "
                      << (asScenario ? "as the scenario has it" : "at every chapter's first section") << std::endl;
        }
        // A chapter the saved raid lacks (one the scenario added since) starts afresh.
        Json& raid = guilds_[key];
        for (const auto& c : section_["chapters"]) {
            const std::string id = std::to_string(num(c, "id"));
            if (!raid["chapters"].contains(id)) raid["chapters"][id] = fresh(c, asScenario);
        }
        return raid;
    }

    // The monsters of a section: the fighters of its row of the guild raid
    // table, or one of the chapter's "hp".
    Json monsters(const Json& chapter, std::int32_t point) const {
        namespace xml = platform::xml;
        const platform::XmlNode row = sectionRow(point);
        std::vector<int> ids;
        for (const char* m : {"怪物1", "怪物2", "怪物3"})
            if (row) ids.push_back(xml::toInt(xml::childTextOr(row, m)));
        Json out = ids.empty() ? Json::array() : tableFighters(server_, ids);
        if (out.empty()) {
            const int hp = std::max(1, num(chapter, "hp", 1000));
            out.push_back({{"id", 11},
                           {"name", std::string(xml::childTextOr(row, "关卡名"))},
                           {"appr", xml::toInt(xml::childTextOr(row, "忍卡appr"))},
                           {"level", 30},
                           {"hp", hp},
                           {"hpMax", hp},
                           {"minAttack", 80},
                           {"maxAttack", 100},
                           {"minFangyu", 40},
                           {"speed", 100},
                           {"skills", Json::array()}});
        }
        return out;
    }
    platform::XmlNode sectionRow(std::int32_t point) const {
        namespace xml = platform::xml;
        return xml::findChild(server_.tables().root("family.xml"), "团队副本",
                              [&](platform::XmlNode n) { return xml::toInt(xml::childTextOr(n, "关卡ID")) == point; });
    }
    // The section's rewards: {"id", "amount"} of its row's 奖励N / 数量N, up to the first empty one.
    Json rewards(std::int32_t point) const {
        namespace xml = platform::xml;
        Json out = Json::array();
        const platform::XmlNode row = sectionRow(point);
        std::string id, count;
        for (long n = 1; row; ++n) {
            const std::string_view idText = xml::childTextOr(row, xml::numbered(id, "奖励", n));
            if (idText.empty()) break;
            out.push_back({{"id", xml::toInt(idText)},
                           {"amount", xml::toInt(xml::childTextOr(row, xml::numbered(count, "数量", n)))}});
        }
        return out;
    }
    Json fullHealth(const Json& chapter, std::int32_t point) const {
        Json left = Json::array();
        for (const auto& m : monsters(chapter, point)) left.push_back(m.value("hpMax", 1));
        return left;
    }
    // A chapter from its first section (or passed, as the scenario has it).
    Json fresh(const Json& c, bool asScenario) const {
        return Json{{"index", 0},
                    {"left", fullHealth(c, c["points"][0].get<std::int32_t>())},
                    {"count", num(c, "count", 5)},
                    {"pass", asScenario && c.value("pass", false)},
                    {"damage", Json::object()}};
    }
    const Json* config(std::int32_t id) const {
        for (const auto& c : section_["chapters"])
            if (num(c, "id") == id) return &c;
        return nullptr;
    }
    static Json* kept(Json& raid, std::int32_t id) {
        const std::string key = std::to_string(id);
        return raid["chapters"].contains(key) ? &raid["chapters"][key] : nullptr;
    }
    static std::int32_t current(const Json& c, const Json& k) {
        const auto& points = c["points"];
        const std::size_t i = std::min<std::size_t>(valueOr(k, "index", 0), points.size() - 1);
        return whole<std::int32_t>(points[i]);
    }
    // The monsters of the current section with the hit points they have left.
    Json standing(const Json& c, const Json& k) const {
        Json out = monsters(c, current(c, k));
        const Json& left = k.contains("left") && k["left"].is_array() ? k["left"] : Json::array();
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i]["hp"] = i < left.size() && left[i].is_number_integer()
                               ? std::clamp(left[i].get<int>(), 0, out[i].value("hpMax", 1))
                               : out[i].value("hpMax", 1);
        return out;
    }
    std::string guidOf(const std::string& account) const {
        if (players_.is_object() && players_.contains(account)) return text(players_[account], "guid");
        return "g-" + account;
    }

    void sendChapters(Connection& c, Json& raid) {
        auto b = answerBody();
        b.writeInt(static_cast<std::int32_t>(section_["chapters"].size()));
        for (const auto& cfg : section_["chapters"]) {
            const Json& k = *kept(raid, num(cfg, "id"));
            b.writeInt(num(cfg, "id"));
            b.writeInt(current(cfg, k));
            b.writeInt(static_cast<std::int32_t>(cfg["points"].size()));
            b.writeBoolean(cfg.value("open", true));
            b.writeBoolean(k.value("pass", false));
        }
        c.send(buildFrame(5170, b.bytes()));
    }

    void sendChapter(Connection& c, Json& raid, std::int32_t id) {
        const Json* cfg = config(id);
        Json* k = kept(raid, id);
        auto b = answerBody();
        b.writeInt(id);
        const bool pass = k && k->value("pass", false);
        b.writeBoolean(pass);
        b.writeBoolean(cfg && cfg->value("open", true));
        if (!pass) {
            b.writeInt(cfg && k ? current(*cfg, *k) : 0);
            const Json mine = cfg && k ? standing(*cfg, *k) : Json::array();
            b.writeInt(static_cast<std::int32_t>(mine.size()));
            for (const auto& m : mine) {
                b.writeInt(m.value("hpMax", 1));
                b.writeInt(m.value("hp", 0));
            }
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
        Json& raid = raidOf(r.account);
        const Json* cfg = nullptr;
        Json* k = nullptr;
        for (const auto& c : section_["chapters"]) {
            Json* kc = kept(raid, num(c, "id"));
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
        const Json prizes = rewards(point);
        FightOutcome outcome;
        const auto cast = [&](Json& battle) {
            const Json foes = standing(*cfg, *k);
            int level = 1;
            for (const auto& f : foes) level = std::max(level, f.value("level", 1));
            const platform::XmlNode row = sectionRow(point);
            outcome = stageFight(
                battle,
                roleAgainst(server_, r.account, foes, std::string(platform::xml::childTextOr(row, "关卡名")), level,
                            platform::xml::toInt(platform::xml::childTextOr(row, "忍卡appr"))),
                fightSeed({r.account, "guildRaid", key, std::to_string(whole<std::int32_t>((*k)["count"], "count"))}));
            // The fight that fells the section brings its rewards; the currencies show in the award.
            if (outcome.won) {
                Json currencies = Json::array();
                for (const auto& p : prizes)
                    if (p["id"].get<int>() < 0) currencies.push_back(p);
                battle["award"] = {{"award", currencies}, {"mode", 0}, {"stars", 3}};
            }
        };
        const auto battle = answerBattleRequest(battles, server_.config().scenarioDir, 5241, r.body, cast);
        if (!battle) return refuse(r, point, kNotCurrent), true;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        // The fight's damage stays on the section's monsters; a fallen section makes the next one current.
        const auto dealt = static_cast<int>(std::min<std::int64_t>(outcome.dealt, 1 << 30));
        (*k)["count"] = whole<std::int32_t>((*k)["count"], "count") - 1;
        (*k)["left"] = outcome.blueHp;
        Json& mine = (*k)["damage"][guidOf(r.account)];
        const std::string name =
            players_.is_object() && players_.contains(r.account) ? text(players_[r.account], "name") : std::string();
        mine["name"] = name.empty() ? r.account : name;
        mine["damage"] = valueOr(mine, "damage", 0) + dealt;
        std::cout << "devserver: guild raid fight at " << point << " dealt " << dealt << std::endl;
        if (battle->won) {
            const int next = whole<std::int32_t>((*k)["index"], "index") + 1;
            if (next >= static_cast<int>((*cfg)["points"].size())) {
                (*k)["pass"] = true;
            } else {
                (*k)["index"] = next;
                (*k)["left"] = fullHealth(*cfg, (*cfg)["points"][static_cast<std::size_t>(next)].get<std::int32_t>());
            }
            if (!prizes.empty()) {
                giveAwards(server_, r.connection, r.account, prizes);
                if (auto* roles = server_.answers<RoleAnswerSet>()) roles->pushValues(r.connection, r.account);
            }
            std::cout << "devserver: guild raid section " << point << " fell to " << printable(r.account) << ", "
                      << prizes.size() << " reward(s) paid" << std::endl;
        }
        return true;
    }

    bool resetChapter(Request& r, std::int32_t id) {
        Json& raid = raidOf(r.account);
        const Json* cfg = config(id);
        Json* k = kept(raid, id);
        if (!cfg || !k || !k->value("pass", false)) {
            std::cout << "devserver: guild raid reset of " << id << " ignored (not passed)" << std::endl;
            sendChapters(r.connection, raid);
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
        sendChapters(r.connection, raid);
        return true;
    }

    DevServer& server_;
    bool enabled_ = false;
    Json section_, players_;
    Json guilds_ = Json::object();  // each guild's raid: {"chapters": {id: state}}
};

}  // namespace

std::unique_ptr<AnswerSet> makeGuildRaidAnswers(DevServer& server) {
    return std::make_unique<GuildRaidAnswerSet>(server);
}

}  // namespace devserver
