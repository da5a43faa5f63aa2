// The stand-in's guild war, from the scenario's section "guildWar"
// (resources/devserver/features/guildWar.json):
//
//   "guildWar": {"stagesS": [before sign-up, sign-up, war] (seconds),
//                "reportEveryS": n, "allNum": n, "guildNum": n, "maxWin": n,
//                "fighters": [{"appr", "level", "quality"}],
//                "opponent": {"guid", "name", "guildGuid", "guildName"},
//                "mate": {...}, "stranger": {...},
//                "guildRank": [{"guid", "name", "appr", "score"}] (the guilds),
//                "worldRank": [...] (the players of every guild)}
//
// A role's war starts at its first state request (5255) on the stand-in's
// clock and runs through its stages from there: before sign-up, sign-up,
// war, over; the three boundaries are sent as times of that clock. The start
// and the sign-up are kept in the state file (section "guildWar").
//   5255 -> 5250 the state (fighters when signed up, rank lists outside the sign-up)
//   5246 sign up (in the sign-up stage; warning otherwise) -> 5250; with the
//        timed pushes on, the war's reports follow as pushes 5249 (a bye, the
//        own fight, a guild fight on a streak ending another, a world fight
//        with the top places) and the players' ranking 5252, every reportEveryS
//        of the war
//   5248 -> 5251 the fights of the war once it is over (none before), and the top places
#include <cmath>
#include <iostream>

#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

using Json = platform::JsonValue;

constexpr int kBox = 4361, kNotNow = 2001;
constexpr int kOwnWarScore = 60;  // what the role's one won fight scores

std::int32_t nowSeconds() {
    return static_cast<std::int32_t>(std::floor(platform::RunClock::current().wallMs() / 1000));
}
std::string text(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

// One fight of the war as the reports carry it.
struct Fight {
    int kind;  // the push's kind: 1 own, 2 guild, 3 world
    const Json* winner;
    const Json* loser;
    int winCount, endWinCount, seq;
    bool own;  // the unit carries the own data
};

class GuildWarAnswerSet : public AnswerSet {
public:
    explicit GuildWarAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("guildWar")) return;
        section_ = scenario["guildWar"];
        if (!section_.is_object() || !section_.contains("stagesS") || !section_["stagesS"].is_array() ||
            section_["stagesS"].size() != 3)
            throw platform::FormatError("scenario: guildWar.stagesS is not three durations");
        for (std::size_t i = 0; i < 3; ++i) {
            if (!section_["stagesS"][i].is_number_integer() ||
                whole<std::int32_t>(section_["stagesS"][i], "stagesS") < 1)
                throw platform::FormatError("scenario: guildWar.stagesS holds a duration below one second");
            stages_[i] = whole<std::int32_t>(section_["stagesS"][i], "stagesS");
        }
        for (const char* who : {"opponent", "mate", "stranger"})
            if (!section_.contains(who) || !section_[who].is_object())
                throw platform::FormatError(std::string("scenario: guildWar.") + who + " is missing");
        if (scenario.contains("guild") && scenario["guild"].contains("players"))
            players_ = scenario["guild"]["players"];
        roles_ = Json::object();
        enabled_ = true;
    }
    std::string name() const override { return "guildWar"; }
    std::vector<int> requests() const override { return {5255, 5246, 5248}; }
    Json save() const override { return enabled_ ? roles_ : Json(nullptr); }
    void restore(const Json& saved) override {
        if (!enabled_ || saved.is_null()) return;
        if (!saved.is_object()) throw platform::FormatError("state: guildWar is not a record of roles");
        roles_ = saved;
    }
    void roleCreated(const std::string& account) override {
        if (enabled_ && roles_.contains(account)) roles_.erase(account);
    }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        Json& me = role(r.account);
        switch (r.cmd) {
        case 5255: sendState(r.connection, r.account); return true;
        case 5246:
            if (stage(me) != 1 || me.value("applied", false)) {
                std::cout << "devserver: guild war sign-up refused (stage " << stage(me) << ")" << std::endl;
                r.connection.send(buildFrame(kBox, warningBody(kNotNow)));
                return true;
            }
            me["applied"] = true;
            std::cout << "devserver: guild war sign-up of " << printable(r.account) << std::endl;
            sendState(r.connection, r.account);
            if (server_.config().timedPushes) scheduleReports(r.connection, r.account);
            return true;
        case 5248: {
            auto b = answerBody();
            const bool over = stage(me) == 3 && me.value("applied", false);
            const auto list = over ? fights() : std::vector<Fight>{};
            b.writeInt(static_cast<std::int32_t>(list.size()));
            for (const auto& f : list) writeUnit(b, f, r.account);
            writeGroups(b, section_.value("worldRank", Json::array()));
            r.connection.send(buildFrame(5251, b.bytes()));
            return true;
        }
        default: return false;
        }
    }

private:
    Json& role(const std::string& account) {
        if (!roles_.contains(account) || !roles_[account].is_object()) roles_[account] = Json::object();
        Json& me = roles_[account];
        if (!me.contains("start") || !me["start"].is_number_integer()) me["start"] = nowSeconds();
        return me;
    }
    std::int32_t start(const Json& me) const { return whole<std::int32_t>(me["start"], "start"); }
    std::int32_t boundary(const Json& me, int i) const {
        std::int32_t t = start(me);
        for (int k = 0; k <= i; ++k) t += stages_[k];
        return t;
    }
    int stage(const Json& me) const {
        const std::int32_t now = nowSeconds();
        for (int i = 0; i < 3; ++i)
            if (now < boundary(me, i)) return i;
        return 3;
    }
    std::string guidOf(const std::string& account) const {
        if (players_.is_object() && players_.contains(account)) return text(players_[account], "guid");
        return "g-" + account;
    }

    static void writeGroup(platform::ByteArray& b, const Json& g, int rank) {
        b.writeString(text(g, "guid"));
        b.writeString(text(g, "name"));
        b.writeInt(sectionInt(g, "appr", 10001, "guildWar"));
        b.writeInt(sectionInt(g, "level", 30, "guildWar"));
        b.writeInt(sectionInt(g, "score", 0, "guildWar"));
        b.writeInt(rank);
    }
    static int indexOf(const Json& list, const std::string& guid) {
        if (!list.is_array() || guid.empty()) return -1;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (text(list[i], "guid") == guid) return static_cast<int>(i);
        return -1;
    }
    static int placeOf(const Json& list, std::int32_t score) {
        int place = 0;
        if (list.is_array())
            for (const auto& g : list)
                if (sectionInt(g, "score", 0, "guildWar") >= score) ++place;
        return place;
    }
    // The role's own entry: the war's score once he has fought it (the total
    // his own report carries), 0 before.
    Json ownEntry(const std::string& account, bool fought) const {
        Json self = Json::object();
        self["guid"] = guidOf(account);
        self["name"] = text(section_, "ownName").empty() ? account : text(section_, "ownName");
        const Json fighters = section_.value("fighters", Json::array());
        self["appr"] =
            fighters.is_array() && !fighters.empty() ? sectionInt(fighters[0], "appr", 10001, "guildWar") : 10001;
        self["score"] = fought ? kOwnWarScore : 0;
        return self;
    }
    static void writeGroups(platform::ByteArray& b, const Json& list) {
        b.writeInt(list.is_array() ? static_cast<std::int32_t>(list.size()) : 0);
        if (!list.is_array()) return;
        for (std::size_t i = 0; i < list.size(); ++i) writeGroup(b, list[i], static_cast<int>(i));
    }

    void sendState(Connection& c, const std::string& account) {
        Json& me = role(account);
        const int st = stage(me);
        const bool applied = me.value("applied", false);
        auto b = answerBody();
        b.writeInt(st);
        for (int i = 0; i < 3; ++i) b.writeInt(boundary(me, i));
        b.writeBoolean(applied);
        if (applied) {
            const Json fighters = section_.value("fighters", Json::array());
            b.writeInt(static_cast<std::int32_t>(fighters.size()));
            for (std::size_t i = 0; i < fighters.size(); ++i) {
                b.writeInt(static_cast<std::int32_t>(i + 1));
                b.writeInt(sectionInt(fighters[i], "appr", 10001, "guildWar"));
                b.writeInt(sectionInt(fighters[i], "level", 0, "guildWar"));
                b.writeInt(sectionInt(fighters[i], "quality", 0, "guildWar"));
            }
        }
        if (st != 1) {
            b.writeInt(2);
            // The guild list's own entry is the role's guild, where the list
            // has it; the world list's is the role himself, placed after every
            // player of an equal or higher score.
            const Json guilds = section_.value("guildRank", Json::array());
            b.writeInt(0);
            const int ownGuild = indexOf(guilds, text(section_["mate"], "guildGuid"));
            b.writeBoolean(ownGuild >= 0);
            if (ownGuild >= 0) writeGroup(b, guilds[static_cast<std::size_t>(ownGuild)], ownGuild);
            writeGroups(b, guilds);
            const Json players = section_.value("worldRank", Json::array());
            b.writeInt(1);
            b.writeBoolean(true);
            const Json self = ownEntry(account, applied && st >= 2);
            writeGroup(b, self, placeOf(players, sectionInt(self, "score", 0, "guildWar")));
            writeGroups(b, players);
        }
        b.writeInt(sectionInt(section_, "allNum", 0, "guildWar"));
        b.writeInt(sectionInt(section_, "guildNum", 0, "guildWar") + (applied ? 1 : 0));
        b.writeInt(sectionInt(section_, "minNum", 0, "guildWar"));
        b.writeInt(sectionInt(section_, "maxWin", 0, "guildWar"));
        std::cout << "devserver: guild war state " << st << (applied ? " (signed up)" : "") << std::endl;
        c.send(buildFrame(5250, b.bytes()));
    }

    // The war's fights in order: the own win, a guild fight on a streak of
    // three that ends another of four, a world fight ending a streak of two.
    std::vector<Fight> fights() const {
        const Json& opp = section_["opponent"];
        const Json& mate = section_["mate"];
        const Json& stranger = section_["stranger"];
        return {{1, nullptr, &opp, 1, 0, 9101, true},
                {2, &mate, &stranger, 3, 4, 9102, false},
                {3, &stranger, &mate, 1, 2, 9103, false}};
    }

    void writeUnit(platform::ByteArray& b, const Fight& f, const std::string& account) {
        auto side = [&](const Json* who) {
            if (who) {
                b.writeString(text(*who, "guildGuid"));
                b.writeString(text(*who, "guildName"));
                b.writeString(text(*who, "name"));
                b.writeString(text(*who, "guid"));
            } else {
                b.writeString(text(section_["mate"], "guildGuid"));
                b.writeString(text(section_["mate"], "guildName"));
                b.writeString(text(section_, "ownName").empty() ? account : text(section_, "ownName"));
                b.writeString(guidOf(account));
            }
        };
        b.writeInt(f.own ? 1 : f.kind);
        b.writeInt(start(role(account)) + stages_[0] + stages_[1]);
        side(f.winner);
        side(f.loser);
        b.writeInt(f.winCount);
        b.writeInt(f.endWinCount);
        b.writeInt(120);
        b.writeInt(15);
        b.writeInt(30);
        b.writeInt(f.seq);
        if (f.own) {
            const int wins = 1;
            b.writeInt(f.winCount * 10 + 20);  // selfScore
            b.writeInt(120 * wins + 50);       // totalMoney
            b.writeInt(15 * wins + 8);         // totalReputation
            b.writeInt(kOwnWarScore * wins);   // totalScore
            b.writeInt(wins);
            b.writeInt(0);
            b.writeInt(1);  // the award: copper
            b.writeInt(-2);
            b.writeInt(120);
        }
    }

    void scheduleReports(Connection& connection, const std::string& account) {
        Json& me = role(account);
        const double warInMs = (static_cast<double>(boundary(me, 1)) - nowSeconds()) * 1000.0;
        const double everyMs = sectionInt(section_, "reportEveryS", 10, "guildWar") * 1000.0;
        std::vector<Bytes> frames;
        // The bye first: no opponent in the first round.
        auto bye = answerBody();
        bye.writeInt(0);
        bye.writeInt(0);
        for (int v : {50, 6, 10, 50, 6, 10, 0, 0}) bye.writeInt(v);
        frames.push_back(buildFrame(5249, bye.bytes()));
        int streak = 0;
        for (const auto& f : fights()) {
            auto b = answerBody();
            b.writeInt(f.kind);
            streak = std::max(streak, f.winCount);
            b.writeInt(streak);
            writeUnit(b, f, account);
            if (f.kind == 3) writeGroups(b, section_.value("worldRank", Json::array()));
            frames.push_back(buildFrame(5249, b.bytes()));
        }
        auto rank = answerBody();
        rank.writeBoolean(false);
        writeGroups(rank, section_.value("worldRank", Json::array()));
        frames.push_back(buildFrame(5252, rank.bytes()));
        std::weak_ptr<Connection> weak = connection.shared_from_this();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            server_.loop().setTimeout(std::max(0.0, warInMs) + static_cast<double>(i) * everyMs,
                                      [weak, frame = frames[i]] {
                                          auto c = weak.lock();
                                          if (!c || !c->open() || c->silenced()) return;
                                          c->send(frame);
                                          std::cout << "devserver: guild war report pushed" << std::endl;
                                      });
        }
    }

    DevServer& server_;
    bool enabled_ = false;
    Json section_, players_, roles_;
    int stages_[3] = {1, 1, 1};
};

}  // namespace

std::unique_ptr<AnswerSet> makeGuildWarAnswers(DevServer& server) {
    return std::make_unique<GuildWarAnswerSet>(server);
}

}  // namespace devserver
