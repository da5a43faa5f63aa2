// The stand-in's answers of the guild, from the scenario's section "guild"
// (resources/devserver/features/guild.json):
//
//   "guild": {"players": {"<account>": {"guid": "g-10005", "guild": a guild's guid to start in, "post"}},
//             "guilds": [{"guid", "name", "appr", "level", "exp", "notice", "state", "limit",
//                         "contribution", "members": [{"guid", "name", "appr", "level", "score",
//                                                      "contribution", "post"}]}],
//             "applicant": {"guid", "name", "appr", "level", "fighting"},
//             "maxMembers": 30, "createGold": 500, "signIn": [0, 100, 20]}
//
// It keeps the guilds with their members, posts, applications and notices,
// and for each role its guild, its open applications, today's sign-in and
// worship, the reward for being worshipped and the learned guild skills, all
// in the state file (section "guild"). A role in a guild gets its membership
// (7050) and sign-in state (5257) after the all-data answer.
//   7036 list / search -> 7037       7035 apply -> 7048 (a guild of join type 0
//        admits at once: the membership 7050 follows)      7038 withdraw -> 7049
//   7026 found (500 gold; warning 5 when short) -> the membership 7050; the
//        scenario's applicant applies to the new guild
//   7027 -> 7028   7033 -> 7034   7039 accept -> 7053 and the member 7040
//   7054 refuse -> 7055           7029 / 7031 / 7043 / 7041 -> 7030 / 7032 / 7044 / 7042
//        (a handed-on lead also sends the player's new membership 7050)
//   7051 notice -> 7052           6965 setup -> 7050     7045 leave -> 7046
//   5256 sign in (the tier's gold) -> 5257    6966 worship -> 7050
//   5204 -> 5205 (the reward of being worshipped)   5206 takes it
//   5234 -> 5240   5239 learn (the row's contribution, the guild's level) -> 5240
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/GuildAnswers.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

using Json = platform::JsonValue;

// kBox is the command of the warning frame; kNoGold and kRefused are the codes put into its body,
// the first when a payment fails and the second from refuse.
constexpr int kBox = 4361, kNoGold = 5, kRefused = 2005;

std::int32_t num(const Json& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "guild");
}
// Gives an empty string for a non-object, a missing key or a value that is not text, so callers
// can look up optional fields without testing first.
std::string text(const Json& o, const char* key) {
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}
// Whole seconds, rounded down: 5999 ms gives 5.
std::int32_t nowSeconds() {
    return static_cast<std::int32_t>(std::floor(platform::RunClock::current().wallMs() / 1000));
}

// Plays the guild side of the server on one JSON tree, world_, with "guilds" keyed by guild guid
// and "roles" keyed by account. A role's record names its guild by guid, while the guild's
// "members" list holds the row with the post, so joining and leaving have to change both places.
// Requests come in through answer, which hands them to dispatch; other answer sets ask about
// membership through GuildMembership. Pointers and references into world_ are handed around
// freely, so they must not be used after the element they point to is erased or world_ is
// replaced.
class GuildAnswerSet : public AnswerSet, public GuildMembership {
public:
    explicit GuildAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        // Without the section the set stays disabled: it declines requests, sends nothing after
        // the all-data answer and saves null.
        if (!scenario.contains("guild")) return;
        section_ = scenario["guild"];
        if (!section_.is_object()) throw platform::FormatError("scenario: guild is not an object");
        world_ = Json::object();
        world_["guilds"] = Json::object();
        world_["roles"] = Json::object();
        if (section_.contains("guilds")) {
            if (!section_["guilds"].is_array()) throw platform::FormatError("scenario: guild.guilds is not a list");
            for (const auto& g : section_["guilds"]) {
                // The guid becomes the key in world_, so an empty one is rejected; this also means
                // that looking up an empty guid finds none of the scenario's guilds.
                const std::string guid = text(g, "guid");
                if (guid.empty() || !g.contains("members") || !g["members"].is_array())
                    throw platform::FormatError("scenario: a guild without its guid or members");
                Json kept = g;
                // Later code appends to and counts this list without testing for it, so every
                // guild taken from the scenario gets one.
                if (!kept.contains("applies")) kept["applies"] = Json::array();
                world_["guilds"][guid] = kept;
            }
        }
        // Set last, once "guilds" and "roles" exist; the overrides that index world_ test this
        // flag first.
        enabled_ = true;
    }
    std::string name() const override { return "guild"; }
    std::string guildOfRole(const std::string& account) override {
        // Looks the account up directly and not through role, so that a mere question creates no
        // record and puts nobody into a guild.
        if (!enabled_ || !world_["roles"].contains(account)) return {};
        const std::string guid = text(world_["roles"][account], "guild");
        // A record can still name a guild that has since been removed; that counts as having none.
        return guild(guid) ? guid : std::string();
    }
    // Reads the scenario and not world_, so the answer stays the same when a guild is dissolved
    // during the run, and is false for a guild that a player founded.
    bool scenarioGuild(const std::string& guid) const override {
        if (!section_.contains("guilds") || !section_["guilds"].is_array()) return false;
        for (const auto& g : section_["guilds"])
            if (text(g, "guid") == guid) return true;
        return false;
    }
    std::vector<int> requests() const override {
        return {7036, 7035, 7038, 7026, 7027, 7033, 7039, 7054, 7029, 7031, 7043,
                7041, 7051, 6965, 7045, 5256, 6966, 5204, 5206, 5234, 5239, 5247};
    }

    std::vector<Bytes> allData(const std::string& account) override {
        if (!enabled_) return {};
        // guildOf goes through role, so for an account met for the first time this call is also
        // what can place it in the scenario's guild.
        Json* g = guildOf(account);
        if (!g) return {};
        auto b = answerBody();
        b.writeBoolean(role(account).value("signed", false));
        return {buildFrame(7050, membership(account, *g)), buildFrame(5257, b.bytes())};
    }

    void roleCreated(const std::string& account) override {
        if (enabled_ && world_["roles"].contains(account)) world_["roles"].erase(account);
    }

    Json save() const override { return enabled_ ? world_ : Json(nullptr); }
    void restore(const Json& saved) override {
        // Nothing saved yet (a state file of an earlier stand-in, or none): the scenario's guilds.
        if (!enabled_ || saved.is_null() || (saved.is_object() && saved.empty())) return;
        // Checked before the assignment, so a malformed record throws and leaves the present
        // guilds in place.
        if (!saved.is_object() || !saved.contains("guilds") || !saved["guilds"].is_object() ||
            !saved.contains("roles") || !saved["roles"].is_object())
            throw platform::FormatError("state: guild is not a record of guilds and roles");
        world_ = saved;
    }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        BodyReader in(r.body);
        try {
            // A read past the end of the body surfaces as RangeError and is turned into
            // FormatError with the command number, so the cases below can read without checking
            // lengths.
            return dispatch(r, in);
        } catch (const platform::RangeError&) {
            throw platform::FormatError(std::to_string(r.cmd) + " cut short");
        }
    }

private:
    // Works in two stages. The first switch serves the commands that a role without a guild may
    // send: list, apply, withdraw and found. After it the guild is looked up once, and the second
    // switch serves the rest with the guild, its members and the caller's post at hand. True means
    // the request was handled, refusals included.
    bool dispatch(Request& r, BodyReader& in) {
        const std::string& account = r.account;
        // Called first because it creates the record when needed; the later guildOf and membership
        // calls then find this same record, and the reference stays usable throughout.
        Json& me = role(account);
        switch (r.cmd) {
        case 7036: {
            const std::int32_t type = in.i32();
            const std::string name = in.str();
            auto b = answerBody();
            std::vector<const Json*> found;
            // Type 0 lists every guild. Any other type is a search for part of a name, and an
            // empty search text finds nothing, although it is contained in every name.
            for (const auto& [guid, g] : world_["guilds"].items())
                if (type == 0 || (!name.empty() && text(g, "name").find(name) != std::string::npos))
                    found.push_back(&g);
            b.writeInt(static_cast<std::int32_t>(found.size()));
            for (const Json* g : found) writeMemento(b, *g, applied(me, text(*g, "guid")));
            b.writeInt(0);
            b.writeBoolean(false);
            std::cout << "devserver: guild list of " << found.size() << " for " << printable(account) << std::endl;
            send(r, 7037, b);
            return true;
        }
        case 7035:
        case 7038: {
            const std::string guid = in.str();
            Json* g = guild(guid);
            if (!g) return refuse(r);
            auto& list = me["applied"];
            // A record that has not applied before holds null here and becomes an empty list.
            if (!list.is_array()) list = Json::array();
            auto& applies = (*g)["applies"];
            const std::string myGuid = playerGuid(account);
            // Both commands first drop the old application on both sides. For a withdrawal that is
            // the whole job; for a new application it prevents a second entry for the same guild.
            eraseGuid(applies, myGuid);
            // Runs from the back, so erasing an entry does not shift those still to be visited.
            for (std::size_t i = list.size(); i-- > 0;)
                if (list[i] == guid) list.erase(i);
            if (r.cmd == 7035) {
                // An application is kept twice: the role's list gives the "applied" flag in the
                // guild list, and the guild's list is what its post holders see and decide on.
                list.push_back(guid);
                applies.push_back(Json{{"guid", myGuid},
                                       {"name", server_.var("roleName", account)},
                                       {"appr", 10001},
                                       {"level", roles() ? roles()->values(account).level : 1},
                                       {"fighting", 1000}});
            }
            std::cout << "devserver: " << printable(account) << (r.cmd == 7035 ? " applied to " : " withdrew from ")
                      << guid << std::endl;
            auto b = answerBody();
            b.writeString(guid);
            send(r, r.cmd == 7035 ? 7048 : 7049, b);
            // A guild that anyone may join (join type 0) admits the player at once.
            if (r.cmd == 7035 && num(*g, "state") == 0 && !guildOf(account)) {
                // The application made a moment ago is settled by the admission, so it leaves the
                // guild's list, and the role's own list is emptied too.
                eraseGuid(applies, myGuid);
                list = Json::array();
                (*g)["members"].push_back(selfMember(account, 0));
                me["guild"] = guid;
                std::cout << "devserver: " << printable(account) << " joined " << guid << std::endl;
                r.connection.send(buildFrame(7050, membership(account, *g)));
            }
            return true;
        }
        case 7026: {
            const std::string name = in.str();
            const std::int32_t appr = in.i32();
            if (guildOf(account) || name.empty()) return refuse(r);
            // Payment is the last condition, so a refused request costs nothing. From here on
            // roles() is known to be non-null.
            if (!roles() || !roles()->spend(account, 0, num(section_, "createGold", 500))) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            // Sends the balance after the payment, so the client's gold matches before the
            // membership arrives.
            roles()->pushValues(r.connection, account);
            // With two guilds kept, the player g-10005 founds gd-3-g-10005.
            const std::string guid = "gd-" + std::to_string(world_["guilds"].size() + 1) + "-" + playerGuid(account);
            Json g{{"guid", guid},
                   {"name", name},
                   {"appr", appr},
                   {"level", 1},
                   {"exp", 0},
                   {"notice", ""},
                   {"state", 1},
                   {"limit", 10},
                   {"contribution", 0},
                   {"members", Json::array()},
                   {"applies", Json::array()}};
            // Post 1 makes the founder the leader, the member whose name the guild list shows as
            // master.
            g["members"].push_back(selfMember(account, 1));
            if (section_.contains("applicant") && section_["applicant"].is_object())
                g["applies"].push_back(section_["applicant"]);
            // This stores a copy, so g has to be complete by now; the membership below is read
            // from the stored guild.
            world_["guilds"][guid] = g;
            me["guild"] = guid;
            me["applied"] = Json::array();
            std::cout << "devserver: " << printable(account) << " founded the guild " << printable(name) << std::endl;
            r.connection.send(buildFrame(7050, membership(account, world_["guilds"][guid])));
            return true;
        }
        default: break;
        }
        Json* g = guildOf(account);
        // Every request from here on needs a guild, the skills and the worship reward as well, so
        // a role without one is refused.
        if (!g) return refuse(r);
        Json& members = (*g)["members"];
        const std::string myGuid = playerGuid(account);
        // 1 is the leader, 2 a post given with 7029, and 0 a plain member. Several cases below
        // only ask whether it is 0.
        const int myPost = postOf(*g, myGuid);
        switch (r.cmd) {
        case 7027: {
            // Read and dropped: the reply describes the caller's own guild whatever the body
            // names, but a body cut short is still rejected.
            in.str();
            auto b = answerBody();
            b.writeString(text(*g, "guid"));
            b.writeInt(0);
            b.writeInt(num(*g, "appr"));
            b.writeString(text(*g, "name"));
            b.writeUnsignedInt(0);
            b.writeUnsignedInt(static_cast<std::uint32_t>(num(*g, "contribution")));
            b.writeString(text(*g, "notice"));
            b.writeInt(static_cast<std::int32_t>(members.size()));
            for (const auto& m : members) writeMember(b, m, me, myGuid, account);
            b.writeInt(num(section_, "maxMembers", 30));
            // True only for a post holder while applications wait, the same people who may fetch
            // them with 7033.
            b.writeBoolean(myPost != 0 && !(*g)["applies"].empty());
            send(r, 7028, b);
            return true;
        }
        case 7033: {
            if (myPost == 0) return refuse(r);
            auto b = answerBody();
            const auto& applies = (*g)["applies"];
            b.writeInt(static_cast<std::int32_t>(applies.size()));
            for (const auto& a : applies) {
                b.writeString(text(a, "guid"));
                b.writeString(text(a, "name"));
                for (const char* k : {"appr", "level", "fighting"}) b.writeInt(num(a, k));
                b.writeInt(0);
                b.writeBoolean(true);
            }
            send(r, 7034, b);
            return true;
        }
        case 7039:
        case 7054: {
            const std::string guid = in.str();
            Json* a = findGuid((*g)["applies"], guid);
            if (myPost == 0 || !a) return refuse(r);
            // Copied before the erase, because a points into the list that is about to change.
            Json joined = *a;
            eraseGuid((*g)["applies"], guid);
            auto b = answerBody();
            b.writeString(guid);
            send(r, r.cmd == 7039 ? 7053 : 7055, b);
            if (r.cmd == 7039) {
                // The application's "fighting" becomes the member's "score", and the new member
                // starts with post 0 and no contribution.
                Json m{{"guid", guid},
                       {"name", text(joined, "name")},
                       {"appr", num(joined, "appr")},
                       {"level", num(joined, "level")},
                       {"score", num(joined, "fighting")},
                       {"contribution", 0},
                       {"post", 0}};
                members.push_back(m);
                auto add = answerBody();
                writeMember(add, m, me, myGuid, account);
                send(r, 7040, add);
            }
            std::cout << "devserver: " << printable(account) << (r.cmd == 7039 ? " accepted " : " refused ")
                      << printable(guid) << std::endl;
            return true;
        }
        case 7029:
        case 7031:
        case 7043:
        case 7041: {
            const std::string guid = in.str();
            Json* m = findGuid(members, guid);
            // -1 stands for an unknown member, so it cannot be mistaken for post 0, a plain
            // member.
            const int theirPost = m ? num(*m, "post") : -1;
            // Nobody may act on their own row. Post 1 may send all four commands; post 2 may send
            // 7029, and 7041 only against a plain member. For example, post 2 trying to remove
            // another post 2 is refused.
            const bool allowed = m && guid != myGuid &&
                                 (myPost == 1 || (myPost == 2 && (r.cmd == 7029 || (r.cmd == 7041 && theirPost == 0))));
            if (!allowed) return refuse(r);
            int reply = 0;
            if (r.cmd == 7029) (*m)["post"] = 2, reply = 7030;
            if (r.cmd == 7031) (*m)["post"] = 0, reply = 7032;
            // After this erase m no longer points to the member; the 7043 branches, which a 7041
            // request does not enter, are the only later users.
            if (r.cmd == 7041) eraseGuid(members, guid), reply = 7042;
            if (r.cmd == 7043) {
                (*m)["post"] = 1;
                // The old leader drops to post 0 in the same step, so the one who takes over is
                // the only one of the two with post 1.
                if (Json* self = findGuid(members, myGuid)) (*self)["post"] = 0;
                reply = 7044;
            }
            std::cout << "devserver: guild post change " << r.cmd << " for " << printable(guid) << std::endl;
            auto b = answerBody();
            b.writeString(guid);
            send(r, reply, b);
            // Handing on the lead changes the caller's own post, which only the membership frame
            // carries.
            if (r.cmd == 7043) r.connection.send(buildFrame(7050, membership(account, *g)));
            return true;
        }
        case 7051: {
            if (myPost == 0) return refuse(r);
            (*g)["notice"] = in.str();
            auto b = answerBody();
            b.writeString(text(*g, "notice"));
            send(r, 7052, b);
            return true;
        }
        // The body is three numbers in the order appr, state, limit, read in separate statements
        // to keep that order. A state of 0 lets later applications join at once.
        case 6965: {
            if (myPost == 0) return refuse(r);
            (*g)["appr"] = in.i32();
            (*g)["state"] = in.i32();
            (*g)["limit"] = in.i32();
            r.connection.send(buildFrame(7050, membership(account, *g)));
            return true;
        }
        case 7045: {
            // A leader with others in the guild has to hand on the lead with 7043 first; as the
            // last member the leader may go.
            if (myPost == 1 && members.size() > 1) return refuse(r);
            eraseGuid(members, myGuid);
            // An empty guild is removed, and with it what g and members refer to, so the lines
            // below use only the role's record.
            if (members.empty()) world_["guilds"].erase(text(*g, "guid"));
            me.erase("guild");
            std::cout << "devserver: " << printable(account) << " left the guild" << std::endl;
            auto b = answerBody();
            b.writeInt(0);
            send(r, 7046, b);
            return true;
        }
        case 5256: {
            const std::int32_t type = in.i32();
            // The position in the list is the sign-in tier and the value its price in gold;
            // without a list the prices are 0, 100 and 20.
            const auto& costs = section_.contains("signIn") ? section_["signIn"] : Json::array({0, 100, 20});
            // The negative test has to come before the cast, which would turn -1 into a huge
            // index.
            if (me.value("signed", false) || type < 0 || static_cast<std::size_t>(type) >= costs.size())
                return refuse(r);
            const std::int64_t cost = whole<std::int64_t>(costs[static_cast<std::size_t>(type)]);
            // The sign-in is marked only after the payment went through, so a role short of gold
            // can still choose a cheaper tier.
            if (!roles() || !roles()->spend(account, 0, cost)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            me["signed"] = true;
            // Tiers 0, 1 and 2 give 10, 20 and 30, added alike to the guild's exp and to the
            // member's two contribution counts.
            const int gained = 10 * (type + 1);
            (*g)["exp"] = num(*g, "exp") + gained;
            // The sign-in's contribution is the member's, today's and in all.
            for (auto& m : (*g)["members"])
                if (text(m, "guid") == playerGuid(account)) {
                    m["contribution"] = num(m, "contribution") + gained;
                    m["dayContribution"] = num(m, "dayContribution") + gained;
                }
            roles()->pushValues(r.connection, account);
            auto b = answerBody();
            b.writeBoolean(true);
            send(r, 5257, b);
            // Sent again because the guild's exp is part of the membership.
            r.connection.send(buildFrame(7050, membership(account, *g)));
            std::cout << "devserver: " << printable(account) << " signed in at the guild (tier " << type << ")"
                      << std::endl;
            return true;
        }
        case 6966: {
            const std::string guid = in.str();
            // One worship for each role while the mark is set, and only of another member of the
            // same guild.
            if (me.value("worshipped", false) || guid == myGuid || !findGuid(members, guid)) return refuse(r);
            me["worshipped"] = true;
            // The membership carries the worshipped flag, so it serves as the reply.
            r.connection.send(buildFrame(7050, membership(account, *g)));
            std::cout << "devserver: " << printable(account) << " worshipped " << printable(guid) << std::endl;
            return true;
        }
        case 5204:
        case 5206: {
            // A role that has taken nothing yet counts as worshipped once, so a first 5204 offers
            // 200 copper.
            std::int32_t waiting = valueOr(me, "beWorshipped", 1);
            if (r.cmd == 5206 && waiting > 0) {
                if (roles()) {
                    roles()->addCopper(account, 200 * waiting);
                    roles()->pushValues(r.connection, account);
                }
                // Stored as 0 and not erased, because a missing value would read as 1 and offer
                // the reward again.
                me["beWorshipped"] = 0;
                waiting = 0;
            }
            auto b = answerBody();
            // The award follows only when the flag is true; after taking it, or with nothing
            // waiting, the body ends with false.
            b.writeBoolean(waiting > 0);
            if (waiting > 0) writeCopperAward(b, 200 * waiting);
            send(r, 5205, b);
            return true;
        }
        case 5234: sendSkills(r, me); return true;
        case 5239: {
            const std::int32_t id = in.i32();
            const std::int32_t level = in.i32();
            auto& skills = me["skills"];
            if (!skills.is_object()) skills = Json::object();
            const std::string key = std::to_string(id);
            const int have = skills.contains(key) ? whole<std::int32_t>(skills[key]) : 0;
            // Levels are learned one at a time up to 7: a skill at level 2 accepts only 3, and an
            // unknown skill only 1.
            if (level != have + 1 || level > 7 || num(*g, "level", 1) < 1) return refuse(r);
            skills[key] = level;
            std::cout << "devserver: " << printable(account) << " learned guild skill " << id << " level " << level
                      << std::endl;
            sendSkills(r, me);
            return true;
        }
        // True marks the request as handled although no frame goes out.
        case 5247: return true;  // the expedition's team change: nothing to answer
        default: return false;
        }
    }

    // Sends the general warning and returns true, so a case can end with "return refuse(r)" and
    // the request still counts as handled.
    bool refuse(Request& r) {
        std::cout << "devserver: guild request " << r.cmd << " of " << printable(r.account) << " refused" << std::endl;
        r.connection.send(buildFrame(kBox, warningBody(kRefused)));
        return true;
    }
    void send(Request& r, int cmd, platform::ByteArray& b) { r.connection.send(buildFrame(cmd, b.bytes())); }

    // Looked up on each use and possibly null, so callers test it and fall back to level 1 or
    // refuse the payment.
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    // Returns the role's record and creates it on first contact. The scenario's placement is
    // applied only at that moment, so a role that later leaves its guild keeps its record and is
    // not put back.
    Json& role(const std::string& account) {
        Json& roles = world_["roles"];
        if (!roles.contains(account)) {
            roles[account] = Json::object();
            // A sample account that the scenario puts in a guild starts as its member.
            const Json& player = section_.contains("players") && section_["players"].contains(account)
                                     ? section_["players"][account]
                                     : Json::object();
            const std::string joined = text(player, "guild");
            // The guild must exist and must not list the player yet, which keeps a second row for
            // the same guid out of its members.
            if (Json* g = guild(joined); g && !findGuid((*g)["members"], playerGuid(account))) {
                (*g)["members"].push_back(selfMember(account, num(player, "post")));
                roles[account]["guild"] = joined;
            }
        }
        return roles[account];
    }
    // An account the scenario does not list gets a guid made from its name: "yuan05" becomes
    // "g-yuan05".
    std::string playerGuid(const std::string& account) const {
        if (section_.contains("players") && section_["players"].contains(account))
            return text(section_["players"][account], "guid");
        return "g-" + account;
    }
    // Tests before indexing, because indexing a missing key would insert an empty guild.
    Json* guild(const std::string& guid) { return world_["guilds"].contains(guid) ? &world_["guilds"][guid] : nullptr; }
    // Null both for a role without a guild and for one whose guild is gone. It calls role, so it
    // can create the record and join the scenario's guild.
    Json* guildOf(const std::string& account) {
        const Json& me = role(account);
        return me.contains("guild") ? guild(text(me, "guild")) : nullptr;
    }
    // Returns the first match or null. The pointer holds only until the list grows or shrinks.
    static Json* findGuid(Json& list, const std::string& guid) {
        for (auto& e : list)
            if (text(e, "guid") == guid) return &e;
        return nullptr;
    }
    // Removes every match from the back to the front, and does nothing when the guid is absent.
    static void eraseGuid(Json& list, const std::string& guid) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (text(list[i], "guid") == guid) list.erase(i);
    }
    static bool applied(const Json& me, const std::string& guid) {
        if (!me.contains("applied")) return false;
        for (const auto& g : me["applied"])
            if (g == guid) return true;
        return false;
    }
    static int postOf(const Json& g, const std::string& guid) {
        for (const auto& m : g["members"])
            if (text(m, "guid") == guid) return num(m, "post");
        // A guid that is not in the list gives the same 0 as a plain member, so this is no test of
        // membership.
        return 0;
    }
    // The role's fighting power as its team slots give it (`fallback` without a formation).
    std::int32_t powerOf(const std::string& account, std::int32_t fallback) {
        auto* hire = server_.answers<HireAnswerSet>();
        const auto power = hire ? hire->totalPower(account) : std::nullopt;
        // The 64-bit sum is limited to what the frame's int32 can hold: a negative one becomes 0,
        // one above 2147483647 becomes that maximum.
        return power ? static_cast<std::int32_t>(
                           std::clamp<std::int64_t>(*power, 0, std::numeric_limits<std::int32_t>::max()))
                     : fallback;
    }
    Json selfMember(const std::string& account, int post) {
        // Level and score are taken at the time of joining. Without a formation the score is 1000
        // for each level, so level 30 gives 30000.
        const auto level = roles() ? roles()->values(account).level : 1;
        return Json{{"guid", playerGuid(account)},
                    {"name", server_.var("roleName", account)},
                    {"appr", 10001},
                    {"level", level},
                    {"score", powerOf(account, 1000 * level)},
                    {"contribution", 0},
                    {"post", post}};
    }

    void writeMemento(platform::ByteArray& b, const Json& g, bool appliedTo) {
        b.writeString(text(g, "guid"));
        b.writeInt(0);
        b.writeString(text(g, "name"));
        std::string master;
        for (const auto& m : g["members"])
            if (num(m, "post") == 1) master = text(m, "name");
        // Written even when no member has post 1, so the fields after it keep their places.
        b.writeString(master);
        b.writeString(text(g, "notice"));
        b.writeUnsignedInt(0);
        b.writeInt(static_cast<std::int32_t>(g["members"].size()));
        b.writeInt(num(section_, "maxMembers", 30));
        b.writeBoolean(appliedTo);
        b.writeInt(num(g, "level", 1));
        b.writeInt(num(g, "appr", 1));
        b.writeInt(num(g, "limit", 10));
    }
    // A member as the player `ownGuid` (of `account`) sees it: the own row
    // cannot be worshipped, and shows the role's level and fighting power as
    // they are now (the team slots' sum, as the role bar shows it).
    void writeMember(platform::ByteArray& b, const Json& m, const Json& me, const std::string& ownGuid,
                     const std::string& account) {
        const bool own = text(m, "guid") == ownGuid;
        b.writeString(text(m, "guid"));
        b.writeString(text(m, "name"));
        b.writeInt(num(m, "appr", 10001));
        b.writeInt(own && roles() ? roles()->values(account).level : num(m, "level", 1));
        b.writeInt(0);
        b.writeInt(0);
        // Without a formation the own row falls back to the stored score, as the other rows do.
        b.writeInt(own ? powerOf(account, num(m, "score")) : num(m, "score"));
        b.writeInt(num(m, "contribution"));
        b.writeInt(num(m, "post"));
        // The viewer is in the game now; the others last came 3 hours ago
        // unless the scenario says when.
        b.writeInt(own ? nowSeconds() : num(m, "loginTime", nowSeconds() - 3 * 3600));
        b.writeBoolean(true);
        // 0 on the own row, and on every row once the viewer has worshipped; otherwise 1.
        b.writeInt(me.value("worshipped", false) || text(m, "guid") == ownGuid ? 0 : 1);
        b.writeInt(num(m, "friend"));
        b.writeInt(num(m, "dayContribution"));
    }
    // Builds the body of 7050 from the present state, so callers change posts, exp or flags first
    // and call this afterwards.
    Bytes membership(const std::string& account, const Json& g) {
        const Json& me = role(account);
        auto b = answerBody();
        b.writeString(text(g, "guid"));
        b.writeString(text(g, "name"));
        b.writeInt(postOf(g, playerGuid(account)));
        const int level = num(g, "level", 1);
        b.writeInt(level);
        b.writeInt(num(g, "exp"));
        // Grows with the square of the level: 400 at level 1, 1600 at level 2, 3600 at level 3.
        b.writeInt(400 * level * level);
        b.writeInt(num(g, "appr", 1));
        b.writeInt(num(g, "state"));
        b.writeInt(num(g, "limit", 10));
        b.writeBoolean(me.value("worshipped", false));
        return b.bytes();
    }
    // A reward of copper (-2) in the message form of the reward list.
    static void writeCopperAward(platform::ByteArray& b, std::int32_t copper) {
        // The number of entries comes first, here always 1, then the kind and the amount: 200
        // copper is written as 1, -2, 200.
        b.writeInt(1);
        b.writeInt(-2);
        b.writeInt(copper);
    }
    void sendSkills(Request& r, const Json& me) {
        auto b = answerBody();
        // Grouped first, because the number of types and the number of skills in each type are
        // written ahead of the entries.
        std::map<int, std::vector<std::pair<int, int>>> byType;
        if (me.contains("skills"))
            for (const auto& [id, level] : me["skills"].items()) {
                const int skill = std::stoi(id);
                // Three consecutive ids share a type: 1 to 3 give type 1, 4 to 6 give type 2, and
                // 7 starts type 3.
                byType[(skill - 1) / 3 + 1].push_back({skill, whole<std::int32_t>(level)});
            }
        b.writeInt(static_cast<std::int32_t>(byType.size()));
        for (const auto& [type, list] : byType) {
            b.writeInt(type);
            b.writeInt(static_cast<std::int32_t>(list.size()));
            for (const auto& [id, level] : list) {
                b.writeInt(id);
                b.writeInt(level);
            }
        }
        send(r, 5240, b);
    }

    DevServer& server_;
    // A copy of the scenario's section, used as the source of prices, limits and placements;
    // requests do not change it.
    Json section_;
    // All that changes during the run, and exactly what save returns.
    Json world_ = Json::object();
    bool enabled_ = false;
};

}  // namespace

std::unique_ptr<AnswerSet> makeGuildAnswers(DevServer& server) { return std::make_unique<GuildAnswerSet>(server); }

}  // namespace devserver
