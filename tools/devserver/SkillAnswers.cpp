// The stand-in's answers of the skill screen (the scenario's section "skill",
// resources/devserver/features/skill.json): it keeps, per role and team
// slot, the learned skills (id, mastery, level), the skill slots (state,
// skill, level) and the reset price, started from the section, and answers
//   4372 skills        the team slot's 4373
//   4374 set           an open slot takes a learned skill (0 empties it);
//                      a locked slot or an unknown skill is refused (4361)
//   4375 unlock        a locked slot opens
//   4376 reset         every slot of the team slot is emptied
// each with the team slot's new 4373, and
//   5216 level up      a learned grid skill below the top level rises one
//                      level: 5217 with its new state; else refused (4361).
// What the roles changed is kept in the state file (section "skill").
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"

namespace devserver {

namespace {

constexpr int kSkills = 4373, kLevelUp = 5217, kBox = 4361;
constexpr int kRefusedSet = 2730, kRefusedLevel = 2731;
// A skill climbs from level 2 to 3 and is refused after that. Skill ids above 40 cannot be
// levelled here, and team slot numbers run from 0 to 2.
constexpr int kTopLevel = 3, kGridSkillMax = 40, kTeamSlots = 3;

// One shape serves two lists, so the meaning of a and b depends on the list: a is the id of a
// learned skill but the state of a slot, where b holds the skill id. In both, c is the level.
struct Triple {
    std::int32_t a = 0, b = 0, c = 0;
};

// The index in slots is the position the client sends. A filled slot carries its own copy of the
// skill's level, so setting and levelling up must both write it.
struct TeamSlot {
    std::vector<Triple> skills;  // id, special, level
    std::vector<Triple> slots;   // state, skill id, level
    std::int32_t needMoney = 0;
};

using Role = std::vector<TeamSlot>;

// A null list counts as empty, which lets a team slot omit either list; anything else malformed
// throws, with `what` naming the list.
std::vector<Triple> triples(const platform::JsonValue& list, const char* what) {
    std::vector<Triple> out;
    if (list.is_null()) return out;
    if (!list.is_array()) throw platform::FormatError(std::string("skill: ") + what + " is not a list");
    for (const auto& t : list) {
        if (!t.is_array() || t.size() != 3 || !t[0].is_number_integer() || !t[1].is_number_integer() ||
            !t[2].is_number_integer())
            throw platform::FormatError(std::string("skill: an entry of ") + what + " is not three whole numbers");
        out.push_back({whole<std::int32_t>(t[0]), whole<std::int32_t>(t[1]), whole<std::int32_t>(t[2])});
    }
    return out;
}

platform::JsonValue json(const std::vector<Triple>& list) {
    auto out = platform::JsonValue::array();
    for (const auto& t : list) out.push_back(platform::JsonValue::array({t.a, t.b, t.c}));
    return out;
}

// Reads both the scenario's teamSlots and a saved role, so its keys must match those that
// json(const Role&) writes.
Role roleFrom(const platform::JsonValue& slots) {
    Role role;
    if (!slots.is_array()) throw platform::FormatError("skill: teamSlots is not a list");
    for (const auto& s : slots) {
        if (!s.is_object()) throw platform::FormatError("skill: a team slot is not a record");
        TeamSlot t;
        t.skills = triples(s.contains("skills") ? s["skills"] : platform::JsonValue(), "skills");
        t.slots = triples(s.contains("slots") ? s["slots"] : platform::JsonValue(), "slots");
        t.needMoney = valueOr(s, "needMoney", 0);
        role.push_back(std::move(t));
    }
    return role;
}

platform::JsonValue json(const Role& role) {
    auto out = platform::JsonValue::array();
    for (const auto& t : role) {
        platform::JsonValue s = platform::JsonValue::object();
        s["skills"] = json(t.skills);
        s["slots"] = json(t.slots);
        s["needMoney"] = t.needMoney;
        out.push_back(s);
    }
    return out;
}

// The client reads by position: team slot, skill count and triples, slot count and triples, then
// the price. Both counts are sent even when 0.
Bytes skillsBody(int pos, const TeamSlot& t) {
    auto b = answerBody();
    b.writeInt(pos);
    b.writeInt(static_cast<std::int32_t>(t.skills.size()));
    for (const auto& s : t.skills)
        for (auto v : {s.a, s.b, s.c}) b.writeInt(v);
    b.writeInt(static_cast<std::int32_t>(t.slots.size()));
    for (const auto& s : t.slots)
        for (auto v : {s.a, s.b, s.c}) b.writeInt(v);
    b.writeInt(t.needMoney);
    return b.bytes();
}

class SkillAnswerSet : public AnswerSet {
public:
    explicit SkillAnswerSet(DevServer& server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("skill")) return;
        const auto& section = scenario["skill"];
        if (!section.is_object() || !section.contains("teamSlots"))
            throw platform::FormatError("scenario: skill has no teamSlots");
        start_ = roleFrom(section["teamSlots"]);
    }
    std::string name() const override { return "skill"; }
    std::vector<int> requests() const override { return {4372, 4374, 4375, 4376, 5216}; }

    bool answer(Request& r) override {
        // Tests the scenario's start, not the kept roles: with no section or an empty teamSlots,
        // the requests are declined even for a role restored from the state file.
        if (start_.empty()) return false;
        auto& role = roleOf(r.account);
        BodyReader in(r.body);
        if (r.cmd == 4372) return send(r, role, in.i32());
        if (r.cmd == 4374) {
            // Declarators in one statement are initialised left to right, so this reads id,
            // position, team slot in wire order. 5216 sends the team slot first.
            const int id = in.i32(), pos = in.i32(), reel = in.i32();
            auto& t = slotOf(role, reel);
            if (pos < 0 || static_cast<std::size_t>(pos) >= t.slots.size())
                throw platform::FormatError("skill: a set into slot " + std::to_string(pos));
            auto& slot = t.slots[static_cast<std::size_t>(pos)];
            const Triple* learned = find(t, id);
            // Id 0 needs no learned skill, but the slot must still be open. After a refusal the
            // unchanged 4373 follows the warning.
            if (slot.a == 0 || (id != 0 && !learned)) {
                r.connection.send(buildFrame(kBox, warningBody(kRefusedSet)));
            } else {
                // Runs before the new skill is written, since it would clear the target slot too.
                // Moving skill 12 from slot 0 to slot 2 turns slot 0 from (1, 12, 2) into (1, 0,
                // 0), then slot 2 becomes (1, 12, 2).
                for (auto& other : t.slots)
                    if (id != 0 && other.b == id) other.b = other.c = 0;  // a skill sits in one slot
                slot.b = id;
                slot.c = learned ? learned->c : 0;
                std::cout << "devserver: skill " << id << " set in slot " << pos << " of team slot " << reel
                          << std::endl;
            }
            return send(r, role, reel);
        }
        if (r.cmd == 4375) {
            const int pos = in.i32(), reel = in.i32();
            auto& t = slotOf(role, reel);
            // A position out of range or an already open slot changes nothing and still gets the
            // 4373, whereas a set into a bad position throws.
            if (pos >= 0 && static_cast<std::size_t>(pos) < t.slots.size() &&
                t.slots[static_cast<std::size_t>(pos)].a == 0) {
                t.slots[static_cast<std::size_t>(pos)].a = 1;
                std::cout << "devserver: skill slot " << pos << " of team slot " << reel << " unlocked" << std::endl;
            }
            return send(r, role, reel);
        }
        if (r.cmd == 4376) {
            const int reel = in.i32();
            // The state stays, so unlocked slots remain open; learned skills, their levels and
            // needMoney are untouched as well.
            for (auto& s : slotOf(role, reel).slots) s.b = s.c = 0;
            std::cout << "devserver: skills of team slot " << reel << " reset" << std::endl;
            return send(r, role, reel);
        }
        // Whatever matched no branch above is read as 5216, so a command added to requests() needs
        // its own branch before this point.
        const int reel = in.i32(), id = in.i32();
        auto& t = slotOf(role, reel);
        Triple* learned = find(t, id);
        if (!learned || id > kGridSkillMax || learned->c >= kTopLevel) {
            r.connection.send(buildFrame(kBox, warningBody(kRefusedLevel)));
            return true;
        }
        learned->c += 1;
        // Keeps the slot's copy in step: skill (12, 0, 1) becomes (12, 0, 2) and slot (1, 12, 1)
        // becomes (1, 12, 2). The reply carries just the skill's triple, with no 4373.
        for (auto& slot : t.slots)  // a slot that holds the skill has its level
            if (slot.b == id) slot.c = learned->c;
        auto b = answerBody();
        for (auto v : {learned->a, learned->b, learned->c}) b.writeInt(v);
        r.connection.send(buildFrame(kLevelUp, b.bytes()));
        std::cout << "devserver: skill " << id << " of team slot " << reel << " now level " << learned->c << std::endl;
        return true;
    }

    // Forgetting the entry makes the account's next request start again from the scenario.
    void roleCreated(const std::string& account) override { roles_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, role] : roles_) out[account] = json(role);
        return out;
    }
    // Replaces the entries of the accounts it names and leaves others as they are.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("skill: not a record per role");
        for (const auto& [account, role] : saved.items()) roles_[account] = roleFrom(role);
    }

private:
    // The first request of any kind copies the start into the map, so a role that merely looked is
    // saved too and keeps those values after the scenario changes.
    Role& roleOf(const std::string& account) {
        auto it = roles_.find(account);
        if (it == roles_.end()) it = roles_.emplace(account, start_).first;
        return it->second;
    }
    // The range is checked before the role grows. Asking for team slot 2 of a role with one adds
    // two empty ones; growth can move the elements, so earlier TeamSlot references must not be
    // used afterwards.
    static TeamSlot& slotOf(Role& role, int reel) {
        if (reel < 0 || reel >= kTeamSlots) throw platform::FormatError("skill: team slot " + std::to_string(reel));
        while (role.size() <= static_cast<std::size_t>(reel)) role.emplace_back();
        return role[static_cast<std::size_t>(reel)];
    }
    // The pointer leads into t.skills, so a change through it is kept; it is null for a skill not
    // learned.
    static Triple* find(TeamSlot& t, int id) {
        for (auto& s : t.skills)
            if (s.a == id) return &s;
        return nullptr;
    }
    bool send(Request& r, Role& role, int reel) {
        r.connection.send(buildFrame(kSkills, skillsBody(reel, slotOf(role, reel))));
        return true;
    }

    // Set in the constructor alone; roles change their own copies.
    Role start_;
    std::map<std::string, Role> roles_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeSkillAnswers(DevServer& server) { return std::make_unique<SkillAnswerSet>(server); }

}  // namespace devserver
