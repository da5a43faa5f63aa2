// The stand-in's answers of the forge's other tabs and of the gem workshop.
// They work on the role's one bag that the bag's answers keep (RoleBagRecords)
// and charge the role's copper (RoleAnswerSet); the scenario's section "gems"
// (resources/devserver/features/gems.json) gives the figures of the item
// table they charge and some accounts' extra items, put into the bag before
// the bag is sent after the all-data answer:
//
//   "gems": {"accounts": {"yuan05": [item record, ...]},
//            "items": {"2001": {"decompose": {"copper": 1000, "stone": 7102, "stones": 2, "coin": 250},
//                               "punch": [{"item": 7103, "count": 1, "copper": 5000}, ...],
//                               "godcast": [{"copper": 2000, "materials": [{"id": 7103, "count": 1}]}, ...],
//                               "casting": {"copper": 3000, "materials": [...]}},
//                      "8001": {"level": 1, "attr": 36, "compose": {"to": 8002, "copper": 500}}},
//            "enchant": {"1": [{"copper": 1000, "materials": [...]}, ...]}}  // by enchant type, levels 1 to 9
//
//   4377 decompose coin  4378: the coin the listed equipment gives back
//   4419 decompose       each piece leaves the bag (4405), its stones come in
//                        (4403 or 4404), copper taken and coin given: 4417 (0)
//   5012 open socket     the next locked socket opens for its material and
//                        copper: the equipment's change 4404, then 5015 (0)
//   5013 set gem         the gem leaves the bag into the open socket (a gem
//                        already there comes back): 4404s, 4405, 5014 (0)
//   5016 take gem out    the gem comes back to the bag (4403): 4404, 5017 (0)
//   5018 combine gems    two gems of one id and level below 9 become the next
//                        gem for copper: 4405 twice, 4403, 5019 (0)
//   5272 enchant gem     the next enchant level for copper and materials:
//                        4404, 5273 (0)
//   5276 god-cast        the next step for copper and materials: 4404, 5277 (0)
//   5274 cast            a new piece of the recipe for copper and materials:
//                        4403, 5275 (0)
// A refusal is a box (4361: warning 4 too little copper, 7600/7601/7605 too
// little material, 7604 a second gem of one attribute, 1603 a top-level gem,
// 566 a piece with gems) and the reply's result 1 (the decomposition's and
// the set and removal results 1 too). After a charge the role gets its values
// (4352). The state file keeps the bags the answers changed ("gems").
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

using Json = platform::JsonValue;
using Items = std::vector<Json>;

// The frames the answers send on their own: the box, then a record coming in, a record changed and
// a place emptied. The replies' numbers stand at the calls instead.
constexpr int kBox = 4361, kBagIn = 4403, kChanged = 4404, kOut = 4405;
// Warnings carried by the box. kGodcastShort also serves the gem enchant when its materials are
// short, and kNoGodcast answers a piece without god-cast steps.
constexpr int kNoCopper = 4, kNoGodcast = 7602, kGodcastShort = 7600, kCastShort = 7601, kPunchShort = 7605,
              kSameAttr = 7604, kTopGem = 1603, kHasGem = 566;
// kTopLevel stops the combining and kMaxEnchant the enchanting. kMaxList is the longest equipment
// list a body may announce.
constexpr int kTopLevel = 9, kMaxEnchant = 9, kMaxList = 10;

// A record without a guid gives an empty string, so a lookup passes over it instead of failing.
std::string guidOf(const Json& item) { return item.contains("guid") ? item["guid"].get<std::string>() : ""; }
int idOf(const Json& item) { return valueOr(item, "id", 0); }

// One request goes through answer(): the account's bag is fetched, the body read, and a handler
// checks place, figures, copper and materials before it changes anything. The changes go through
// changed(), out() and in(), which alter or report the bag and mark the account for save(). Copper
// is charged and the role's values pushed after that, and the reply with result 0 goes last. A
// handler returns true for a refusal too, since a refusal is also an answer.
class GemAnswerSet : public AnswerSet {
public:
    // Without a "gems" section the set stays disabled: it answers nothing and adds no items, while
    // save() still passes on what restore() read. The outer shapes are checked here because
    // figures() and bagOf() index into them without asking again. Figures further down are not
    // checked here and mostly fall back to defaults when absent.
    explicit GemAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("gems")) return;
        section_ = scenario["gems"];
        if (!section_.is_object()) throw platform::FormatError("scenario: gems is not an object");
        for (const char* key : {"accounts", "items", "enchant"})
            if (section_.contains(key) && !section_[key].is_object())
                throw platform::FormatError(std::string("scenario: gems.") + key + " is not an object");
        // Reached after the checks have passed, so an enabled set has a section_ that is an
        // object.
        enabled_ = true;
    }
    std::string name() const override { return "gems"; }
    // The same nine commands as the cases in answer(); a new one has to go into both places.
    std::vector<int> requests() const override { return {4377, 4419, 5012, 5013, 5016, 5018, 5272, 5276, 5274}; }

    // False means the request was not handled here, either because the scenario has no "gems"
    // section or because the command is not one of the cases. The bag is started before the body
    // is read, so even a request that ends in a refusal has the saved or extra items in place.
    bool answer(Request& r) override {
        if (!enabled_) return false;
        Items& bag = bagOf(r.account);
        BodyReader in(r.body);
        switch (r.cmd) {
        case 4377: return previewCoin(r, bag, guids(in));
        case 4419: return decompose(r, bag, guids(in));
        case 5012: {
            // Read into a local first: C++ does not fix the order in which call arguments are
            // evaluated, so two reads in one call could swap the string and the number.
            const auto equip = in.str();
            return punch(r, bag, equip, in.i32());
        }
        case 5013: {
            // Declarators in one declaration are evaluated from left to right, so the equipment's
            // guid is read before the gem's, and the position after both.
            const auto equip = in.str(), gem = in.str();
            return setGem(r, bag, equip, gem, in.i32());
        }
        case 5016: {
            const auto equip = in.str();
            return removeGem(r, bag, equip, in.i32());
        }
        case 5018: {
            const auto a = in.str(), b = in.str();
            return compose(r, bag, a, b);
        }
        case 5272: return enchant(r, bag, in.str());
        case 5276: return godcast(r, bag, in.str());
        case 5274: return castRecipe(r, bag, in.i32());
        default: return false;
        }
    }

    // Before the bag goes out: the saved bag, or the scenario's extra items.
    std::vector<Bytes> allData(const std::string& account) override {
        if (enabled_) (void)bagOf(account);
        return {};
    }

    // Forgetting the account in started_ makes the next bagOf() start the bag again, now from the
    // scenario's extra items since the saved bag is gone. next_ is kept, so new guids go on from
    // the last number.
    void roleCreated(const std::string& account) override {
        saved_.erase(account);
        touched_.erase(account);
        started_.erase(account);
    }

    // Changed accounts are written from the live bag. Saved accounts that were not used in this
    // run are copied over as they were read, so a run that does not touch them loses nothing. A
    // bag that merely got the scenario's extra items is not written, and the next run adds them
    // again.
    platform::JsonValue save() const override {
        Json out = Json::object();
        auto* records = server_.answers<RoleBagRecords>();
        for (const auto& account : touched_) {
            Json items = Json::array();
            if (records)
                for (const auto& item : records->bagItems(account)) items.push_back(item);
            // The last guid number goes along with the items; without it a later run would count
            // from 1 again and could give a guid that a saved record already has.
            out[account] = {{"items", items}, {"next", next_.count(account) ? next_.at(account) : 0}};
        }
        for (const auto& [account, saved] : saved_)
            if (!out.contains(account)) out[account] = saved;
        return out;
    }
    // This only stores the bags; bagOf() puts one in place at the account's first use. It has to
    // run before that use, because an account already in started_ does not look at saved_ again.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: gems is not an object");
        saved_.clear();
        for (const auto& [account, a] : saved.items()) {
            if (!a.is_object() || !a.contains("items") || !a["items"].is_array())
                throw platform::FormatError("state: gems." + account + " holds no bag");
            saved_[account] = a;
        }
    }

private:
    // The role's bag, started (once a run) from the saved bag or with the extra items.
    Items& bagOf(const std::string& account) {
        static Items none;
        auto* records = server_.answers<RoleBagRecords>();
        if (!records) return none;
        Items& bag = records->bagItems(account);
        // insert() reports true for the first use of the account in this run, so the filling below
        // happens once and later calls return the bag as the answers left it.
        if (started_.insert(account).second) {
            auto saved = saved_.find(account);
            if (saved != saved_.end()) {
                // The saved bag replaces what the records hold instead of being added to it, as it
                // was written as a whole.
                bag.assign(saved->second["items"].begin(), saved->second["items"].end());
                next_[account] = valueOr(saved->second, "next", 0);
                // From here on save() takes the live bag, together with the number just put into
                // next_.
                touched_.insert(account);
            } else if (section_.contains("accounts") && section_["accounts"].contains(account)) {
                const auto& extra = section_["accounts"][account];
                if (!extra.is_array()) throw platform::FormatError("scenario: gems.accounts." + account);
                // An item whose guid is already in the bag is skipped, so starting again after
                // roleCreated() does not double it. The extra items keep the places their records
                // name.
                for (const auto& item : extra)
                    if (find(bag, guidOf(item)) == bag.end()) bag.push_back(item);
            }
        }
        return bag;
    }

    // Gives bag.end() when no record has the guid. The iterator holds until the next out() or
    // in(), which move the vector's elements; the handlers therefore look a record up again after
    // taking materials.
    static Items::iterator find(Items& bag, const std::string& guid) {
        return std::find_if(bag.begin(), bag.end(), [&](const Json& i) { return guidOf(i) == guid; });
    }

    // The count is checked before any string is read, so a negative or huge number ends in a
    // FormatError and not in a long loop. Zero is allowed and gives an empty list.
    static std::vector<std::string> guids(BodyReader& in) {
        const int n = in.i32();
        if (n < 0 || n > kMaxList) throw platform::FormatError("a list of " + std::to_string(n) + " equipment");
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(in.str());
        return out;
    }

    // The item table's entry for an id, or an empty object for an unknown one, so callers can read
    // on with defaults. The result is a reference into section_, which is not changed after the
    // constructor, and so it outlasts changes to the bag.
    const Json& figures(int id) const {
        static const Json none = Json::object();
        const auto key = std::to_string(id);
        return section_.contains("items") && section_["items"].contains(key) ? section_["items"][key] : none;
    }
    // Missing parts come back as an empty object, not as null or an array. Callers rely on this:
    // is_array() on a missing list of steps is false and leads to the refusal, and a missing
    // "materials" counts as no materials.
    static const Json& part(const Json& o, const char* key) {
        static const Json none = Json::object();
        return o.is_object() && o.contains(key) ? o[key] : none;
    }

    // Sums the stacks of the id and leaves out records of kind 1, the kind decompose() accepts as
    // equipment. take() skips the same records, so what is counted here is what can be taken. A
    // record without "stack" counts as 1.
    int held(Items& bag, int id) const {
        int n = 0;
        for (const auto& i : bag)
            if (idOf(i) == id && recordbuilder::kindOf(i) != 1) n += valueOr(i, "stack", 1);
        return n;
    }
    // Changes nothing, so a handler can ask before the first material leaves the bag. Anything but
    // an array means that no material is needed.
    bool enough(Items& bag, const Json& materials) const {
        if (!materials.is_array()) return true;
        for (const auto& m : materials)
            if (held(bag, valueOr(m, "id", 0)) < valueOr(m, "count", 0)) return false;
        return true;
    }

    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    // A cost of zero or less passes even when no RoleAnswerSet is there; a real cost then fails,
    // as there is no copper to look at.
    bool hasCopper(const std::string& account, std::int64_t copper) {
        auto* r = roles();
        return copper <= 0 || (r && r->values(account).copper >= copper);
    }
    // The values are pushed even when the cost is zero. The handlers have asked hasCopper()
    // before, so the amount is not checked again here.
    void charge(Request& r, std::int64_t copper) {
        auto* rs = roles();
        if (!rs) return;
        if (copper > 0) rs->spend(r.account, copper, 0);
        rs->pushValues(r.connection, r.account);
    }

    // Sends the box first and the reply after it, and leaves bag and copper alone. The combining
    // and the god-cast pass 2 as the result; the other callers keep 1.
    void refuse(Request& r, int warning, int replyCmd, int result = 1) {
        std::cout << "devserver: gems " << r.cmd << " refused (" << warning << ")" << std::endl;
        r.connection.send(buildFrame(kBox, warningBody(warning)));
        reply(r, replyCmd, result);
    }
    // A body with one number after what answerBody() starts it with: a result in most replies, the
    // amount of coin in 4378.
    static void reply(Request& r, int cmd, std::int32_t value) {
        auto b = answerBody();
        b.writeInt(value);
        r.connection.send(buildFrame(cmd, b.bytes()));
    }
    // Sends the whole record, not the difference, so the caller has to alter the item before the
    // call. It also marks the account, which is what makes save() write its live bag.
    void changed(Request& r, const Json& item) {
        touched_.insert(r.account);
        auto b = answerBody();
        b.writeInt(0);
        recordbuilder::writeItem(b, item);
        r.connection.send(buildFrame(kChanged, b.bytes()));
    }
    // The frame names the place and not the guid, so it is built before the record is erased.
    // Afterwards iterators and references into the bag are no longer valid from this point on, the
    // caller's own one included.
    void out(Request& r, Items& bag, Items::iterator it) {
        touched_.insert(r.account);
        auto b = answerBody();
        b.writeInt(0);
        b.writeInt(valueOr(*it, "pos", 0));
        r.connection.send(buildFrame(kOut, b.bytes()));
        bag.erase(it);
    }
    // A new record in the bag's first free place, with a guid of its own.
    void in(Request& r, Items& bag, Json item) {
        // The place is the lowest number not in use: with 0, 1 and 3 taken the new record gets 2.
        // A record without "pos" counts as lying on 0.
        touched_.insert(r.account);
        std::set<int> used;
        for (const auto& i : bag) used.insert(valueOr(i, "pos", 0));
        int pos = 0;
        while (used.count(pos)) ++pos;
        item["pos"] = pos;
        // Counts up before use, so an account's first number is 1. Both pos and guid overwrite
        // what the given record may hold, which lets a recipe's item be passed as it is.
        item["guid"] = "炼-" + std::to_string(++next_[r.account]);
        auto b = answerBody();
        b.writeInt(0);
        recordbuilder::writeItem(b, item);
        r.connection.send(buildFrame(kBagIn, b.bytes()));
        // push_back may move the whole vector, so callers must be done with their iterators and
        // socket pointers before they call in().
        bag.push_back(std::move(item));
    }
    // Takes `count` of the material `id` from the bag's stacks.
    void take(Request& r, Items& bag, int id, int count) {
        // Walks the stacks until the count is covered. Taking 5 from stacks of 3 and 4 removes the
        // first, leaving 2 to take, and lowers the second to 2. If the bag holds too little, the
        // loop ends at the end of the bag without a word, so the callers check with held() or
        // enough() first.
        for (auto it = bag.begin(); count > 0 && it != bag.end();) {
            if (idOf(*it) != id || recordbuilder::kindOf(*it) == 1) {
                ++it;
                continue;
            }
            const int stack = valueOr(*it, "stack", 1), used = std::min(stack, count);
            count -= used;
            if (used >= stack) {
                out(r, bag, it);
                // The erase has made the iterator invalid. Starting over is correct because the
                // emptied stack is gone and a partly used one means count is already 0.
                it = bag.begin();
            } else {
                (*it)["stack"] = stack - used;
                changed(r, *it);
                ++it;
            }
        }
    }
    void takeAll(Request& r, Items& bag, const Json& materials) {
        if (materials.is_array())
            for (const auto& m : materials) take(r, bag, valueOr(m, "id", 0), valueOr(m, "count", 0));
    }
    // Gives `count` of the material `id`: onto a stack of it, else a new record.
    void give(Request& r, Items& bag, int id, int count) {
        // Pieces without properties lead to a count of 0, which must not create an empty record.
        if (count <= 0) return;
        for (auto& i : bag)
            if (idOf(i) == id && recordbuilder::kindOf(i) == 2) {
                i["stack"] = valueOr(i, "stack", 1) + count;
                changed(r, i);
                return;
            }
        in(r, bag, {{"kind", "material"}, {"id", id}, {"stack", count}, {"maxStack", 999}});
    }

    // Only adds up and changes nothing. Guids that are not in the bag and items without figures
    // count as 0 instead of refusing the list.
    bool previewCoin(Request& r, Items& bag, const std::vector<std::string>& list) {
        int coin = 0;
        for (const auto& guid : list) {
            auto it = find(bag, guid);
            if (it != bag.end()) coin += valueOr(part(figures(idOf(*it)), "decompose"), "coin", 0);
        }
        std::cout << "devserver: gems decompose coin " << coin << " for " << list.size() << std::endl;
        reply(r, 4378, coin);
        return true;
    }

    // Works in two passes. The first checks the listed pieces and sums the copper, so a refusal at
    // the last piece leaves the earlier ones in the bag; the second takes them out and gathers the
    // yield. A piece that is missing or not of kind 1 gets result 1 without a box.
    bool decompose(Request& r, Items& bag, const std::vector<std::string>& list) {
        std::int64_t copper = 0;
        for (const auto& guid : list) {
            auto it = find(bag, guid);
            if (it == bag.end() || recordbuilder::kindOf(*it) != 1) {
                reply(r, 4417, 1);
                return true;
            }
            // Socket entries with itemId 0 are empty, so a piece with open but unfilled sockets
            // can still be decomposed.
            for (const auto& g : it->contains("gems") ? (*it)["gems"] : Json::array())
                if (valueOr(g, "itemId", 0) > 0) {
                    refuse(r, kHasGem, 4417);
                    return true;
                }
            copper += valueOr(part(figures(idOf(*it)), "decompose"), "copper", 0);
        }
        if (!hasCopper(r.account, copper)) {
            refuse(r, kNoCopper, 4417);
            return true;
        }
        int coin = 0;
        // Gathered by stone id, so pieces with the same stone lead to one give() and one frame for
        // the bag.
        std::map<int, int> stones;
        for (const auto& guid : list) {
            auto it = find(bag, guid);
            const auto& d = part(figures(idOf(*it)), "decompose");
            const int props = it->contains("randprops") ? static_cast<int>((*it)["randprops"].size()) : 0;
            // The figure is per random property: with "stones" 2, a piece with 3 properties and
            // one with 1 bring 6 + 2 = 8 stones of the same id. A piece without properties brings
            // none.
            stones[valueOr(d, "stone", 0)] += valueOr(d, "stones", 0) * props;
            coin += valueOr(d, "coin", 0);
            out(r, bag, it);
        }
        for (const auto& [id, n] : stones)
            if (id > 0) give(r, bag, id, n);
        // Not done through charge(), so that the copper taken and the coin given reach the client
        // in one push of the values.
        if (auto* rs = roles()) {
            rs->spend(r.account, copper, 0);
            rs->addCopper(r.account, coin);
            rs->pushValues(r.connection, r.account);
        }
        std::cout << "devserver: gems decomposed " << list.size() << " pieces" << std::endl;
        reply(r, 4417, 0);
        return true;
    }
    // Sockets open in order, so the client's position has to equal the number already open.
    // Missing equipment, a wrong position or a socket without a cost gets result 1 without a box;
    // copper and material have their warnings.
    bool punch(Request& r, Items& bag, const std::string& guid, int pos) {
        auto it = find(bag, guid);
        if (it == bag.end() || !it->contains("gems")) {
            reply(r, 5015, 1);
            return true;
        }
        auto& sockets = (*it)["gems"];
        int open = 0;
        for (const auto& g : sockets) open += g.value("isLock", false) ? 0 : 1;
        const auto& costs = part(figures(idOf(*it)), "punch");
        // With 4 sockets of which 2 are open, only position 2 passes and its cost is costs[1].
        // Position 0 has no cost entry and is refused, and the bound against the costs keeps the
        // index below within the list.
        if (pos != open || pos < 1 || pos >= static_cast<int>(sockets.size()) || !costs.is_array() ||
            pos > static_cast<int>(costs.size())) {
            reply(r, 5015, 1);
            return true;
        }
        const auto& cost = costs[static_cast<std::size_t>(pos - 1)];
        if (!hasCopper(r.account, valueOr(cost, "copper", 0))) {
            refuse(r, kNoCopper, 5015);
            return true;
        }
        if (held(bag, valueOr(cost, "item", 0)) < valueOr(cost, "count", 0)) {
            refuse(r, kPunchShort, 5015);
            return true;
        }
        take(r, bag, valueOr(cost, "item", 0), valueOr(cost, "count", 0));
        // Taking the material may have erased a record before the equipment, so the old iterator
        // can't be used any more.
        it = find(bag, guid);
        for (auto& g : (*it)["gems"])
            if (valueOr(g, "pos", 0) == pos) g["isLock"] = false;
        changed(r, *it);
        charge(r, valueOr(cost, "copper", 0));
        std::cout << "devserver: gems socket " << pos << " of " << printable(guid) << " opened" << std::endl;
        reply(r, 5015, 0);
        return true;
    }

    // The pointer leads into the equipment's record inside the bag; it is for use before the next
    // out() or in(). The default of -1 keeps an entry without "pos" from passing for socket 0.
    Json* socketOf(Json& equip, int pos) {
        if (!equip.contains("gems")) return nullptr;
        for (auto& g : equip["gems"])
            if (valueOr(g, "pos", -1) == pos) return &g;
        return nullptr;
    }

    // The socket must exist and be open, and the record must be of kind 9. The socket is filled
    // first, then the gem's stack is lowered or its record removed, then the equipment's change is
    // sent, and at last the former gem comes back. In that order the former gem can take the place
    // the new one has just left.
    bool setGem(Request& r, Items& bag, const std::string& equipGuid, const std::string& gemGuid, int pos) {
        auto equip = find(bag, equipGuid);
        auto gem = find(bag, gemGuid);
        Json* socket = equip == bag.end() ? nullptr : socketOf(*equip, pos);
        if (!socket || gem == bag.end() || recordbuilder::kindOf(*gem) != 9 || socket->value("isLock", false)) {
            reply(r, 5014, 1);
            return true;
        }
        // The defaults differ on purpose of the comparison: a gem without "attr" counts as 0 and a
        // set one as -1, so two unknown gems do not clash. The target socket is left out, so a gem
        // may replace one of the same attribute.
        const int attr = valueOr(figures(idOf(*gem)), "attr", 0);
        for (const auto& g : (*equip)["gems"])
            if (valueOr(g, "pos", -1) != pos && valueOr(g, "itemId", 0) > 0 &&
                valueOr(figures(whole<std::int32_t>(g["itemId"], "itemId")), "attr", -1) == attr) {
                refuse(r, kSameAttr, 5014);
                return true;
            }
        // A copy, because the next lines overwrite the socket while its former gem is still needed
        // for backToBag().
        const Json old = *socket;
        (*socket)["itemId"] = idOf(*gem);
        (*socket)["enchantType"] = valueOr(*gem, "enchantType", 0);
        (*socket)["enchantLevel"] = valueOr(*gem, "gemEnchantLevel", 0);
        // Copies again: when the gem's record is erased, the equipment may move within the vector
        // and its iterator is lost, yet its change and the log line still come after that.
        const Json equipNow = *equip;
        Json gemNow = *gem;
        if (valueOr(gemNow, "stack", 1) > 1) {
            (*gem)["stack"] = valueOr(gemNow, "stack", 1) - 1;
            changed(r, *gem);
        } else {
            out(r, bag, gem);
        }
        changed(r, equipNow);
        if (valueOr(old, "itemId", 0) > 0) backToBag(r, bag, old);
        std::cout << "devserver: gems set " << idOf(gemNow) << " into " << printable(equipGuid) << " socket " << pos
                  << std::endl;
        reply(r, 5014, 0);
        return true;
    }
    // A socket keeps the level as "enchantLevel" and a bag record as "gemEnchantLevel". This turns
    // one into the other, so enchant level and type survive being set and taken out.
    void backToBag(Request& r, Items& bag, const Json& socket) {
        in(r, bag,
           {{"kind", "gem"},
            {"id", valueOr(socket, "itemId", 0)},
            {"stack", 1},
            {"maxStack", 1},
            {"gemEnchantLevel", valueOr(socket, "enchantLevel", 0)},
            {"enchantType", valueOr(socket, "enchantType", 0)}});
    }

    bool removeGem(Request& r, Items& bag, const std::string& equipGuid, int pos) {
        auto equip = find(bag, equipGuid);
        Json* socket = equip == bag.end() ? nullptr : socketOf(*equip, pos);
        if (!socket || valueOr(*socket, "itemId", 0) <= 0) {
            reply(r, 5017, 1);
            return true;
        }
        // Copied before the fields are cleared, since the gem's new bag record is built from it.
        const Json old = *socket;
        (*socket)["itemId"] = 0;
        (*socket)["enchantType"] = 0;
        (*socket)["enchantLevel"] = 0;
        // Has to come before backToBag(), which adds to the bag and may make this iterator
        // invalid.
        changed(r, *equip);
        backToBag(r, bag, old);
        std::cout << "devserver: gems took " << valueOr(old, "itemId", 0) << " out of " << printable(equipGuid)
                  << " socket " << pos << std::endl;
        reply(r, 5017, 0);
        return true;
    }

    // The two guids must differ, so one record can't be named twice, and the ids must match, which
    // is why the kind is checked on the first alone. With figures of level 1 and "to" 8002 for 500
    // copper, two 8001 become one 8002.
    bool compose(Request& r, Items& bag, const std::string& a, const std::string& b) {
        auto ga = find(bag, a), gb = find(bag, b);
        if (a == b || ga == bag.end() || gb == bag.end() || idOf(*ga) != idOf(*gb) || recordbuilder::kindOf(*ga) != 9) {
            reply(r, 5019, 2);
            return true;
        }
        const int id = idOf(*ga);
        const auto& f = figures(id);
        const auto& c = part(f, "compose");
        // An item without a "to" is treated like a top-level gem, so a gap in the figures ends in
        // the box and not in a record with id 0.
        if (valueOr(f, "level", 0) >= kTopLevel || valueOr(c, "to", 0) <= 0) {
            refuse(r, kTopGem, 5019, 2);
            return true;
        }
        if (!hasCopper(r.account, valueOr(c, "copper", 0))) {
            refuse(r, kNoCopper, 5019, 2);
            return true;
        }
        out(r, bag, find(bag, a));
        // Looked up after the first removal, because that erase may have moved the second gem.
        out(r, bag, find(bag, b));
        const int to = valueOr(c, "to", 0);
        // The new gem takes its enchant type from its own figures. It has no "gemEnchantLevel" and
        // so reads as level 0, whatever the two gems had.
        in(r, bag,
           {{"kind", "gem"},
            {"id", to},
            {"stack", 1},
            {"maxStack", 1},
            {"enchantType", valueOr(figures(to), "enchantType", 0)}});
        charge(r, valueOr(c, "copper", 0));
        std::cout << "devserver: gems combined two " << id << " into " << valueOr(c, "to", 0) << std::endl;
        reply(r, 5019, 0);
        return true;
    }

    bool enchant(Request& r, Items& bag, const std::string& guid) {
        auto gem = find(bag, guid);
        if (gem == bag.end() || recordbuilder::kindOf(*gem) != 9) {
            reply(r, 5273, 1);
            return true;
        }
        // A gem that came without its enchant type has the one of its item.
        const int level = valueOr(*gem, "gemEnchantLevel", 0);
        int type = valueOr(*gem, "enchantType", 0);
        if (type == 0) type = valueOr(figures(idOf(*gem)), "enchantType", 0);
        const auto key = std::to_string(type);
        const Json& steps =
            section_.contains("enchant") && section_["enchant"].contains(key) ? section_["enchant"][key] : Json();
        // The current level is also the index of the next step: a gem of level 0 pays steps[0],
        // and one of level 8 pays steps[8] and becomes 9, where it stops. A shorter list stops it
        // earlier.
        if (level >= kMaxEnchant || !steps.is_array() || level >= static_cast<int>(steps.size())) {
            std::cout << "devserver: gems: " << printable(guid) << " has no enchant step after level " << level
                      << " (type " << type << ")" << std::endl;
            reply(r, 5273, 1);
            return true;
        }
        const auto& step = steps[static_cast<std::size_t>(level)];
        if (!hasCopper(r.account, valueOr(step, "copper", 0))) {
            refuse(r, kNoCopper, 5273);
            return true;
        }
        if (!enough(bag, part(step, "materials"))) {
            refuse(r, kGodcastShort, 5273);
            return true;
        }
        takeAll(r, bag, part(step, "materials"));
        // Looked up again since takeAll() may have erased records. The type found through the
        // figures is stored as well, so later steps and the sockets read it from the gem itself.
        gem = find(bag, guid);
        (*gem)["gemEnchantLevel"] = level + 1;
        (*gem)["enchantType"] = type;
        changed(r, *gem);
        charge(r, valueOr(step, "copper", 0));
        std::cout << "devserver: gems enchanted " << printable(guid) << " to level " << level + 1 << std::endl;
        reply(r, 5273, 0);
        return true;
    }

    bool godcast(Request& r, Items& bag, const std::string& guid) {
        auto equip = find(bag, guid);
        const Json& steps = equip == bag.end() ? Json() : part(figures(idOf(*equip)), "godcast");
        // Equipment that is not in the bag and equipment without steps get the same box. A piece
        // that has gone through its steps gets result 2 without one.
        if (equip == bag.end() || !steps.is_array() || steps.empty()) {
            refuse(r, kNoGodcast, 5277, 2);
            return true;
        }
        // The steps already done serve as the index of the next: a piece with "godCast" 1 pays
        // steps[1] and ends at 2.
        const int done = valueOr(*equip, "godCast", 0);
        if (done >= static_cast<int>(steps.size())) {
            reply(r, 5277, 2);
            return true;
        }
        const auto& step = steps[static_cast<std::size_t>(done)];
        if (!hasCopper(r.account, valueOr(step, "copper", 0))) {
            refuse(r, kNoCopper, 5277, 2);
            return true;
        }
        if (!enough(bag, part(step, "materials"))) {
            refuse(r, kGodcastShort, 5277, 2);
            return true;
        }
        takeAll(r, bag, part(step, "materials"));
        // The materials may have left from places before the equipment, so it is looked up once
        // more.
        equip = find(bag, guid);
        (*equip)["godCast"] = done + 1;
        changed(r, *equip);
        charge(r, valueOr(step, "copper", 0));
        std::cout << "devserver: gems god-cast " << printable(guid) << " to " << done + 1 << std::endl;
        reply(r, 5277, 0);
        return true;
    }

    bool castRecipe(Request& r, Items& bag, int id) {
        const auto& recipe = part(figures(id), "casting");
        // The presence of "copper" marks the id as a recipe, whatever its amount; a recipe with
        // copper 0 can still be cast. An unknown id ends up here with an empty object.
        if (!recipe.contains("copper")) {
            reply(r, 5275, 1);
            return true;
        }
        if (!hasCopper(r.account, valueOr(recipe, "copper", 0))) {
            refuse(r, kNoCopper, 5275);
            return true;
        }
        if (!enough(bag, part(recipe, "materials"))) {
            refuse(r, kCastShort, 5275);
            return true;
        }
        takeAll(r, bag, part(recipe, "materials"));
        Json made = part(recipe, "item");
        // A recipe without an "item" of its own gives a plain equipment record with the recipe's
        // id. It has no "gems" or "randprops", so punch() refuses it and decompose() gets no
        // stones from it.
        if (!made.is_object() || made.empty()) made = {{"kind", "equip"}, {"id", id}, {"stack", 1}, {"maxStack", 1}};
        in(r, bag, made);
        charge(r, valueOr(recipe, "copper", 0));
        std::cout << "devserver: gems cast " << id << std::endl;
        reply(r, 5275, 0);
        return true;
    }

    DevServer& server_;
    bool enabled_ = false;
    // Set in the constructor and not changed later; the references that figures() and part() hand
    // out depend on that.
    Json section_;
    std::map<std::string, Json> saved_;  // the bags of the state file, by account
    std::set<std::string> touched_;      // the accounts whose bag the answers changed
    std::set<std::string> started_;      // the accounts whose bag was started in this run
    std::map<std::string, int> next_;    // the last guid number given, by account
};

}  // namespace

std::unique_ptr<AnswerSet> makeGemAnswers(DevServer& server) { return std::make_unique<GemAnswerSet>(server); }

}  // namespace devserver
