// The stand-in's answers of the pet house. The scenario's section "pet"
// (resources/devserver/features/pet.json) gives the rules as petcard.xml
// has them and the roles' pets:
//
//   "pet": {"openPrice": [9 gold], "raisePrice": [9 x [to 2, to 3, to 4]],
//           "cooldown": [9 x [level 1..4 seconds]], "clearCd": [9 gold an hour],
//           "chakra": [5 types x [cell level 1..4]], "directPrice": 50,
//           "understand": [12 chakra by pet level], "compose": [12 coins],
//           "transformGold": [12 gold, 0: priced in coins], "species": [ids],
//           "skills": [skill ids learned], "seed": 7,
//           "accounts": {"<account>": {"team": [pet or null, ...],
//                        "bag": [pet, ...], "items": {"5056": n, ...},
//                        "opened": cells open at the start}}}
//
// It keeps, per role and in the state file, the pets (team slots and bag),
// their skills and locks, the three items, the nine contract cells with their
// cooldown ends on the stand-in's clock, the type on offer, the refresh and
// transform counts and the first-time flag, and answers:
//   5131 state                      5132
//   5123 open / 5128 clear one      gold, then the property push and 5132
//   5124 raise the next cell due    gold, then 5132
//   5182 clear all                  gold, then 5132
//   5126 refresh / direct           gold or an item, then 5132
//   5127 sign                       chakra, the cell cools down, then 5132
//   5164 batch feed                 every free cell (gold: 100 each), 5132
//   5129 learn / 5083 buy and learn or lock / 5130 lock / 5082 unlock
//   5122 compose / 5159 transform   the changed pet (4404 in the bag, 4364
//                                   on a team slot), the material out (4405)
//   5160 transform count            5161
// A request the role cannot pay, or that the cells refuse, gets the warning
// (4361) of its text: 5 gold short, 4 coins short, 563 items short, 7200
// refused.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

// Contract types run from 1 to kTopType and cell levels from 1 to kMaxCellLevel, so the rule
// tables are read at type - 1 and level - 1.
constexpr int kCells = 9, kMaxCellLevel = 4, kMaxPetLevel = 12, kTopType = 5;
constexpr int kFreshItem = 5056, kLockItem = 5057, kDirectItem = 5058;
constexpr int kGoldShort = 5, kCoinShort = 4, kItemShort = 563, kRefused = 7200;
constexpr int kBox = 4361, kItemIn = 4403, kItemChange = 4404, kItemOut = 4405, kRoleInfo = 4364;
constexpr int kItemBagPos = 200;  // the bag places of the house's items, clear of the bag's sample

// One contract cell. Its place in House::cells is the position that the client names in its
// requests.
struct Cell {
    int level = 1;
    bool open = false;
    // The second at which the cooldown ends, on the clock of nowSeconds, not the time left. Zero
    // after a clear and on a cell not signed yet.
    std::int64_t cdTime = 0;
};

// What is kept for one role. The cells vector holds exactly kCells entries: restore refuses a
// record of another size, and the methods index it after a validCell check or in a loop up to
// kCells.
struct House {
    std::vector<Cell> cells = std::vector<Cell>(kCells);
    int conType = 1;
    // Makes the next gold refresh dearer; signing a single cell sets it back to 0.
    int freshCount = 0;
    // While true, learning costs a flat 100 chakra; the first learn that goes through clears it.
    bool isFirst = true;
    // Transforms done so far. It raises the coin price of the next one and numbers the guid of the
    // new pet, so it must not go backwards.
    int times = 0;
    std::vector<platform::JsonValue> team;  // one entry per team slot (null: none)
    std::vector<platform::JsonValue> bag;
    // Item id to count. An entry stays in the map at 0 once used up, which is why allData filters
    // on the count.
    std::map<int, int> items;
};

// Gives an empty list when the key is absent or holds something else, so callers can loop or take
// a size without checks. The result refers into the object passed in, or to the static list, and
// must not outlive that object.
const platform::JsonValue& listAt(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::array();
    return o.is_object() && o.contains(key) && o[key].is_array() ? o[key] : empty;
}

// Reads a number from a rule table, with the fallback for a missing or non-integer entry. A
// negative index turns into a huge std::size_t and so gets the fallback too: a table that ends
// early makes that step cost 0 where no fallback is given.
int intAt(const platform::JsonValue& list, std::size_t i, int fallback = 0) {
    return list.is_array() && i < list.size() && list[i].is_number_integer() ? whole<std::int32_t>(list[i]) : fallback;
}

// A pet record without a level counts as level 1, the first row of the price lists.
int levelOf(const platform::JsonValue& pet) { return valueOr(pet, "level", 1); }

// The pet house as one answer set. A request finds the role's House through houseOf, is checked,
// paid for through RoleAnswerSet and then changes the House. Cell requests end in the common 5132
// answer, pet requests in pushPet. The House owns the pets; HireAnswerSet's team slots only get
// copies through placeTeam, so a change to a team pet must be followed by that call before the
// role information is built.
class PetAnswerSet : public AnswerSet {
public:
    // Without a "pet" section the set stays disabled: answer returns false and allData gives no
    // frames.
    explicit PetAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("pet")) return;
        rules_ = scenario["pet"];
        if (!rules_.is_object()) throw platform::FormatError("scenario: pet is not an object");
        // These five lists must be there and not be empty. The others (understand, compose,
        // transformGold, species, skills) may be absent and then read as empty lists.
        for (const char* key : {"openPrice", "raisePrice", "cooldown", "clearCd", "chakra"})
            if (listAt(rules_, key).empty())
                throw platform::FormatError(std::string("scenario: pet.") + key + " is not a list");
        seed_ = static_cast<std::uint32_t>(sectionInt(rules_, "seed", 7, "pet"));
        enabled_ = true;
    }
    std::string name() const override { return "pet"; }
    std::vector<int> requests() const override {
        return {5131, 5123, 5124, 5126, 5127, 5128, 5129, 5130, 5082, 5083, 5182, 5164, 5122, 5160, 5159};
    }

    // A case that breaks out of the switch changed or asked for the cells and gets the 5132 state.
    // A case that returns has already sent its whole answer, a warning included.
    bool answer(Request& r) override {
        if (!enabled_) return false;
        House& h = houseOf(r.account);
        BodyReader in(r.body);
        const std::int64_t now = nowSeconds();
        switch (r.cmd) {
        case 5131: break;
        case 5123: {
            const int pos = in.i32();
            // Cells open strictly in order: cell 3 needs cell 2 open. validCell is tested first
            // because the later terms index the vector.
            if (!validCell(pos) || h.cells[pos].open || (pos > 0 && !h.cells[pos - 1].open))
                return refuse(r, kRefused, "open cell " + std::to_string(pos));
            if (!payGold(r, intAt(listAt(rules_, "openPrice"), pos))) return true;
            h.cells[pos].open = true;
            log(r, "contract cell " + std::to_string(pos) + " opened");
            break;
        }
        case 5124: {
            const int pos = raiseTarget(h);
            if (pos < 0) return refuse(r, kRefused, "raise");
            Cell& c = h.cells[pos];
            // The entry at level - 1 is the price to the next level: a cell of level 2 pays entry
            // 1, the price to level 3. The level goes up only after payment.
            if (!payGold(r, intAt(listAt(rules_, "raisePrice")[pos], c.level - 1))) return true;
            ++c.level;
            log(r, "contract cell " + std::to_string(pos) + " raised to level " + std::to_string(c.level));
            break;
        }
        case 5128: {
            const int pos = in.i32();
            if (!validCell(pos) || h.cells[pos].cdTime <= now) return refuse(r, kRefused, "clear cell");
            const std::int64_t left = h.cells[pos].cdTime - now;
            // Rounds the time left up to whole hours: 5400 seconds left give (5400 + 3599) / 3600
            // = 2 hours, at the cell's own hourly price.
            if (!payGold(r, (left + 3599) / 3600 * intAt(listAt(rules_, "clearCd"), pos))) return true;
            h.cells[pos].cdTime = 0;
            log(r, "contract cell " + std::to_string(pos) + " cooldown cleared");
            break;
        }
        case 5182: {
            std::int64_t hours = 0;
            // Each cooling cell counts its full hours plus one, so 5400 seconds count 2 and
            // exactly 3600 also count 2. The sum is charged at a flat 20 gold an hour, whatever
            // the cell: two such cells cost 80.
            for (const Cell& c : h.cells)
                if (c.cdTime > now) hours += (c.cdTime - now) / 3600 + 1;
            // The sum is 0 only when no cell is cooling, as each cooling cell adds at least 1.
            if (hours == 0) return refuse(r, kRefused, "clear all");
            if (!payGold(r, hours * 20)) return true;
            for (Cell& c : h.cells) c.cdTime = 0;
            log(r, "contract cooldowns cleared for " + std::to_string(hours * 20) + " gold");
            break;
        }
        case 5126: {
            const bool used = in.i8() != 0, top = in.i8() != 0;
            // Refused before anything is paid, since no refresh could better the type on offer.
            if (h.conType >= kTopType) return refuse(r, kRefused, "refresh at the top type");
            if (used) {
                // A plain refresh costs 10 gold, 2 more for each one since the last single
                // signing, up to 20: a count of 3 gives 16, and 5 or more give 20.
                const int price =
                    top ? sectionInt(rules_, "directPrice", 50, "pet") : std::min(20, 10 + 2 * h.freshCount);
                if (!payGold(r, price)) return true;
            } else if (!takeItem(r, h, top ? kDirectItem : kFreshItem, 1)) {
                return true;
            }
            // A draw of 0 to 4 plus 1 gives types 1 to 5, so a plain refresh can land on the top
            // type or on a lower one than before.
            h.conType = top ? kTopType : 1 + static_cast<int>(next() % kTopType);
            ++h.freshCount;
            log(r, std::string("contract ") + (top ? "direct" : "refresh") + (used ? " for gold" : " with an item") +
                       " -> type " + std::to_string(h.conType));
            break;
        }
        case 5127: {
            const int pos = in.i32();
            if (!validCell(pos) || !h.cells[pos].open || h.cells[pos].cdTime > now) return refuse(r, kRefused, "sign");
            // The type is used here and in the log line before it goes back to 1; resetting it
            // earlier would pay every contract as type 1.
            sign(r, h, pos, h.conType, now);
            log(r, "contract signed on cell " + std::to_string(pos) + " (type " + std::to_string(h.conType) + ")");
            h.conType = 1;
            h.freshCount = 0;
            break;
        }
        case 5164: {
            const bool gold = in.i8() != 0;
            std::vector<int> free;
            for (int i = 0; i < kCells; ++i)
                if (h.cells[i].open && h.cells[i].cdTime == 0) free.push_back(i);
            if (free.empty()) return refuse(r, kRefused, "batch feed");
            // Charged once for all the cells before any is signed, so a role short of gold gets no
            // partial feed: 3 cells cost 300.
            if (gold && !payGold(r, 100 * static_cast<std::int64_t>(free.size()))) return true;
            // With gold each cell is signed as the top type. Otherwise each uses the type on
            // offer, which stays on offer afterwards, unlike with a single signing.
            for (int pos : free) sign(r, h, pos, gold ? kTopType : h.conType, now);
            log(r, "batch feed of " + std::to_string(free.size()) + " cells" + (gold ? " for gold" : ""));
            break;
        }
        case 5160: {
            auto b = answerBody();
            b.writeInt(h.times);
            send(r, 5161, b.bytes());
            return true;
        }
        // The remaining requests concern one pet, and their bodies start with its guid, which
        // answerPet reads first.
        default: return answerPet(r, h, in);
        }
        // Reached by the cases that break. The values follow the state so that the client sees the
        // gold and chakra after the payment.
        send(r, 5132, state(h));
        if (auto* roles = server_.answers<RoleAnswerSet>()) roles->pushValues(r.connection, r.account);
        return true;
    }

    // The frames that the house adds to the all-data answer: the team with its pets, then the
    // bag's pets, then the items.
    std::vector<Bytes> allData(const std::string& account) override {
        // Asked before houseOf, which would create and later save a house for a role that has
        // none.
        if (!enabled_ || !hasAccount(account)) return {};
        House& h = houseOf(account);
        std::vector<Bytes> frames;
        if (auto* hire = server_.answers<HireAnswerSet>(); hire && hire->teamSlotAt(account, 0)) {
            // Must come before roleInfo, which is built from the slots filled here; otherwise the
            // frame would lack the house's current pets.
            placeTeam(account, h, *hire);
            frames.push_back(buildFrame(kRoleInfo, hire->roleInfo(account)));
        }
        for (const auto& pet : h.bag) frames.push_back(buildFrame(kItemIn, itemBody(pet)));
        for (const auto& [id, n] : h.items)
            if (n > 0) frames.push_back(buildFrame(kItemIn, itemBody(itemRecord(id, n))));
        return frames;
    }

    // Forgets the old house, so the next houseOf starts again from the scenario.
    void roleCreated(const std::string& account) override { houses_.erase(account); }

    // Writes the houses touched so far; restore reads the same keys. Item ids become strings
    // because JSON object keys are strings, and restore turns them back with std::stoi.
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, h] : houses_) {
            platform::JsonValue cells = platform::JsonValue::array();
            for (const Cell& c : h.cells) cells.push_back({{"level", c.level}, {"open", c.open}, {"cdTime", c.cdTime}});
            platform::JsonValue items = platform::JsonValue::object();
            for (const auto& [id, n] : h.items) items[std::to_string(id)] = n;
            platform::JsonValue team = platform::JsonValue::array(), bag = platform::JsonValue::array();
            for (const auto& p : h.team) team.push_back(p);
            for (const auto& p : h.bag) bag.push_back(p);
            out[account] = {{"cells", cells},       {"conType", h.conType}, {"freshCount", h.freshCount},
                            {"isFirst", h.isFirst}, {"times", h.times},     {"team", team},
                            {"bag", bag},           {"items", items}};
        }
        return out;
    }

    // Builds all houses in a local map and moves it in at the end, so a bad record throws and
    // leaves the kept houses as they were.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: pet is not an object");
        std::map<std::string, House> houses;
        for (const auto& [account, e] : saved.items()) {
            if (!e.is_object() || !e.contains("cells") || !e["cells"].is_array() || e["cells"].size() != kCells)
                throw platform::FormatError("state: pet." + printable(account) + " has no nine cells");
            House h;
            for (std::size_t i = 0; i < kCells; ++i) {
                const auto& c = e["cells"][i];
                // Clamped because the level is later used as level - 1 in the price, chakra and
                // cooldown tables.
                h.cells[i] = {std::clamp(valueOr(c, "level", 1), 1, kMaxCellLevel), c.value("open", false),
                              valueOr(c, "cdTime", std::int64_t{0})};
            }
            h.conType = std::clamp(valueOr(e, "conType", 1), 1, kTopType);
            h.freshCount = std::max(0, valueOr(e, "freshCount", 0));
            h.isFirst = e.value("isFirst", true);
            h.times = std::max(0, valueOr(e, "times", 0));
            for (const auto& p : listAt(e, "team")) h.team.push_back(p);
            for (const auto& p : listAt(e, "bag")) h.bag.push_back(p);
            if (e.contains("items") && e["items"].is_object())
                for (const auto& [id, n] : e["items"].items()) h.items[std::stoi(id)] = whole<std::int32_t>(n);
            houses[account] = std::move(h);
        }
        houses_ = std::move(houses);
    }

private:
    // Handles requests on one pet. The guid is looked up before the switch, but each case checks
    // the null result itself, after reading the rest of its fields. reel is the pet's team slot,
    // or -1 for the bag.
    bool answerPet(Request& r, House& h, BodyReader& in) {
        const std::string guid = in.str();
        int reel = -1;
        platform::JsonValue* pet = find(h, guid, reel);
        switch (r.cmd) {
        case 5129: {
            if (!pet) return refuse(r, kRefused, "learn for " + printable(guid));
            return learn(r, h, *pet, reel);
        }
        case 5083: {
            const bool getSkill = in.i8() != 0;
            const int pos = in.i32();
            if (!pet) return refuse(r, kRefused, "lock items for " + printable(guid));
            const int locks = valueOr(*pet, "lockNum", 0);
            // Learning needs one lock item per locked skill, locking needs one more for the new
            // lock. With 2 locks and 1 item held, learning buys 1 for 10 gold and locking buys 2
            // for 20.
            const int missing = std::max(0, (getSkill ? locks : locks + 1) - h.items[kLockItem]);
            if (missing > 0) {
                if (!payGold(r, 10 * missing)) return true;
                addItem(r, h, kLockItem, missing);
                log(r, std::to_string(missing) + " lock items bought");
            }
            return getSkill ? learn(r, h, *pet, reel) : lock(r, h, *pet, reel, pos, true);
        }
        case 5130: {
            const int pos = in.i32();
            in.i8();  // paid with gold: the house always sends false
            if (!pet) return refuse(r, kRefused, "lock for " + printable(guid));
            return lock(r, h, *pet, reel, pos, true);
        }
        case 5082: {
            const int pos = in.i32();
            if (!pet) return refuse(r, kRefused, "unlock for " + printable(guid));
            return lock(r, h, *pet, reel, pos, false);
        }
        case 5122: {
            const std::string other = in.str();
            int otherReel = -1;
            platform::JsonValue* material = find(h, other, otherReel);
            // The material must be another pet of the same id and level, and must lie in the bag:
            // one on a team slot has otherReel of 0 or more and is refused. A pet at level 12
            // cannot rise further.
            if (!pet || !material || guid == other || otherReel >= 0 ||
                valueOr((*pet), "id", 0) != valueOr((*material), "id", 0) || levelOf(*pet) != levelOf(*material) ||
                levelOf(*pet) >= kMaxPetLevel)
                return refuse(r, kRefused, "compose " + printable(guid) + " with " + printable(other));
            // Level 1 pays the first entry of the list, level 11 the eleventh.
            if (!payCoins(r, intAt(listAt(rules_, "compose"), static_cast<std::size_t>(levelOf(*pet) - 1))))
                return true;
            (*pet)["level"] = levelOf(*pet) + 1;
            // The position and the guid are copied before the erase, which shifts the bag's
            // entries and leaves both pet pointers unusable.
            const int pos = valueOr((*material), "pos", 0);
            const std::string keep = (*pet).value("guid", std::string());
            std::erase_if(h.bag, [&](const platform::JsonValue& p) { return p.value("guid", std::string()) == other; });
            auto b = answerBody();
            b.writeInt(0);
            b.writeInt(pos);
            send(r, kItemOut, b.bytes());
            int at = -1;
            // Looked up again because a pet from the bag may now sit at another index; at is set
            // anew for pushPet.
            pet = find(h, keep, at);
            log(r, "pets composed: " + printable(keep) + " -> level " + std::to_string(levelOf(*pet)));
            pushPet(r, h, *pet, at);
            return true;
        }
        case 5159: {
            if (!pet) return refuse(r, kRefused, "transform " + printable(guid));
            const int gold = intAt(listAt(rules_, "transformGold"), static_cast<std::size_t>(levelOf(*pet) - 1));
            // A gold price of 0 in the list means coins: 1000 plus 50 for each earlier transform,
            // so the fifth costs 1200.
            if (gold > 0 ? !payGold(r, gold) : !payCoins(r, 1000 + 50 * h.times)) return true;
            const auto& species = listAt(rules_, "species");
            const int from = valueOr((*pet), "id", 0);
            int to = from;
            // Draws again while the species comes out the same, at most 8 times. With an empty
            // list, or one that holds only the pet's own id, the pet keeps its id and the loop
            // still ends.
            for (int tries = 0; tries < 8 && to == from && !species.empty(); ++tries)
                to = intAt(species, next() % species.size(), from);
            (*pet)["id"] = to;
            // The new pet takes the old one's place under a unique id of its own.
            const std::string base = guid.substr(0, guid.find('~'));
            (*pet)["guid"] = base + "~" + std::to_string(h.times + 1);
            ++h.times;
            log(r, "pet " + printable(guid) + " transformed " + std::to_string(from) + " -> " + std::to_string(to));
            pushPet(r, h, *pet, reel);
            return true;
        }
        default: return false;
        }
    }

    // Charges chakra and one lock item per locked skill, then gives a skill to the first open
    // empty cell. Only when no cell was filled that way are the open, unlocked cells all drawn
    // anew; the locked ones keep their skill, which is what the lock items pay for.
    bool learn(Request& r, House& h, platform::JsonValue& pet, int reel) {
        const int locks = valueOr(pet, "lockNum", 0);
        const int cost =
            h.isFirst ? 100 : intAt(listAt(rules_, "understand"), static_cast<std::size_t>(levelOf(pet) - 1));
        // Checked before the chakra is charged, so that a refusal for missing items costs nothing.
        // It also means that takeItem below finds enough.
        if (h.items[kLockItem] < locks) return refuse(r, kItemShort, "learn: lock items short");
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles && !roles->addChakra(r.account, -cost)) return refuse(r, kRefused, "learn: chakra short");
        if (locks > 0) takeItem(r, h, kLockItem, locks);
        const auto& pool = listAt(rules_, "skills");
        auto& cells = pet["cells"];
        bool filled = false;
        for (auto& c : cells)
            if (c.value("open", false) && valueOr(c, "skillid", 0) == 0 && !pool.empty()) {
                c["skillid"] = intAt(pool, next() % pool.size());
                filled = true;
                break;
            }
        // Each cell gets its own draw from the pool, so two cells can end up with the same skill.
        if (!filled)
            for (auto& c : cells)
                if (c.value("open", false) && !c.value("lock", false) && !pool.empty())
                    c["skillid"] = intAt(pool, next() % pool.size());
        h.isFirst = false;
        log(r, "pet " + printable(pet.value("guid", std::string())) + " learned (" + std::to_string(cost) + " chakra)");
        pushPet(r, h, pet, reel);
        if (roles) roles->pushValues(r.connection, r.account);
        return true;
    }

    // Sets or clears the lock on the skill cell whose "pos" matches. An unknown cell, one without
    // a skill, or one already in the wanted state falls through to the refusal.
    bool lock(Request& r, House& h, platform::JsonValue& pet, int reel, int pos, bool on) {
        auto& cells = pet["cells"];
        for (auto& c : cells) {
            if (valueOr(c, "pos", -1) != pos) continue;
            if (valueOr(c, "skillid", 0) == 0 || c.value("lock", false) == on) break;
            // Locking only asks that the items are held and takes none; learn uses them up. A pet
            // with 2 locks needs 3 items for the third. Unlocking has no such condition.
            if (on && h.items[kLockItem] < valueOr(pet, "lockNum", 0) + 1)
                return refuse(r, kItemShort, "lock: items short");
            c["lock"] = on;
            // Keeps the count in step with the lock flags: the prices in learn and in 5083 go by
            // lockNum and do not count the cells.
            pet["lockNum"] = std::max(0, valueOr(pet, "lockNum", 0) + (on ? 1 : -1));
            log(r, std::string("pet skill ") + std::to_string(pos) + (on ? " locked" : " unlocked"));
            pushPet(r, h, pet, reel);
            return true;
        }
        return refuse(r, kRefused, "lock of cell " + std::to_string(pos));
    }

    // Credits the chakra and starts the cooldown. Callers check that the cell is open and free and
    // pass a type from 1 to 5: type 5 on a cell of level 2 reads chakra[4][1].
    void sign(Request& r, House& h, int pos, int type, std::int64_t now) {
        Cell& c = h.cells[pos];
        const int chakra = intAt(listAt(rules_, "chakra")[static_cast<std::size_t>(type - 1)], c.level - 1);
        if (auto* roles = server_.answers<RoleAnswerSet>()) roles->addChakra(r.account, chakra);
        // The 600 seconds stand in where the cell's list has no entry for its level.
        c.cdTime = now + intAt(listAt(rules_, "cooldown")[pos], c.level - 1, 600);
    }

    // Raising goes round the cells in order: the first cell below its predecessor is next, and
    // when there is none cell 0 starts a new round. Levels 2, 2, 1, ... give cell 2; all at 2 give
    // cell 0. The cell returned is below the top level, since either its predecessor is higher or
    // it is the lowest of cells not all at the top.
    static int raiseTarget(const House& h) {
        if (std::any_of(h.cells.begin(), h.cells.end(), [](const Cell& c) { return !c.open; })) return -1;
        if (std::none_of(h.cells.begin(), h.cells.end(), [](const Cell& c) { return c.level < kMaxCellLevel; }))
            return -1;
        for (int i = 1; i < kCells; ++i)
            if (h.cells[i].level < h.cells[i - 1].level) return i;
        return 0;
    }

    static bool validCell(int pos) { return pos >= 0 && pos < kCells; }

    // The body of 5132. The order and widths of the fields are the message's layout; cooldowns go
    // out as end times, not as seconds left.
    static Bytes state(const House& h) {
        auto b = answerBody();
        b.writeInt(kCells);
        for (int i = 0; i < kCells; ++i) {
            const Cell& c = h.cells[i];
            b.writeInt(i);
            b.writeInt(c.level);
            b.writeByte(c.open ? 1 : 0);
            b.writeInt(static_cast<std::int32_t>(c.cdTime));
        }
        b.writeInt(h.conType);
        b.writeInt(h.freshCount);
        b.writeByte(h.isFirst ? 1 : 0);
        return b.bytes();
    }

    // On false the warning is already sent, so the caller just returns true. Without a role answer
    // set nothing is charged and the payment counts as made.
    bool payGold(Request& r, std::int64_t gold) {
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles && !roles->spend(r.account, 0, gold)) {
            refuse(r, kGoldShort, std::to_string(gold) + " gold short");
            return false;
        }
        return true;
    }
    // Works like payGold but pushes the role's values itself, because compose and transform return
    // before the push at the end of answer.
    bool payCoins(Request& r, std::int64_t coins) {
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles && !roles->spend(r.account, coins, 0)) {
            refuse(r, kCoinShort, std::to_string(coins) + " coins short");
            return false;
        }
        if (roles) roles->pushValues(r.connection, r.account);
        return true;
    }
    bool takeItem(Request& r, House& h, int id, int n) {
        if (h.items[id] < n) {
            refuse(r, kItemShort, "item " + std::to_string(id) + " short");
            return false;
        }
        addItem(r, h, id, -n);
        return true;
    }
    // Changes a count and tells the client in the form that fits: a new item when there was none
    // before, a change when some were there, a removal by bag position when none are left. n may
    // be negative; takeItem checks the stock first.
    void addItem(Request& r, House& h, int id, int n) {
        const int before = h.items[id];
        h.items[id] = before + n;
        if (h.items[id] > 0) {
            send(r, before > 0 ? kItemChange : kItemIn, itemBody(itemRecord(id, h.items[id])));
        } else {
            auto b = answerBody();
            b.writeInt(0);
            b.writeInt(kItemBagPos + (id - kFreshItem));
            send(r, kItemOut, b.bytes());
        }
    }

    // The bag position follows from the id, so 5056 to 5058 lie at 200 to 202. addItem uses the
    // same sum for a removal, and the two must agree.
    static platform::JsonValue itemRecord(int id, int n) {
        return {{"kind", 5},  {"pos", kItemBagPos + (id - kFreshItem)},
                {"id", id},   {"guid", "pet-item-" + std::to_string(id)},
                {"stack", n}, {"maxStack", 99}};
    }
    // Serves pets and items alike, both being item records to the client.
    static Bytes itemBody(const platform::JsonValue& item) {
        auto b = answerBody();
        b.writeInt(0);
        recordbuilder::writeItem(b, item);
        return b.bytes();
    }

    // A changed pet: on a team slot the team info, in the bag the item change.
    void pushPet(Request& r, House& h, const platform::JsonValue& pet, int reel) {
        // A team pet is sent with the whole team information, after the slots are refreshed. If
        // the hire answers have no such slot it goes out as an item change, as a bag pet does.
        auto* hire = server_.answers<HireAnswerSet>();
        if (reel >= 0 && hire && hire->teamSlotAt(r.account, reel)) {
            placeTeam(r.account, h, *hire);
            send(r, kRoleInfo, hire->roleInfo(r.account));
        } else {
            send(r, kItemChange, itemBody(pet));
        }
    }

    // Copies the pets into the formation's slots. A null entry removes the slot's pet, so an old
    // one does not linger; slots past the end of the house's list are left alone.
    void placeTeam(const std::string& account, House& h, HireAnswerSet& hire) {
        for (std::size_t i = 0; i < h.team.size(); ++i)
            if (auto* slot = hire.teamSlotAt(account, static_cast<int>(i))) {
                if (h.team[i].is_object())
                    (*slot)["pet"] = h.team[i];
                else
                    slot->erase("pet");
            }
    }

    // Searches the team, then the bag. The pointer leads into the house's own vectors and lasts
    // only until one of them is changed in size.
    platform::JsonValue* find(House& h, const std::string& guid, int& reel) {
        for (std::size_t i = 0; i < h.team.size(); ++i)
            if (h.team[i].is_object() && h.team[i].value("guid", std::string()) == guid) {
                reel = static_cast<int>(i);
                return &h.team[i];
            }
        reel = -1;
        for (auto& p : h.bag)
            if (p.value("guid", std::string()) == guid) return &p;
        return nullptr;
    }

    bool hasAccount(const std::string& account) const {
        return houses_.contains(account) ||
               (rules_.contains("accounts") && rules_["accounts"].is_object() && rules_["accounts"].contains(account));
    }

    // The first call for a role creates its house from the scenario; later calls return the kept
    // one, so the scenario's start values do not overwrite progress.
    House& houseOf(const std::string& account) {
        auto it = houses_.find(account);
        if (it != houses_.end()) return it->second;
        House& h = houses_[account];
        if (!hasAccount(account)) {
            h.cells[0].open = true;
            return h;
        }
        const auto& a = rules_["accounts"][account];
        for (const auto& p : listAt(a, "team")) h.team.push_back(p);
        for (const auto& p : listAt(a, "bag")) h.bag.push_back(p);
        if (a.contains("items") && a["items"].is_object())
            for (const auto& [id, n] : a["items"].items()) h.items[std::stoi(id)] = whole<std::int32_t>(n);
        // Opens the first cells, in keeping with the order that 5123 demands: 3 opens cells 0, 1
        // and 2.
        const int opened = std::clamp(sectionInt(a, "opened", 1, "pet"), 0, kCells);
        for (int i = 0; i < opened; ++i) h.cells[i].open = true;
        const auto& levels = listAt(a, "levels");
        for (int i = 0; i < kCells; ++i) h.cells[i].level = std::clamp(intAt(levels, i, 1), 1, kMaxCellLevel);
        return h;
    }

    // Returns true because a refused request is still an answered one; callers pass the result
    // straight on.
    bool refuse(Request& r, int row, const std::string& why) {
        std::cout << "devserver: pet house refused for " << printable(r.account) << ": " << why << std::endl;
        send(r, kBox, warningBody(row));
        return true;
    }
    static void log(Request& r, const std::string& what) {
        std::cout << "devserver: " << what << " for " << printable(r.account) << std::endl;
    }
    static void send(Request& r, int cmd, const Bytes& body) { r.connection.send(buildFrame(cmd, body)); }
    // The clock is the server's "now" variable, cut to whole seconds; cooldown ends are set and
    // compared on it alone.
    std::int64_t nowSeconds() const { return static_cast<std::int64_t>(std::stod(server_.var("now"))); }
    // A linear congruential step whose 32-bit overflow is intended. The low 8 bits are dropped
    // because they repeat in short cycles, leaving 0 to 65535. Seed 7 first gives 27733, which a
    // refresh turns into 1 + 27733 % 5 = type 4.
    std::uint32_t next() {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 8) & 0xFFFFu;
    }

    DevServer& server_;
    bool enabled_ = false;
    platform::JsonValue rules_;
    // One sequence for all roles, so a draw for one shifts the next role's. It is not part of
    // save: a new run starts from the scenario's seed again.
    std::uint32_t seed_ = 7;
    std::map<std::string, House> houses_;
};

}  // namespace

std::unique_ptr<AnswerSet> makePetAnswers(DevServer& server) { return std::make_unique<PetAnswerSet>(server); }

}  // namespace devserver
