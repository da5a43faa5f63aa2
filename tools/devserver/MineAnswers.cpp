// The stand-in's silver mine (scenario section "mine",
// resources/devserver/features/mine.json):
//
//   "mine": {"plunderTimes": 3, "price": 30, "seconds": 7200, "assistant": 600,
//            "private": [{"id": 1, "outputCoin": 20}, {"id": 2, "outputCoin": 30}],
//            "rooms": [[{"id": 3, "outputCoin": 25, "name": "...", "guid": "...", "level": 30,
//                        "left": 5400}, ...], [...]]}
//
// Each role has its own private list; the public rooms are shared, their
// occupants the scenario's and the roles'. It keeps, in the state file
// ("mine"), each role's plunder times and the slot it occupies (its start in
// stand-in seconds). It answers the mine state 4952 with 4953; the occupy
// 4954 (slot id) takes an empty slot, leaving the role's earlier one; the
// harvest 4956 ends the role's mining and pays its silver (outputCoin a whole
// minute), pushing the role's values; the purchase 4958 takes the price in
// gold for one plunder time (warning 5 when short). A plunder fight 4955 is
// the "battles" section's; each fought one uses a plunder time.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr int kState = 4953, kBox = 4361, kNoGold = 5;

struct Slot {
    std::int32_t id = 0;
    std::int32_t outputCoin = 0;
    // A scenario occupant (never changes) when guid is set and not a role's.
    std::string guid, name;
    std::int32_t level = 0;
    std::int32_t left = 0;
};

// One role's standing in the mine. The record is kept when mining ends: pay sets slot back to 0
// and leaves the plunder times alone.
struct Miner {
    std::int32_t plunderTimes = -1;  // -1: the scenario's
    std::int32_t slot = 0;           // 0: none
    double start = 0;
};

class MineAnswerSet : public AnswerSet {
public:
    explicit MineAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("mine") && scenario["mine"].is_object();
        if (!has_) return;
        const auto& s = scenario["mine"];
        plunderTimes_ = sectionInt(s, "plunderTimes", 3, "mine");
        price_ = sectionInt(s, "price", 30, "mine");
        seconds_ = sectionInt(s, "seconds", 7200, "mine");
        assistant_ = sectionInt(s, "assistant", 600, "mine");
        if (s.contains("private") && s["private"].is_array())
            for (const auto& e : s["private"]) private_.push_back(slotOf(e));
        if (s.contains("rooms") && s["rooms"].is_array())
            for (const auto& room : s["rooms"]) {
                if (!room.is_array()) throw platform::FormatError("scenario: mine.rooms holds a non-list");
                std::vector<Slot> slots;
                for (const auto& e : room) slots.push_back(slotOf(e));
                rooms_.push_back(std::move(slots));
            }
    }
    std::string name() const override { return "mine"; }
    std::vector<int> requests() const override { return {4952, 4954, 4956, 4958}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        // Creates the role's record when it has none, so even a plain state request adds the role
        // to what save writes. The reference stays valid below, as a std::map does not move its
        // entries.
        Miner& m = miner(r.account);
        switch (r.cmd) {
        case 4954: {
            const std::int32_t id = readSlot(r.body);
            // An unknown id is refused like a taken slot, and so is the slot the role already
            // holds, which keeps its start time from being reset. The refusal sends no warning:
            // the client just gets the unchanged state.
            if (!emptyFor(r.account, id)) {
                log(r, "found slot " + std::to_string(id) + " taken");
                break;
            }
            // The old slot has to be paid before slot and start are overwritten, because pay works
            // out the silver from both.
            if (m.slot) pay(r, m);
            m.slot = id;
            m.start = now();
            log(r, "occupied slot " + std::to_string(id));
            break;
        }
        case 4956:
            if (m.slot) {
                const auto id = m.slot;
                const auto silver = pay(r, m);
                log(r, "harvested slot " + std::to_string(id) + " for " + std::to_string(silver) + " silver");
            }
            break;
        case 4958: {
            auto* roles = server_.answers<RoleAnswerSet>();
            // A missing role set counts as being short of gold. The early return skips the state
            // answer, so the client gets the warning alone.
            if (!roles || !roles->spend(r.account, 0, price_)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return true;
            }
            // miner has already replaced -1 with the scenario's number, so with the default 3 a
            // first purchase leaves 4. There is no upper limit here.
            ++m.plunderTimes;
            roles->pushValues(r.connection, r.account);
            log(r, "bought a plunder time (" + std::to_string(m.plunderTimes) + " left)");
            break;
        }
        // The state request 4952 comes through here, as it needs nothing but the answer below.
        default: break;
        }
        r.connection.send(buildFrame(kState, state(r.account)));
        return true;
    }

    void fought(Request& r, const BattleAnswer&) override {
        if (!has_ || r.cmd != 4955) return;
        Miner& m = miner(r.account);
        // The floor at 0 matters beyond the display: a count of -1 would mean "the scenario's" to
        // miner, which would refill the role's times on its next request.
        m.plunderTimes = std::max(0, m.plunderTimes - 1);
        log(r, "plundered slot " + std::to_string(readSlot(r.body)) + " (" + std::to_string(m.plunderTimes) +
                   " plunder times left)");
    }

    // Dropping the record also frees the public slot the role held, since occupation by roles is
    // looked up in miners_ and stored nowhere else.
    void roleCreated(const std::string& account) override { miners_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, m] : miners_)
            out[account] = platform::JsonValue{{"plunderTimes", m.plunderTimes}, {"slot", m.slot}, {"start", m.start}};
        return out;
    }
    // Adds to what is in the map: saved accounts replace their entries and others stay. Slot ids
    // are taken as saved, without a check against the scenario; for one that no longer exists
    // silverOf gives 0.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: mine is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            Miner m;
            // A missing count becomes -1, which miner turns into the scenario's number at the
            // role's next request.
            m.plunderTimes = sectionInt(e, "plunderTimes", -1, "mine state");
            m.slot = sectionInt(e, "slot", 0, "mine state");
            m.start = e.contains("start") && e["start"].is_number() ? number(e["start"], "start") : 0;
            miners_[it.key()] = m;
        }
    }

private:
    static Slot slotOf(const platform::JsonValue& e) {
        if (!e.is_object()) throw platform::FormatError("scenario: a mine slot is not an object");
        Slot s;
        s.id = sectionInt(e, "id", 0, "mine slot");
        s.outputCoin = sectionInt(e, "outputCoin", 20, "mine slot");
        if (e.contains("guid") && e["guid"].is_string()) s.guid = e["guid"].get<std::string>();
        if (e.contains("name") && e["name"].is_string()) s.name = e["name"].get<std::string>();
        s.level = sectionInt(e, "level", 1, "mine slot");
        s.left = sectionInt(e, "left", 3600, "mine slot");
        return s;
    }
    static std::int32_t readSlot(const Bytes& body) {
        BodyReader br(body);
        try {
            return br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("mine slot request: ") + e.what());
        }
    }
    // Finds or creates the role's record and resolves the -1 marker, so the callers can count up
    // and down from a real number. Code that must not add a record, such as emptyFor and
    // writeSlot, looks in miners_ directly.
    Miner& miner(const std::string& account) {
        Miner& m = miners_[account];
        if (m.plunderTimes < 0) m.plunderTimes = plunderTimes_;
        return m;
    }
    double now() const { return std::stod(server_.var("now")); }
    void log(Request& r, const std::string& what) const {
        std::cout << "devserver: mine: " << printable(r.account) << " " << what << std::endl;
    }
    // Tells whose occupation counts: a private id is a separate slot for each role, a public id
    // one slot for them together. An id that stands in both lists is treated as private, as in
    // find.
    bool isPrivate(std::int32_t id) const {
        return std::any_of(private_.begin(), private_.end(), [id](const Slot& s) { return s.id == id; });
    }
    // The role who mines a public slot now (empty: none).
    std::string roleOn(std::int32_t id) const {
        for (const auto& [account, m] : miners_)
            if (m.slot == id && !isPrivate(id)) return account;
        return {};
    }
    // The pointer goes into private_ or rooms_, which the constructor fills and nothing changes
    // later, so it stays good after the call.
    const Slot* find(std::int32_t id) const {
        for (const auto& s : private_)
            if (s.id == id) return &s;
        for (const auto& room : rooms_)
            for (const auto& s : room)
                if (s.id == id) return &s;
        return nullptr;
    }
    bool emptyFor(const std::string& account, std::int32_t id) const {
        const Slot* s = find(id);
        if (!s) return false;
        // Another role's use of the same private id is no obstacle; this role's own occupation is
        // what counts.
        if (isPrivate(id)) return miners_.count(account) == 0 || miners_.at(account).slot != id;
        // A guid from the scenario blocks the slot for good, whatever its left time says.
        return s->guid.empty() && roleOn(id).empty();
    }
    // Seconds mined, held between 0 and seconds_: with 7200, a start of 1000 and a clock at 9000
    // give 7200 rather than 8000, so a slot left alone stops earning. A clock behind the start
    // gives 0.
    std::int32_t elapsed(const Miner& m) const {
        return static_cast<std::int32_t>(std::clamp(now() - m.start, 0.0, static_cast<double>(seconds_)));
    }
    std::int32_t silverOf(const Miner& m) const {
        const Slot* s = find(m.slot);
        // The division comes first and drops the started minute: 150 seconds at 20 a minute pay
        // 150 / 60 * 20 = 40, not 50.
        return s ? elapsed(m) / 60 * s->outputCoin : 0;
    }
    std::int32_t pay(Request& r, Miner& m) {
        // Worked out first, because silverOf needs m.slot, which the next line clears.
        const std::int32_t silver = silverOf(m);
        m.slot = 0;
        if (auto* roles = server_.answers<RoleAnswerSet>()) {
            roles->earn(r.account, -2, silver);
            roles->pushValues(r.connection, r.account);
        }
        return silver;
    }
    // Writes one slot as this account sees it: id, empty flag and output, and for an occupied slot
    // the occupant, the time left and the silver so far. A reader has to stop after the output
    // when the flag is true, as nothing more follows.
    void writeSlot(platform::ByteArray& b, const Slot& s, const std::string& account, bool privateSlot) const {
        b.writeInt(s.id);
        std::string guid = s.guid, who = s.name;
        std::int32_t level = s.level, left = s.left, silver = 0;
        const std::string role =
            privateSlot ? (miners_.count(account) && miners_.at(account).slot == s.id ? account : "") : roleOn(s.id);
        if (!role.empty()) {
            const Miner& m = miners_.at(role);
            // Only the viewer's own slot carries the id from roleIds; another role gets "g-" and
            // its account even when the scenario lists an id for it.
            guid = role == account ? roleGuid(account) : "g-" + role;
            who = role == account ? roleName(account) : role;
            if (auto* roles = server_.answers<RoleAnswerSet>()) level = roles->values(role).level;
            // Half an hour into a 7200-second shift at 25 a minute this gives left 5400 and silver
            // 30 * 25 = 750.
            left = seconds_ - elapsed(m);
            silver = silverOf(m);
        } else if (privateSlot) {
            // Drops a guid the scenario may have set, so an unused private slot is written as
            // empty.
            guid.clear();
        }
        const bool empty = guid.empty();
        b.writeBoolean(empty);
        b.writeInt(s.outputCoin);
        if (empty) return;
        b.writeString(guid);
        b.writeString(who);
        b.writeInt(0);
        b.writeInt(left);
        b.writeInt(level);
        // A list of none or one entry: the count, then the id -2 and the amount that pay would
        // credit now. In the first minute the count is 0.
        b.writeInt(silver > 0 ? 1 : 0);
        if (silver > 0) {
            b.writeInt(-2);
            b.writeInt(silver);
        }
    }
    std::string roleGuid(const std::string& account) const {
        const auto* roles = server_.answers<RoleAnswerSet>();
        (void)roles;
        const auto& scenario = server_.scenario();
        // The role id of the account's scripted record (its property push).
        if (scenario.contains("mine") && scenario["mine"].contains("roleIds") &&
            scenario["mine"]["roleIds"].contains(account))
            return scenario["mine"]["roleIds"][account].get<std::string>();
        return "g-" + account;
    }
    std::string roleName(const std::string& account) const {
        const auto& scenario = server_.scenario();
        if (scenario.contains("mine") && scenario["mine"].contains("roleNames") &&
            scenario["mine"]["roleNames"].contains(account))
            return scenario["mine"]["roleNames"][account].get<std::string>();
        return account;
    }
    Bytes state(const std::string& account) {
        const Miner& m = miner(account);
        platform::ByteArray b = answerBody();
        b.writeInt(static_cast<std::int32_t>(private_.size()));
        for (const auto& s : private_) writeSlot(b, s, account, true);
        b.writeInt(static_cast<std::int32_t>(rooms_.size()));
        for (std::size_t i = 0; i < rooms_.size(); ++i) {
            b.writeInt(static_cast<std::int32_t>(i + 1));
            b.writeInt(static_cast<std::int32_t>(rooms_[i].size()));
            for (const auto& s : rooms_[i]) writeSlot(b, s, account, false);
        }
        b.writeInt(assistant_);
        b.writeInt(m.plunderTimes);
        return b.bytes();
    }

    DevServer& server_;
    bool has_ = false;
    std::int32_t plunderTimes_ = 3, price_ = 30, seconds_ = 7200, assistant_ = 600;
    std::vector<Slot> private_;
    std::vector<std::vector<Slot>> rooms_;
    std::map<std::string, Miner> miners_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeMineAnswers(DevServer& server) { return std::make_unique<MineAnswerSet>(server); }

}  // namespace devserver
