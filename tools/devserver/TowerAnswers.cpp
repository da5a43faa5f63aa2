// The stand-in's climbing tower (scenario section "tower",
// resources/devserver/features/lostTower.json):
//
//   "tower": {"top": 60, "resets": 1, "resetPrice": 30, "quickPrice": 20, "secondsPerFloor": 120,
//             "floorItem": {item record}, "start": {"yuan05": 2}}
//
// For each role it keeps the floor reached, the highest floor, the resets
// left and a running auto climb (its start, first and target floor) in the
// state file ("tower"). It answers the floor state 4803 (4804, and while an
// auto climb runs its mode 4805 and state 4820), the floor fight 4806 with the
// battle the "battles" section gives request 4806 keyed by the floor fought
// and the role's earlier fights of that floor ("3,0": floor 3's first fight,
// "3,1" its second), fought by the role's team against the floor's guard of
// "guards" ([{"floors": [1, 4], "monsters": [9001]}, ...], fighters of the
// tables; a won battle climbs one floor and brings its award, a lost one
// changes nothing, a refusal answers 4572), the quick climb 4808 (20 gold: mode 1,
// one result line 4807 per floor fought until the first lost one, the end 4815
// and the new floor state; the lost line's replay 5059 fights that floor's
// fight again), the auto climb 4816 to the highest floor reached,
// one floor every `secondsPerFloor`, its stop 4818 (4817) and finish 4823 (3
// gold a floor left), the reset 4821 while resets are left and the bought
// resets 4819 (the reset price in gold; type 1 resets at once). A role short of
// gold gets the warning 5 and, for a bought reset, the result 1 (4822).
// The exchange shop is the catalogue "suitshop" (4549, answered with 4503 from
// "shop", goods as the shop's, priced in exchange items 5040 and up); a
// purchase 4505 of one of its categories takes price x discount / 100 x
// quantity of the currency item from the role's bag and puts the goods' item
// into it (4403), or answers the warning 2505 when the bag holds too little.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/BattleAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/devserver/RoleTeam.h"
#include "tools/devserver/ShopAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kState = 4804, kMode = 4805, kResult = 4807, kQuickEnd = 4815, kAutoStop = 4817, kAutoState = 4820;
constexpr int kResetResult = 4822, kBox = 4361, kFloorFight = 4806, kReplay = 5059, kRefused = 4572;
constexpr int kTowerCheckBattle = 16;
constexpr int kNoGold = 5, kNoExchangeItems = 2505;

struct Climb {
    std::int32_t cur = 0, max = 0, resets = -1;
    // A running auto climb: its start (stand-in seconds), first and target floor.
    double autoStart = 0;
    std::int32_t autoFrom = 0, autoTarget = 0;
    bool autoRunning = false;
    std::int32_t seq = 0;
    std::int32_t tries = 0;  // fights of the next floor so far
    // The lost floors of the quick climbs' reports, by fight sequence id: the
    // floor and its fight, which the replay fights again.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> replays;
};

class TowerAnswerSet : public AnswerSet {
public:
    explicit TowerAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("tower") && scenario["tower"].is_object();
        if (has_) section_ = scenario["tower"];
        if (has_) {
            top_ = sectionInt(section_, "top", 60, "tower");
            resets_ = sectionInt(section_, "resets", 1, "tower");
            resetPrice_ = sectionInt(section_, "resetPrice", 30, "tower");
            quickPrice_ = sectionInt(section_, "quickPrice", 20, "tower");
            perFloor_ = sectionInt(section_, "secondsPerFloor", 120, "tower");
        }
    }
    std::string name() const override { return "tower"; }
    std::vector<int> requests() const override {
        return {4803, kFloorFight, 4808, 4816, 4818, 4819, 4821, 4823, 4549, 4505, kReplay};
    }

    bool answer(Request& r) override {
        if (!has_) return false;
        Climb& c = climb(r.account);
        switch (r.cmd) {
        case 4803:
            settleAuto(c);
            sendState(r, c);
            if (c.autoRunning) {
                r.connection.send(buildFrame(kMode, oneInt(2)));
                sendAutoState(r, c);
            }
            return true;
        case kFloorFight: fight(r, c); return true;
        case 4808: quick(r, c); return true;
        case 4816: startAuto(r, c); return true;
        case 4818:
            settleAuto(c);
            c.autoRunning = false;
            r.connection.send(buildFrame(kAutoStop, {}));
            log(r, "stopped the auto climb at floor " + std::to_string(c.cur));
            sendState(r, c);
            return true;
        case 4819: buyReset(r, c, readType(r.body)); return true;
        case 4821:
            if (c.resets <= 0 || c.cur == 0) {
                r.connection.send(buildFrame(kResetResult, oneInt(1)));
                return true;
            }
            --c.resets;
            c.cur = 0;
            r.connection.send(buildFrame(kResetResult, oneInt(0)));
            log(r, "reset the tower");
            sendState(r, c);
            return true;
        case 4823: finishAuto(r, c); return true;
        case 4549: {
            if (readNamed(r.body) != "suitshop") return false;
            r.connection.send(buildFrame(4503, catalogueBody(shop())));
            std::cout << "devserver: tower: the exchange shop's catalogue sent" << std::endl;
            return true;
        }
        case 4505: return exchange(r);
        case kReplay: replay(r, c); return true;
        default: return false;
        }
    }

    void roleCreated(const std::string& account) override { climbs_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, c] : climbs_) {
            platform::JsonValue e = platform::JsonValue::object();
            e["cur"] = c.cur;
            e["max"] = c.max;
            e["resets"] = c.resets;
            e["autoRunning"] = c.autoRunning;
            e["autoStart"] = c.autoStart;
            e["autoFrom"] = c.autoFrom;
            e["autoTarget"] = c.autoTarget;
            e["seq"] = c.seq;
            e["tries"] = c.tries;
            platform::JsonValue replays = platform::JsonValue::object();
            for (const auto& [seq, fight] : c.replays) replays[seq] = {fight.first, fight.second};
            e["replays"] = replays;
            out[account] = e;
        }
        return out;
    }

    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: tower is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            Climb c;
            c.cur = sectionInt(e, "cur", 0, "tower state");
            c.max = sectionInt(e, "max", 0, "tower state");
            c.resets = sectionInt(e, "resets", -1, "tower state");
            c.autoRunning = e.contains("autoRunning") && e["autoRunning"].is_boolean() && e["autoRunning"].get<bool>();
            c.autoStart =
                e.contains("autoStart") && e["autoStart"].is_number() ? number(e["autoStart"], "autoStart") : 0;
            c.autoFrom = sectionInt(e, "autoFrom", 0, "tower state");
            c.autoTarget = sectionInt(e, "autoTarget", 0, "tower state");
            c.seq = sectionInt(e, "seq", 0, "tower state");
            c.tries = sectionInt(e, "tries", 0, "tower state");
            if (e.contains("replays") && e["replays"].is_object())
                for (const auto& [seq, fight] : e["replays"].items())
                    if (fight.is_array() && fight.size() == 2 && fight[0].is_number_integer() &&
                        fight[1].is_number_integer())
                        c.replays[seq] = {fight[0].get<std::int32_t>(), fight[1].get<std::int32_t>()};
            climbs_[it.key()] = c;
        }
    }

private:
    Climb& climb(const std::string& account) {
        auto [it, made] = climbs_.try_emplace(account);
        Climb& c = it->second;
        if (made && section_.contains("start") && section_["start"].is_object() &&
            section_["start"].contains(account)) {
            // The floor the scenario has this role stand on, reached before.
            c.cur = c.max = sectionInt(section_["start"], account.c_str(), 0, "tower.start");
        }
        if (c.resets < 0) c.resets = resets_;
        return c;
    }
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    double now() const { return std::stod(server_.var("now")); }
    void log(Request& r, const std::string& what) const {
        std::cout << "devserver: tower: " << printable(r.account) << " " << what << std::endl;
    }
    static Bytes oneInt(std::int32_t v) {
        platform::ByteArray b = answerBody();
        b.writeInt(v);
        return b.bytes();
    }
    static std::int32_t readType(const Bytes& body) {
        BodyReader br(body);
        try {
            return br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("tower reset purchase: ") + e.what());
        }
    }

    // A floor's fixed reward: experience and copper by floor.
    platform::JsonValue floorAward(std::int32_t floor) const {
        platform::JsonValue list = platform::JsonValue::array();
        list.push_back(platform::JsonValue{{"id", -1}, {"amount", 40 + 10 * floor}});
        list.push_back(platform::JsonValue{{"id", -2}, {"amount", 150 + 50 * floor}});
        return list;
    }
    void writeAward(platform::ByteArray& b, const platform::JsonValue& list, bool withItem) const {
        const bool item = withItem && section_.contains("floorItem") && section_["floorItem"].is_object();
        b.writeInt(static_cast<std::int32_t>(list.size() + (item ? 1 : 0)));
        for (const auto& a : list) {
            b.writeInt(whole<std::int32_t>(a["id"], "id"));
            b.writeInt(whole<std::int32_t>(a["amount"], "amount"));
        }
        if (item) {
            const auto& it = section_["floorItem"];
            b.writeInt(sectionInt(it, "id", 0, "tower.floorItem"));
            recordbuilder::writeItem(b, it);
            b.writeInt(1);
        }
    }

    void sendState(Request& r, const Climb& c) {
        platform::ByteArray b = answerBody();
        const std::int32_t next = std::min(c.cur + 1, top_);
        b.writeInt(c.cur);
        b.writeInt(c.max);
        b.writeInt(next);
        writeAward(b, floorAward(next), false);
        writeAward(b, platform::JsonValue::array(), true);
        b.writeInt(top_);
        b.writeInt(c.resets);
        b.writeInt(resetPrice_);
        b.writeBoolean(false);
        b.writeInt(quickPrice_);
        b.writeInt(0);
        r.connection.send(buildFrame(kState, b.bytes()));
    }

    // The battle of the floor: the "battles" answer of request 4806 keyed by
    // it, the role's team against the floor's guard, fought out.
    std::optional<BattleAnswer> floorBattle(const std::string& account, std::int32_t floor, std::int32_t tries) {
        platform::ByteArray key = answerBody();
        key.writeInt(floor);
        key.writeInt(tries);
        return answerBattleRequest(
            server_.scenario(), server_.config().scenarioDir, kFloorFight, key.bytes(),
            [&](platform::JsonValue& battle) {
                const platform::JsonValue guard = tableFighters(server_, guardOf(floor));
                const std::string name = guard.empty() ? std::string() : guard[0].value("name", std::string());
                const int level = guard.empty() ? 1 : guard[0].value("level", 1);
                stageFight(battle, roleAgainst(server_, account, guard, name, level),
                           fightSeed({account, "tower", std::to_string(floor), std::to_string(tries)}));
            });
    }
    // The monsters guarding a floor: the first of the section's "guards"
    // ({"floors": [first, last], "monsters": [ids of the tables]}) whose
    // floors hold it.
    std::vector<int> guardOf(std::int32_t floor) const {
        std::vector<int> ids;
        if (!section_.contains("guards") || !section_["guards"].is_array()) return ids;
        for (const auto& g : section_["guards"]) {
            const auto& floors = g.is_object() && g.contains("floors") ? g["floors"] : platform::JsonValue();
            if (!floors.is_array() || floors.size() != 2 || !floors[0].is_number_integer() ||
                !floors[1].is_number_integer())
                throw platform::FormatError("scenario: a tower guard's floors are [first, last]");
            if (floor < floors[0].get<int>() || floor > floors[1].get<int>()) continue;
            if (g.contains("monsters") && g["monsters"].is_array())
                for (const auto& m : g["monsters"])
                    if (m.is_number_integer()) ids.push_back(m.get<int>());
            break;
        }
        return ids;
    }
    void give(Request& r, const platform::JsonValue& award) {
        if (!roles()) return;
        BattleAnswer reward;
        reward.award = platform::JsonValue{{"award", award}};
        roles()->fought(r, reward);
    }

    void fight(Request& r, Climb& c) {
        const std::int32_t floor = c.cur + 1;
        if (floor > top_) {
            r.connection.send(buildFrame(4814, oneInt(1)));
            return;
        }
        auto battle = floorBattle(r.account, floor, c.tries++);
        if (!battle) {
            r.connection.send(buildFrame(4814, oneInt(2)));
            return;
        }
        std::cout << "devserver: fight 4806 " << (battle->refused ? "refused" : "answered") << " (floor " << floor
                  << ", " << printable(battle->choice) << ")" << std::endl;
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        if (battle->refused) return;
        server_.fought(r, *battle);
        if (battle->won) {
            c.tries = 0;
            c.cur = floor;
            c.max = std::max(c.max, c.cur);
            log(r, "climbed to floor " + std::to_string(c.cur));
        } else {
            log(r, "lost the fight of floor " + std::to_string(floor));
        }
    }

    // The replay of a quick climb's lost floor: the same fight again (the
    // same sides and seed), which pays and climbs nothing; an unknown one is
    // refused.
    void replay(Request& r, Climb& c) {
        BodyReader br(r.body);
        std::string seq;
        try {
            seq = br.str();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("tower replay: ") + e.what());
        }
        const auto found = c.replays.find(seq);
        auto battle =
            found == c.replays.end() ? std::nullopt : floorBattle(r.account, found->second.first, found->second.second);
        if (!battle || battle->refused) {
            log(r, "has no fight " + printable(seq) + " to replay");
            r.connection.send(buildFrame(kRefused, oneInt(kTowerCheckBattle)));
            return;
        }
        for (const Bytes& frame : battle->frames) r.connection.send(frame);
        log(r, "replayed the fight of floor " + std::to_string(found->second.first) + " (" + printable(seq) + ")");
    }

    void sendResult(Request& r, std::int32_t win, std::int32_t floor, const platform::JsonValue& award,
                    const std::string& seq) {
        platform::ByteArray b = answerBody();
        b.writeInt(win);
        b.writeInt(floor);
        b.writeInt(std::max(0, floor - 1));
        writeAward(b, award, win == 0);
        b.writeString(seq);
        r.connection.send(buildFrame(kResult, b.bytes()));
    }

    void quick(Request& r, Climb& c) {
        if (!roles() || !roles()->spend(r.account, 0, quickPrice_)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return;
        }
        roles()->pushValues(r.connection, r.account);
        r.connection.send(buildFrame(kMode, oneInt(1)));
        int lines = 0;
        for (std::int32_t floor = c.cur + 1;; ++floor) {
            if (floor > top_) {
                sendResult(r, 2, floor, platform::JsonValue::array(), "");
                break;
            }
            const std::int32_t fight = c.tries++;
            auto battle = floorBattle(r.account, floor, fight);
            if (!battle || battle->refused || !battle->won) {
                const std::string seq = "tq-" + std::to_string(++c.seq);
                if (battle && !battle->refused) c.replays[seq] = {floor, fight};
                sendResult(r, 1, floor, platform::JsonValue::array(), seq);
                ++lines;
                break;
            }
            const auto award = floorAward(floor);
            sendResult(r, 0, floor, award, "");
            give(r, award);
            c.tries = 0;
            c.cur = floor;
            c.max = std::max(c.max, c.cur);
            ++lines;
        }
        r.connection.send(buildFrame(kQuickEnd, {}));
        log(r, "climbed quickly to floor " + std::to_string(c.cur) + " (" + std::to_string(lines) + " floors fought)");
        sendState(r, c);
    }

    // The floors an auto climb has won by now.
    void settleAuto(Climb& c) const {
        if (!c.autoRunning) return;
        const auto done = static_cast<std::int32_t>(std::max(0.0, now() - c.autoStart) / std::max(1, perFloor_));
        c.cur = std::min(c.autoTarget, c.autoFrom + done);
        if (c.cur >= c.autoTarget) c.autoRunning = false;
    }
    std::int32_t leftSeconds(const Climb& c) const {
        if (!c.autoRunning) return 0;
        const double end = c.autoStart + double(c.autoTarget - c.autoFrom) * perFloor_;
        return static_cast<std::int32_t>(std::max(0.0, end - now()));
    }
    void sendAutoState(Request& r, const Climb& c) {
        platform::ByteArray b = answerBody();
        b.writeInt(c.cur);
        b.writeInt(c.autoRunning ? c.autoTarget : c.max);
        b.writeInt(leftSeconds(c));
        b.writeInt(std::min(c.cur + 1, c.autoRunning ? c.autoTarget : c.max));
        r.connection.send(buildFrame(kAutoState, b.bytes()));
    }

    void startAuto(Request& r, Climb& c) {
        if (c.autoRunning || c.cur >= c.max) {
            // Nothing to climb: the state as it is.
            r.connection.send(buildFrame(kMode, oneInt(2)));
            sendAutoState(r, c);
            return;
        }
        c.autoRunning = true;
        c.autoStart = now();
        c.autoFrom = c.cur;
        c.autoTarget = c.max;
        r.connection.send(buildFrame(kMode, oneInt(2)));
        sendAutoState(r, c);
        log(r, "started the auto climb from floor " + std::to_string(c.cur) + " to " + std::to_string(c.autoTarget));
    }

    void finishAuto(Request& r, Climb& c) {
        settleAuto(c);
        if (!c.autoRunning) {
            sendAutoState(r, c);
            return;
        }
        const std::int32_t left = c.autoTarget - c.cur;
        if (!roles() || !roles()->spend(r.account, 0, left * 3)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return;
        }
        roles()->pushValues(r.connection, r.account);
        for (std::int32_t floor = c.cur + 1; floor <= c.autoTarget; ++floor) {
            const auto award = floorAward(floor);
            sendResult(r, 0, floor, award, "");
            give(r, award);
        }
        c.cur = c.autoTarget;
        c.autoRunning = false;
        sendAutoState(r, c);
        log(r, "finished the auto climb at floor " + std::to_string(c.cur));
        sendState(r, c);
    }

    void buyReset(Request& r, Climb& c, std::int32_t type) {
        if (!roles() || !roles()->spend(r.account, 0, resetPrice_)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            r.connection.send(buildFrame(kResetResult, oneInt(1)));
            return;
        }
        roles()->pushValues(r.connection, r.account);
        if (type == 1)
            c.cur = 0;
        else
            ++c.resets;
        r.connection.send(buildFrame(kResetResult, oneInt(0)));
        log(r, type == 1 ? "bought a reset and reset the tower" : "bought a reset");
        sendState(r, c);
    }

    const platform::JsonValue& shop() const {
        static const platform::JsonValue none = platform::JsonValue::object();
        return section_.contains("shop") && section_["shop"].is_object() ? section_["shop"] : none;
    }
    const platform::JsonValue* goodsOf(const BuyGoodsRequest& want) const {
        const auto& s = shop();
        if (!s.contains("categories") || !s["categories"].is_array()) return nullptr;
        for (const auto& cat : s["categories"]) {
            if (!cat.contains("label") || cat["label"] != want.label || !cat.contains("goods")) continue;
            for (const auto& g : cat["goods"])
                if (sectionInt(g, "sortid", 0, "tower.shop") == want.sortid) return &g;
        }
        return nullptr;
    }
    // A purchase of the exchange shop (false: the request is another shop's).
    bool exchange(Request& r) {
        const BuyGoodsRequest want = readBuyGoods(r.body);
        const platform::JsonValue* goods = goodsOf(want);
        if (!goods) return false;
        const std::int32_t num = std::max(want.num, 1);
        const std::int32_t currency = sectionInt(*goods, "moneyType", 5040, "tower.shop");
        const std::int64_t cost = std::int64_t{sectionInt(*goods, "price", 0, "tower.shop")} *
                                  sectionInt(*goods, "discount", 100, "tower.shop") / 100 * num;
        auto* records = server_.answers<RoleBagRecords>();
        std::int64_t held = 0;
        if (records)
            for (const auto& item : records->bagItems(r.account))
                if (sectionInt(item, "id", 0, "bag") == currency) held += sectionInt(item, "stack", 1, "bag");
        if (!records || held < cost) {
            r.connection.send(buildFrame(kBox, warningBody(kNoExchangeItems)));
            log(r, "has too few of item " + std::to_string(currency) + " to exchange");
            return true;
        }
        auto& bag = records->bagItems(r.account);
        std::int64_t left = cost;
        for (auto it = bag.begin(); it != bag.end() && left > 0;) {
            if (sectionInt(*it, "id", 0, "bag") != currency) {
                ++it;
                continue;
            }
            const std::int64_t stack = sectionInt(*it, "stack", 1, "bag");
            const std::int64_t take = std::min(stack, left);
            left -= take;
            if (take == stack) {
                it = bag.erase(it);
            } else {
                (*it)["stack"] = stack - take;
                ++it;
            }
        }
        if (goods->contains("item") && (*goods)["item"].is_object()) {
            platform::JsonValue item = (*goods)["item"];
            item["pos"] = 900 + static_cast<std::int32_t>(bag.size());
            item["stack"] = sectionInt(item, "stack", 1, "tower.shop") * num;
            bag.push_back(item);
            auto b = answerBody();
            b.writeInt(1);
            recordbuilder::writeItem(b, item);
            r.connection.send(buildFrame(4403, b.bytes()));
        }
        log(r, "exchanged " + std::to_string(num) + " x " + printable(want.label) + "/" + std::to_string(want.sortid) +
                   " for " + std::to_string(cost) + " of item " + std::to_string(currency));
        return true;
    }

    DevServer& server_;
    bool has_ = false;
    platform::JsonValue section_ = platform::JsonValue::object();
    std::int32_t top_ = 60, resets_ = 1, resetPrice_ = 30, quickPrice_ = 20, perFloor_ = 120;
    std::map<std::string, Climb> climbs_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeTowerAnswers(DevServer& server) { return std::make_unique<TowerAnswerSet>(server); }

}  // namespace devserver
