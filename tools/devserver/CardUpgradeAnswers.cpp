// The stand-in's answers of the card workshop (the scenario's section
// "cardUpgrade", resources/devserver/features/cardUpgrade.json): it works on
// the role's one bag that the bag's answers keep (RoleBagRecords, started
// from the section "roleBag"), so a card changed here is the card the bag
// shows, and answers
//   5177 level up   the fed units leave the bag (4405, or 4404 for a stack
//                   left), the target gains their experience and rises by the
//                   section's level table: 5009 with the card and its 4404,
//                   and the copper it cost ((L + 1) x 100 a fed unit, L the
//                   target's level) leaves the role (4352); too little
//                   copper: warning 4 and nothing fed
//   5178 advance    the card's quality rises by one (to 10 at most): 4404
//   5198 deflate    the card's quality falls by one: 4404 and 5219 true;
//                   a card at quality 0: 5219 false
// (a card worn in a team slot, as the formation's answers keep it, changes
// there and its slots are sent, 4364, instead of 4404)
//   5162 resolve    every named quality-0 card leaves the bag (4405): 5220,
//                   false when a guid is not such a card
// Only fighter cards and experience cards are fed; a target or card the bag
// does not hold is refused (4361).
#include <algorithm>
#include <iostream>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kLevelUp = 5009, kDeflated = 5219, kResolved = 5220, kChanged = 4404, kOut = 4405, kBox = 4361;
constexpr int kNoCopper = 4, kUnknownCard = 2732, kTopQuality = 10, kFighterCard = 16, kExpCard = 18;

using Items = std::vector<platform::JsonValue>;

Items::iterator find(Items& items, const std::string& guid) {
    return std::find_if(items.begin(), items.end(), [&guid](const platform::JsonValue& item) {
        return item.contains("guid") && item["guid"].is_string() && item["guid"].get<std::string>() == guid;
    });
}

class CardUpgradeAnswerSet : public AnswerSet {
public:
    explicit CardUpgradeAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("cardUpgrade")) return;
        const auto& section = scenario["cardUpgrade"];
        if (!section.is_object() || !section.contains("levels") || !section["levels"].is_array())
            throw platform::FormatError("scenario: cardUpgrade has no levels");
        for (const auto& v : section["levels"]) {
            if (!v.is_number_integer()) throw platform::FormatError("scenario: cardUpgrade.levels holds a non-number");
            levels_.push_back(whole<std::int32_t>(v));
        }
        enabled_ = true;
    }
    std::string name() const override { return "card workshop"; }
    std::vector<int> requests() const override { return {5177, 5178, 5198, 5162}; }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        Items none;
        auto* records = server_.answers<RoleBagRecords>();
        Items& bag = records ? records->bagItems(r.account) : none;
        BodyReader in(r.body);
        if (r.cmd == 5162) {
            const int n = in.i32();
            bool ok = n >= 0;
            for (int i = 0; i < n; ++i) {
                const auto guid = in.str();
                auto it = find(bag, guid);
                if (it == bag.end() || quality(*it) != 0 || recordbuilder::kindOf(*it) != kFighterCard) {
                    ok = false;
                    continue;
                }
                out(r, *it);
                bag.erase(it);
            }
            std::cout << "devserver: card workshop resolved " << n << " cards" << std::endl;
            auto b = answerBody();
            b.writeBoolean(ok);
            r.connection.send(buildFrame(kResolved, b.bytes()));
            return true;
        }
        const auto guid = in.str();
        auto at = find(bag, guid);
        if (at == bag.end() && (r.cmd == 5178 || r.cmd == 5198)) {
            if (auto* worn = wornCard(r.account, guid)) return step(r, *worn, nullptr);
        }
        if (at == bag.end() || !at->contains("fighter")) {
            r.connection.send(buildFrame(kBox, warningBody(kUnknownCard)));
            return true;
        }
        if (r.cmd == 5178 || r.cmd == 5198) return step(r, *at, &*at);
        // 5177: the feed entries. Each costs copper: (L + 1) x 100 a unit of
        // an exp card, (L + 1) x 100 a fighter card, L the target's level.
        const int n = in.i32();
        std::vector<std::pair<std::string, int>> feed;
        const std::int64_t perUnit = (static_cast<std::int64_t>(valueOr((*at)["fighter"], "level", 0)) + 1) * 100;
        std::int64_t cost = 0;
        for (int i = 0; i < n; ++i) {
            const auto fed = in.str();
            const int count = in.i32();
            feed.emplace_back(fed, count);
            auto it = find(bag, fed);
            if (it == bag.end() || fed == guid || count <= 0) continue;
            const int kind = recordbuilder::kindOf(*it);
            if (kind == kFighterCard) cost += perUnit;
            if (kind == kExpCard) cost += perUnit * std::min(count, valueOr(*it, "stack", 1));
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        if (roles && !roles->spend(r.account, cost, 0)) {
            std::cout << "devserver: card " << guid << " not levelled: " << cost << " copper wanted" << std::endl;
            r.connection.send(buildFrame(kBox, warningBody(kNoCopper)));
            return true;
        }
        int gained = 0;
        for (const auto& [fed, count] : feed) {
            auto it = find(bag, fed);
            if (it == bag.end() || fed == guid || count <= 0) continue;
            auto& item = *it;
            const int kind = recordbuilder::kindOf(item);
            if (kind != kFighterCard && kind != kExpCard) continue;
            if (kind == kFighterCard) {
                gained += item.contains("fighter") ? valueOr(item["fighter"], "totalExp", 0) : 0;
                out(r, item);
                bag.erase(it);
                continue;
            }
            const int stack = valueOr(item, "stack", 1), used = std::min(count, stack);
            gained += valueOr(item, "exp", 0) * used;
            if (used >= stack) {
                out(r, item);
                bag.erase(it);
            } else {
                item["stack"] = stack - used;
                changed(r, item);
            }
        }
        // Feeding erased records: the target is found again by its guid.
        auto target = find(bag, guid);
        if (target == bag.end()) return true;
        auto& fighter = (*target)["fighter"];
        int level = valueOr(fighter, "level", 0), exp = valueOr(fighter, "upgradeExp", 0) + gained;
        while (static_cast<std::size_t>(level) < levels_.size() && levels_[static_cast<std::size_t>(level)] > 0 &&
               exp >= levels_[static_cast<std::size_t>(level)]) {
            exp -= levels_[static_cast<std::size_t>(level)];
            ++level;
        }
        fighter["level"] = level;
        fighter["upgradeExp"] = exp;
        fighter["totalExp"] = valueOr(fighter, "totalExp", 0) + gained;
        auto record = answerBody();
        recordbuilder::writeItem(record, *target);
        auto b = answerBody();
        b.writeInt(1);
        b.writeInt(kFighterCard);
        b.writeBytes(record, 4);  // the record after its kind field
        r.connection.send(buildFrame(kLevelUp, b.bytes()));
        changed(r, *target);
        if (roles) roles->pushValues(r.connection, r.account);
        std::cout << "devserver: card " << guid << " now level " << level << " with " << exp << " for " << cost
                  << " copper" << std::endl;
        return true;
    }

private:
    // The team slot whose worn card has that guid, or null.
    platform::JsonValue* wornCard(const std::string& account, const std::string& guid) {
        auto* hire = server_.answers<HireAnswerSet>();
        for (int pos = 1; hire && pos <= 3; ++pos) {
            auto* slot = hire->teamSlot(account, pos);
            if (slot && slot->contains("card") && (*slot)["card"].is_object() && (*slot)["card"].contains("fighter") &&
                (*slot)["card"].value("guid", std::string()) == guid)
                return slot;
        }
        return nullptr;
    }
    // An advance or deflation of a bag card (`bagCard`) or, without one, of
    // the card worn in `slot`.
    bool step(Request& r, platform::JsonValue& holder, platform::JsonValue* bagCard) {
        auto& card = bagCard ? *bagCard : holder["card"];
        const int q = quality(card);
        const int next = r.cmd == 5178 ? std::min(q + 1, kTopQuality) : std::max(q - 1, 0);
        card["fighter"]["quality"] = next;
        if (bagCard) {
            changed(r, card);
        } else {
            if (holder.contains("fighter") && holder["fighter"].is_object()) holder["fighter"]["quality"] = next;
            if (auto* hire = server_.answers<HireAnswerSet>()) hire->sendRoleInfo(r);
        }
        std::cout << "devserver: card " << card.value("guid", std::string()) << " now quality " << next << std::endl;
        if (r.cmd == 5198) {
            auto b = answerBody();
            b.writeBoolean(next != q);
            r.connection.send(buildFrame(kDeflated, b.bytes()));
        }
        return true;
    }
    static int quality(const platform::JsonValue& item) {
        return item.contains("fighter") ? valueOr(item["fighter"], "quality", 0) : 0;
    }
    static void changed(Request& r, const platform::JsonValue& item) {
        auto b = answerBody();
        b.writeInt(0);
        recordbuilder::writeItem(b, item);
        r.connection.send(buildFrame(kChanged, b.bytes()));
    }
    static void out(Request& r, const platform::JsonValue& item) {
        auto b = answerBody();
        b.writeInt(0);
        b.writeInt(valueOr(item, "pos", 0));
        r.connection.send(buildFrame(kOut, b.bytes()));
    }

    DevServer& server_;
    bool enabled_ = false;
    std::vector<int> levels_;  // T(1), T(2), ...: entry k is the experience from level k to k + 1
};

}  // namespace

std::unique_ptr<AnswerSet> makeCardUpgradeAnswers(DevServer& server) {
    return std::make_unique<CardUpgradeAnswerSet>(server);
}

}  // namespace devserver
