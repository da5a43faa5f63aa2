// The stand-in's answers of the forge. The scenario's section "smithy"
// (resources/devserver/features/smithy.json) gives some accounts' roles
// equipment of their own, pushed into the bag (4403) after the all-data
// answer, and the rules of its answers:
//
//   "smithy": {"limit": 60, "stepMoney": 300, "stepAttack": 2.5, "stepHp": 20,
//              "oneKeySteps": 5, "seed": 7,
//              "pool": [{"type": 34, "step": 2.5}, ...],
//              "accounts": {"tie06": [equipment item, ...]}}
//
// It keeps each role's equipment records (strengthening levels and random
// properties) and the last batch refine with its pick, in the state file too;
// equipment it does not keep is the bag's (RoleBagRecords), changed there. It
// gives a step the item's own growth (item.xml and its god-cast row, or
// `stepAttack` and `stepHp` for an item the table lacks) and
// charges the role (RoleAnswerSet, pushed with 4352): a step its
// `strengthMoney` in copper (then `stepMoney` more for the next), a refine
// `lockGold` gold a locked property and the item `stone` of the bag, as many
// as `stones` gives at the number of properties less one:
//   "refine": {"stone": 7101, "stones": [1, 2, 3, 4], "lockGold": 10}
//   4420 strengthen once   the item change 4404, then the result 4479 (0; 1
//                          for equipment it does not know)
//   5222 one-key cost      5223: the level `oneKeySteps` further (at most the
//                          limit) and the copper of those steps
//   5218 one-key           4404, then 4479 (0), which takes the client's
//                          spinner down
//   4409 refine            the unlocked properties re-rolled: 4404, then 4410 (0)
// A role short of copper gets warning 4 (4361), one short of gold warning 5,
// one short of stones warning 7605, and equipment at the limit warning 7606; then the result 2 (4479, 4410), which changes nothing.
//   5133 batch             five rolls of the properties, the locked kept: 5134,
//                          charged as five refines (then 4352); short of
//                          stones or gold, the warning alone
//   5135 pick              remembered, no reply
//   4415 save              the picked roll becomes the properties: 4404, then
//                          4413 (true); without a batch 4413 (false)
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kRolls = 5;
constexpr std::size_t kMaxLocks = 3;
constexpr int kBox = 4361, kNoCopper = 4, kNoGold = 5, kNoStones = 7605, kAtLimit = 7606, kRefused = 2;

double numberOf(const platform::JsonValue& o, const char* key, double fallback) {
    return o.is_object() && o.contains(key) && o[key].is_number() ? number(o[key]) : fallback;
}

struct Forge {
    std::map<std::string, platform::JsonValue> equipment;           // by guid
    std::map<std::string, std::vector<platform::JsonValue>> batch;  // the last rolls, each a property list
    std::map<std::string, int> pick;
    std::map<std::string, int> oneKey;  // the level a confirmed one-key reaches
};

class SmithyAnswerSet : public AnswerSet {
public:
    explicit SmithyAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("smithy")) return;
        section_ = scenario["smithy"];
        if (!section_.is_object()) throw platform::FormatError("scenario: smithy is not an object");
        if (section_.contains("accounts") && !section_["accounts"].is_object())
            throw platform::FormatError("scenario: smithy.accounts is not an object");
        if (!section_.contains("pool") || !section_["pool"].is_array() || section_["pool"].empty())
            throw platform::FormatError("scenario: smithy.pool is not a list of properties");
        for (const auto& p : section_["pool"])
            if (!p.is_object() || !p.contains("type") || !p["type"].is_number_integer())
                throw platform::FormatError("scenario: smithy.pool holds a property without a type");
        seed_ = static_cast<std::uint32_t>(numberOf(section_, "seed", 7));
        enabled_ = true;
    }
    std::string name() const override { return "smithy"; }
    std::vector<int> requests() const override { return {4420, 5222, 5218, 4409, 5133, 5135, 4415}; }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        Forge& forge = forgeOf(r.account);
        BodyReader in(r.body);
        const std::string guid = in.str();
        platform::JsonValue* equip = find(forge, r.account, guid);
        const int limit = static_cast<int>(numberOf(section_, "limit", 60));
        auto* roles = server_.answers<RoleAnswerSet>();
        switch (r.cmd) {
        case 4420: {
            if (!equip) {
                std::cout << "devserver: forge strengthen " << guid << " refused" << std::endl;
                send(r, 4479, result(1));
                return true;
            }
            if (level(*equip) >= limit) return refuse(r, kAtLimit, 4479);
            if (!roles || !roles->spend(r.account, valueOr(*equip, "strengthMoney", 0), 0))
                return refuse(r, kNoCopper, 4479);
            strengthen(*equip, level(*equip) + 1);
            std::cout << "devserver: forge strengthen " << guid << " -> level " << level(*equip) << std::endl;
            sendRecord(r, *equip);
            roles->pushValues(r.connection, r.account);
            send(r, 4479, result(0));
            return true;
        }
        case 5222: {
            if (!equip) {
                send(r, 4479, result(1));
                return true;
            }
            const int from = level(*equip);
            const int to = std::min(limit, from + static_cast<int>(numberOf(section_, "oneKeySteps", 5)));
            if (to <= from) return refuse(r, kAtLimit, 4479);
            const std::int64_t money = stepsMoney(*equip, to);
            forge.oneKey[guid] = to;
            platform::ByteArray b;
            b.setEndian(platform::Endian::Little);
            b.writeInt(to);
            b.writeInt(static_cast<std::int32_t>(money));
            std::cout << "devserver: forge one-key cost " << guid << " to level " << to << " for " << money
                      << std::endl;
            send(r, 5223, b.bytes());
            return true;
        }
        case 5218: {
            auto target = forge.oneKey.find(guid);
            if (!equip || target == forge.oneKey.end() || target->second <= level(*equip)) {
                send(r, 4479, result(1));
                return true;
            }
            if (!roles || !roles->spend(r.account, stepsMoney(*equip, target->second), 0))
                return refuse(r, kNoCopper, 4479);
            strengthen(*equip, target->second);
            forge.oneKey.erase(target);
            std::cout << "devserver: forge one-key " << guid << " -> level " << level(*equip) << std::endl;
            sendRecord(r, *equip);
            roles->pushValues(r.connection, r.account);
            send(r, 4479, result(0));
            return true;
        }
        case 4409: {
            const auto locked = codes(in);
            in.i8();  // auto-buy, always false
            if (!equip) {
                send(r, 4410, result(1));
                return true;
            }
            if (!pay(r, refineCost(*equip, locked.size(), 1), 4410)) return true;
            (*equip)["randprops"] = roll(*equip, locked);
            std::cout << "devserver: forge refine " << guid << " (" << locked.size() << " locked)" << std::endl;
            sendRecord(r, *equip);
            if (roles) roles->pushValues(r.connection, r.account);
            send(r, 4410, result(0));
            return true;
        }
        case 5133: {
            const auto locked = codes(in);
            in.i8();
            // Five rolls cost five refines; a refusal shows its warning and
            // leaves the popup as it was.
            const RefineCost cost = equip ? refineCost(*equip, locked.size(), kRolls) : RefineCost{};
            if (equip && !pay(r, cost, 0)) return true;
            platform::ByteArray b;
            b.setEndian(platform::Endian::Little);
            std::vector<platform::JsonValue> rolls;
            if (equip)
                for (int k = 0; k < kRolls; ++k) rolls.push_back(roll(*equip, locked));
            b.writeInt(static_cast<std::int32_t>(rolls.size()));
            for (const auto& props : rolls) {
                b.writeInt(static_cast<std::int32_t>(props.size()));
                for (const auto& p : props) {
                    b.writeInt(valueOr(p, "type", 0));
                    b.writeFloat(numberOf(p, "value", 0));
                    b.writeInt(valueOr(p, "count", 0));
                    b.writeInt(valueOr(p, "nextCount", 0));
                }
            }
            forge.batch[guid] = std::move(rolls);
            forge.pick[guid] = 0;
            std::cout << "devserver: forge batch " << guid << " (" << locked.size() << " locked, " << cost.stones
                      << " stones, " << cost.gold << " gold)" << std::endl;
            send(r, 5134, b.bytes());
            if (cost.gold > 0 || cost.stones > 0) roles->pushValues(r.connection, r.account);
            return true;
        }
        case 5135: {
            const int pos = in.i32();
            auto rolls = forge.batch.find(guid);
            if (rolls != forge.batch.end() && pos >= 0 && pos < static_cast<int>(rolls->second.size())) {
                forge.pick[guid] = pos;
                std::cout << "devserver: forge pick " << guid << " roll " << pos << std::endl;
            }
            return true;
        }
        case 4415: {
            auto rolls = forge.batch.find(guid);
            if (!equip || rolls == forge.batch.end()) {
                send(r, 4413, {0});
                return true;
            }
            (*equip)["randprops"] = rolls->second[static_cast<std::size_t>(forge.pick[guid])];
            std::cout << "devserver: forge save " << guid << " roll " << forge.pick[guid] << std::endl;
            forge.batch.erase(rolls);
            forge.pick.erase(guid);
            sendRecord(r, *equip);
            send(r, 4413, {1});
            return true;
        }
        default: return false;
        }
    }

    std::vector<Bytes> allData(const std::string& account) override {
        if (!enabled_) return {};
        std::vector<Bytes> frames;
        for (const auto& [guid, equip] : forgeOf(account).equipment) {
            platform::ByteArray b;
            b.setEndian(platform::Endian::Little);
            b.writeInt(0);  // into the bag
            recordbuilder::writeItem(b, equip);
            frames.push_back(buildFrame(4403, b.bytes()));
        }
        return frames;
    }

    void roleCreated(const std::string& account) override { forges_.erase(account); }

    // The equipment records of each role the forge changed.
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, forge] : forges_) {
            platform::JsonValue a = platform::JsonValue::object();
            for (const auto& [guid, equip] : forge.equipment) a[guid] = equip;
            out[account] = a;
        }
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: smithy is not an object");
        forges_.clear();
        for (const auto& [account, a] : saved.items()) {
            if (!a.is_object()) throw platform::FormatError("state: smithy." + account + " is not an object");
            Forge& forge = forges_[account];
            for (const auto& [guid, equip] : a.items()) {
                if (!equip.is_object()) throw platform::FormatError("state: smithy equipment is not a record");
                forge.equipment[guid] = equip;
            }
        }
    }

private:
    Forge& forgeOf(const std::string& account) {
        auto it = forges_.find(account);
        if (it != forges_.end()) return it->second;
        Forge& forge = forges_[account];
        if (section_.contains("accounts") && section_["accounts"].contains(account)) {
            const auto& items = section_["accounts"][account];
            if (!items.is_array())
                throw platform::FormatError("scenario: smithy.accounts." + account + " is not a list");
            for (const auto& item : items) {
                if (!item.is_object() || !item.contains("guid") || !item["guid"].is_string())
                    throw platform::FormatError("scenario: smithy equipment without a guid");
                forge.equipment[item["guid"].get<std::string>()] = item;
            }
        }
        return forge;
    }

    static int level(const platform::JsonValue& equip) { return valueOr(equip, "strengthLevel", 0); }

    // The equipment the forge keeps for the role, else the bag's record of
    // it, else the record of a team slot that wears it.
    platform::JsonValue* find(Forge& forge, const std::string& account, const std::string& guid) {
        auto it = forge.equipment.find(guid);
        if (it != forge.equipment.end()) return &it->second;
        auto* bag = server_.answers<RoleBagRecords>();
        if (!bag) return nullptr;
        for (auto& item : bag->bagItems(account))
            if (item.value("guid", std::string()) == guid && recordbuilder::kindOf(item) == 1) return &item;
        return bag->worn(account, guid);
    }

    // The copper of the steps from the equipment's level to `to`: each step
    // costs `stepMoney` more than the one before.
    std::int64_t stepsMoney(const platform::JsonValue& equip, int to) const {
        const std::int64_t step = static_cast<std::int64_t>(numberOf(section_, "stepMoney", 300));
        std::int64_t money = 0;
        for (int k = 0; k < to - level(equip); ++k) money += valueOr(equip, "strengthMoney", 0) + k * step;
        return money;
    }

    static int held(const std::vector<platform::JsonValue>& bag, int id) {
        int n = 0;
        for (const auto& item : bag)
            if (valueOr(item, "id", 0) == id && recordbuilder::kindOf(item) != 1) n += valueOr(item, "stack", 1);
        return n;
    }
    // Takes `count` of the item `id` from the bag's stacks: 4404 for a stack
    // left smaller, 4405 for one used up.
    static void takeStones(Request& r, std::vector<platform::JsonValue>& bag, int id, int count) {
        for (auto it = bag.begin(); count > 0 && it != bag.end();) {
            if (valueOr(*it, "id", 0) != id || recordbuilder::kindOf(*it) == 1) {
                ++it;
                continue;
            }
            const int stack = valueOr(*it, "stack", 1), used = std::min(stack, count);
            count -= used;
            if (used < stack) {
                (*it)["stack"] = stack - used;
                sendRecord(r, *it);
                ++it;
                continue;
            }
            auto out = answerBody();
            out.writeInt(0);
            out.writeInt(valueOr(*it, "pos", 0));
            send(r, 4405, out.bytes());
            it = bag.erase(it);
        }
    }

    bool refuse(Request& r, int warning, int replyCmd) {
        std::cout << "devserver: forge " << r.cmd << " refused (warning " << warning << ")" << std::endl;
        r.connection.send(buildFrame(kBox, warningBody(warning)));
        if (replyCmd) send(r, replyCmd, result(kRefused));
        return true;
    }

    struct RefineCost {
        std::int64_t gold = 0;
        int stone = 0, stones = 0;
    };
    // What `rolls` refines of the equipment cost with `locks` properties
    // locked: each roll `lockGold` a lock and the stones of its number of
    // properties.
    RefineCost refineCost(const platform::JsonValue& equip, std::size_t locks, int rolls) const {
        const auto& refine = section_.contains("refine") ? section_["refine"] : platform::JsonValue::object();
        RefineCost cost;
        cost.gold = static_cast<std::int64_t>(locks) * valueOr(refine, "lockGold", 10) * rolls;
        const int props = equip.contains("randprops") ? static_cast<int>(equip["randprops"].size()) : 0;
        cost.stone = valueOr(refine, "stone", 0);
        if (props > 0 && refine.contains("stones") && refine["stones"].is_array() &&
            static_cast<std::size_t>(props) <= refine["stones"].size())
            cost.stones = whole<std::int32_t>(refine["stones"][static_cast<std::size_t>(props - 1)], "stones") * rolls;
        return cost;
    }
    // Takes the cost from the role (stones from the bag, gold from the
    // role; the caller sends the role's values), or refuses with the warning of what it is short of (then
    // `replyCmd`'s refusal, where not 0) and takes nothing.
    bool pay(Request& r, const RefineCost& cost, int replyCmd) {
        auto* bag = server_.answers<RoleBagRecords>();
        const bool stones = cost.stone > 0 && cost.stones > 0;
        if (stones && (!bag || held(bag->bagItems(r.account), cost.stone) < cost.stones))
            return !refuse(r, kNoStones, replyCmd);
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles ? !roles->spend(r.account, 0, cost.gold) : cost.gold > 0) return !refuse(r, kNoGold, replyCmd);
        if (stones) takeStones(r, bag->bagItems(r.account), cost.stone, cost.stones);
        return true;
    }

    void strengthen(platform::JsonValue& equip, int to) {
        const int steps = to - level(equip);
        equip["strengthLevel"] = to;
        equip["strengthMoney"] =
            valueOr(equip, "strengthMoney", 0) + steps * static_cast<int>(numberOf(section_, "stepMoney", 300));
        platform::JsonValue strength = equip.contains("strength") ? equip["strength"] : platform::JsonValue::object();
        if (const auto growth = server_.tables().equipGrowth(valueOr(equip, "id", 0), valueOr(equip, "godCast", 0))) {
            // The item's own attributes grow, each by its growth a level.
            strength["attack"] = growth->attack * to;
            strength["defense"] = growth->defense * to;
            strength["hp"] = static_cast<int>(std::lround(growth->hp * to));
        } else {
            strength["attack"] = numberOf(strength, "attack", 0) + steps * numberOf(section_, "stepAttack", 2.5);
            strength["hp"] = static_cast<int>(numberOf(strength, "hp", 0) + steps * numberOf(section_, "stepHp", 20));
        }
        equip["strength"] = strength;
    }

    static std::vector<std::int32_t> codes(BodyReader& in) {
        const int n = in.i32();
        if (n < 0 || static_cast<std::size_t>(n) > kMaxLocks)
            throw platform::FormatError("a refine with " + std::to_string(n) + " locked properties");
        std::vector<std::int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(in.i32());
        return out;
    }

    std::uint32_t next() {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) & 0xFFFFu;
    }

    // The equipment's properties with every unlocked one drawn again from the pool.
    platform::JsonValue roll(const platform::JsonValue& equip, const std::vector<std::int32_t>& locked) {
        platform::JsonValue out = platform::JsonValue::array();
        const auto& props = equip.contains("randprops") ? equip["randprops"] : platform::JsonValue::array();
        const auto& pool = section_["pool"];
        for (const auto& p : props) {
            if (std::find(locked.begin(), locked.end(), valueOr(p, "type", 0)) != locked.end()) {
                out.push_back(p);
                continue;
            }
            const auto& kind = pool[next() % pool.size()];
            const int grade = 1 + static_cast<int>(next() % 4);
            const double value = std::round(numberOf(kind, "step", 1) * grade * 10000) / 10000;
            out.push_back({{"type", whole<std::int32_t>(kind["type"], "type")},
                           {"value", value},
                           {"count", grade},
                           {"nextCount", 0}});
        }
        return out;
    }

    static Bytes result(std::int32_t code) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(code);
        return b.bytes();
    }
    static void send(Request& r, int cmd, const Bytes& body) { r.connection.send(buildFrame(cmd, body)); }
    static void sendRecord(Request& r, const platform::JsonValue& equip) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(0);  // in the bag
        recordbuilder::writeItem(b, equip);
        send(r, 4404, b.bytes());
    }

    DevServer& server_;
    bool enabled_ = false;
    platform::JsonValue section_;
    std::uint32_t seed_ = 7;
    std::map<std::string, Forge> forges_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeSmithyAnswers(DevServer& server) { return std::make_unique<SmithyAnswerSet>(server); }

}  // namespace devserver
