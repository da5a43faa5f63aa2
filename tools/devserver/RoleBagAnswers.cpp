// The stand-in's answers of the bag: it keeps each role's bag (started from
// the scenario's section "roleBag", resources/devserver/features/roleBag.json)
// while it runs and answers
//   4412 item move     the move reply 4406, after checking that the named
//                      item lies at the from-place; a move out of the bag
//                      also sends the item-out push 4405
//   4462 buy slots     the whole bag 4401 with the new size (at most 272)
//   4465 sort          the whole bag 4401, its items in kind and id order
//   5207 bond list     the bond list 5208
//   5209 bond slot     a card of the bag put into a bond slot (4405) or one
//                      taken back to the bag (4403), then the bond list 5208
// and sends the bag (4401) after the all-data answer. Wearing an item (4412
// to kind 2) and taking one off (from kind 2 to the bag) change the team slot
// the formation's answers keep and send it (4364): its fighter's attack goes
// up or down by the item's bonus (20 + 5 a strengthening level), and its
// fighting power by 8 for each point of attack. A take-off
// or a bond take-out into a full bag is refused with warning 6 (4361). The
// card workshop's answers change the same bag (RoleBagRecords).
//
//   "roleBag": {"size": 40, "items": [{"kind": "equip", "pos": 0, ...}, ...],
//               "bonds": [{"pos": 0, "limitLv": 20, "card": card item}, ...]}
#include "tools/devserver/RoleBagAnswers.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int MAX_BAG = 272;
constexpr int kBox = 4361, kWarningBox = 1, kBagFull = 6;

// A record's place is its own "pos", not its index in `items`, so the vector may stand in any
// order and lookups go through posOf. `given` only ever counts up and is saved with the bag.
struct Bag {
    int size = 0;
    std::vector<platform::JsonValue> items;  // item records, each with its "pos"
    std::vector<platform::JsonValue> bonds;  // bond slots {pos, limitLv, card}
    int given = 0;                           // items given a fresh guid so far
};

// What wearing an item adds to the fighter's attack.
int bonusOf(const platform::JsonValue& item) { return 20 + 5 * valueOr(item, "strengthLevel", 0); }

// A team slot's worn items by gear place ({"0": item, ...}), whichever form the scenario wrote.
platform::JsonValue& equipsOf(platform::JsonValue& slot) {
    // Brings the gear into one form in place, so the returned reference can be changed and the
    // slot keeps the change. A list such as [null, A] becomes {"1": A}; a missing or other value
    // becomes an empty record.
    if (!slot.contains("equips") || !slot["equips"].is_object()) {
        platform::JsonValue byPlace = platform::JsonValue::object();
        if (slot.contains("equips") && slot["equips"].is_array())
            for (std::size_t i = 0; i < slot["equips"].size(); ++i)
                if (!slot["equips"][i].is_null()) byPlace[std::to_string(i)] = slot["equips"][i];
        slot["equips"] = byPlace;
    }
    return slot["equips"];
}

// A team slot's fighting power follows its attack: kPowerPerAttack a point
// (the sample's 150 attack make its 1200).
constexpr int kPowerPerAttack = 8;

// Moves attack and power together: an item of strengthLevel 2 has a bonus of 30, so wearing it
// adds 30 attack and 240 zhanli, and a negative delta takes them off again. Neither value goes
// below 0, and a slot without a fighter record is left as it is.
void addAttack(platform::JsonValue& slot, int delta) {
    if (!slot.contains("fighter") || !slot["fighter"].is_object()) return;
    auto& f = slot["fighter"];
    f["minattack"] = std::max(0, valueOr(f, "minattack", 0) + delta);
    slot["zhanli"] = std::max(0, valueOr(slot, "zhanli", 0) + kPowerPerAttack * delta);
}

// A record without "pos" gives -1, which is no bag place, as those count from 0.
int posOf(const platform::JsonValue& item) {
    return item.contains("pos") ? whole<std::int32_t>(item["pos"], "pos") : -1;
}
// A record without a guid gives an empty string, so a search by guid has to rule out the empty
// guid first or it would match such records.
std::string guidOf(const platform::JsonValue& item) {
    return item.contains("guid") ? item["guid"].get<std::string>() : std::string();
}

// Plays two parts over the same bags: it answers the client's requests, and other answer sets
// change the bags through RoleBagRecords. Both reach a bag through bagOf, which starts it on first
// use, so neither has to come first.
class RoleBagAnswerSet : public AnswerSet, public RoleBagRecords {
public:
    // Reads the scenario once into `start_`, the pattern that bagOf copies for a role. A scenario
    // without the section leaves the set disabled, while a malformed section throws here instead
    // of at a role's first request.
    explicit RoleBagAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("roleBag")) return;
        const auto& section = scenario["roleBag"];
        if (!section.is_object() || !section.contains("size") || !section["size"].is_number_integer())
            throw platform::FormatError("scenario: roleBag.size is not a number");
        // A size outside the range is pulled into it rather than refused: 300 becomes 272 and -5
        // becomes 0.
        start_.size = std::clamp(whole<std::int32_t>(section["size"], "size"), 0, MAX_BAG);
        if (section.contains("items")) {
            if (!section["items"].is_array()) throw platform::FormatError("scenario: roleBag.items is not a list");
            for (const auto& item : section["items"]) {
                if (!item.is_object()) throw platform::FormatError("scenario: roleBag.items holds a non-record");
                start_.items.push_back(item);
            }
        }
        if (section.contains("bonds")) {
            if (!section["bonds"].is_array()) throw platform::FormatError("scenario: roleBag.bonds is not a list");
            for (const auto& bond : section["bonds"]) {
                if (!bond.is_object()) throw platform::FormatError("scenario: roleBag.bonds holds a non-record");
                start_.bonds.push_back(bond);
            }
        }
        enabled_ = true;
    }
    std::string name() const override { return "roleBag"; }
    std::vector<int> requests() const override { return {4412, 4462, 4465, 5207, 5209}; }

    // Moves and bond requests send their own replies. Buying slots and sorting change the bag and
    // then share the whole-bag reply at the end, because they can touch every place.
    bool answer(Request& r) override {
        if (!enabled_) return false;
        Bag& bag = bagOf(r.account);
        BodyReader in(r.body);
        if (r.cmd == 4412) return move(r, bag, in);
        if (r.cmd == 5207 || r.cmd == 5209) return bonds(r, bag, in);
        if (r.cmd == 4462) {
            // Read only to get past it: the slot count comes next in the body.
            in.i32();  // the kind, always 0
            const int slots = in.i32();
            if (slots <= 0) throw platform::FormatError("a bag purchase of " + std::to_string(slots) + " slots");
            // Growth stops at the cap: a bag of 40 that buys 240 slots ends at 272, not 280.
            bag.size = std::min(MAX_BAG, bag.size + slots);
            std::cout << "devserver: bag now " << bag.size << " slots" << std::endl;
        } else {
            // Only 4465 is left for this branch, given the commands that requests() lists. The
            // stable sort keeps items of the same kind and id in the order they had in the vector.
            std::stable_sort(bag.items.begin(), bag.items.end(), [](const auto& a, const auto& b) {
                const int ka = recordbuilder::kindOf(a), kb = recordbuilder::kindOf(b);
                if (ka != kb) return ka < kb;
                return valueOr(a, "id", 0) < valueOr(b, "id", 0);
            });
            // The sort moved only the records, so their places are written anew from 0 up, which
            // also closes the gaps between them.
            for (std::size_t i = 0; i < bag.items.size(); ++i) bag.items[i]["pos"] = static_cast<int>(i);
            std::cout << "devserver: bag sorted" << std::endl;
        }
        r.connection.send(buildFrame(4401, wholeBag(bag)));
        return true;
    }

    std::vector<Bytes> allData(const std::string& account) override {
        if (!enabled_) return {};
        return {buildFrame(4401, wholeBag(bagOf(account)))};
    }

    // Dropping the bag is enough: the next bagOf call for the account copies `start_` again, so a
    // new role does not inherit the old one's items.
    void roleCreated(const std::string& account) override { bags_.erase(account); }

    std::vector<platform::JsonValue>& bagItems(const std::string& account) override { return bagOf(account).items; }

    // Walks the team slots and their gear until the guid turns up. The pointer leads into the
    // slot's own record, so a change through it shows in the team, and it must not be kept once
    // that gear is replaced or removed.
    platform::JsonValue* worn(const std::string& account, const std::string& guid) override {
        auto* hire = server_.answers<HireAnswerSet>();
        // The empty guid is turned away because guidOf gives the same empty string for an item
        // that has none.
        if (!hire || guid.empty()) return nullptr;
        // The loop has no bound of its own: it ends when teamSlotAt has no slot for the index.
        for (int index = 0;; ++index) {
            auto* slot = hire->teamSlotAt(account, index);
            if (!slot) return nullptr;
            for (auto& item : equipsOf(*slot))
                if (item.is_object() && guidOf(item) == guid) return &item;
        }
    }

    bool roomFor(const std::string& account, const std::vector<platform::JsonValue>& items) override {
        if (!enabled_) return true;
        // The items are placed one after another into a copy, with the same place() that give
        // uses, so they compete for room and may stack on each other. With one free place, two
        // items that do not stack give false. The real bag and its guid counter stay untouched.
        Bag trial = bagOf(account);
        for (const auto& item : items)
            if (!place(trial, item).has_value()) return false;
        return true;
    }

    int give(Connection& c, const std::string& account, const std::vector<platform::JsonValue>& items) override {
        // Without a bag there is nothing to place the items in, so they go out as they are, with
        // the "pos" and guid they came with, and they all count as given.
        if (!enabled_) {
            for (const auto& item : items) sendIn(c, item);
            return static_cast<int>(items.size());
        }
        Bag& bag = bagOf(account);
        int given = 0;
        for (const auto& item : items) {
            const auto placed = place(bag, item);
            if (!placed) {
                std::cout << "devserver: the bag of " << printable(account) << " has no room for item "
                          << valueOr(item, "id", 0) << "; left out" << std::endl;
                // Goes on with the next item, as a later one may still fit onto a stack the bag
                // holds.
                continue;
            }
            // The record is sent from the bag, not from the list, since place() has set its
            // position, stack and perhaps a new guid.
            if (placed->stacked)
                sendChanged(c, bag.items[placed->index]);
            else
                sendIn(c, bag.items[placed->index]);
            ++given;
        }
        return given;
    }

    int count(const std::string& account, int id) override {
        if (!enabled_) return 0;
        int n = 0;
        // A record without "stack" counts as one piece.
        for (const auto& item : bagOf(account).items)
            if (valueOr(item, "id", 0) == id) n += valueOr(item, "stack", 1);
        return n;
    }

    // Counts before it changes anything, so a shortage leaves the bag whole. To take 5 from stacks
    // of 3 at place 0 and 4 at place 2, it uses up the first (4405) and leaves 2 in the second
    // (4404).
    bool take(Connection& c, const std::string& account, int id, int n) override {
        if (n <= 0) return true;
        if (count(account, id) < n) return false;
        auto& items = bagOf(account).items;
        // Holds indices into `items`, sorted by place. They stay right only while nothing is
        // erased, so the used-up records are gathered in `emptied` and removed after the loop.
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (valueOr(items[i], "id", 0) == id) order.push_back(i);
        std::sort(order.begin(), order.end(), [&items](auto a, auto b) { return posOf(items[a]) < posOf(items[b]); });
        std::vector<std::size_t> emptied;
        for (const std::size_t i : order) {
            if (n == 0) break;
            auto& item = items[i];
            const int stack = valueOr(item, "stack", 1), used = std::min(stack, n);
            n -= used;
            if (used < stack) {
                item["stack"] = stack - used;
                sendChanged(c, item);
            } else {
                // The same body as sendOut writes, built here because this method has a Connection
                // and no Request.
                platform::ByteArray out;
                out.setEndian(platform::Endian::Little);
                out.writeInt(0);
                out.writeInt(posOf(item));
                c.send(buildFrame(4405, out.bytes()));
                emptied.push_back(i);
            }
        }
        // Sorted from the highest index down: erasing a record shifts only those behind it, so the
        // smaller indices still to come keep pointing at the right records.
        std::sort(emptied.rbegin(), emptied.rend());
        for (const std::size_t i : emptied) items.erase(items.begin() + static_cast<long>(i));
        return true;
    }

    // Each role's bag, as it stands: {account: {"size", "items", "bonds"}}.
    platform::JsonValue save() const override {
        // Only roles whose bag has been started are in `bags_`; any other is missing here and gets
        // the scenario's bag on first use.
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, bag] : bags_)
            out[account] = {{"size", bag.size}, {"items", bag.items}, {"bonds", bag.bonds}, {"given", bag.given}};
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("roleBag: not a record per account");
        // The saved bags are built aside and moved in at the end, so an exception halfway leaves
        // the running bags as they were. On success they replace the whole map, and a role not
        // among them starts from the scenario again.
        std::map<std::string, Bag> bags;
        for (const auto& [account, e] : saved.items()) {
            if (!e.is_object() || !e.contains("items") || !e["items"].is_array())
                throw platform::FormatError("roleBag of " + printable(account) + ": not a bag");
            Bag bag;
            bag.size = std::clamp(whole<std::int32_t>(e.at("size"), "size"), 0, MAX_BAG);
            for (const auto& item : e["items"]) {
                // Asks for a whole-number place in each item, since moves, free places and the
                // order of taking all go by "pos".
                if (!item.is_object() || !item.contains("pos") || !item["pos"].is_number_integer())
                    throw platform::FormatError("roleBag of " + printable(account) + ": an item without its place");
                bag.items.push_back(item);
            }
            if (e.contains("bonds"))
                for (const auto& bond : e.at("bonds")) bag.bonds.push_back(bond);
            // Without a saved count the numbering begins at 0 again; place() still tests each new
            // guid against the bag.
            bag.given = valueOr(e, "given", 0);
            bags[account] = std::move(bag);
        }
        bags_ = std::move(bags);
    }

private:
    // Copies `start_` for an account seen for the first time. The reference stays good while other
    // accounts are added, as a std::map does not move its entries, but it ends when roleCreated
    // erases the bag or restore replaces it.
    Bag& bagOf(const std::string& account) {
        auto it = bags_.find(account);
        if (it == bags_.end()) it = bags_.emplace(account, start_).first;
        return it->second;
    }

    // An index instead of a pointer, because adding to the vector may move its records. It holds
    // until the bag's items are next erased or reordered.
    struct Placed {
        std::size_t index;  // of the item record in the bag
        bool stacked;       // grown onto a stack the bag held
    };
    // Puts `item` into `bag` (see give); nothing when there is no room.
    static std::optional<Placed> place(Bag& bag, platform::JsonValue item) {
        // Takes the item by value, since its place, stack and guid may be rewritten before it is
        // stored.
        const int id = valueOr(item, "id", 0);
        int stack = std::max(1, valueOr(item, "stack", 1));
        const int maxStack = std::max(1, valueOr(item, "maxStack", 1));
        // The new item's own maxStack decides: at 1 the loop does not run and the item goes
        // straight to a free place.
        for (std::size_t i = 0; i < bag.items.size() && maxStack > 1; ++i) {
            auto& held = bag.items[i];
            const int has = valueOr(held, "stack", 1);
            // A stack is joined whole or not at all. With a maxStack of 999, 10 pieces do not go
            // onto a held 995, so the search moves on and may end at a free place, while 4 pieces
            // would fill it to 999.
            if (valueOr(held, "id", 0) != id || recordbuilder::kindOf(held) != recordbuilder::kindOf(item) ||
                has + stack > maxStack)
                continue;
            // The held record keeps its place and guid; those of the incoming item are dropped.
            held["stack"] = has + stack;
            return Placed{i, true};
        }
        const int pos = freePos(bag);
        if (pos < 0) return std::nullopt;
        item["pos"] = pos;
        item["stack"] = stack;
        // An item without a guid is stored without one; only a guid that is there but empty or
        // already in the bag is replaced.
        if (item.contains("guid") && item["guid"].is_string()) {
            const std::string guid = item["guid"].get<std::string>();
            const auto taken = [&bag](const std::string& g) {
                return std::any_of(bag.items.begin(), bag.items.end(), [&g](const auto& i) { return guidOf(i) == g; });
            };
            if (guid.empty() || taken(guid)) {
                std::string fresh;
                // The number is appended to the old guid: a second "a" becomes "a-1" if the
                // counter stood at 0, and an empty guid becomes "given-1". The counter rises on
                // each try, so the loop gets past names already in use.
                do fresh = (guid.empty() ? std::string("given") : guid) + "-" + std::to_string(++bag.given);
                while (taken(fresh));
                item["guid"] = fresh;
                // A fighter inside the item carries a guid of its own, made from the item's new
                // one: "a-1" gives "f-a-1".
                if (item.contains("fighter") && item["fighter"].is_object()) item["fighter"]["guid"] = "f-" + fresh;
            }
        }
        bag.items.push_back(std::move(item));
        return Placed{bag.items.size() - 1, false};
    }

    // The records go out in vector order, and the client can place them by the "pos" in each. The
    // count has to match the number of records that follow it.
    static Bytes wholeBag(const Bag& bag) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(bag.size);
        b.writeInt(0);   // rows bought
        b.writeByte(0);  // no VIP rows
        b.writeInt(static_cast<std::int32_t>(bag.items.size()));
        for (const auto& item : bag.items) recordbuilder::writeItem(b, item);
        return b.bytes();
    }

    // Four ways through: a wrong from-place is refused, a move inside the bag swaps places, a
    // take-off goes to takeOff, and any other move is confirmed first and then, if it began in the
    // bag, carried out.
    bool move(Request& r, Bag& bag, BodyReader& in) {
        const std::string guid = in.str();
        // Each declarator is complete before the next begins, so the five reads follow the order
        // of the body; merging them into one call's arguments would lose that guarantee.
        const int fType = in.i32(), fPos = in.i32(), toType = in.i32(), toReel = in.i32(), toPos = in.i32();
        auto at = [&bag](int pos) {
            return std::find_if(bag.items.begin(), bag.items.end(), [pos](const auto& i) { return posOf(i) == pos; });
        };
        // For a move that does not start in the bag `from` stays at end() and must not be read.
        auto from = fType == 0 ? at(fPos) : bag.items.end();
        if (fType == 0 && (from == bag.items.end() || guidOf(*from) != guid)) {
            // The client named a place that does not hold the item: nothing moves.
            std::cout << "devserver: bag move refused (" << printable(guid) << " is not at " << fPos << ")"
                      << std::endl;
            // Names the from-place as the target too, so the reply leaves the item where it was.
            sendMove(r, guid, fType, fPos, guid, fType, fPos);
            return true;
        }
        std::cout << "devserver: bag move " << printable(guid) << " " << fType << ":" << fPos << " -> " << toType << ":"
                  << toReel << ":" << toPos << std::endl;
        if (fType == 0 && toType == 0) {
            // Both records are found before either changes. With A at 3 moved onto B at 5, B gets
            // 3 and A gets 5; if 5 is empty, only A changes and the reply carries an empty guid
            // for place 3.
            auto to = at(toPos);
            const std::string other = to == bag.items.end() ? std::string() : guidOf(*to);
            if (to != bag.items.end()) (*to)["pos"] = fPos;
            (*from)["pos"] = toPos;
            sendMove(r, other, 0, fPos, guid, 0, toPos);
            return true;
        }
        auto* hire = server_.answers<HireAnswerSet>();
        // Has to come before the general reply below, because takeOff may still refuse and sends
        // its own answer.
        if (fType == 2 && toType == 0) return takeOff(r, bag, hire, guid, fPos, toReel);
        sendMove(r, std::string(), fType, fPos, guid, toType, toPos);
        if (fType == 0) {
            // Copied first, because the erase ends the record that `from` points to.
            platform::JsonValue item = *from;
            bag.items.erase(from);
            sendOut(r, fPos);
            // The bag names the team slot by its tab (0 for the first).
            auto* slot = toType == 2 && hire ? hire->teamSlotAt(r.account, toReel) : nullptr;
            if (slot) {
                auto& equips = equipsOf(*slot);
                const std::string place = std::to_string(toPos);
                if (equips.contains(place)) {
                    // The item worn there goes to the bag place the new one left.
                    platform::JsonValue old = equips[place];
                    // The old item's bonus comes off before the new one's goes on: replacing level
                    // 1 (25) by level 3 (35) leaves 10 more attack and 80 more power.
                    addAttack(*slot, -bonusOf(old));
                    // This place is free for certain: the new item has just been erased from it.
                    old["pos"] = fPos;
                    bag.items.push_back(old);
                    sendIn(r, old);
                }
                // From here on "pos" is the gear place, the same number as the key in `equips`.
                item["pos"] = toPos;
                addAttack(*slot, bonusOf(item));
                equips[place] = item;
                // Sent last, so that it carries the attack and power after both changes.
                hire->sendRoleInfo(r);
            }
        }
        return true;
    }

    // The first bag position that holds nothing, or -1 for a full bag.
    static int freePos(const Bag& bag) {
        // With places 0, 1 and 3 held it gives 2. The loop goes by the bag's size, so a bag of
        // size 0 counts as full.
        for (int p = 0; p < bag.size; ++p)
            if (std::none_of(bag.items.begin(), bag.items.end(), [p](const auto& i) { return posOf(i) == p; }))
                return p;
        return -1;
    }

    // Takes the place of the usual reply. Callers ask for a free place before they change
    // anything, so there is nothing to undo.
    static void refuseFull(Request& r) {
        std::cout << "devserver: the bag is full" << std::endl;
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        for (int v : {kWarningBox, kBagFull, 0, 0, 0}) b.writeInt(v);
        r.connection.send(buildFrame(kBox, b.bytes()));
    }

    // The reverse of wearing: after the checks it removes the item from the slot, takes its bonus
    // off and puts it at the first free bag place. That place comes from freePos, not from the
    // client.
    bool takeOff(Request& r, Bag& bag, HireAnswerSet* hire, const std::string& guid, int place, int reel) {
        // The sheet names the team slot by its position.
        auto* slot = hire ? hire->teamSlot(r.account, reel) : nullptr;
        const std::string key = std::to_string(place);
        // The order of the tests matters: `[key]` on a record without that key would add an empty
        // entry, so contains() has to come first, and the slot must be known before either.
        if (!slot || !equipsOf(*slot).contains(key) || guidOf(equipsOf(*slot)[key]) != guid) {
            std::cout << "devserver: take-off refused (" << printable(guid) << " is not worn at " << place << ")"
                      << std::endl;
            sendMove(r, guid, 2, place, guid, 2, place);
            return true;
        }
        const int to = freePos(bag);
        if (to < 0) {
            refuseFull(r);
            return true;
        }
        // A copy, since the erase on the next line destroys the original.
        platform::JsonValue item = equipsOf(*slot)[key];
        equipsOf(*slot).erase(key);
        addAttack(*slot, -bonusOf(item));
        item["pos"] = to;
        bag.items.push_back(item);
        std::cout << "devserver: took " << printable(guid) << " off team slot " << reel << " to bag place " << to
                  << std::endl;
        // Confirms the move with an empty guid for the gear place, then pushes the item with its
        // new "pos", then the slot's new values.
        sendMove(r, std::string(), 2, place, guid, 0, to);
        sendIn(r, item);
        hire->sendRoleInfo(r);
        return true;
    }

    // 5207 only reads the list, while 5209 changes a slot first and then falls through to the same
    // list. A put or take that does not apply changes nothing, and the list then shows the slot as
    // it stands.
    bool bonds(Request& r, Bag& bag, BodyReader& in) {
        if (r.cmd == 5209) {
            const int index = in.i32();
            const std::string guid = in.str();
            const bool put = in.i8() != 0;
            // The negative test comes before the cast, which would turn -1 into a huge unsigned
            // number.
            if (index < 0 || static_cast<std::size_t>(index) >= bag.bonds.size())
                throw platform::FormatError("a bond slot " + std::to_string(index));
            auto& bond = bag.bonds[static_cast<std::size_t>(index)];
            if (put) {
                auto card = std::find_if(bag.items.begin(), bag.items.end(), [&guid](const auto& i) {
                    return guidOf(i) == guid && recordbuilder::kindOf(i) == 16;
                });
                // An occupied slot is not overwritten: its card has to be taken out first.
                if (card != bag.items.end() && !bond.contains("card")) {
                    const int pos = posOf(*card);
                    platform::JsonValue c = *card;
                    bag.items.erase(card);
                    // In a bond slot the card lies at no bag place, so its position is cleared;
                    // `pos` above kept the old one for the push.
                    c["pos"] = -1;
                    bond["card"] = c;
                    sendOut(r, pos);
                    std::cout << "devserver: bond slot " << index << " holds " << printable(guid) << std::endl;
                }
            } else if (bond.contains("card") && guidOf(bond["card"]) == guid) {
                const int to = freePos(bag);
                if (to < 0) {
                    refuseFull(r);
                    // Only the warning goes out here; the bond list is not sent.
                    return true;
                }
                platform::JsonValue c = bond["card"];
                // An empty slot is one without the "card" key, which both the put above and the
                // list below test, so the key is removed rather than set to null.
                bond.erase("card");
                c["pos"] = to;
                bag.items.push_back(c);
                sendIn(r, c);
                std::cout << "devserver: bond slot " << index << " emptied" << std::endl;
            }
        }
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(static_cast<std::int32_t>(bag.bonds.size()));
        for (const auto& bond : bag.bonds) {
            b.writeInt(valueOr(bond, "pos", 0));
            b.writeInt(valueOr(bond, "limitLv", 0));
            const bool has = bond.contains("card");
            // The flag tells the reader whether an item record follows; an empty slot ends with
            // this byte.
            b.writeByte(has ? 1 : 0);
            if (has) recordbuilder::writeItem(b, bond["card"]);
        }
        r.connection.send(buildFrame(5208, b.bytes()));
        return true;
    }

    // The push names the emptied place only, so the caller must have read the position before
    // erasing the record.
    static void sendOut(Request& r, int pos) {
        platform::ByteArray out;
        out.setEndian(platform::Endian::Little);
        out.writeInt(0);
        out.writeInt(pos);
        r.connection.send(buildFrame(4405, out.bytes()));
    }

    static void sendIn(Request& r, const platform::JsonValue& item) { sendIn(r.connection, item); }
    static void sendIn(Connection& c, const platform::JsonValue& item) { sendItem(c, 4403, item); }
    static void sendChanged(Connection& c, const platform::JsonValue& item) { sendItem(c, 4404, item); }
    // 4403 (packet type 0) or 4404 (where 0): an int32 0, then the item record.
    static void sendItem(Connection& c, int cmd, const platform::JsonValue& item) {
        platform::ByteArray out;
        out.setEndian(platform::Endian::Little);
        out.writeInt(0);
        recordbuilder::writeItem(out, item);
        c.send(buildFrame(cmd, out.bytes()));
    }

    // The first three values tell what now lies at the from-place (an empty guid for nothing), the
    // last three where the moved item is.
    static void sendMove(Request& r, const std::string& fGuid, int fType, int fPos, const std::string& tGuid, int tType,
                         int tPos) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeString(fGuid);
        b.writeInt(fType);
        b.writeInt(fPos);
        b.writeString(tGuid);
        b.writeInt(tType);
        b.writeInt(tPos);
        r.connection.send(buildFrame(4406, b.bytes()));
    }

    DevServer& server_;
    bool enabled_ = false;
    // Not changed after the constructor, so each new bag starts from the same contents.
    Bag start_;
    std::map<std::string, Bag> bags_;
};

}  // namespace

int giveToBag(DevServer& server, Connection& connection, const std::string& account,
              const std::vector<platform::JsonValue>& items) {
    // The direct push below serves a server without this answer set; a set that is there but has
    // no scenario section does the same inside give().
    if (auto* bag = server.answers<RoleBagRecords>()) return bag->give(connection, account, items);
    for (const auto& item : items) {
        platform::ByteArray out;
        out.setEndian(platform::Endian::Little);
        out.writeInt(0);
        recordbuilder::writeItem(out, item);
        connection.send(buildFrame(4403, out.bytes()));
    }
    return static_cast<int>(items.size());
}

std::unique_ptr<AnswerSet> makeRoleBagAnswers(DevServer& server) { return std::make_unique<RoleBagAnswerSet>(server); }

// Sorts the awards into two lists by the sign of the id, negative for currencies, and hands over
// each list once. An award list that is no array gives nothing.
void giveAwards(DevServer& server, Connection& connection, const std::string& account,
                const platform::JsonValue& awards) {
    if (!awards.is_array()) return;
    std::vector<platform::JsonValue> items;
    platform::JsonValue money = platform::JsonValue::array();
    for (const auto& a : awards) {
        const std::int32_t id = sectionInt(a, "id", 0, "award");
        if (id < 0) {
            money.push_back(a);
            continue;
        }
        // A full item record wins over the id and the amount beside it, which are then not used.
        if (a.contains("item") && a["item"].is_object()) {
            items.push_back(a["item"]);
            continue;
        }
        // With this maxStack the material joins a held stack of the same id: 5 pieces onto 990
        // make 995. It has no guid, so place() does not make one either.
        items.push_back(platform::JsonValue{{"kind", "material"},
                                            {"id", id},
                                            {"stack", sectionInt(a, "amount", 1, "award")},
                                            {"maxStack", 999},
                                            {"price", 10},
                                            {"priceType", 2}});
    }
    if (auto* roles = server.answers<RoleAnswerSet>()) roles->earnAll(account, money);
    if (!items.empty()) giveToBag(server, connection, account, items);
}

}  // namespace devserver
