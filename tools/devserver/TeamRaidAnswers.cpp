// The stand-in's team dungeons (the scenario's section "teamRaid",
// resources/devserver/features/teamRaid.json): it keeps, per role, the resets
// left, the price of a bought reset, the resets bought today, each dungeon's
// state and each dungeon's sections, started from the section:
//
//   "teamRaid": {"resets": 3, "resetPrice": 50, "boughtToday": 0, "buyLimit": 3,
//                "dungeons": [{"id": 1, "status": 1, "sections": [{"id": 101, "status": 2}, ...]}, ...]}
//
// and answers
//   5280 open     5281: resets left, the reset price, resets bought today, the dungeons
//   5282 choose   5283: the dungeon's id and its sections (none for a dungeon
//                 it does not know)
//   5291 reset    a cleared section (2) opens again (1) for one reset left:
//                 5292 with the resets left, true, the dungeon and section;
//                 without a reset left, or for a section not cleared, 5292
//                 with the resets left and false
//   5305 buy      one more reset for `resetPrice` gold: the role's values
//                 (4352), then 5308 with the resets left and the price; beyond
//                 `buyLimit` purchases refused with warning 7511, short of
//                 gold with warning 5 (4361), nothing charged
//   5288 join     a room of the section's "rooms" (another player's, the
//                 second player of the journeys: {"duplicate", "section",
//                 "leader", "leaderName", "level", "appr"}) with a free slot:
//                 5289 true, then 5293 with the leader and the player; any
//                 other room, 5289 false
//   5284 rooms    5285: the section's rooms of "rooms" (two members each
//                 once the player joined, else one)
//   5286 create   5287 true with the player as the leader of a new room
//   5294 leave    5295
// What the roles changed is kept in the state file (section "teamRaid").
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/ArenaAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/TeamRaidAnswers.h"

namespace devserver {

std::pair<std::int32_t, std::int32_t> readSectionRequest(const Bytes& body) {
    BodyReader in(body);
    try {
        const std::int32_t duplicate = in.i32(), section = in.i32();
        if (!in.done()) throw platform::FormatError("teamRaid: bytes after the section");
        return {duplicate, section};
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("teamRaid: a section request: ") + e.what());
    }
}

JoinRequest readJoinRequest(const Bytes& body) {
    BodyReader in(body);
    try {
        JoinRequest j;
        j.duplicate = in.i32();
        j.section = in.i32();
        j.leader = in.str();
        if (!in.done()) throw platform::FormatError("teamRaid: bytes after the leader");
        return j;
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("teamRaid: a join request: ") + e.what());
    }
}

namespace {

constexpr int kOpen = 5280, kOpenAck = 5281, kChoose = 5282, kChooseAck = 5283, kReset = 5291, kResetAck = 5292,
              kBuy = 5305, kBought = 5308, kBox = 4361, kJoin = 5288, kJoinAck = 5289, kMembers = 5293, kRooms = 5284,
              kRoomsAck = 5285, kCreate = 5286, kCreated = 5287, kLeave = 5294, kLeft = 5295;
constexpr int kNoGold = 5, kNoMorePurchases = 7511;
constexpr std::int32_t kCleared = 2, kOpenSection = 1;
constexpr std::string_view kSection = "teamRaid";

struct State {
    std::int32_t id = 0, status = 0;
};

struct Dungeon {
    std::int32_t id = 0, status = 0;
    std::vector<State> sections;
};

// Another player's open room.
struct Room {
    std::int32_t duplicate = 0, section = 0;
    std::string leader, leaderName;
    std::int32_t level = 0, appr = 0;
};

struct Role {
    std::int32_t resets = 0, resetPrice = 0, boughtToday = 0;
    std::vector<Dungeon> dungeons;
};

State stateFrom(const platform::JsonValue& o, std::string_view what) {
    if (!o.is_object()) throw platform::FormatError("teamRaid: " + std::string(what) + " is not an object");
    return {sectionInt(o, "id", 0, kSection), sectionInt(o, "status", 0, kSection)};
}

const platform::JsonValue& listOf(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue none = platform::JsonValue::array();
    if (!o.contains(key)) return none;
    if (!o[key].is_array()) throw platform::FormatError(std::string("teamRaid: ") + key + " is not a list");
    return o[key];
}

Role roleFrom(const platform::JsonValue& o) {
    if (!o.is_object()) throw platform::FormatError("teamRaid: a role is not an object");
    Role role{sectionInt(o, "resets", 0, kSection),
              sectionInt(o, "resetPrice", 0, kSection),
              sectionInt(o, "boughtToday", 0, kSection),
              {}};
    for (const auto& d : listOf(o, "dungeons")) {
        const State head = stateFrom(d, "a dungeon");
        Dungeon dungeon{head.id, head.status, {}};
        for (const auto& s : listOf(d, "sections")) dungeon.sections.push_back(stateFrom(s, "a section"));
        role.dungeons.push_back(std::move(dungeon));
    }
    return role;
}

platform::JsonValue json(const Role& role) {
    auto dungeons = platform::JsonValue::array();
    for (const Dungeon& d : role.dungeons) {
        auto sections = platform::JsonValue::array();
        for (const State& s : d.sections) sections.push_back({{"id", s.id}, {"status", s.status}});
        dungeons.push_back({{"id", d.id}, {"status", d.status}, {"sections", std::move(sections)}});
    }
    return {{"resets", role.resets},
            {"resetPrice", role.resetPrice},
            {"boughtToday", role.boughtToday},
            {"dungeons", std::move(dungeons)}};
}

class TeamRaidAnswerSet : public AnswerSet {
public:
    explicit TeamRaidAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        const platform::JsonValue section =
            scenario.contains(kSection) ? scenario[std::string(kSection)] : platform::JsonValue::object();
        start_ = roleFrom(section);
        buyLimit_ = sectionInt(section, "buyLimit", 3, kSection);
        for (const auto& o : listOf(section, "rooms")) {
            if (!o.is_object()) throw platform::FormatError("teamRaid: a room is not an object");
            rooms_.push_back({sectionInt(o, "duplicate", 0, kSection), sectionInt(o, "section", 0, kSection),
                              o.value("leader", std::string()), o.value("leaderName", std::string()),
                              sectionInt(o, "level", 1, kSection), sectionInt(o, "appr", 0, kSection)});
        }
    }
    std::string name() const override { return std::string(kSection); }
    std::vector<int> requests() const override {
        return {kOpen, kChoose, kReset, kBuy, kJoin, kRooms, kCreate, kLeave};
    }

    bool answer(Request& r) override {
        Role& role = roleOf(r.account);
        switch (r.cmd) {
        case kOpen:
            if (!r.body.empty()) throw platform::FormatError("teamRaid: the open request has a body");
            r.connection.send(buildFrame(kOpenAck, entrances(role)));
            std::cout << "devserver: team dungeons sent (" << role.dungeons.size() << ")" << std::endl;
            return true;
        case kChoose: {
            const std::int32_t id = readOneInt(r.body);
            r.connection.send(buildFrame(kChooseAck, sectionMap(role, id)));
            std::cout << "devserver: team dungeon " << id << " map sent" << std::endl;
            return true;
        }
        case kReset: reset(r, role); return true;
        case kJoin: join(r); return true;
        case kRooms: {
            const auto [duplicate, section] = readSectionRequest(r.body);
            auto b = answerBody();
            b.writeInt(duplicate);
            b.writeInt(section);
            std::vector<const Room*> shown;
            for (const Room& o : rooms_)
                if (o.duplicate == duplicate && o.section == section) shown.push_back(&o);
            b.writeInt(static_cast<std::int32_t>(shown.size()));
            for (const Room* o : shown) {
                b.writeString(o->leader);
                b.writeString(o->leaderName);
                b.writeInt(o->level);
                b.writeInt(joined_.contains(r.account) ? 2 : 1);
                b.writeInt(o->appr);
            }
            r.connection.send(buildFrame(kRoomsAck, b.bytes()));
            std::cout << "devserver: team dungeon rooms of " << duplicate << "/" << section << " sent (" << shown.size()
                      << ")" << std::endl;
            return true;
        }
        case kCreate: {
            const auto [duplicate, section] = readSectionRequest(r.body);
            const Self me = self(r.account);
            auto b = answerBody();
            b.writeBoolean(true);
            for (const std::string& text : {me.guid, me.guid, me.name, std::string()}) b.writeString(text);
            b.writeInt(me.level);
            b.writeInt(me.appr);
            r.connection.send(buildFrame(kCreated, b.bytes()));
            std::cout << "devserver: " << r.account << " opened a room of " << duplicate << "/" << section << std::endl;
            return true;
        }
        case kLeave:
            (void)readJoinRequest(r.body);  // the same fields: dungeon, section, leader
            joined_.erase(r.account);
            r.connection.send(buildFrame(kLeft, {}));
            std::cout << "devserver: " << r.account << " left the room" << std::endl;
            return true;
        default: buy(r, role); return true;
        }
    }

    void roleCreated(const std::string& account) override { roles_.erase(account); }
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, role] : roles_) out[account] = json(role);
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("teamRaid: not a record per role");
        for (const auto& [account, role] : saved.items()) roles_[account] = roleFrom(role);
    }

private:
    // The player as a room member: the scripted role's guid and appearance.
    struct Self {
        std::string guid, name;
        std::int32_t level = 1, appr = 1;
    };
    Self self(const std::string& account) const {
        Self me;
        me.name = server_.var("roleName", account);
        me.guid = "g-" + me.name;
        if (auto* roles = server_.answers<RoleAnswerSet>()) {
            me.level = roles->values(account).level;
            const platform::JsonValue p = roles->scripted(account);
            if (p.is_object() && p.contains("guid") && p["guid"].is_string()) me.guid = p["guid"].get<std::string>();
            if (p.is_object() && p.contains("appr") && p["appr"].is_number_integer()) me.appr = p["appr"].get<int>();
        }
        return me;
    }

    void join(Request& r) {
        const JoinRequest j = readJoinRequest(r.body);
        const Room* room = nullptr;
        for (const Room& o : rooms_)
            if (o.duplicate == j.duplicate && o.section == j.section && o.leader == j.leader) room = &o;
        auto ack = answerBody();
        ack.writeBoolean(room != nullptr);
        r.connection.send(buildFrame(kJoinAck, ack.bytes()));
        if (!room) {
            std::cout << "devserver: team dungeon join refused (" << j.duplicate << "/" << j.section
                      << ", no such room)" << std::endl;
            return;
        }
        const Self me = self(r.account);
        auto b = answerBody();
        b.writeInt(2);
        for (const auto& [guid, who, lv, appr] : {std::tuple{room->leader, room->leaderName, room->level, room->appr},
                                                  std::tuple{me.guid, me.name, me.level, me.appr}}) {
            b.writeString(room->leader);
            b.writeString(guid);
            b.writeString(who);
            b.writeString("");
            b.writeInt(lv);
            b.writeInt(appr);
        }
        r.connection.send(buildFrame(kMembers, b.bytes()));
        joined_.insert(r.account);
        std::cout << "devserver: " << r.account << " joined the room of " << printable(room->leaderName) << " ("
                  << j.duplicate << "/" << j.section << ")" << std::endl;
    }

    void reset(Request& r, Role& role) {
        const auto [duplicate, id] = readSectionRequest(r.body);
        State* section = nullptr;
        for (Dungeon& d : role.dungeons)
            if (d.id == duplicate)
                for (State& s : d.sections)
                    if (s.id == id) section = &s;
        const bool done = role.resets > 0 && section && section->status == kCleared;
        if (done) {
            --role.resets;
            section->status = kOpenSection;
        }
        auto b = answerBody();
        b.writeInt(role.resets);
        b.writeBoolean(done);
        if (done) {
            b.writeInt(duplicate);
            b.writeInt(id);
        }
        r.connection.send(buildFrame(kResetAck, b.bytes()));
        std::cout << "devserver: team dungeon reset " << duplicate << "/" << id << (done ? "" : " refused") << " ("
                  << role.resets << " left)" << std::endl;
    }

    void buy(Request& r, Role& role) {
        if (!r.body.empty()) throw platform::FormatError("teamRaid: the buy request has a body");
        auto* roles = server_.answers<RoleAnswerSet>();
        if (role.boughtToday >= buyLimit_) {
            r.connection.send(buildFrame(kBox, warningBody(kNoMorePurchases)));
            std::cout << "devserver: team dungeon reset purchase refused (" << role.boughtToday << " today)"
                      << std::endl;
            return;
        }
        if (!roles || !roles->spend(r.account, 0, role.resetPrice)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            std::cout << "devserver: team dungeon reset purchase refused (gold)" << std::endl;
            return;
        }
        ++role.resets;
        ++role.boughtToday;
        roles->pushValues(r.connection, r.account);
        auto b = answerBody();
        b.writeInt(role.resets);
        b.writeInt(role.resetPrice);
        r.connection.send(buildFrame(kBought, b.bytes()));
        std::cout << "devserver: team dungeon reset bought for " << role.resetPrice << " gold (" << role.resets
                  << " left)" << std::endl;
    }

    Role& roleOf(const std::string& account) {
        auto it = roles_.find(account);
        if (it == roles_.end()) it = roles_.emplace(account, start_).first;
        return it->second;
    }

    // 5281: int32 resets left, int32 price, int32 bought today, n x (int32 id, int32 status).
    static Bytes entrances(const Role& role) {
        auto b = answerBody();
        for (std::int32_t v : {role.resets, role.resetPrice, role.boughtToday}) b.writeInt(v);
        b.writeInt(static_cast<std::int32_t>(role.dungeons.size()));
        for (const Dungeon& d : role.dungeons) {
            b.writeInt(d.id);
            b.writeInt(d.status);
        }
        return b.bytes();
    }

    // 5283: int32 dungeon id, n x (int32 id, int32 status).
    static Bytes sectionMap(const Role& role, std::int32_t id) {
        auto b = answerBody();
        b.writeInt(id);
        const Dungeon* found = nullptr;
        for (const Dungeon& d : role.dungeons)
            if (d.id == id) found = &d;
        if (!found) std::cout << "devserver: team dungeon " << id << " is not in the scenario" << std::endl;
        b.writeInt(found ? static_cast<std::int32_t>(found->sections.size()) : 0);
        if (found)
            for (const State& s : found->sections) {
                b.writeInt(s.id);
                b.writeInt(s.status);
            }
        return b.bytes();
    }

    DevServer& server_;
    Role start_;
    std::int32_t buyLimit_ = 3;
    std::map<std::string, Role> roles_;
    std::vector<Room> rooms_;
    // The roles in the second player's room (not kept: rooms end with the run).
    std::set<std::string> joined_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeTeamRaidAnswers(DevServer& server) {
    return std::make_unique<TeamRaidAnswerSet>(server);
}

}  // namespace devserver
