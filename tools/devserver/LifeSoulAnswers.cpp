/*
 * Answers the life soul requests out of a per-account record that is created on first use and
 * saved with the server's state. The requests hunt souls into a temporary bag, move them into the
 * bag, feed them to each other, set them into the cells of team slots, sell them and open bag
 * rows. Prices, thresholds, soul rows and finds come from the scenario section, checked once at
 * construction, while money, role level and fighting power belong to the role and hire answer
 * sets. A change is paid for before the record is touched, and then the result code goes out,
 * followed by the lists it altered.
 */
#include "tools/devserver/LifeSoulAnswers.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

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

using platform::JsonValue;

// Sizes of the temporary bag, of the cells in a slot, of the slots and of the hunter list. They
// also bound the indexes used below, so the record, the constructor's checks and restore must
// change with them.
constexpr int kTempSlots = 12, kCells = 8, kSlots = 3, kHunters = 5;
// Two soul ids with their own rules. The first can be eaten but can neither be levelled nor set
// into a cell; the second is never picked up from the temporary bag.
constexpr int kExpOnly = 90000, kTemporary = 90001;
constexpr int kBox = 4361, kNoCopper = 4, kNoGold = 5;
constexpr int kPowerPerSoulLevel = 50;

// Reads leniently: a non-object, an absent key or a value that is no integer gives the fallback
// instead of an error. Saved records and souls with missing fields therefore still load.
int intOf(const JsonValue& o, const char* key, int fallback = 0) {
    return o.is_object() && o.contains(key) && o[key].is_number_integer() ? whole<std::int32_t>(o[key]) : fallback;
}

// An absent list is empty, but a present one of the wrong shape throws, so a mistake in the
// scenario shows at start rather than in the middle of a request.
std::vector<int> intsOf(const JsonValue& section, const char* key) {
    std::vector<int> out;
    if (!section.contains(key)) return out;
    if (!section[key].is_array())
        throw platform::FormatError(std::string("scenario: lifeSoul.") + key + " is not a list");
    for (const auto& v : section[key]) {
        if (!v.is_number_integer())
            throw platform::FormatError(std::string("scenario: lifeSoul.") + key + " holds a non-number");
        out.push_back(whole<std::int32_t>(v));
    }
    return out;
}

struct Cell {
    JsonValue soul;  // null: empty
};

// One account's state. The hunter is an index from 0 to 4, found counts the hunts over all
// hunters, and size is the open part of total. The cells get their full 3 by 8 shape here, which
// lets later code index them after a range check alone.
struct Souls {
    int size = 0, total = 0, hunter = 0, found = 0, nextGuid = 1;
    std::vector<JsonValue> bag, temp;
    std::vector<std::vector<Cell>> cells = std::vector<std::vector<Cell>>(kSlots, std::vector<Cell>(kCells));
};

}  // namespace

// Its handlers take the account's record by reference and change it in place; there is no separate
// commit, so each check must come before the first change.
class LifeSoulAnswerSet : public AnswerSet {
public:
    explicit LifeSoulAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        // Without the section the set stays disabled: answer and sell then return false and save
        // gives null.
        if (!scenario.contains("lifeSoul")) return;
        section_ = scenario["lifeSoul"];
        if (!section_.is_object()) throw platform::FormatError("scenario: lifeSoul is not an object");
        hunters_ = intsOf(section_, "hunters");
        rowGold_ = intsOf(section_, "rowGold");
        cellLevels_ = intsOf(section_, "cellLevels");
        // hunt indexes the prices by hunter without a check of its own, so exactly five are
        // required here.
        if (hunters_.size() != kHunters) throw platform::FormatError("scenario: lifeSoul.hunters needs five prices");
        if (section_.contains("upExp"))
            for (const auto& row : section_["upExp"]) {
                // need picks a column by quality 1 to 4, so a row must hold four thresholds.
                if (!row.is_array() || row.size() != 4)
                    throw platform::FormatError("scenario: lifeSoul.upExp rows hold four thresholds");
                std::vector<int> r;
                for (const auto& v : row) r.push_back(whole<std::int32_t>(v));
                upExp_.push_back(r);
            }
        if (!section_.contains("souls") || !section_["souls"].is_object())
            throw platform::FormatError("scenario: lifeSoul.souls is not an object");
        if (!section_.contains("finds") || !section_["finds"].is_array() || section_["finds"].size() != kHunters)
            throw platform::FormatError("scenario: lifeSoul.finds needs a list for each of the five hunters");
        // An empty list would make hunt take a remainder by zero when it chooses the find.
        for (const auto& list : section_["finds"])
            if (!list.is_array() || list.empty())
                throw platform::FormatError("scenario: lifeSoul.finds holds an empty list");
        // Set last, once each check above has passed.
        enabled_ = true;
    }

    std::string name() const override { return "lifeSoul"; }
    std::vector<int> requests() const override { return {5312, 5315, 5317, 5318, 5319, 5321, 5323, 5325, 5327, 5333}; }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        // Creates the record on the account's first request, whichever request that is.
        Souls& s = soulsOf(r.account);
        BodyReader in(r.body);
        switch (r.cmd) {
        case 5333:
            // Orders by quality downwards, then level downwards, then id upwards; equal souls keep
            // their places. The stored bag itself is reordered, so the order lasts beyond this
            // answer.
            std::stable_sort(s.bag.begin(), s.bag.end(), [this](const JsonValue& a, const JsonValue& b) {
                const int qa = quality(a), qb = quality(b);
                if (qa != qb) return qa > qb;
                if (intOf(a, "level") != intOf(b, "level")) return intOf(a, "level") > intOf(b, "level");
                return intOf(a, "id") < intOf(b, "id");
            });
            std::cout << "devserver: life souls sorted (" << s.bag.size() << ")" << std::endl;
            [[fallthrough]];
        case 5312: sendBag(r, s); return true;
        case 5318: sendTemp(r, s); return true;
        case 5315: {
            const bool gold = in.i8() != 0;
            int code = hunt(r, s, gold);
            send(r, 5316, result(code));
            // A refused hunt leaves the temporary bag as it was, so only its code is sent. The
            // role's values follow either way.
            if (code == 0) sendTemp(r, s);
            pushValues(r);
            return true;
        }
        case 5317: {
            // Hunts with copper until the temporary bag is full or a hunt is refused. From the
            // second hunt on the refusal is quiet, so running out of copper after some finds shows
            // no warning box.
            int hunts = 0, code = 0;
            while (static_cast<int>(s.temp.size()) < kTempSlots && (code = hunt(r, s, false, hunts > 0)) == 0) ++hunts;
            // One successful hunt makes the whole request a success. With none, the refusal's code
            // is sent; if the bag was full from the start the loop never ran, code is still 0 and
            // 1 is sent instead.
            send(r, 5316, result(hunts > 0 ? 0 : (code ? code : 1)));
            sendTemp(r, s);
            pushValues(r);
            std::cout << "devserver: life souls one-key hunt: " << hunts << " hunts" << std::endl;
            return true;
        }
        case 5319: pickUp(r, s, in.i32()); return true;
        case 5321: devour(r, s); return true;
        case 5323: sendCells(r, s); return true;
        case 5325: put(r, s); return true;
        case 5327: openRows(r, s, in.i32()); return true;
        default: return false;
        }
    }

    // A sale of souls: int32 n, n guids, bool from the temporary bag.
    bool sell(Request& r) {
        if (!enabled_) return false;
        Souls& s = soulsOf(r.account);
        const SoulSaleAsk ask = readSoulSale(r.body);
        // False tells the caller that the sale was not handled here, and nothing has been sent by
        // then.
        if (ask.guids.empty()) return false;
        const auto& guids = ask.guids;
        const bool temporary = ask.temporary;
        auto& list = temporary ? s.temp : s.bag;
        std::int64_t copper = 0;
        int sold = 0;
        for (const auto& g : guids) {
            auto it = std::find_if(list.begin(), list.end(), [&](const JsonValue& x) { return guidOf(x) == g; });
            // An unknown guid is skipped. A guid listed twice is paid once, because the first
            // match has already left the list.
            if (it == list.end()) continue;
            copper += valueOr(soulRow(*it), "price", 0);
            list.erase(it);
            ++sold;
        }
        // When none of the guids is a soul of the chosen list, the request is left to the caller.
        if (sold == 0) return false;
        if (auto* roles = server_.answers<RoleAnswerSet>()) roles->addCopper(r.account, copper);
        std::cout << "devserver: life souls sold " << sold << " for " << copper << " copper" << std::endl;
        if (temporary)
            sendTemp(r, s);
        else
            sendBag(r, s);
        pushValues(r);
        return true;
    }

    // Dropping the record makes the next request build a new one, with the scenario's starting
    // souls.
    void roleCreated(const std::string& account) override { souls_.erase(account); }

    // Writes the fields that restore reads back. An empty cell is stored as null, so a row keeps
    // eight entries and the positions survive.
    JsonValue save() const override {
        if (!enabled_) return nullptr;
        JsonValue out = JsonValue::object();
        for (const auto& [account, s] : souls_) {
            JsonValue a = JsonValue::object();
            a["size"] = s.size;
            a["total"] = s.total;
            a["hunter"] = s.hunter;
            a["found"] = s.found;
            a["nextGuid"] = s.nextGuid;
            a["bag"] = JsonValue::array();
            for (const auto& x : s.bag) a["bag"].push_back(x);
            a["temp"] = JsonValue::array();
            for (const auto& x : s.temp) a["temp"].push_back(x);
            a["cells"] = JsonValue::array();
            for (const auto& slot : s.cells) {
                JsonValue row = JsonValue::array();
                for (const auto& c : slot) row.push_back(c.soul);
                a["cells"].push_back(row);
            }
            out[account] = a;
        }
        return out;
    }

    void restore(const JsonValue& saved) override {
        // Null is what save gives for a disabled set, so the current records stay as they are.
        if (saved.is_null()) return;
        if (!saved.is_object()) throw platform::FormatError("state: lifeSoul is not an object");
        souls_.clear();
        for (const auto& [account, a] : saved.items()) {
            // Checks the lists and the number of slots before they are walked; the length of each
            // cell row is checked in the loop below.
            if (!a.is_object() || !a.contains("bag") || !a["bag"].is_array() || !a.contains("temp") ||
                !a["temp"].is_array() || !a.contains("cells") || !a["cells"].is_array() || a["cells"].size() != kSlots)
                throw platform::FormatError("state: lifeSoul." + account + " is not a soul record");
            Souls s;
            s.size = intOf(a, "size");
            s.total = intOf(a, "total");
            // The hunter indexes the prices and the finds, so a saved 9 becomes 4 and a negative
            // one 0.
            s.hunter = std::clamp(intOf(a, "hunter"), 0, kHunters - 1);
            s.found = intOf(a, "found");
            s.nextGuid = intOf(a, "nextGuid", 1);
            for (const auto& x : a["bag"]) s.bag.push_back(x);
            for (const auto& x : a["temp"]) s.temp.push_back(x);
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                const auto& row = a["cells"][slot];
                if (!row.is_array() || row.size() != kCells)
                    throw platform::FormatError("state: lifeSoul." + account + " cells are not eight a slot");
                for (std::size_t c = 0; c < kCells; ++c) s.cells[slot][c].soul = row[c];
            }
            souls_[account] = std::move(s);
        }
    }

private:
    // A soul without a guid gives an empty string. Callers test a cell for null before asking.
    static std::string guidOf(const JsonValue& soul) { return soul.value("guid", std::string()); }
    static Bytes result(std::int32_t code) {
        auto b = answerBody();
        b.writeInt(code);
        return b.bytes();
    }
    static void send(Request& r, int cmd, const Bytes& body) { r.connection.send(buildFrame(cmd, body)); }

    // Looks the soul's id up among the scenario's rows, whose keys are strings. An unknown id
    // gives a shared empty object, so its quality, attribute and price read as 0. The static
    // object keeps the returned reference valid.
    const JsonValue& soulRow(const JsonValue& soul) const {
        static const JsonValue none = JsonValue::object();
        const std::string id = std::to_string(intOf(soul, "id"));
        return section_["souls"].contains(id) ? section_["souls"][id] : none;
    }
    int quality(const JsonValue& soul) const { return valueOr(soulRow(soul), "quality", 0); }
    int attr(const JsonValue& soul) const { return valueOr(soulRow(soul), "attr", 0); }

    // The guid joins the account and a running number, for example ls-abc-7 when nextGuid is 7,
    // which leaves it at 8. The counter is saved, so numbering goes on after a restart.
    JsonValue makeSoul(const std::string& account, Souls& s, int id) const {
        JsonValue soul = JsonValue::object();
        soul["kind"] = "lifeSoul";
        soul["id"] = id;
        soul["guid"] = "ls-" + account + "-" + std::to_string(s.nextGuid++);
        soul["level"] = 0;
        soul["exp"] = 0;
        // Needs the id set above, since the row is found by it. A new soul thus already carries
        // its row's experience, which is what it gives when eaten.
        soul["totalExp"] = valueOr(soulRow(soul), "exp", 0);
        return soul;
    }

    Souls& soulsOf(const std::string& account) {
        auto it = souls_.find(account);
        if (it != souls_.end()) return it->second;
        // Inserts the record first and then fills it; the reference stays valid because a map does
        // not move its entries when others are added.
        Souls& s = souls_[account];
        s.size = intOf(section_, "size", 16);
        s.total = intOf(section_, "total", 64);
        // Starting souls are given only here, when the record is created; entries that are not
        // integers are passed over.
        if (section_.contains("accounts") && section_["accounts"].contains(account))
            for (const auto& id : section_["accounts"][account])
                if (id.is_number_integer()) s.bag.push_back(makeSoul(account, s, whole<std::int32_t>(id)));
        return s;
    }

    // The cells open at the role's level.
    int openCells(const std::string& account) {
        // Without the role answers the role counts as level 1.
        const int level =
            server_.answers<RoleAnswerSet>() ? server_.answers<RoleAnswerSet>()->values(account).level : 1;
        int open = 0;
        // Takes the last threshold reached, not the number of thresholds passed, so the list is
        // meant to rise. With 10, 20 and 30, level 25 opens two cells.
        for (std::size_t i = 0; i < cellLevels_.size() && i < kCells; ++i)
            if (level >= cellLevels_[i]) open = static_cast<int>(i) + 1;
        return open;
    }

    void pushValues(Request& r) {
        if (auto* roles = server_.answers<RoleAnswerSet>()) roles->pushValues(r.connection, r.account);
    }

    void writeSouls(platform::ByteArray& b, const std::vector<JsonValue>& list) const {
        b.writeInt(static_cast<std::int32_t>(list.size()));
        for (const auto& soul : list) recordbuilder::writeItem(b, soul);
    }
    // The open size goes before the souls and the total after them; the client reads by position,
    // so the order must stay.
    void sendBag(Request& r, const Souls& s) const {
        auto b = answerBody();
        b.writeInt(s.size);
        writeSouls(b, s.bag);
        b.writeInt(s.total);
        send(r, 5313, b.bytes());
    }
    void sendTemp(Request& r, const Souls& s) const {
        auto b = answerBody();
        b.writeInt(kTempSlots);
        writeSouls(b, s.temp);
        b.writeInt(s.hunter);
        send(r, 5314, b.bytes());
    }
    // The number of open cells comes from the role's level and is the same for all three slots.
    // Cells are numbered from 1 here, while requests and the record count from 0. An item follows
    // only where the filled byte is 1.
    void sendCells(Request& r, const Souls& s) {
        const int open = openCells(r.account);
        auto b = answerBody();
        b.writeInt(kSlots);
        for (const auto& slot : s.cells) {
            b.writeInt(kCells);
            for (int i = 0; i < kCells; ++i) {
                const auto& c = slot[static_cast<std::size_t>(i)];
                b.writeInt(i + 1);
                b.writeByte(i < open ? 1 : 0);
                b.writeByte(c.soul.is_null() ? 0 : 1);
                if (!c.soul.is_null()) recordbuilder::writeItem(b, c.soul);
            }
        }
        send(r, 5324, b.bytes());
    }

    // One hunt: 0 found, 1 the temporary bag is full, 2 short of money.
    int hunt(Request& r, Souls& s, bool gold, bool quiet = false) {
        // Checked before the money is spent, so a full temporary bag costs nothing.
        if (static_cast<int>(s.temp.size()) >= kTempSlots) return 1;
        auto* roles = server_.answers<RoleAnswerSet>();
        // A copper hunt is priced by the active hunter, a gold one by a single price that ignores
        // the hunter.
        const int price = gold ? intOf(section_, "summonGold", 20) : hunters_[static_cast<std::size_t>(s.hunter)];
        // spend takes copper, then gold, and one of the two is 0 here. Missing role answers count
        // as being short of money.
        if (!roles || !roles->spend(r.account, gold ? 0 : price, gold ? price : 0)) {
            if (!quiet) r.connection.send(buildFrame(kBox, warningBody(gold ? kNoGold : kNoCopper)));
            std::cout << "devserver: life souls hunt refused (" << (gold ? "gold" : "copper") << ")" << std::endl;
            return 2;
        }
        // A summon jumps to hunter 3 before the find is chosen, so it draws from that hunter's
        // list and leaves hunter 4 active for the next hunt.
        if (gold) s.hunter = 3;
        const auto& finds = section_["finds"][static_cast<std::size_t>(s.hunter)];
        // The finds are walked in turn, not drawn at random. The counter is shared by the hunters:
        // with found at 7 and a list of five, entry 2 is taken.
        const int id = whole<std::int32_t>(finds[static_cast<std::size_t>(s.found % static_cast<int>(finds.size()))]);
        ++s.found;
        s.temp.push_back(makeSoul(r.account, s, id));
        const int by = s.hunter;
        // The next hunter wakes; after the last one the first hunts again.
        s.hunter = s.hunter == kHunters - 1 ? 0 : s.hunter + 1;
        std::cout << "devserver: life souls hunt by hunter " << by << " found " << id << std::endl;
        return 0;
    }

    // A position counts from 0 in the temporary bag as it stands now; -1 moves what fits, in
    // order. Both bags are sent even if nothing moved, so the client's view matches the record
    // again.
    void pickUp(Request& r, Souls& s, int pos) {
        int moved = 0;
        auto room = [&] { return static_cast<int>(s.bag.size()) < s.size; };
        if (pos == -1) {
            // The loop advances only past souls that stay; erase already returns the next one. It
            // ends as soon as the bag has no room.
            for (auto it = s.temp.begin(); it != s.temp.end() && room();) {
                if (intOf(*it, "id") == kTemporary) {
                    ++it;
                    continue;
                }
                s.bag.push_back(*it);
                it = s.temp.erase(it);
                ++moved;
            }
        } else if (pos >= 0 && pos < static_cast<int>(s.temp.size()) && room() &&
                   intOf(s.temp[static_cast<std::size_t>(pos)], "id") != kTemporary) {
            s.bag.push_back(s.temp[static_cast<std::size_t>(pos)]);
            s.temp.erase(s.temp.begin() + pos);
            moved = 1;
        }
        std::cout << "devserver: life souls picked up " << moved << std::endl;
        send(r, 5320, result(moved > 0 ? 0 : 1));
        sendBag(r, s);
        sendTemp(r, s);
    }

    // The experience needed to leave a level. No value means the soul can't rise further: its
    // quality is outside 1 to 4 or the table has no row for the level.
    std::optional<int> need(int level, int q) const {
        if (q < 1 || q > 4 || level < 0 || level >= static_cast<int>(upExp_.size())) return std::nullopt;
        return upExp_[static_cast<std::size_t>(level)][static_cast<std::size_t>(q - 1)];
    }

    // Feeds bag souls to one soul, which lies either in the bag or in a cell. Both refusals come
    // before any change to the souls, so a refused request leaves them whole.
    void devour(Request& r, Souls& s) {
        const SoulDevourAsk ask = readSoulDevour(r.body);
        const std::string& mainGuid = ask.main;
        const auto& guids = ask.eaten;
        const bool inBag = ask.inBag;
        const int slot = ask.slot, cell = ask.cell;
        JsonValue* main = nullptr;
        if (inBag) {
            for (auto& x : s.bag)
                if (guidOf(x) == mainGuid) main = &x;
        } else if (slot >= 0 && slot < kSlots && cell >= 0 && cell < kCells) {
            // The guid must match the soul now in the cell, so a request made for an earlier
            // occupant finds nothing.
            auto& c = s.cells[static_cast<std::size_t>(slot)][static_cast<std::size_t>(cell)];
            if (!c.soul.is_null() && guidOf(c.soul) == mainGuid) main = &c.soul;
        }
        std::vector<std::size_t> eaten;
        std::int64_t cost = 0, gain = 0;
        for (std::size_t i = 0; i < s.bag.size(); ++i) {
            const auto& x = s.bag[i];
            // The soul being fed can't eat itself, even when it is listed. Guids not in the bag
            // are ignored and cost nothing.
            if (guidOf(x) == mainGuid || std::find(guids.begin(), guids.end(), guidOf(x)) == guids.end()) continue;
            eaten.push_back(i);
            // A level 2 soul of quality 3 costs 3 x 300 x 3 = 2700 copper.
            cost += static_cast<std::int64_t>(intOf(x, "level") + 1) * 300 * quality(x);
            // Counts all the experience a soul has gathered, not just the rest towards its next
            // level, so feeding a grown soul passes on what it ate before.
            gain += intOf(x, "totalExp");
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!main || eaten.empty() || intOf(*main, "id") == kExpOnly) {
            std::cout << "devserver: life souls devour refused (nothing to devour)" << std::endl;
            send(r, 5322, result(1));
            return;
        }
        if (!roles || !roles->spend(r.account, cost, 0)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoCopper)));
            send(r, 5322, result(2));
            return;
        }
        int level = intOf(*main, "level");
        std::int64_t exp = intOf(*main, "exp") + gain;
        const int q = quality(*main);
        // Spends experience level by level. A soul at level 0 with 35 and a threshold of 20
        // reaches level 1 with 15 left, which is then held against the next row. A threshold of 0
        // ends the climb instead of giving free levels.
        for (auto n2 = need(level, q); n2 && *n2 > 0 && exp >= *n2; n2 = need(level, q)) {
            exp -= *n2;
            ++level;
        }
        (*main)["level"] = level;
        (*main)["exp"] = static_cast<int>(exp);
        (*main)["totalExp"] = intOf(*main, "totalExp") + static_cast<int>(gain);
        const JsonValue levelled = *main;  // before the bag shrinks under a bag soul's pointer
        // The indexes were gathered upwards and are erased from the back: with 1 and 3, removing 3
        // first leaves 1 pointing at the right soul.
        for (auto it = eaten.rbegin(); it != eaten.rend(); ++it) s.bag.erase(s.bag.begin() + static_cast<long>(*it));
        std::cout << "devserver: life souls devour " << printable(mainGuid) << " ate " << eaten.size() << " -> level "
                  << level << " exp " << exp << " for " << cost << std::endl;
        auto b = answerBody();
        b.writeInt(0);
        recordbuilder::writeItem(b, levelled);
        send(r, 5322, b.bytes());
        sendBag(r, s);
        // A bag soul already shows its new level in the bag just sent; the cells need sending only
        // when one of them holds the fed soul.
        if (!inBag) sendCells(r, s);
        pushValues(r);
    }

    // Sets a bag soul into a cell or takes one out. The code, the cells and the bag are sent in
    // each case, so a refusal also resets what the client shows.
    void put(Request& r, Souls& s) {
        const SoulPutAsk ask = readSoulPut(r.body);
        const std::string& guid = ask.guid;
        const int slot = ask.slot, cell = ask.cell;
        const bool equip = ask.equip;
        int code = 0;
        int power = 0;  // what the team slot's fighting power gains
        // The slot and cell are checked here before they index anything; a cell the role's level
        // has not opened is refused like one that does not exist.
        if (slot < 0 || slot >= kSlots || cell < 0 || cell >= kCells || cell >= openCells(r.account)) {
            code = 1;
        } else if (equip) {
            auto it = std::find_if(s.bag.begin(), s.bag.end(), [&](const JsonValue& x) { return guidOf(x) == guid; });
            auto& cells = s.cells[static_cast<std::size_t>(slot)];
            if (it == s.bag.end() || intOf(*it, "id") == kExpOnly) {
                code = 1;
            } else {
                // No two cells of a slot may hold the same attribute. The target cell is left out,
                // because its soul leaves in the swap: replacing a soul with another of its own
                // attribute is allowed.
                for (int i = 0; i < kCells; ++i) {
                    const auto& c = cells[static_cast<std::size_t>(i)].soul;
                    if (i != cell && !c.is_null() && attr(c) == attr(*it)) code = 3;
                }
                if (code == 0) {
                    // Copied first, since the swap below overwrites the bag place it came from.
                    JsonValue soul = *it;
                    auto& target = cells[static_cast<std::size_t>(cell)].soul;
                    // The gain is the difference to the soul replaced: level 2 over level 0 gives
                    // 150 - 50 = 100.
                    power = powerOf(soul) - (target.is_null() ? 0 : powerOf(target));
                    if (target.is_null())
                        s.bag.erase(it);
                    else
                        *it = target;  // the cell's soul takes the bag place
                    target = soul;
                }
            }
        } else {
            auto& target = s.cells[static_cast<std::size_t>(slot)][static_cast<std::size_t>(cell)].soul;
            if (target.is_null() || guidOf(target) != guid)
                code = 1;
            else if (static_cast<int>(s.bag.size()) >= s.size)
                code = 2;
            else {
                power = -powerOf(target);
                s.bag.push_back(target);
                target = nullptr;
            }
        }
        std::cout << "devserver: life souls " << (equip ? "put " : "took ") << printable(guid) << " slot " << slot
                  << " cell " << cell << " -> " << code << std::endl;
        send(r, 5326, result(code));
        sendCells(r, s);
        sendBag(r, s);
        // The team slot of the soul's position carries its power (the team info 4364).
        auto* hire = server_.answers<HireAnswerSet>();
        // Skipped when the power is unchanged, as after a refusal or a swap of equal levels. The
        // stored power is kept from falling below 0.
        if (auto* team = power != 0 && hire ? hire->teamSlotAt(r.account, slot) : nullptr) {
            (*team)["zhanli"] = std::max(0, team->value("zhanli", 0) + power);
            hire->sendRoleInfo(r);
        }
    }

    // A set soul's fighting power: kPowerPerSoulLevel for its level and each below.
    static int powerOf(const JsonValue& soul) { return kPowerPerSoulLevel * (std::max(0, intOf(soul, "level")) + 1); }

    // A row is four places, and num must be a positive multiple of four that stays within total.
    // Size 16 with num 8 means rows 4 and 5, counted from 0, are paid for.
    void openRows(Request& r, Souls& s, int num) {
        const int open = s.size / 4, rows = num / 4;
        int cost = 0;
        bool priced = num > 0 && num % 4 == 0 && s.size + num <= s.total;
        for (int row = open; priced && row < open + rows; ++row) {
            // A row without a price can't be bought, and then the whole request is refused, not
            // just that row.
            if (row >= static_cast<int>(rowGold_.size()))
                priced = false;
            else
                cost += rowGold_[static_cast<std::size_t>(row)];
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!priced) {
            send(r, 5328, result(1));
            return;
        }
        if (!roles || !roles->spend(r.account, 0, cost)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            send(r, 5328, result(2));
            return;
        }
        // Grows only after the gold is taken, so a refused payment leaves the size alone.
        s.size += num;
        std::cout << "devserver: life souls opened " << rows << " rows for " << cost << " gold" << std::endl;
        send(r, 5328, result(0));
        sendBag(r, s);
        pushValues(r);
    }

    DevServer& server_;
    // A copy of the scenario's section. soulRow hands out references into it, so it must not
    // change after construction.
    JsonValue section_;
    bool enabled_ = false;
    std::vector<int> hunters_, rowGold_, cellLevels_;
    std::vector<std::vector<int>> upExp_;
    std::map<std::string, Souls> souls_;
};

// Reads in the order the fields stand in the body: the fed soul, the count and guids of the eaten,
// then where the fed soul lies. Slot and cell are read even for a bag soul; their range is checked
// in devour.
SoulDevourAsk readSoulDevour(const Bytes& body) {
    BodyReader in(body);
    SoulDevourAsk ask;
    ask.main = in.str();
    const std::int32_t n = in.i32();
    // The count is checked before the loop, so a negative or huge number is refused without
    // reading any guid.
    if (n < 0 || n > 1000) throw platform::FormatError("a devour of " + std::to_string(n) + " souls");
    for (std::int32_t i = 0; i < n; ++i) ask.eaten.push_back(in.str());
    ask.inBag = in.i8() != 0;
    ask.slot = in.i32();
    ask.cell = in.i32();
    return ask;
}

// The values are taken as they come; put checks the range and whether the guid fits.
SoulPutAsk readSoulPut(const Bytes& body) {
    BodyReader in(body);
    SoulPutAsk ask;
    ask.guid = in.str();
    ask.slot = in.i32();
    ask.cell = in.i32();
    ask.equip = in.i8() != 0;
    return ask;
}

// Unlike the devour reader this one does not throw for a bad count: it returns an empty request,
// which sell reports as not handled.
SoulSaleAsk readSoulSale(const Bytes& body) {
    BodyReader in(body);
    SoulSaleAsk ask;
    const std::int32_t n = in.i32();
    // A sale of none or of more than a bag holds sells nothing.
    if (n < 1 || n > 100) return ask;
    for (std::int32_t i = 0; i < n; ++i) ask.guids.push_back(in.str());
    ask.temporary = in.i8() != 0;
    return ask;
}

// False both when the server has no life soul set and when the set sold nothing, so the caller can
// go on with the sale itself.
bool sellLifeSoul(DevServer& server, Request& request) {
    auto* souls = server.answers<LifeSoulAnswerSet>();
    return souls && souls->sell(request);
}

std::unique_ptr<AnswerSet> makeLifeSoulAnswers(DevServer& server) {
    return std::make_unique<LifeSoulAnswerSet>(server);
}

}  // namespace devserver
