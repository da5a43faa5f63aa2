/*
 * Answers the requests about drawing items and about rotating shops, using the scenario's "draw"
 * section for prices, goods and countdowns. A request is told apart by its command id, charged to
 * the role's purses or the bag's tickets where it costs something, and answered with frames that
 * carry the new state. What an account has done so far is kept in two maps, which are made on
 * first use, written out by save() and replaced by restore(). Goods come in a fixed order, by
 * counters instead of chance, so the same requests give the same items.
 */
#include "tools/devserver/DrawAnswers.h"
#include "tools/devserver/AnswerKit.h"

#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kInfo = 5080, kResult = 5070, kShopList = 5054, kShopBought = 5057, kBox = 4361;
// Warning codes, sent as the body of a kBox frame when a request is refused; kSoldOut also answers
// an unknown shop type or a position out of range.
constexpr int kNoGold = 5, kNoSoul = 603, kNoFriendPt = 3700, kSoldOut = 2000, kNoMedals = 4005;
// The draw types as the body of 5069 carries them. A free type falls back to its paid price when
// no free draw is due.
constexpr int kFreeFriend = 0, kFreeGold = 1, kPaidFriend = 2, kPaidGold = 3, kTen = 4;
constexpr int kTicket = 5051;                      // the draw ticket item
constexpr std::int32_t kGoldPrice = -3;            // a slot priced in gold
constexpr int kTeamShop = 5, kNoTeamScore = 7513;  // the team dungeon's shop sells for the team score
constexpr std::int32_t kMedalPrice = -18;  // a slot priced in expedition medals; any other currency is soul points

std::int32_t intOf(const platform::JsonValue& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "draw");
}

// Whole seconds of the run's clock, rounded down (1999 ms gives 1). The countdowns compare against
// this clock, so they follow it when a run sets its own start time.
long long nowSeconds() { return static_cast<long long>(std::floor(platform::RunClock::current().wallMs() / 1000)); }

// Holds the scenario's section, fixed after construction, beside the progress of the accounts,
// which the requests change. The purses and the bag belong to other answer sets, looked up at each
// request because they may not be registered.
class DrawAnswerSet : public AnswerSet {
public:
    explicit DrawAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (scenario.contains("draw")) section_ = scenario["draw"];
        if (!section_.is_object()) section_ = platform::JsonValue::object();
        if (section_.contains("pool") && !section_["pool"].is_array())
            throw platform::FormatError("scenario: draw.pool is not a list of items");
        // A malformed item stops the start, not a draw.
        for (const auto& item : pool()) {
            // The body is thrown away; writing the item is the check, since it takes the same path
            // as the result of a draw.
            auto b = answerBody();
            recordbuilder::writeItem(b, item);
        }
        // Building each shop's list once at turn 0 visits all its slots, so a slot without an
        // item, or a shop key that std::stoi cannot read, stops the start as well.
        for (const auto& [type, shop] : shops().items()) {
            if (!shop.is_object() || (shop.contains("slots") && !shop["slots"].is_array()))
                throw platform::FormatError("scenario: draw.shops." + type + " is not a shop");
            (void)shopBody(type, shop, 0, {});
        }
    }
    std::string name() const override { return "draw"; }
    std::vector<int> requests() const override { return {5068, 5069, 5055, 5058, 5056}; }

    bool answer(Request& r) override {
        switch (r.cmd) {
        case 5068: r.connection.send(buildFrame(kInfo, infoBody(r.account))); return true;
        case 5069: draw(r); return true;
        // 5055 lists a shop, 5058 refreshes it for gold and 5056 buys from it; they share the
        // countdown handling, so shop() tells them apart itself.
        default: shop(r); return true;
        }
    }

    // Hall::started is not written, because a hall enters the map only through hall() or
    // restore(), and both set it. Shop types become text, as JSON object keys must be, and
    // restore() turns them back into numbers.
    platform::JsonValue save() const override {
        platform::JsonValue halls = platform::JsonValue::object();
        for (const auto& [account, h] : halls_)
            halls[account] = {
                {"freeFriend", h.freeFriend}, {"freeGoldAt", h.freeGoldAt}, {"toSure", h.toSure}, {"next", h.next}};
        platform::JsonValue shops = platform::JsonValue::object();
        for (const auto& [account, byType] : shops_)
            for (const auto& [type, s] : byType)
                shops[account][std::to_string(type)] = {
                    {"turn", s.turn},
                    {"renewAt", s.renewAt},
                    {"bought", std::vector<std::int32_t>(s.bought.begin(), s.bought.end())}};
        return {{"halls", halls}, {"shops", shops}};
    }

    // Reads into local maps first and replaces the members only at the end, so a record that fails
    // halfway leaves the present state as it was. Failures reach the caller as FormatError.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("draw: not a record");
        std::map<std::string, Hall> halls;
        std::map<std::string, std::map<std::int32_t, Shop>> shops;
        try {
            // A record without "halls" or "shops" is accepted and counts as having none.
            const platform::JsonValue savedHalls = saved.value("halls", platform::JsonValue::object());
            const platform::JsonValue savedShops = saved.value("shops", platform::JsonValue::object());
            for (const auto& [account, e] : savedHalls.items()) {
                Hall h;
                // Without this, hall() would take the entry for a new one and overwrite the saved
                // numbers with the scenario's.
                h.started = true;
                h.freeFriend = whole<std::int32_t>(e.at("freeFriend"), "freeFriend");
                h.freeGoldAt = whole<std::int64_t>(e.at("freeGoldAt"), "freeGoldAt");
                h.toSure = whole<std::int32_t>(e.at("toSure"), "toSure");
                h.next = whole<std::size_t>(e.at("next"), "next");
                halls[account] = h;
            }
            for (const auto& [account, byType] : savedShops.items())
                for (const auto& [type, e] : byType.items()) {
                    Shop s;
                    s.turn = whole<std::int32_t>(e.at("turn"), "turn");
                    s.renewAt = whole<std::int64_t>(e.at("renewAt"), "renewAt");
                    for (const auto& pos : e.at("bought")) s.bought.insert(whole<std::int32_t>(pos));
                    shops[account][std::stoi(type)] = std::move(s);
                }
        } catch (const platform::FormatError&) {
            // Passed on as it is, so that the handler below does not wrap its message a second
            // time.
            throw;
        } catch (const std::exception& e) {
            // Catches the rest, such as a missing key or a shop type that std::stoi rejects.
            throw platform::FormatError(std::string("draw: ") + e.what());
        }
        halls_ = std::move(halls);
        shops_ = std::move(shops);
    }

private:
    // One account's draws. The numbers start from the scenario's "info" and then go their own way.
    struct Hall {
        std::int32_t freeFriend = 0;
        long long freeGoldAt = 0;  // Unix second of the next free gold draw
        // Paid gold draws left until the count starts again. It is only reported to the client;
        // which item comes next depends on `next` alone.
        std::int32_t toSure = 0;
        // Grows without wrapping and is reduced by the pool's size when used, so a saved value
        // still fits after the pool has changed length.
        std::size_t next = 0;  // the pool's next item
        bool started = false;
    };
    struct Shop {
        // Goes up by one for a paid refresh and also when the countdown runs out, so both move the
        // goods and the next refresh price.
        int turn = 0;  // refreshes so far
        // Unix second at which the goods change; 0 marks a shop the account has not opened yet.
        long long renewAt = 0;
        // Positions as the client sees them, not indices into the scenario's slots. They mean
        // something only for the current turn, so they are cleared whenever it changes.
        std::set<std::int32_t> bought;
    };

    // The empty object is static because a reference is returned; with it, the lookups in intOf
    // end at their fallbacks.
    const platform::JsonValue& info() const {
        static const platform::JsonValue none = platform::JsonValue::object();
        return section_.contains("info") ? section_["info"] : none;
    }
    const platform::JsonValue& pool() const {
        static const platform::JsonValue none = platform::JsonValue::array();
        return section_.contains("pool") ? section_["pool"] : none;
    }
    // A "shops" entry that is not an object counts as no shops, unlike a "pool" of the wrong kind,
    // which stops the start.
    const platform::JsonValue& shops() const {
        static const platform::JsonValue none = platform::JsonValue::object();
        return section_.contains("shops") && section_["shops"].is_object() ? section_["shops"] : none;
    }

    // Finds the account's hall, or starts it on first use, which is also when the wait for the
    // free gold draw begins: with "goldLeftTime" 600 and the clock at 1000, it is free from 1600.
    // Without that key it is free at once.
    Hall& hall(const std::string& account) {
        Hall& h = halls_[account];
        if (!h.started) {
            h.started = true;
            h.freeFriend = intOf(info(), "freeFriendPtTimes");
            h.freeGoldAt = nowSeconds() + intOf(info(), "goldLeftTime");
            h.toSure = intOf(info(), "totalGoldDarwTime");
        }
        return h;
    }

    Bytes infoBody(const std::string& account) {
        Hall& h = hall(account);
        // Kept from going below zero: a draw free since 1000 is reported as 0 seconds at 1300, not
        // -300.
        const long long left = std::max(0LL, h.freeGoldAt - nowSeconds());
        auto b = answerBody();
        for (std::int32_t v :
             {h.freeFriend, static_cast<std::int32_t>(left), intOf(info(), "friendPointCost", 200),
              intOf(info(), "JinbiGetCard_ONECost", 280), intOf(info(), "JinbiGetCard_TENCost", 2680), h.toSure})
            b.writeInt(v);
        return b.bytes();
    }

    void giveItems(Request& r, const std::vector<platform::JsonValue>& items) {
        giveToBag(server_, r.connection, r.account, items);
    }

    // Takes the payment first and returns on a refusal before any item is picked, so a refused
    // draw leaves the hall unchanged. After that the order is items into the bag, the role's new
    // values, the result, then the info with the new countdowns.
    void draw(Request& r) {
        BodyReader reader(r.body);
        std::int32_t type = 0;
        try {
            type = reader.i32();
        } catch (const platform::RangeError&) {
            throw platform::FormatError("5069 without its draw type");
        }
        Hall& h = hall(r.account);
        auto* roles = server_.answers<RoleAnswerSet>();
        const int count = type == kTen ? 10 : 1;
        if (type == kFreeFriend && h.freeFriend > 0) {
            --h.freeFriend;
        } else if (type == kFreeFriend || type == kPaidFriend) {
            // Reached by a paid friend draw and by a free one with none left, both at the same
            // price.
            if (!roles || !roles->spendPoints(r.account, intOf(info(), "friendPointCost", 200), 0)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoFriendPt)));
                return;
            }
        } else if (type == kFreeGold && h.freeGoldAt <= nowSeconds()) {
            // The wait runs from this draw, not from when it became free, so unused time does not
            // add up to further free draws.
            h.freeGoldAt = nowSeconds() + intOf(info(), "freeGoldCooldown", 1800);
        } else if (type == kPaidGold || type == kTen || type == kFreeGold) {
            // The draw tickets in the bag pay first (one a draw), then gold.
            auto* bag = server_.answers<RoleBagRecords>();
            const std::int64_t cost =
                type == kTen ? intOf(info(), "JinbiGetCard_TENCost", 2680) : intOf(info(), "JinbiGetCard_ONECost", 280);
            // Tickets pay for the whole draw or not at all: with 9 tickets a ten-draw costs the
            // full gold price and the tickets stay in the bag.
            if (bag && bag->count(r.account, kTicket) >= count) {
                bag->take(r.connection, r.account, kTicket, count);
                std::cout << "devserver: " << printable(r.account) << " paid " << count << " draw ticket(s)"
                          << std::endl;
            } else if (!roles || !roles->spend(r.account, 0, cost)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return;
            }
            // Starts again once the draws reach or pass the count, and draws beyond it are not
            // carried over: 12 left minus ten gives 2, but 4 left minus ten gives the full
            // "totalGoldDarwTime". Free gold draws do not come here and leave the count alone.
            h.toSure = h.toSure > count ? h.toSure - count : intOf(info(), "totalGoldDarwTime");
        }
        std::vector<platform::JsonValue> items;
        // Deals the pool in order and around again: with 3 items and `next` at 2, a ten-draw gives
        // items 2, 0, 1, 2 and so on. The test for an empty pool also keeps the remainder from
        // dividing by zero.
        for (int i = 0; i < count && !pool().empty(); ++i) items.push_back(pool()[h.next++ % pool().size()]);
        if (!items.empty()) giveItems(r, items);
        if (roles) roles->pushValues(r.connection, r.account);
        auto result = answerBody();
        result.writeInt(static_cast<std::int32_t>(items.size()));
        for (const auto& item : items) recordbuilder::writeItem(result, item);
        r.connection.send(buildFrame(kResult, result.bytes()));
        r.connection.send(buildFrame(kInfo, infoBody(r.account)));
        std::cout << "devserver: " << printable(r.account) << " drew " << items.size() << " (type " << type << ")"
                  << std::endl;
    }

    // The goods of a shop at its `turn`: the slots turned by `turn`.
    Bytes shopBody(const std::string& type, const platform::JsonValue& shop, int turn,
                   const std::set<std::int32_t>& bought, long long left = 0) const {
        const auto& slots = shop.contains("slots") ? shop["slots"] : platform::JsonValue::array();
        auto b = answerBody();
        b.writeInt(static_cast<std::int32_t>(slots.size()));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // With 4 slots at turn 1, position 0 shows slot 1 and position 3 shows slot 0. shop()
            // finds a bought slot by the same sum; if the two differed, the client would pay for
            // one item and receive another.
            const auto& slot = slots[(i + static_cast<std::size_t>(turn)) % slots.size()];
            if (!slot.is_object() || !slot.contains("item"))
                throw platform::FormatError("scenario: draw.shops." + type + " has a slot without its item");
            recordbuilder::writeItem(b, slot["item"]);
            // Looked up by the position shown, not by the slot's index after turning.
            b.writeBoolean(bought.count(static_cast<std::int32_t>(i)) > 0);
            b.writeInt(intOf(slot, "sellType"));
            b.writeInt(intOf(slot, "sellMoney"));
        }
        b.writeInt(turn);
        b.writeInt(static_cast<std::int32_t>(left));
        b.writeInt(std::stoi(type));
        return b.bytes();
    }

    // The gold price of a shop's next refresh: "refreshGold" as one price, or a
    // list by the refreshes made so far, as the list tells them (its last price
    // for all after it).
    static std::int64_t refreshPrice(const platform::JsonValue& shop, std::int32_t made) {
        if (shop.contains("refreshGold") && shop["refreshGold"].is_array() && !shop["refreshGold"].empty()) {
            const auto& prices = shop["refreshGold"];
            // For prices 20, 40, 80, no refresh so far gives 20, two give 80, and seven still give
            // 80. The lower bound matters for a negative turn from a saved record, which would
            // otherwise become a huge index and pick the last price.
            const std::size_t at =
                std::min<std::size_t>(static_cast<std::size_t>(std::max(made, 0)), prices.size() - 1);
            return whole<std::int64_t>(prices[at]);
        }
        return intOf(shop, "refreshGold", 20);
    }

    // Brings the account's shop up to date, then refreshes, buys or just lists. A refusal returns
    // before the request's own change is made, though a turn from an expired countdown stays.
    void shop(Request& r) {
        const RandomShopRequest want = readRandomShop(r.cmd, r.body);
        const std::string type = std::to_string(want.type);
        // Checked before shops_ is indexed, so a type the scenario lacks leaves no record to be
        // saved.
        if (!shops().contains(type)) {
            std::cout << "devserver: no rotating shop of type " << want.type << std::endl;
            r.connection.send(buildFrame(kBox, warningBody(kSoldOut)));
            return;
        }
        const auto& section = shops()[type];
        Shop& s = shops_[r.account][want.type];
        const long long now = nowSeconds();
        const std::int32_t period = intOf(section, "leftTime", 7200);
        if (s.renewAt == 0) s.renewAt = now + period;
        // One turn however long the account was away: with a period of 7200, coming back after
        // three periods moves the goods by one and starts a full period from now. This runs before
        // a purchase too, so a late one is judged against the new goods.
        if (now >= s.renewAt) {  // the goods change when the countdown runs out
            ++s.turn;
            s.bought.clear();
            s.renewAt = now + period;
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        if (r.cmd == 5058) {
            // Priced by the turn before it goes up, so the first refresh costs the first price.
            // The countdown is not restarted by paying.
            if (!roles || !roles->spend(r.account, 0, refreshPrice(section, s.turn))) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return;
            }
            ++s.turn;
            s.bought.clear();
            roles->pushValues(r.connection, r.account);
        } else if (r.cmd == 5056) {
            const auto& slots = section.contains("slots") ? section["slots"] : platform::JsonValue::array();
            // Also turns away every position when the shop has no slots, which keeps the remainder
            // below from dividing by zero.
            if (want.pos < 0 || static_cast<std::size_t>(want.pos) >= slots.size() || s.bought.count(want.pos)) {
                r.connection.send(buildFrame(kBox, warningBody(kSoldOut)));
                return;
            }
            const auto& slot =
                slots[(static_cast<std::size_t>(want.pos) + static_cast<std::size_t>(s.turn)) % slots.size()];
            const std::int64_t price = intOf(slot, "sellMoney");
            const int sellType = intOf(slot, "sellType");
            // The team shop charges the team score whatever "sellType" its slots name.
            const bool team = want.type == kTeamShop;
            const bool inGold = !team && sellType == kGoldPrice, inMedals = !team && sellType == kMedalPrice;
            const bool paid = roles && (team       ? roles->spendTeamScore(r.account, price)
                                        : inGold   ? roles->spend(r.account, 0, price)
                                        : inMedals ? roles->spendMedals(r.account, price)
                                                   : roles->spendPoints(r.account, 0, price));
            if (!paid) {
                r.connection.send(buildFrame(kBox, warningBody(team       ? kNoTeamScore
                                                               : inGold   ? kNoGold
                                                               : inMedals ? kNoMedals
                                                                          : kNoSoul)));
                return;
            }
            // Marked only after the payment went through; from now on the same position is refused
            // until the next turn.
            s.bought.insert(want.pos);
            giveItems(r, {slot["item"]});
            roles->pushValues(r.connection, r.account);
            auto b = answerBody();
            b.writeInt(want.type);
            b.writeInt(want.pos);
            r.connection.send(buildFrame(kShopBought, b.bytes()));
            std::cout << "devserver: " << printable(r.account) << " bought slot " << want.pos << " of shop " << type
                      << std::endl;
            // A purchase is answered with its type and position alone; the full list below is for
            // 5055 and 5058.
            return;
        }
        // Opened at 1000 with a period of 7200, the shop renews at 8200, so a list at 1600 reports
        // 6600 seconds left.
        r.connection.send(
            buildFrame(kShopList, shopBody(type, section, s.turn, s.bought, std::max(0LL, s.renewAt - now))));
    }

    DevServer& server_;
    platform::JsonValue section_;
    std::map<std::string, Hall> halls_;
    std::map<std::string, std::map<std::int32_t, Shop>> shops_;
};

}  // namespace

// Reads the type, which all three requests begin with, then a flag byte for 5058 or a position for
// 5056. The other fields keep their defaults, and a body that ends early becomes a FormatError
// naming the request.
RandomShopRequest readRandomShop(int cmd, const Bytes& body) {
    BodyReader r(body);
    RandomShopRequest out;
    try {
        out.type = r.i32();
        if (cmd == 5058) out.useGold = r.i8() != 0;
        if (cmd == 5056) out.pos = r.i32();
    } catch (const platform::RangeError&) {
        throw platform::FormatError(std::to_string(cmd) + " cut short");
    }
    return out;
}

// The class is local to this source, so other code gets it through here. A malformed "draw"
// section throws out of this call.
std::unique_ptr<AnswerSet> makeDrawAnswers(DevServer& server) { return std::make_unique<DrawAnswerSet>(server); }

}  // namespace devserver
