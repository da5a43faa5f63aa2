// The stand-in's world boss, from the scenario's section "worldBoss"
// (resources/devserver/features/worldBoss.json):
//
//   "worldBoss": {"start": unix second the first event opens, "length": seconds it runs (again every day),
//                 "bosses": [{"id", "name", "level", "hp", "appr", "attack", "defence", "speed"}],
//                                                               one after the other as each falls
//                 "revive": seconds to wait after a fight,
//                 "battle": "battles/<file>.json",
//                 "rivals": [{"name", "damage", "hit"}]}       other players: their total and one hit
//
// It keeps, for the whole stand-in (one boss for every role), the current boss
// and its hit points, each role's damage and the end of its revive
// countdown on the stand-in's clock, and the boss kills already awarded, in
// the state file (section "worldBoss").
//   5071 -> 5073 the state; while the event runs, the rivals' hits since the
//        last look follow as 5116 and one 5081 (with devserver.timedPushes a
//        rival hits again every 3 s while the connection stays)
//   5074 2 -> the revive for gold (5 for every started minute past the
//        hours; warning 5 when short), then 5073
//   5075 -> the battle, the role's team against the boss with the hit points
//        it has left (the fight's damage taken off the boss; a fallen boss
//        makes the next one current and its killer's award is noted once), or
//        4572 with kind 18 and warning 7801 outside the event, while the
//        revive countdown runs or when every boss has fallen
#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/Error.h"
#include "platform/core/LifeGuard.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleTeam.h"

namespace devserver {

namespace {

using Json = platform::JsonValue;

constexpr int kBox = 4361, kNoGold = 5, kNotNow = 7801, kBattleKind = 18, kDay = 86400;
constexpr double kRivalEveryMs = 3000;

std::int32_t num(const Json& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "worldBoss");
}
std::string text(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

class WorldBossAnswerSet : public AnswerSet {
public:
    explicit WorldBossAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("worldBoss")) return;
        section_ = scenario["worldBoss"];
        if (!section_.is_object() || !section_.contains("bosses") || !section_["bosses"].is_array() ||
            section_["bosses"].empty())
            throw platform::FormatError("scenario: worldBoss.bosses is not a list of bosses");
        for (const auto& b : section_["bosses"])
            if (num(b, "hp") <= 0) throw platform::FormatError("scenario: a worldBoss boss without its hp");
        world_ = Json{{"boss", 0},
                      {"left", num(section_["bosses"][0], "hp")},
                      {"roles", Json::object()},
                      {"kills", Json::object()},
                      {"rivalHits", 0}};
        if (server.config().worldBossOpen) opensAt_ = now();
        enabled_ = true;
    }
    std::string name() const override { return "worldBoss"; }
    std::vector<int> requests() const override { return {5071, 5074, 5075}; }
    Json save() const override { return enabled_ ? world_ : Json(nullptr); }
    void restore(const Json& saved) override {
        if (!enabled_ || saved.is_null() || (saved.is_object() && saved.empty())) return;
        if (!saved.is_object() || !saved.contains("boss") || !saved["boss"].is_number_integer() ||
            !saved.contains("left") || !saved["left"].is_number_integer() || !saved.contains("roles") ||
            !saved["roles"].is_object() || whole<std::int64_t>(saved["boss"], "boss") < 0)
            throw platform::FormatError("state: worldBoss is not a boss with its roles");
        for (const auto& [account, k] : saved["roles"].items())
            if (!k.is_object() || !k.contains("name") || !k["name"].is_string() || !k.contains("damage") ||
                !k["damage"].is_number_integer() || !k.contains("bornUntil") || !k["bornUntil"].is_number() ||
                !k.contains("last") || !k["last"].is_number_integer())
                throw platform::FormatError("state: worldBoss role " + account + " is not a role's damage");
        world_ = saved;
        if (!world_.contains("kills") || !world_["kills"].is_object()) world_["kills"] = Json::object();
        if (!world_.contains("rivalHits") || !world_["rivalHits"].is_number_integer()) world_["rivalHits"] = 0;
    }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        BodyReader in(r.body);
        try {
            switch (r.cmd) {
            case 5071: return look(r);
            case 5074: return revive(r, in.i32());
            case 5075: return fight(r);
            default: return false;
            }
        } catch (const platform::RangeError&) {
            throw platform::FormatError(std::to_string(r.cmd) + " cut short");
        }
    }

private:
    double now() const { return std::stod(server_.var("now")); }
    // Whether the event runs now, and the seconds it has left or until it opens.
    std::pair<bool, std::int32_t> event() const {
        const double start = opensAt_ >= 0 ? opensAt_ : num(section_, "start", 0),
                     length = num(section_, "length", 3600);
        const double t = now();
        if (t < start) return {false, static_cast<std::int32_t>(start - t)};
        const double into = std::fmod(t - start, kDay);
        if (into < length) return {true, static_cast<std::int32_t>(length - into)};
        return {false, static_cast<std::int32_t>(kDay - into)};
    }
    bool allFallen() const { return whole<std::size_t>(world_["boss"], "boss") >= section_["bosses"].size(); }
    Json& role(const std::string& account) {
        Json& roles = world_["roles"];
        if (!roles.contains(account))
            roles[account] =
                Json{{"name", server_.var("roleName", account)}, {"damage", 0}, {"bornUntil", 0}, {"last", 0}};
        return roles[account];
    }
    std::int32_t bornLeft(const std::string& account) {
        return static_cast<std::int32_t>(
            std::max(0.0, std::ceil(number(role(account)["bornUntil"], "bornUntil") - now())));
    }

    struct Row {
        std::string name;
        std::int32_t damage;
    };
    std::vector<Row> ranking() const {
        std::vector<Row> rows;
        for (const auto& rv : section_.value("rivals", Json::array()))
            rows.push_back({text(rv, "name"), num(rv, "damage")});
        // The rivals' hits since the start add to the first rival.
        if (!rows.empty()) rows[0].damage += whole<std::int32_t>(world_["rivalHits"], "rivalHits");
        for (const auto& [account, k] : world_["roles"].items())
            if (valueOr(k, "damage", 0) > 0) rows.push_back({k.value("name", account), valueOr(k, "damage", 0)});
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.damage > b.damage; });
        return rows;
    }
    void writeRanking(platform::ByteArray& b, const std::vector<Row>& rows) const {
        double total = 0;
        for (const auto& r : rows) total += r.damage;
        b.writeInt(static_cast<std::int32_t>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            b.writeInt(static_cast<std::int32_t>(i + 1));
            b.writeString(rows[i].name);
            b.writeInt(static_cast<std::int32_t>(7000 + i));
            b.writeInt(40);
            b.writeInt(rows[i].damage);
            b.writeFloat(total > 0 ? rows[i].damage / total : 0.0);
        }
    }
    void writeBosses(platform::ByteArray& b) const {
        const auto& bosses = section_["bosses"];
        const bool fallen = allFallen();
        const auto& cfg = bosses[std::min(whole<std::size_t>(world_["boss"], "boss"), bosses.size() - 1)];
        b.writeInt(1);
        b.writeInt(num(cfg, "id", 1));
        b.writeString(text(cfg, "name"));
        b.writeInt(num(cfg, "level", 40));
        b.writeInt(num(cfg, "id", 1));
        b.writeInt(num(cfg, "hp"));
        b.writeInt(fallen ? 0 : whole<std::int32_t>(world_["left"], "left"));
        b.writeInt(1);
        b.writeInt(fallen || !event().first ? 2 : 1);
        b.writeInt(0);
        b.writeInt(0);
        b.writeInt(0);
    }
    void sendState(Connection& c, const std::string& account) {
        Json& k = role(account);
        const auto rows = ranking();
        std::int32_t place = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == k.value("name", account) && valueOr(k, "damage", 0) > 0)
                place = static_cast<int>(i + 1);
        const auto [active, left] = event();
        const std::int32_t born = bornLeft(account);
        auto b = answerBody();
        b.writeBoolean(active);
        b.writeInt(left);
        b.writeInt(0);
        b.writeInt(valueOr(k, "damage", 0));
        b.writeInt(place);
        b.writeBoolean(false);
        b.writeBoolean(born > 0);
        b.writeInt(born);
        writeRanking(b, rows);
        writeBosses(b);
        b.writeFloat(0.0);
        b.writeInt(valueOr(k, "last", 0));
        c.send(buildFrame(5073, b.bytes()));
    }
    void sendHp(Connection& c) {
        auto b = answerBody();
        writeBosses(b);
        writeRanking(b, ranking());
        c.send(buildFrame(5081, b.bytes()));
    }
    // A rival's hit: off the boss, onto the first rival, and on the player's screen.
    bool rivalHit(Connection& c) {
        const auto rivals = section_.value("rivals", Json::array());
        if (rivals.empty() || allFallen() || !event().first) return false;
        const Json& rv = rivals[hits_++ % rivals.size()];
        const std::int32_t hit = std::min(num(rv, "hit", 300), whole<std::int32_t>(world_["left"], "left") - 1);
        if (hit <= 0) return false;
        world_["left"] = whole<std::int32_t>(world_["left"], "left") - hit;
        world_["rivalHits"] = whole<std::int32_t>(world_["rivalHits"], "rivalHits") + hit;
        auto b = answerBody();
        b.writeString(text(rv, "name"));
        b.writeInt(hit);
        c.send(buildFrame(5116, b.bytes()));
        return true;
    }

    bool look(Request& r) {
        sendState(r.connection, r.account);
        if (rivalHit(r.connection)) sendHp(r.connection);
        if (server_.config().timedPushes) nextHit(r.connection.shared_from_this());
        return true;
    }
    // A rival's timed hit changes the boss as a fight does: it is saved
    // before it is pushed.
    void nextHit(const std::weak_ptr<Connection>& weak) {
        server_.loop().setTimeout(kRivalEveryMs, [this, weak, alive = alive_.watch()] {
            if (alive.expired()) return;
            server_.savedBeforeAnswered([&] { timedHit(weak); });
        });
    }
    void timedHit(const std::weak_ptr<Connection>& weak) {
        auto c = weak.lock();
        if (!c || !c->open() || c->silenced()) return;
        if (!rivalHit(*c)) return;
        sendHp(*c);
        std::cout << "devserver: world boss rival hit pushed" << std::endl;
        nextHit(weak);
    }

    bool revive(Request& r, std::int32_t type) {
        const std::int32_t left = bornLeft(r.account);
        if (type != 2 || left <= 0) {
            std::cout << "devserver: world boss revive ignored (type " << type << ", " << left << " s)" << std::endl;
            sendState(r.connection, r.account);
            return true;
        }
        const int minutes = (left / 60) % 60, seconds = left % 60;
        const int cost = 5 * (seconds > 0 ? minutes + 1 : minutes);
        if (auto* roles = server_.answers<RoleAnswerSet>()) {
            if (!roles->spend(r.account, 0, cost)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            roles->pushValues(r.connection, r.account);
        }
        role(r.account)["bornUntil"] = 0;
        std::cout << "devserver: world boss revive for " << cost << " gold" << std::endl;
        sendState(r.connection, r.account);
        return true;
    }

    bool fight(Request& r) {
        Json battles = Json::object();
        battles["battles"] = Json::object();
        const bool refused = !event().first || allFallen() || bornLeft(r.account) > 0;
        battles["battles"]["5075"] = refused ? Json{{"default", Json{{"refuse", kBattleKind}, {"reason", kNotNow}}}}
                                             : Json{{"default", section_.value("battle", "battles/campaign_won.json")}};
        // The role's team against the boss with the hit points it has left; the
        // boss's awards are its ranking's and its killer's, so the battle pays nothing.
        FightOutcome outcome;
        const auto cast = [&](Json& battle) {
            const auto& cfg = section_["bosses"][world_["boss"].get<std::size_t>()];
            const int level = std::max(1, num(cfg, "level", 1));
            const int hp = std::max(1, num(cfg, "hp", 1));
            const int attack = std::max(1, num(cfg, "attack", 20 * level));
            const Json boss{{"name", text(cfg, "name")},
                            {"appr", num(cfg, "appr", 0)},
                            {"level", level},
                            {"hp", std::clamp(whole<std::int32_t>(world_["left"], "left"), 1, hp)},
                            {"hpMax", hp},
                            {"minAttack", attack},
                            {"maxAttack", attack + attack / 5},
                            {"minFangyu", std::max(0, num(cfg, "defence", 2 * level))},
                            {"speed", num(cfg, "speed", 90)},
                            {"skills", Json::array()}};
            outcome = stageFight(
                battle,
                roleAgainst(server_, r.account, Json::array({boss}), text(cfg, "name"), level, num(cfg, "appr", 0)),
                fightSeed({r.account, "worldBoss", std::to_string(world_["boss"].get<std::size_t>()),
                           std::to_string(valueOr(role(r.account), "damage", 0))}));
            battle["award"] = {{"mode", 0}, {"stars", outcome.won ? 3 : 0}};
        };
        const auto battle = refused ? answerBattleRequest(battles, server_.config().scenarioDir, 5075, r.body)
                                    : answerBattleRequest(battles, server_.config().scenarioDir, 5075, r.body, cast);
        if (!battle) return false;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (refused) {
            std::cout << "devserver: world boss fight refused" << std::endl;
            return true;
        }
        const auto dealt = static_cast<std::int32_t>(
            std::min<std::int64_t>(outcome.dealt, whole<std::int32_t>(world_["left"], "left")));
        Json& k = role(r.account);
        k["damage"] = valueOr(k, "damage", 0) + dealt;
        k["last"] = dealt;
        k["bornUntil"] = now() + num(section_, "revive", 60);
        world_["left"] = whole<std::int32_t>(world_["left"], "left") - dealt;
        if (whole<std::int32_t>(world_["left"], "left") <= 0) {
            const auto& cfg = section_["bosses"][whole<std::size_t>(world_["boss"], "boss")];
            const std::string id = std::to_string(num(cfg, "id", 1));
            // The kill award goes to the boss's killer once.
            if (!world_["kills"].contains(id)) {
                world_["kills"][id] = k.value("name", r.account);
                std::cout << "devserver: world boss " << id << " killed by " << r.account << ", award noted"
                          << std::endl;
            }
            world_["boss"] = whole<std::size_t>(world_["boss"], "boss") + 1;
            if (!allFallen())
                world_["left"] = num(section_["bosses"][whole<std::size_t>(world_["boss"], "boss")], "hp");
        }
        std::cout << "devserver: world boss fight dealt " << dealt << std::endl;
        return true;
    }

    DevServer& server_;
    bool enabled_ = false;
    std::size_t hits_ = 0;
    double opensAt_ = -1;  // the stand-in's start with devserver.worldBossOpen
    Json section_, world_;
    platform::LifeGuard alive_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeWorldBossAnswers(DevServer& server) {
    return std::make_unique<WorldBossAnswerSet>(server);
}

}  // namespace devserver
