// The stand-in's operations events (scenario section "opActivity",
// resources/devserver/features/opActivity.json):
//
//   "opActivity": {"open": [{"income": 6009, "red": true}, ...],
//                  "days": [-1, 6],  // the window around the stand-in's clock, in days
//                  "events": {"6009": {"name", "content", "param", "goals": [{"id", "total", "desc",
//                                      "steps": [{"param", "awards": [{"id", "amount", "item"}]}]}]},
//                             "6016": {"name", "content"}},
//                  "plan": {"price", "content", "vip", "steps": [{"param": level, "awards": [...]}]},
//                  "kings": {"6003": {"name", "content", "rows": [{"desc", "awards": [...]}]}, "6002": {...}}}
//
// 5157 is answered with the open events 5158 (each event's red flag: a step
// it can claim now); 5150 with the event's content 5203 (an id the section
// does not describe: its header alone); 5152 claims a goal's step of a totals
// event (pos the goal's id, awardId the step's param) when the role's amount
// reached it, or a step of the growth plan (pos its index) when the plan is
// bought and the role's level reached it, giving its awards (5156 granted,
// then the role's values; items into the bag), else 5156 refused; 5138 answers the plan 5139 and
// 5140 buys it for its price in gold (warning 5 when the role is short, box
// 4100's refusal 5156 below the VIP level); 4699 answers the kings 4698. The
// claims and the plan's purchase stay in the state file ("opActivity").
#include <iostream>
#include <map>
#include <set>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kOpen = 5158, kContent = 5203, kClaim = 5156, kPlan = 5139, kKings = 4698, kBox = 4361;
constexpr int kNoGold = 5, kPlanId = 6004, kWheel = 6024, kSpin = 5278;
// The events built from goals and steps. This list decides the layout of their content, their red
// flags and what can be claimed; an id missing here gets no goals sent even if the scenario
// describes them.
constexpr std::int32_t kRechargeIds[] = {6009, 6010, 6017, 6018};

struct Role {
    std::set<std::string> claimed;  // "income:pos:param"
    bool planBought = false;
    std::int32_t spins = -1;  // the big wheel's spins left (-1: the scenario's)
    std::int32_t spun = 0;    // spins made, the place in the wheel's sequence
};

// Looks a key up without failing: a missing key, or an o that is not an object, gives a shared
// null value. That lets callers chain lookups through absent sections. The result refers into o,
// so o has to outlive it.
const platform::JsonValue& member(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue none;
    return o.is_object() && o.contains(key) ? o[key] : none;
}
std::string text(const platform::JsonValue& o, const char* key) {
    const auto& v = member(o, key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

class OpActivityAnswerSet : public AnswerSet {
public:
    explicit OpActivityAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("opActivity") && scenario["opActivity"].is_object();
        if (has_) s_ = scenario["opActivity"];
    }
    std::string name() const override { return "opActivity"; }
    std::vector<int> requests() const override { return {5157, 5150, 5152, 5138, 5140, 4699}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        Role& role = roles_[r.account];
        switch (r.cmd) {
        case 5157: sendOpen(r, role); return true;
        // No id is declined here, so a content request for an event of another set must be taken
        // before it reaches this one.
        case 5150: sendContent(r, role, readInts(r.body, 1).at(0)); return true;
        case 5152: {
            const auto v = readInts(r.body, 3);
            // For the wheel, pos 1 asks for ten spins and any other value for one.
            if (v[0] == kWheel)
                spin(r, role, v[1] == 1 ? 10 : 1);
            else
                claim(r, role, v[0], v[1], v[2]);
            return true;
        }
        case 5138: sendPlan(r, role); return true;
        case 5140: buyPlan(r, role); return true;
        case 4699: sendKings(r); return true;
        default: return false;
        }
    }

    void roleCreated(const std::string& account) override { roles_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, role] : roles_) {
            platform::JsonValue claimed = platform::JsonValue::array();
            for (const auto& c : role.claimed) claimed.push_back(c);
            // An unused wheel is saved as -1, so after a restart its spins still follow the
            // scenario's "times"; once the wheel has been looked at, a fixed number is saved.
            out[account] = platform::JsonValue{
                {"claimed", claimed}, {"planBought", role.planBought}, {"spins", role.spins}, {"spun", role.spun}};
        }
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: opActivity is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            Role role;
            const auto& claimed = member(it.value(), "claimed");
            if (claimed.is_array())
                for (const auto& c : claimed)
                    if (c.is_string()) role.claimed.insert(c.get<std::string>());
            const auto& bought = member(it.value(), "planBought");
            role.planBought = bought.is_boolean() && bought.get<bool>();
            role.spins = sectionInt(it.value(), "spins", -1, "opActivity state");
            role.spun = sectionInt(it.value(), "spun", 0, "opActivity state");
            // Replaces the account's record whole; accounts missing from the saved state keep
            // theirs.
            roles_[it.key()] = role;
        }
    }

private:
    static std::vector<std::int32_t> readInts(const Bytes& body, int n) {
        BodyReader br(body);
        std::vector<std::int32_t> out;
        try {
            for (int i = 0; i < n; ++i) out.push_back(br.i32());
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("operations event request: ") + e.what());
        }
        return out;
    }
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    double now() const { return std::stod(server_.var("now")); }
    const platform::JsonValue& event(std::int32_t income) const {
        return member(member(s_, "events"), std::to_string(income).c_str());
    }
    static bool isTotals(std::int32_t income) {
        for (std::int32_t id : kRechargeIds)
            if (id == income) return true;
        return false;
    }
    // The form in which a claim is remembered and saved, such as "6009:1:30" for goal 1, step 30.
    // Changing it would make the claims in existing state files unrecognisable.
    static std::string key(std::int32_t income, std::int32_t pos, std::int32_t param) {
        return std::to_string(income) + ":" + std::to_string(pos) + ":" + std::to_string(param);
    }
    // Without a role set every account counts as level 1.
    int level(const std::string& account) const { return roles() ? roles()->values(account).level : 1; }

    // A step's state: 0 not reached, 1 claimable, 2 claimed.
    std::int32_t totalsState(const Role& role, std::int32_t income, const platform::JsonValue& goal,
                             const platform::JsonValue& step) const {
        const std::int32_t param = sectionInt(step, "param", 0, "opActivity step");
        // Claimed is tested first, because a claimed step can still meet its total and would
        // otherwise show as claimable.
        if (role.claimed.count(key(income, sectionInt(goal, "id", 0, "opActivity goal"), param))) return 2;
        // The amount is the event's own "param" from the scenario, so it is the same for every
        // role: 500 reaches goals with totals of 300 and 500, but not 1000.
        return sectionInt(event(income), "param", 0, "opActivity event") >=
                       sectionInt(goal, "total", 0, "opActivity goal")
                   ? 1
                   : 0;
    }
    // The same three states for the growth plan. The step's place in the list is part of its key,
    // so reordering the scenario's steps detaches saved claims from them. With the plan bought at
    // level 30, an unclaimed step with param 20 gives 1 and one with param 40 gives 0; before the
    // purchase both give 0.
    std::int32_t planState(const Role& role, const std::string& account, std::size_t index,
                           const platform::JsonValue& step) const {
        const std::int32_t param = sectionInt(step, "param", 0, "opActivity plan");
        if (role.claimed.count(key(kPlanId, static_cast<std::int32_t>(index), param))) return 2;
        return role.planBought && level(account) >= param ? 1 : 0;
    }
    // True as soon as one step is in state 1. Events other than the totals and the plan, the wheel
    // among them, give false, so their flag in the open list comes from the scenario alone.
    bool red(const Role& role, const std::string& account, std::int32_t income) const {
        if (isTotals(income)) {
            for (const auto& goal : member(event(income), "goals"))
                for (const auto& step : member(goal, "steps"))
                    if (totalsState(role, income, goal, step) == 1) return true;
            return false;
        }
        if (income == kPlanId) {
            const auto& steps = member(member(s_, "plan"), "steps");
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (planState(role, account, i, steps[i]) == 1) return true;
        }
        return false;
    }

    // An award list as the client reads it: a currency as its id and amount,
    // an item as its id, its record and its count.
    static void writeAwards(platform::ByteArray& b, const platform::JsonValue& awards) {
        recordbuilder::writeAwards(b, awards);
    }
    // The shape shared by steps, kings' rows and wheel lists: a number, the awards, the state.
    // Where there is nothing to claim, callers pass a place counted from 1 as the number and 0 as
    // the state.
    static void writeState(platform::ByteArray& b, std::int32_t param, const platform::JsonValue& awards,
                           std::int32_t state) {
        b.writeInt(param);
        writeAwards(b, awards);
        b.writeInt(state);
    }

    void sendOpen(Request& r, const Role& role) {
        const auto& open = member(s_, "open");
        platform::ByteArray b = answerBody();
        b.writeInt(static_cast<std::int32_t>(open.is_array() ? open.size() : 0));
        for (const auto& e : open) {
            const std::int32_t income = sectionInt(e, "income", 0, "opActivity.open");
            const auto& flag = member(e, "red");
            b.writeInt(income);
            // A flag set in the scenario stays on whatever the role has claimed; without it the
            // steps decide.
            b.writeBoolean((flag.is_boolean() && flag.get<bool>()) || red(role, r.account, income));
        }
        r.connection.send(buildFrame(kOpen, b.bytes()));
    }

    void sendContent(Request& r, Role& role, std::int32_t income) {
        const auto& e = event(income);
        const auto& days = member(s_, "days");
        // Both offsets are needed, otherwise the window is -1 to 6 days. At a clock of 1000000
        // that gives 913600 to 1518400. It is worked out per request, so it moves along with the
        // clock.
        const double from = days.is_array() && days.size() == 2 ? number(days[0]) : -1;
        const double to = days.is_array() && days.size() == 2 ? number(days[1]) : 6;
        platform::ByteArray b = answerBody();
        b.writeInt(income);
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() + from * 86400));
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() + to * 86400));
        b.writeString(text(e, "content"));
        b.writeString(text(e, "name"));
        if (isTotals(income) && e.is_object()) {
            // The same amount totalsState compares with each goal's total, so the number sent and
            // the states agree.
            b.writeInt(sectionInt(e, "param", 0, "opActivity event"));
            const auto& goals = member(e, "goals");
            b.writeInt(static_cast<std::int32_t>(goals.size()));
            for (const auto& goal : goals) {
                b.writeInt(sectionInt(goal, "id", 0, "opActivity goal"));
                b.writeInt(sectionInt(goal, "total", 0, "opActivity goal"));
                b.writeString(text(goal, "desc"));
                const auto& steps = member(goal, "steps");
                b.writeInt(static_cast<std::int32_t>(steps.size()));
                for (const auto& step : steps)
                    writeState(b, sectionInt(step, "param", 0, "opActivity step"), member(step, "awards"),
                               totalsState(role, income, goal, step));
            }
        } else if (income == kWheel) {
            // No described event is needed here: the wheel's data come from the section "wheel".
            // This call can also fill in the role's spins, which is why role is not const.
            writeWheel(b, role, r.account);
        } else if (income == 6016 && e.is_object()) {
            b.writeInt(sectionInt(e, "exp", 0, "opActivity event"));
            b.writeInt(0);
            b.writeInt(0);
        }
        r.connection.send(buildFrame(kContent, b.bytes()));
        std::cout << "devserver: opActivity: content of " << income << " sent to " << printable(r.account) << std::endl;
    }

    void sendPlan(Request& r, const Role& role) {
        const auto& plan = member(s_, "plan");
        const auto& steps = member(plan, "steps");
        platform::ByteArray b = answerBody();
        b.writeInt(kPlanId);
        // The default 1000 has to match the one in buyPlan, or the client would be shown a price
        // other than the one taken.
        b.writeInt(sectionInt(plan, "price", 1000, "opActivity.plan"));
        b.writeString(text(plan, "content"));
        b.writeInt(static_cast<std::int32_t>(steps.size()));
        for (std::size_t i = 0; i < steps.size(); ++i)
            writeState(b, sectionInt(steps[i], "param", 0, "opActivity.plan"), member(steps[i], "awards"),
                       planState(role, r.account, i, steps[i]));
        b.writeBoolean(role.planBought);
        r.connection.send(buildFrame(kPlan, b.bytes()));
    }

    void buyPlan(Request& r, Role& role) {
        const auto& plan = member(s_, "plan");
        const std::int32_t price = sectionInt(plan, "price", 1000, "opActivity.plan");
        if (role.planBought) return sendPlan(r, role);
        // The price is taken before planBought is set, so a role that is short stays without the
        // plan. A missing role set ends in the same warning.
        if (!roles() || !roles()->spend(r.account, 0, price)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return;
        }
        role.planBought = true;
        roles()->pushValues(r.connection, r.account);
        std::cout << "devserver: opActivity: " << printable(r.account) << " bought the growth plan for " << price
                  << " gold" << std::endl;
        // Sent after the purchase is recorded, so steps within the role's level already show as
        // claimable.
        sendPlan(r, role);
    }

    void sendKings(Request& r) {
        platform::ByteArray b = answerBody();
        // Both blocks are written in this order even when the scenario lacks one; that one then
        // has no rows and empty texts. The texts come after the rows here, unlike in the event
        // content.
        for (std::int32_t income : {6003, 6002}) {
            const auto& k = member(member(s_, "kings"), std::to_string(income).c_str());
            b.writeInt(income);
            b.writeInt(static_cast<std::int32_t>(now() - 86400));
            b.writeInt(static_cast<std::int32_t>(now() + 6 * 86400));
            const auto& rows = member(k, "rows");
            b.writeInt(static_cast<std::int32_t>(rows.is_array() ? rows.size() : 0));
            std::int32_t place = 1;
            for (const auto& row : rows) {
                b.writeString(text(row, "desc"));
                writeState(b, place++, member(row, "awards"), 0);
            }
            b.writeString(text(k, "content"));
            b.writeString(text(k, "name"));
        }
        r.connection.send(buildFrame(kKings, b.bytes()));
    }

    // The big wheel (section "wheel": "times", "desc", "sectors": twelve award lists, "ranks": five,
    // "ranking": [{"name", "score"}], "sequence": the sectors won, 1 to 12, in turn).
    const platform::JsonValue& wheel() const { return member(s_, "wheel"); }
    // Gives the count by reference so that spin can subtract from it, after filling in the
    // scenario's number on first use. Reading role.spins directly could yield the -1 marker.
    std::int32_t& spins(Role& role) const {
        if (role.spins < 0) role.spins = sectionInt(wheel(), "times", 10, "opActivity.wheel");
        return role.spins;
    }
    void writeWheel(platform::ByteArray& b, Role& role, const std::string& account) const {
        const auto& w = wheel();
        b.writeString(text(w, "desc"));
        // The player's points (10 a spin) place him on the list among the scenario's players.
        const std::int32_t points = role.spun * 10;
        // rankingWith gets place as 0 and the row of integers below uses it, so the ranking has to
        // be worked out before that row is written. Twelve spins, for example, enter it as 120
        // points.
        std::int32_t place = 0;
        const auto rows = rankingWith(member(w, "ranking"), server_.var("roleName", account), points, place);
        for (std::int32_t v : {1, 0, 0, 0, points, place, 0, 0, spins(role)}) b.writeInt(v);
        writeRanking(b, rows);
        for (const char* list : {"sectors", "ranks"}) {
            const auto& l = member(w, list);
            b.writeInt(static_cast<std::int32_t>(l.is_array() ? l.size() : 0));
            // Numbering from 1 makes a sector's number here the same as the result sent after a
            // spin.
            std::int32_t n = 1;
            for (const auto& awards : l) writeState(b, n++, awards, 0);
        }
    }
    void spin(Request& r, Role& role, std::int32_t count) {
        const auto& sequence = member(wheel(), "sequence");
        const auto& sectors = member(wheel(), "sectors");
        // The tests come before any spin is counted, so a refusal costs nothing. Ten spins with
        // nine left are refused as a whole.
        if (spins(role) < count || !sequence.is_array() || sequence.empty() || !sectors.is_array() ||
            sectors.size() != 12) {
            // Refusals use the claim answer's layout: id, pos, granted, red. The pos is turned
            // back from the count, 10 to 1 and 1 to 0.
            platform::ByteArray b = answerBody();
            b.writeInt(kWheel);
            b.writeInt(count == 10 ? 1 : 0);
            b.writeBoolean(false);
            b.writeBoolean(false);
            r.connection.send(buildFrame(kClaim, b.bytes()));
            return;
        }
        std::int32_t result = 0;
        platform::JsonValue won = platform::JsonValue::array();
        for (std::int32_t i = 0; i < count; ++i) {
            // Wins follow the scenario's sequence rather than chance. With a sequence of 3, 7, 1
            // and four spins made, the next index is 4 % 3 = 1 and the sector 7. spun is kept in
            // the state file, so a restored role goes on from there.
            result = whole<std::int32_t>(sequence[static_cast<std::size_t>(role.spun) % sequence.size()]);
            ++role.spun;
            // Sectors count from 1 and the list from 0: result 12 reads index 11. The awards of
            // ten spins pile up in one list, while result keeps the last sector alone.
            for (const auto& a : sectors[static_cast<std::size_t>((result - 1) % 12)]) won.push_back(a);
        }
        spins(role) -= count;
        if (roles()) {
            roles()->earnAll(r.account, won);
            roles()->pushValues(r.connection, r.account);
        }
        platform::ByteArray b = answerBody();
        b.writeInt(result);
        writeAwards(b, won);
        r.connection.send(buildFrame(kSpin, b.bytes()));
        // The content goes out again because the spins left and the points have changed.
        sendContent(r, role, kWheel);
        std::cout << "devserver: opActivity: " << printable(r.account) << " spun the big wheel " << count
                  << " time(s), last sector " << result << ", " << spins(role) << " left" << std::endl;
    }

    // Looks for the awards of a claimable step, gives them if found, and answers either way. A
    // null awards pointer stands for refusal, which covers an unknown event or goal as well as a
    // step that is not in state 1.
    void claim(Request& r, Role& role, std::int32_t income, std::int32_t pos, std::int32_t param) {
        const platform::JsonValue* awards = nullptr;
        if (isTotals(income)) {
            for (const auto& goal : member(event(income), "goals")) {
                if (sectionInt(goal, "id", 0, "opActivity goal") != pos) continue;
                for (const auto& step : member(goal, "steps"))
                    if (sectionInt(step, "param", 0, "opActivity step") == param &&
                        totalsState(role, income, goal, step) == 1)
                        awards = &member(step, "awards");
            }
        } else if (income == kPlanId) {
            const auto& steps = member(member(s_, "plan"), "steps");
            // pos comes from the client and is used as an index, so the bounds are checked ahead
            // of planState; the && stops before steps is read.
            if (pos >= 0 && static_cast<std::size_t>(pos) < steps.size() &&
                planState(role, r.account, static_cast<std::size_t>(pos), steps[static_cast<std::size_t>(pos)]) == 1)
                awards = &member(steps[static_cast<std::size_t>(pos)], "awards");
        }
        // The pointer leads into s_ or to member's shared null, both unchanged here, so it is
        // still good after the loops above. A step without "awards" is therefore granted with
        // nothing to give, not refused.
        if (awards) {
            // Recorded before the answer is built, because red below reads this set.
            role.claimed.insert(key(income, pos, param));
            giveAwards(server_, r.connection, r.account, *awards);
            if (roles()) roles()->pushValues(r.connection, r.account);
        }
        platform::ByteArray b = answerBody();
        b.writeInt(income);
        b.writeInt(pos);
        b.writeBoolean(awards != nullptr);
        // Covers the event as a whole: it stays true after a claim while another step is ready.
        b.writeBoolean(red(role, r.account, income));
        r.connection.send(buildFrame(kClaim, b.bytes()));
        std::cout << "devserver: opActivity: " << printable(r.account) << (awards ? " claimed " : " was refused ")
                  << key(income, pos, param) << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    platform::JsonValue s_;
    std::map<std::string, Role> roles_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeOpActivityAnswers(DevServer& server) {
    return std::make_unique<OpActivityAnswerSet>(server);
}

}  // namespace devserver
