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
//   5297 invite   a friend (the scenario's "friends") invited into the room
//                 the player leads joins it: 5293 with the player and him
//   5303 inbox    5299: the role's invitations, first from the section's
//                 "invitations" ({"guid" of the inviting leader, "name",
//                 "duplicate", "section", "appr"}: the second player asks the
//                 player into his room of "rooms")
//   5300 answer   agreed: the invitation goes and the player joins its room
//                 as on 5288 (5289, 5293); refused: the invitation goes and
//                 5309 (true, its guid) answers; then 5302 (no invitation
//                 left or not). After the all-data request it pushes 5302
//                 false while the role has invitations. With timed pushes on
//                 (devserver.timedPushes), the second player starts the fight
//                 of his room `leaderStartsAfterS` seconds (5) after the
//                 player joined it: 5296, then the battle of the section's
//                 "memberBattle" file.
// The leader's own fight (5290) is the scenario's "battles" entry (its
// refusals stand), fought by the role's team against the monsters of the
// section's row of the team dungeon table (zudui.xml); it takes the row's
// vigour (挑战消耗), and a won one clears the section (2), opens the next and
// brings the battle's award (see fight). The fight the second player starts
// in his room is fought, charged and paid the same way.
// What the roles changed is kept in the state file (section "teamRaid").
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/core/LifeGuard.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/ArenaAnswers.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleTeam.h"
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

InvitationAnswer readInvitationAnswer(const Bytes& body) {
    BodyReader in(body);
    try {
        InvitationAnswer a;
        a.guid = in.str();
        a.duplicate = in.i32();
        a.section = in.i32();
        a.agree = in.i8() != 0;
        if (!in.done()) throw platform::FormatError("teamRaid: bytes after the answer");
        return a;
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("teamRaid: an invitation's answer: ") + e.what());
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
              kRoomsAck = 5285, kCreate = 5286, kCreated = 5287, kLeave = 5294, kLeft = 5295, kInvite = 5297,
              kInbox = 5303, kInboxAck = 5299, kConfirm = 5300, kRefusedAck = 5309, kPending = 5302,
              kLeaderStarted = 5296, kFight = 5290, kRefusedFight = 4572;
constexpr int kTeamRaidBattle = 27, kNoVigour = 7;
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

// An invitation into another player's room: its leader's guid and name.
struct Invitation {
    std::string guid, name;
    std::int32_t duplicate = 0, section = 0, appr = 0;
};

struct Role {
    std::int32_t resets = 0, resetPrice = 0, boughtToday = 0;
    std::vector<Dungeon> dungeons;
    std::vector<Invitation> invitations;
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

Invitation invitationFrom(const platform::JsonValue& o) {
    if (!o.is_object()) throw platform::FormatError("teamRaid: an invitation is not an object");
    return {o.value("guid", std::string()), o.value("name", std::string()), sectionInt(o, "duplicate", 0, kSection),
            sectionInt(o, "section", 0, kSection), sectionInt(o, "appr", 0, kSection)};
}

// A role of the section or of the state file; a saved role without
// invitations (an older file) keeps those it starts with.
Role roleFrom(const platform::JsonValue& o, const std::vector<Invitation>& invitations = {}) {
    if (!o.is_object()) throw platform::FormatError("teamRaid: a role is not an object");
    Role role{sectionInt(o, "resets", 0, kSection),
              sectionInt(o, "resetPrice", 0, kSection),
              sectionInt(o, "boughtToday", 0, kSection),
              {},
              invitations};
    if (o.contains("invitations")) {
        role.invitations.clear();
        for (const auto& i : listOf(o, "invitations")) role.invitations.push_back(invitationFrom(i));
    }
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
    auto invitations = platform::JsonValue::array();
    for (const Invitation& i : role.invitations)
        invitations.push_back(
            {{"guid", i.guid}, {"name", i.name}, {"duplicate", i.duplicate}, {"section", i.section}, {"appr", i.appr}});
    return {{"resets", role.resets},
            {"resetPrice", role.resetPrice},
            {"boughtToday", role.boughtToday},
            {"dungeons", std::move(dungeons)},
            {"invitations", std::move(invitations)}};
}

class TeamRaidAnswerSet : public AnswerSet {
public:
    explicit TeamRaidAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        const platform::JsonValue section =
            scenario.contains(kSection) ? scenario[std::string(kSection)] : platform::JsonValue::object();
        start_ = roleFrom(section);
        buyLimit_ = sectionInt(section, "buyLimit", 3, kSection);
        startAfterS_ = sectionInt(section, "leaderStartsAfterS", 5, kSection);
        memberBattle_ = section.value("memberBattle", std::string("battles/campaign_won.json"));
        for (const auto& o : listOf(section, "rooms")) {
            if (!o.is_object()) throw platform::FormatError("teamRaid: a room is not an object");
            rooms_.push_back({sectionInt(o, "duplicate", 0, kSection), sectionInt(o, "section", 0, kSection),
                              o.value("leader", std::string()), o.value("leaderName", std::string()),
                              sectionInt(o, "level", 1, kSection), sectionInt(o, "appr", 0, kSection)});
        }
    }
    std::string name() const override { return std::string(kSection); }
    std::vector<int> requests() const override {
        return {kOpen, kChoose, kReset, kBuy, kJoin, kRooms, kCreate, kLeave, kInvite, kInbox, kConfirm, kFight};
    }

    std::vector<Bytes> allData(const std::string& account) override {
        if (roleOf(account).invitations.empty()) return {};
        return {pendingFrame(roleOf(account))};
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
        case kJoin: {
            const JoinRequest j = readJoinRequest(r.body);
            join(r, j.duplicate, j.section, j.leader);
            return true;
        }
        case kInbox: {
            if (!r.body.empty()) throw platform::FormatError("teamRaid: the inbox request has a body");
            auto b = answerBody();
            b.writeInt(static_cast<std::int32_t>(role.invitations.size()));
            for (const Invitation& i : role.invitations) {
                b.writeString(i.guid);
                b.writeString(i.name);
                b.writeInt(i.duplicate);
                b.writeInt(i.section);
                b.writeInt(i.appr);
            }
            r.connection.send(buildFrame(kInboxAck, b.bytes()));
            std::cout << "devserver: team invitations sent (" << role.invitations.size() << ")" << std::endl;
            return true;
        }
        case kConfirm: confirm(r, role); return true;
        case kFight: return fight(r, role);
        case kInvite: invite(r); return true;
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
            led_[r.account] = {duplicate, section};
            std::cout << "devserver: " << r.account << " opened a room of " << duplicate << "/" << section << std::endl;
            return true;
        }
        case kLeave:
            (void)readJoinRequest(r.body);  // the same fields: dungeon, section, leader
            joined_.erase(r.account);
            led_.erase(r.account);
            r.connection.send(buildFrame(kLeft, {}));
            std::cout << "devserver: " << r.account << " left the room" << std::endl;
            return true;
        default: buy(r, role); return true;
        }
    }

    // The room's fight: the role's team against the monsters of the section's
    // row of the team dungeon table (monster1 to monster3 of zudui.xml).
    void cast(const Request& r, platform::JsonValue& battle) override {
        if (r.cmd != kFight) return;
        std::pair<std::int32_t, std::int32_t> room;
        try {
            room = readSectionRequest(r.body);
        } catch (const platform::FormatError&) {
            return;  // refused in answer
        }
        castSection(r.account, room.second, battle);
    }

    void roleCreated(const std::string& account) override { roles_.erase(account); }
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, role] : roles_) out[account] = json(role);
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("teamRaid: not a record per role");
        for (const auto& [account, role] : saved.items()) roles_[account] = roleFrom(role, start_.invitations);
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
            if (p.is_object() && p.contains("appr") && p["appr"].is_number_integer())
                me.appr = whole<std::int32_t>(p["appr"], "appr");
        }
        return me;
    }

    // 5302: bool whether no invitation waits.
    static Bytes pendingFrame(const Role& role) {
        auto b = answerBody();
        b.writeBoolean(role.invitations.empty());
        return buildFrame(kPending, b.bytes());
    }

    void confirm(Request& r, Role& role) {
        const InvitationAnswer a = readInvitationAnswer(r.body);
        auto it = std::find_if(role.invitations.begin(), role.invitations.end(), [&](const Invitation& i) {
            return i.guid == a.guid && i.duplicate == a.duplicate && i.section == a.section;
        });
        if (it != role.invitations.end()) role.invitations.erase(it);
        if (a.agree) {
            join(r, a.duplicate, a.section, a.guid);
        } else {
            auto b = answerBody();
            b.writeBoolean(true);
            b.writeString(a.guid);
            r.connection.send(buildFrame(kRefusedAck, b.bytes()));
            std::cout << "devserver: " << r.account << " refused the invitation of " << printable(a.guid) << std::endl;
        }
        r.connection.send(pendingFrame(role));
    }

    // A friend invited into the room the player leads joins it.
    void invite(Request& r) {
        BodyReader in(r.body);
        std::string guid;
        try {
            guid = in.str();
            (void)in.i32();
            (void)in.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("teamRaid: an invitation: ") + e.what());
        }
        if (!in.done()) throw platform::FormatError("teamRaid: bytes after the invitation");
        const auto room = led_.find(r.account);
        const platform::JsonValue* found = nullptr;
        const auto& scenario = server_.scenario();
        if (scenario.contains("friends") && scenario["friends"].contains("friends") &&
            scenario["friends"]["friends"].is_array())
            for (const auto& f : scenario["friends"]["friends"])
                if (f.is_object() && f.value("guid", std::string()) == guid) found = &f;
        if (room == led_.end() || !found) {
            std::cout << "devserver: team dungeon invitation of " << printable(guid) << " not answered" << std::endl;
            return;
        }
        const Self me = self(r.account);
        auto b = answerBody();
        b.writeInt(2);
        for (const auto& [who, name, lv, appr] :
             {std::tuple{me.guid, me.name, me.level, me.appr},
              std::tuple{guid, found->value("name", std::string()), sectionInt(*found, "level", 1, kSection),
                         sectionInt(*found, "appr", 0, kSection)}}) {
            b.writeString(me.guid);
            b.writeString(who);
            b.writeString(name);
            b.writeString("");
            b.writeInt(lv);
            b.writeInt(appr);
        }
        r.connection.send(buildFrame(kMembers, b.bytes()));
        std::cout << "devserver: " << printable(found->value("name", std::string())) << " joined the room of "
                  << r.account << std::endl;
    }

    // The section's row of the team dungeon table (an empty node when it has none).
    platform::XmlNode sectionRow(std::int32_t section) const {
        namespace xml = platform::xml;
        return xml::findChild(server_.tables().root("zudui.xml"), "组队副本", [&](platform::XmlNode n) {
            return xml::toInt(xml::childTextOr(n, "sectionID")) == section;
        });
    }
    // The vigour a challenge of the section costs (挑战消耗; 10 without a row).
    std::int32_t costOf(std::int32_t section) const {
        const platform::XmlNode row = sectionRow(section);
        return row ? std::max(0, platform::xml::toInt(platform::xml::childTextOr(row, "挑战消耗"))) : 10;
    }
    FightOutcome castSection(const std::string& account, std::int32_t section, platform::JsonValue& battle) {
        namespace xml = platform::xml;
        const platform::XmlNode row = sectionRow(section);
        std::vector<int> ids;
        for (const char* m : {"monster1", "monster2", "monster3"})
            if (row) ids.push_back(xml::toInt(xml::childTextOr(row, m)));
        const FightSides sides = roleAgainst(
            server_, account, tableFighters(server_, ids), std::string(xml::childTextOr(row, "sectionName")),
            std::max(1, xml::toInt(xml::childTextOr(row, "level"))), xml::toInt(xml::childTextOr(row, "appr")));
        return stageFight(battle, sides, fightSeed({account, "teamRaid", std::to_string(section)}));
    }
    State* sectionOf(Role& role, std::int32_t duplicate, std::int32_t id) {
        for (Dungeon& d : role.dungeons)
            if (d.id == duplicate)
                for (State& s : d.sections)
                    if (s.id == id) return &s;
        return nullptr;
    }
    // A won fight clears the section and opens the next one of its dungeon.
    void cleared(Role& role, std::int32_t duplicate, std::int32_t id) {
        for (Dungeon& d : role.dungeons) {
            if (d.id != duplicate) continue;
            for (std::size_t i = 0; i < d.sections.size(); ++i) {
                if (d.sections[i].id != id) continue;
                d.sections[i].status = kCleared;
                if (i + 1 < d.sections.size() && d.sections[i + 1].status == 0) d.sections[i + 1].status = kOpenSection;
            }
        }
    }

    // The leader's fight (5290): the scenario's refusals stand; a section that
    // is not open, or a role short of the section's vigour (warning 7), is
    // refused (4572) and pays nothing. A fight takes the vigour; a won one
    // clears the section and brings the battle's award.
    bool fight(Request& r, Role& role) {
        // Plain names, not a structured binding: the lambdas below capture them.
        const auto request = readSectionRequest(r.body);
        const std::int32_t duplicate = request.first, id = request.second;
        auto* roles = server_.answers<RoleAnswerSet>();
        const auto refuse = [&](const std::string& why, bool box) {
            std::cout << "devserver: fight 5290 refused (" << duplicate << "/" << id << ", " << why << ")" << std::endl;
            auto b = answerBody();
            b.writeInt(kTeamRaidBattle);
            r.connection.send(buildFrame(kRefusedFight, b.bytes()));
            if (box) r.connection.send(buildFrame(kBox, warningBody(kNoVigour)));
            return true;
        };
        State* section = sectionOf(role, duplicate, id);
        const BattleAnswer* battle = r.battle();
        if (!battle) return false;
        if (!battle->refused) {
            if (!section || section->status != kOpenSection) return refuse("the section is not open", false);
            const std::int32_t cost = costOf(id);
            if (roles && roles->values(r.account).vigour < cost)
                return refuse("vigour below " + std::to_string(cost), true);
            if (roles) roles->spendVigour(r.account, cost);
        }
        logFight(5290, *battle);
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (battle->refused) return true;
        if (battle->won) cleared(role, duplicate, id);
        server_.fought(r, *battle);  // the award, and the role's values with the vigour taken
        std::cout << "devserver: team dungeon " << duplicate << "/" << id << (battle->won ? " won" : " lost") << " by "
                  << printable(r.account) << ", " << costOf(id) << " vigour taken" << std::endl;
        return true;
    }

    // The second player starts the fight of his room: 5296, then the battle.
    void scheduleLeaderStart(Request& r, std::pair<std::int32_t, std::int32_t> room) {
        if (!server_.config().timedPushes) return;
        platform::JsonValue battles = platform::JsonValue::object();
        battles["battles"] = platform::JsonValue::object();
        battles["battles"][std::to_string(kLeaderStarted)] = platform::JsonValue{{"default", memberBattle_}};
        const std::string account = r.account;
        const std::int32_t duplicate = room.first, section = room.second;
        FightOutcome outcome;
        const auto battle =
            answerBattleRequest(battles, server_.config().scenarioDir, kLeaderStarted, {},
                                [&](platform::JsonValue& b) { outcome = castSection(account, section, b); });
        if (!battle) return;
        std::vector<Bytes> frames{buildFrame(kLeaderStarted, {})};
        frames.insert(frames.end(), battle->frames.begin(), battle->frames.end());
        std::weak_ptr<Connection> weak = r.connection.shared_from_this();
        // The player's fight in the room as the room's own: its vigour, and when
        // won the section cleared and the award paid, saved before the fight
        // reaches the player.
        server_.loop().setTimeout(
            static_cast<double>(startAfterS_) * 1000.0,
            [this, weak, frames, account, duplicate, section, won = outcome.won, award = battle->award,
             alive = alive_.watch()] {
                if (alive.expired()) return;
                server_.savedBeforeAnswered([&] { roomFought(weak, frames, account, duplicate, section, won, award); });
            });
    }
    void roomFought(const std::weak_ptr<Connection>& weak, const std::vector<Bytes>& frames, const std::string& account,
                    std::int32_t duplicate, std::int32_t section, bool won, const platform::JsonValue& award) {
        auto c = weak.lock();
        if (!c || !c->open() || c->silenced()) return;
        for (const Bytes& f : frames) c->send(f);
        if (won) cleared(roleOf(account), duplicate, section);
        if (auto* roles = server_.answers<RoleAnswerSet>()) {
            roles->spendVigour(account, costOf(section));
            for (const char* list : {"award", "randAward"})
                if (award.is_object() && award.contains(list)) roles->earnAll(account, award[list]);
            roles->pushValues(*c, account);
        }
        std::cout << "devserver: the room's leader started the fight; " << duplicate << "/" << section
                  << (won ? " won" : " lost") << std::endl;
    }

    void join(Request& r, std::int32_t duplicate, std::int32_t section, const std::string& leader) {
        const Room* room = nullptr;
        for (const Room& o : rooms_)
            if (o.duplicate == duplicate && o.section == section && o.leader == leader) room = &o;
        auto ack = answerBody();
        ack.writeBoolean(room != nullptr);
        r.connection.send(buildFrame(kJoinAck, ack.bytes()));
        if (!room) {
            std::cout << "devserver: team dungeon join refused (" << duplicate << "/" << section << ", no such room)"
                      << std::endl;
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
                  << duplicate << "/" << section << ")" << std::endl;
        scheduleLeaderStart(r, {duplicate, section});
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
    std::int32_t startAfterS_ = 5;
    platform::LifeGuard alive_;  // ends the room fights' timers with the set
    std::string memberBattle_;
    // The room each role leads now (not kept: rooms end with the run).
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> led_;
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
