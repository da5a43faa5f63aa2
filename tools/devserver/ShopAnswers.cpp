/*
 * Writes the shop's wire bodies and handles catalogue, purchase, code, VIP and recharge requests
 * from the scenario's "shop" section. ShopAnswerSet::answer first credits paid orders, then picks
 * a handler by request id and returns false for ids that are not the shop's. Gold, coins and
 * levels belong to RoleAnswerSet and items to the bag, so a purchase checks both before it changes
 * anything. The one thing saved here is how much each account bought, in bought_, keyed by label
 * and sortid.
 */
#include "tools/devserver/ShopAnswers.h"
#include "tools/devserver/AnswerKit.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string_view>

#include "platform/core/Error.h"
#include "tools/devserver/AccountScenario.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kCatalogue = 4503, kGoodsUpdate = 4550, kVipState = 4689, kBox = 4361;
constexpr int kRechargeState = 5144, kOrderNumber = 5117;
constexpr int kNoGold = 5, kNoCoins = 4, kBagFull = 6, kSoldOut = 2000, kBadCode = 2406;

// Puts the same "shop goods" label on the figures read from the section, recharge and VIP ones
// included.
std::int32_t intOf(const platform::JsonValue& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "shop goods");
}

}  // namespace

void writePrivileges(platform::ByteArray& out, const platform::JsonValue& vip) {
    // 22 fields: int, int, int, bool, bool, int, bool, bool, int, six bools, seven ints (all 0 or false but
    // the vigour gifts a player may give and take, fields 18 and 19: "giveVigourTime", "reciveVigourTime").
    const std::string_view kinds = "iiibbibbibbbbbbiiiiiii";
    // The position in `kinds` is the field number, counted from 0, so the two named fields must
    // stay at 18 and 19 if the layout changes. A vigour figure that is missing or no integer is
    // written as 0.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == 'b') {
            out.writeBoolean(false);
            continue;
        }
        const char* key = i == 18 ? "giveVigourTime" : i == 19 ? "reciveVigourTime" : nullptr;
        out.writeInt(key && vip.contains(key) && vip[key].is_number_integer() ? whole<std::int32_t>(vip[key]) : 0);
    }
}

// Strict about length both ways: a short body and one with bytes left over end in a FormatError.
// The values themselves are not judged here; buy() does that.
BuyGoodsRequest readBuyGoods(const Bytes& body) {
    BodyReader r(body);
    BuyGoodsRequest out;
    try {
        out.label = r.str();
        out.sortid = r.i32();
        out.num = r.i32();
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("request 4505: ") + e.what());
    }
    if (!r.done()) throw platform::FormatError("request 4505 has bytes after its fields");
    return out;
}

// For requests whose body is a single string, here the catalogue's name (4549) and the redeem code
// (5067).
std::string readNamed(const Bytes& body) {
    BodyReader r(body);
    std::string s;
    try {
        s = r.str();
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("a named request: ") + e.what());
    }
    if (!r.done()) throw platform::FormatError("a named request has bytes after its name");
    return s;
}

// One layout for both the catalogue and the 4550 update after a purchase. Absent fields get
// defaults that mean something: discount 100 is full price, moneyType -3 is gold and canbuy -1 is
// no limit. An item is required.
void writeGoods(platform::ByteArray& out, const platform::JsonValue& g) {
    out.writeInt(intOf(g, "sortid"));
    out.writeInt(intOf(g, "price"));
    out.writeInt(intOf(g, "discount", 100));
    out.writeInt(intOf(g, "color"));
    out.writeInt(intOf(g, "moneyType", -3));
    if (!g.contains("item")) throw platform::FormatError("scenario: shop goods without an item");
    recordbuilder::writeItem(out, g["item"]);
    out.writeInt(intOf(g, "needType"));
    out.writeInt(intOf(g, "needLevel"));
    out.writeInt(intOf(g, "canbuy", -1));
    out.writeInt(intOf(g, "num"));
}

// A section that is missing or has no category list gives a well-formed body with 0 categories. A
// category without a text label throws, which the constructor uses as its check.
Bytes catalogueBody(const platform::JsonValue& shop) {
    auto b = answerBody();
    const bool has = shop.is_object() && shop.contains("categories") && shop["categories"].is_array();
    b.writeInt(has ? static_cast<std::int32_t>(shop["categories"].size()) : 0);
    if (has)
        for (const auto& c : shop["categories"]) {
            if (!c.is_object() || !c.contains("label") || !c["label"].is_string())
                throw platform::FormatError("scenario: a shop category without its label");
            b.writeString(c["label"].get<std::string>());
            const bool goods = c.contains("goods") && c["goods"].is_array();
            b.writeInt(goods ? static_cast<std::int32_t>(c["goods"].size()) : 0);
            if (goods)
                for (const auto& g : c["goods"]) writeGoods(b, g);
        }
    b.writeBoolean(false);
    b.writeInt(0);
    b.writeInt(0);
    return b.bytes();
}

namespace {

class ShopAnswerSet : public AnswerSet {
public:
    explicit ShopAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (scenario.contains("shop")) section_ = scenario["shop"];
        catalogueBody(section_);  // a malformed section stops the start
    }
    std::string name() const override { return "shop"; }
    // Every request: a purchase the account API took since is credited first
    // (and at once when it is reported, through paid()).
    std::vector<int> requests() const override { return {}; }

    // Lets a reported payment be credited at once, without waiting for the account's next request.
    void paid(Request& r) override { credit(r); }

    bool answer(Request& r) override {
        credit(r);
        switch (r.cmd) {
        case 4549: {
            const std::string wanted = readNamed(r.body);
            // A name other than "shop" gets an empty catalogue instead of no answer; {} is a null
            // value, which catalogueBody treats as having no categories.
            r.connection.send(buildFrame(kCatalogue, wanted == "shop" ? catalogueBody(section_) : catalogueBody({})));
            std::cout << "devserver: catalogue " << printable(wanted) << " sent" << std::endl;
            return true;
        }
        case 4505: buy(r); return true;
        case 5067: redeem(r); return true;
        case 5066: vipState(r); return true;
        case 5143: rechargeState(r); return true;
        case 5084: {
            auto b = answerBody();
            // One counter serves all accounts, so the numbers run SO1, SO2 and so on across them.
            b.writeString("SO" + std::to_string(nextServerOrder_++));
            r.connection.send(buildFrame(kOrderNumber, b.bytes()));
            return true;
        }
        default: return false;
        }
    }

    // What each role bought of the limited goods, by "label/sortid".
    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, bought] : bought_) {
            platform::JsonValue a = platform::JsonValue::object();
            for (const auto& [key, n] : bought) a[key] = n;
            out[account] = a;
        }
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: shop is not an object");
        // The saved object replaces the purchases held so far instead of being added to them.
        bought_.clear();
        for (const auto& [account, a] : saved.items()) {
            if (!a.is_object()) throw platform::FormatError("state: shop." + account + " is not an object");
            for (const auto& [key, n] : a.items()) {
                if (!n.is_number_integer()) throw platform::FormatError("state: shop purchases are not counts");
                bought_[account][key] = whole<std::int32_t>(n);
            }
        }
    }
    // The limits start over for a new role on the same account.
    void roleCreated(const std::string& account) override { bought_.erase(account); }

private:
    // The result points into section_, which does not change after construction, so it stays valid
    // throughout a purchase. If a sortid occurs twice under a label, the first one is used.
    const platform::JsonValue* find(const std::string& label, std::int32_t sortid) const {
        if (!section_.is_object() || !section_.contains("categories")) return nullptr;
        for (const auto& c : section_["categories"]) {
            if (!c.contains("label") || c["label"].get<std::string>() != label || !c.contains("goods")) continue;
            for (const auto& g : c["goods"])
                if (intOf(g, "sortid") == sortid) return &g;
        }
        return nullptr;
    }

    // The order matters: the limit, the room in the bag and the price are checked in turn, and
    // each failure returns with one warning. Payment comes last of these, so a role is not charged
    // for goods that do not fit. Only then are the count raised and the items given.
    void buy(Request& r) {
        const BuyGoodsRequest want = readBuyGoods(r.body);
        const platform::JsonValue* goods = find(want.label, want.sortid);
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!goods || !roles) {
            std::cout << "devserver: no goods " << printable(want.label) << "/" << want.sortid << std::endl;
            r.connection.send(buildFrame(kBox, warningBody(kSoldOut)));
            return;
        }
        // A quantity of 0 or below buys one.
        const std::int32_t num = std::max(want.num, 1);
        const std::string key = want.label + "/" + std::to_string(want.sortid);
        // A reference into bought_, so the addition after payment updates the stored count
        // directly.
        std::int32_t& bought = bought_[r.account][key];
        const std::int32_t limit = intOf(*goods, "num");
        const bool limited = intOf(*goods, "canbuy", -1) != -1;
        // "canbuy" only tells whether there is a limit; the limit itself is "num". With num 5 and
        // 3 already bought, 2 more pass and 3 are refused as sold out.
        if (limited && bought + num > limit) {
            r.connection.send(buildFrame(kBox, warningBody(kSoldOut)));
            return;
        }
        platform::JsonValue item = (*goods)["item"];
        std::vector<platform::JsonValue> items;
        if (item.is_object()) {
            // A quantity of a stacking goods comes as one stack per maxStack.
            const std::int32_t maxStack = std::max(1, intOf(item, "maxStack", 1));
            const std::int32_t each = std::max(1, intOf(item, "stack", 1));
            // A goods stack of 10 bought 25 times with maxStack 99 is 250 pieces and becomes
            // stacks of 99, 99 and 52. The running count is 64-bit because the product can exceed
            // 32 bits.
            for (std::int64_t left = static_cast<std::int64_t>(each) * num; left > 0; left -= maxStack) {
                item["stack"] = static_cast<std::int32_t>(std::min<std::int64_t>(left, maxStack));
                items.push_back(item);
            }
        }
        auto* bag = server_.answers<RoleBagRecords>();
        if (bag && !bag->roomFor(r.account, items)) {
            r.connection.send(buildFrame(kBox, warningBody(kBagFull)));
            return;
        }
        // The discount is a percentage and is rounded down per piece before the quantity is
        // applied. A price of 55 at 90 gives 49, so three pieces cost 147 and not 148.
        const std::int64_t cost =
            static_cast<std::int64_t>(intOf(*goods, "price")) * intOf(*goods, "discount", 100) / 100 * num;
        const bool gold = intOf(*goods, "moneyType", -3) == -3;
        // The price goes to one of the two purses and 0 to the other; a moneyType other than -3 is
        // paid in coins. A false result means the role could not pay.
        if (!roles->spend(r.account, gold ? 0 : cost, gold ? cost : 0)) {
            r.connection.send(buildFrame(kBox, warningBody(gold ? kNoGold : kNoCoins)));
            return;
        }
        if (limited) {
            bought += num;
            platform::JsonValue now = *goods;
            // The update is written from a copy whose "canbuy" carries the role's new total, so
            // the shared section keeps its own value for other accounts.
            now["canbuy"] = bought;
            auto b = answerBody();
            writeGoods(b, now);
            b.writeString(want.label);
            r.connection.send(buildFrame(kGoodsUpdate, b.bytes()));
        }
        giveToBag(server_, r.connection, r.account, items);
        roles->pushValues(r.connection, r.account);
        std::cout << "devserver: " << printable(r.account) << " bought " << num << " x " << printable(key) << " for "
                  << cost << (gold ? " gold" : " coins") << std::endl;
    }

    void redeem(Request& r) {
        const std::string code = readNamed(r.body);
        // A code is known when it is a key of "codes". Its value is the list of frames to send,
        // each with a "cmd" and its "fields".
        const bool known = section_.is_object() && section_.contains("codes") && section_["codes"].contains(code);
        std::cout << "devserver: redeem code " << printable(code) << (known ? " accepted" : " refused") << std::endl;
        if (!known) {
            r.connection.send(buildFrame(kBox, warningBody(kBadCode)));
            return;
        }
        for (const auto& f : section_["codes"][code])
            r.connection.send(buildFrame(whole<std::int32_t>(f["cmd"], "cmd"),
                                         buildBody(f["fields"], [](std::string_view) { return std::string(); })));
    }

    const platform::JsonValue& recharge() const {
        // Static, because the method returns a reference and a local object would be gone by then.
        static const platform::JsonValue none = platform::JsonValue::object();
        return section_.is_object() && section_.contains("recharge") ? section_["recharge"] : none;
    }

    void rechargeState(Request& r) {
        const auto& rc = recharge();
        auto b = answerBody();
        b.writeInt(0);
        b.writeInt(intOf(rc, "monthCardDays"));
        // Without a package list the count is 0 and the answer keeps its form.
        const bool has = rc.contains("packages") && rc["packages"].is_array();
        b.writeInt(has ? static_cast<std::int32_t>(rc["packages"].size()) : 0);
        if (has)
            for (const auto& p : rc["packages"]) {
                b.writeInt(intOf(p, "id"));
                b.writeInt(intOf(p, "rebate"));
                b.writeBoolean(p.contains("first") && p["first"].is_boolean() && p["first"].get<bool>());
            }
        r.connection.send(buildFrame(kRechargeState, b.bytes()));
    }

    // The gold of each store purchase the account API took for this account.
    void credit(Request& r) {
        auto* roles = server_.answers<RoleAnswerSet>();
        if (!roles) return;
        auto& accounts = server_.accounts();
        // The orders are taken into a local before the loop starts marking them as credited.
        const auto orders = accounts.uncredited(r.account);
        for (const std::string& order : orders) {
            accounts.credited(order);
            const std::string product = accounts.productOfOrder(order);
            // The conditional yields a value, not a reference into the section, and binding it to
            // a const reference keeps it alive for the rest of the loop body.
            const auto& gold = recharge().contains("gold") ? recharge()["gold"] : platform::JsonValue::object();
            // A product without a whole figure under "gold" adds 0; the order still counts as
            // credited and is not looked at again for its amount.
            const std::int64_t amount =
                gold.contains(product) && gold[product].is_number_integer() ? whole<std::int64_t>(gold[product]) : 0;
            roles->addGold(r.account, amount);
            std::cout << "devserver: " << printable(r.account) << " credited " << amount << " gold for order "
                      << printable(order) << std::endl;
        }
        // The new balance is pushed once after all orders, and not at all when there were none,
        // since this runs for each request.
        if (!orders.empty()) roles->pushValues(r.connection, r.account);
    }

    void vipState(Request& r) {
        const platform::JsonValue vip =
            section_.is_object() && section_.contains("vip") ? section_["vip"] : platform::JsonValue::object();
        auto* roles = server_.answers<RoleAnswerSet>();
        auto b = answerBody();
        const int level = roles ? roles->vipLevel(r.account) : 0;
        // With "upExp" (the experience each level needs for the next, as in
        // the client's VIP table; 0 at the top) the progress follows the
        // role's level, and the top level shows the last step full;
        // otherwise the section's fixed "exp"/"maxExp".
        std::int32_t exp = intOf(vip, "exp"), maxExp = intOf(vip, "maxExp", 100);
        if (vip.is_object() && vip.contains("upExp") && vip["upExp"].is_array() && !vip["upExp"].empty()) {
            const auto& up = vip["upExp"];
            const auto step = [&](std::size_t i) { return up[i].is_number_integer() ? whole<std::int32_t>(up[i]) : 0; };
            // Levels below 0 use the first step and levels past the table use the last one.
            const auto at = std::min(static_cast<std::size_t>(std::max(level, 0)), up.size() - 1);
            maxExp = step(at);
            // Take upExp [100, 200, 0]. Level 0 has maxExp 100 and an exp of 150 is held at 99, so
            // the bar is never full below the top. Level 2 finds 0, the top, and shows the step
            // before it as 200 of 200.
            if (maxExp > 0) {
                exp = std::clamp(exp, 0, maxExp - 1);
            } else {
                exp = maxExp = at > 0 ? step(at - 1) : 0;
            }
        }
        b.writeInt(level);
        b.writeInt(0);
        b.writeInt(exp);
        b.writeInt(maxExp);
        b.writeInt(0);
        // The privileges sit between the progress and the packs without a count of their own, so
        // their number of fields has to stay fixed.
        writePrivileges(b, vip);
        // The VIP packs on sale: {"rank", "item", "price", "realPrize", "isget"}.
        const bool packs = vip.is_object() && vip.contains("packs") && vip["packs"].is_array();
        b.writeInt(packs ? static_cast<std::int32_t>(vip["packs"].size()) : 0);
        if (packs)
            for (const auto& p : vip["packs"]) {
                // Packs are not checked at construction, so one without its item shows up here,
                // when the VIP state is first asked for.
                if (!p.is_object() || !p.contains("item"))
                    throw platform::FormatError("scenario: a VIP pack without its item");
                b.writeInt(intOf(p, "rank"));
                recordbuilder::writeItem(b, p["item"]);
                b.writeInt(intOf(p, "moneyType", -3));
                b.writeInt(intOf(p, "price"));
                b.writeInt(intOf(p, "realPrize"));
                b.writeInt(intOf(p, "isget"));
            }
        b.writeInt(0);
        b.writeInt(0);
        b.writeBoolean(false);
        r.connection.send(buildFrame(kVipState, b.bytes()));
    }

    DevServer& server_;
    // Starts as an empty object and is replaced by whatever "shop" holds, of any type; that is why
    // the methods test is_object() before looking up a key.
    platform::JsonValue section_ = platform::JsonValue::object();
    std::map<std::string, std::map<std::string, std::int32_t>> bought_;
    std::int32_t nextServerOrder_ = 1;
};

}  // namespace

std::unique_ptr<AnswerSet> makeShopAnswers(DevServer& server) { return std::make_unique<ShopAnswerSet>(server); }

}  // namespace devserver
