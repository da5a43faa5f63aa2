// The stand-in's special panels of the events screen (scenario section
// "opPanels", resources/devserver/features/opPanels.json), answered before
// the events' own set, which keeps the list of open events (5157):
//
//   "opPanels": {"days": [-1, 6],
//     "6011": {"name", "content", "max", "rewards": [{"id", "day", "param", "reached", "awards"}]},
//     "6015": {"name", "content", "vip", "param", "awards"},
//     "6020": {"name", "content", "desc", "itemId", "oneTake", "tenTake", "freeCd", "guarantee",
//              "score", "ranking": [{"name", "score"}], "prize": [awards]},
//     "6021": {"name", "content", "packs": [{"id", "vip", "original", "present", "limit", "desc", "awards"}]},
//     "6022": {"name", "content", "desc", "myrank", "mygold", "ranking": [...]},
//     "6023": {"name", "content", "desc", "limitTimes", "freshGold", "cards", "sets": [[{"id", "take", "award"}]]}}
//
// 5150 of one of these events answers its content 5203. 5152 claims a
// continuous-recharge reward (pos its id) once it is reached, the VIP
// welfare (pos 0) once at the VIP level, a draw (pos 0 free once its
// cooldown is over, 1 one draw, 2 ten draws for gold) or a gift pack (pos
// its id, for its sale price, at its VIP level, within its limit): 5156
// with the result (refused: nothing charged), the role's values, and for a
// draw or a pack the event's content again. 5270 redraws the exchange's
// formulas (for freshGold) and 5271 makes one exchange (taking its items
// and copper, giving its award), each answered by the content again; short
// of gold, warning 5. What was claimed, drawn, bought and exchanged stays in
// the state file ("opPanels").
#include "tools/devserver/OpPanelAnswers.h"

#include <iostream>
#include <map>
#include <set>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

// Reads n 32-bit integers from the start of the body, in order. A body that is too short makes the
// reader throw RangeError, which is turned into FormatError with the request's name in front, so
// the three readers below report a malformed request in the same way. Bytes after the n-th integer
// are not looked at.
std::vector<std::int32_t> readInts(const Bytes& body, int n, const char* what) {
    BodyReader br(body);
    std::vector<std::int32_t> out;
    try {
        for (int i = 0; i < n; ++i) out.push_back(br.i32());
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string(what) + ": " + e.what());
    }
    return out;
}

}  // namespace

std::int32_t readPanelContent(const Bytes& body) { return readInts(body, 1, "event content request").at(0); }
// The three integers fill PanelClaim in the order they arrive, so the order of its fields must
// match the wire. claim() uses income and pos.
PanelClaim readPanelClaim(const Bytes& body) {
    const auto v = readInts(body, 3, "event claim request");
    return {v[0], v[1], v[2]};
}
std::int32_t readPanelExchange(const Bytes& body) { return readInts(body, 1, "exchange request").at(0); }

namespace {

// kContent, kClaim and kBox are frame commands. kNoGold and kNoneLeft are warning numbers, carried
// in the body of a kBox frame.
constexpr int kContent = 5203, kClaim = 5156, kBox = 4361, kNoGold = 5, kNoneLeft = 7100;
constexpr std::int32_t kContinuous = 6011, kWelfare = 6015, kDraw = 6020, kGift = 6021, kRank = 6022, kExchange = 6023;

// What one account has done in these events. save() and restore() both list the fields by name, so
// a new field has to be added to both or it is lost on a restart.
struct Role {
    std::set<std::string> claimed;                // "6011:id", "6015"
    std::map<std::int32_t, std::int32_t> bought;  // pack id -> purchases
    double freeAt = 0;                            // when the next free draw comes (0: now)
    // draws counts free and paid draws together and is not reset at the guarantee; sendContent()
    // takes the remainder. A score of -1 means the scenario's starting score has not been copied
    // in yet, see score().
    std::int32_t draws = 0, score = -1;
    // set counts the refreshes made and is not an index: formulas() wraps it to the number of
    // sets.
    std::int32_t set = 0, exchanged = 0;
};

// Looks up a key without throwing. A missing key, or an o that is not an object, gives a shared
// null value, so callers test the type of the result instead of testing for the key first. The
// result is a reference, either into o or to the static, so o must outlive it.
const platform::JsonValue& member(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue none;
    return o.is_object() && o.contains(key) ? o[key] : none;
}
std::string text(const platform::JsonValue& o, const char* key) {
    const auto& v = member(o, key);
    return v.is_string() ? v.get<std::string>() : std::string();
}
// Anything but an array counts as 0, so a list missing from the scenario is written to the client
// with length 0.
std::size_t sizeOf(const platform::JsonValue& v) { return v.is_array() ? v.size() : 0; }

// Answers the panel requests from two sources: the scenario section, which is not changed after
// construction, and one Role per account, which the requests change. answer() picks the handler;
// the handler checks, charges, records and gives, and then sendContent() rebuilds the panel from
// both sources, so the client sees the new state.
class OpPanelAnswerSet : public AnswerSet {
public:
    explicit OpPanelAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        // Without an object under this key the set stays inactive and answer() declines each
        // request.
        has_ = scenario.contains("opPanels") && scenario["opPanels"].is_object();
        if (has_) s_ = scenario["opPanels"];
    }
    std::string name() const override { return "opPanels"; }
    // These mirror the cases in answer(); a new command needs an entry in both places.
    std::vector<int> requests() const override { return {5150, 5152, 5270, 5271}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        // The first request of an account creates its Role with the defaults. The reference stays
        // valid while the request is handled, because a std::map does not move its nodes.
        Role& role = roles_[r.account];
        switch (r.cmd) {
        case 5150: {
            const std::int32_t income = readPanelContent(r.body);
            // Returning false leaves the request unanswered here, so an event this section does
            // not describe can be handled elsewhere.
            if (!mine(income)) return false;
            sendContent(r, role, income);
            return true;
        }
        case 5152: {
            const PanelClaim c = readPanelClaim(r.body);
            if (!mine(c.income)) return false;
            claim(r, role, c);
            return true;
        }
        // Neither exchange request names an event, so the test is whether the scenario has a 6023
        // section at all. The body of 5270 is not read; that of 5271 holds just the formula's id.
        case 5270:
            if (!event(kExchange).is_object()) return false;
            refresh(r, role);
            return true;
        case 5271:
            if (!event(kExchange).is_object()) return false;
            exchange(r, role, readPanelExchange(r.body));
            return true;
        default: return false;
        }
    }

    // A newly created role starts with nothing claimed, bought or drawn, even if the account had a
    // history here.
    void roleCreated(const std::string& account) override { roles_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, role] : roles_) {
            platform::JsonValue claimed = platform::JsonValue::array();
            for (const auto& c : role.claimed) claimed.push_back(c);
            platform::JsonValue bought = platform::JsonValue::object();
            // JSON object keys are strings, so the pack id is written as text; restore() parses it
            // back with stoi.
            for (const auto& [id, n] : role.bought) bought[std::to_string(id)] = n;
            out[account] = platform::JsonValue{
                {"claimed", claimed},  {"bought", bought}, {"freeAt", role.freeAt},      {"draws", role.draws},
                {"score", role.score}, {"set", role.set},  {"exchanged", role.exchanged}};
        }
        return out;
    }
    // Wrong outer shapes throw, while missing fields fall back to the defaults of a new Role, so a
    // state saved with fewer fields still loads. Claimed entries that are not strings and purchase
    // counts that are not integers are skipped.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: opPanels is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& v = it.value();
            if (!v.is_object()) throw platform::FormatError("state: opPanels." + it.key() + " is not an object");
            Role role;
            for (const auto& c : member(v, "claimed"))
                if (c.is_string()) role.claimed.insert(c.get<std::string>());
            const auto& bought = member(v, "bought");
            if (bought.is_object())
                for (auto b = bought.begin(); b != bought.end(); ++b)
                    if (b.value().is_number_integer()) role.bought[std::stoi(b.key())] = whole<std::int32_t>(b.value());
            const auto& freeAt = member(v, "freeAt");
            role.freeAt = freeAt.is_number() ? number(freeAt) : 0;
            role.draws = sectionInt(v, "draws", 0, "opPanels state");
            // The default must be -1 and not 0: 0 is a real score and would keep score() from
            // taking the scenario's starting value.
            role.score = sectionInt(v, "score", -1, "opPanels state");
            role.set = sectionInt(v, "set", 0, "opPanels state");
            role.exchanged = sectionInt(v, "exchanged", 0, "opPanels state");
            roles_[it.key()] = role;
        }
    }

private:
    // Looked up at each call and may be null, so callers test it before use. Without it the VIP
    // level counts as 0 and anything with a price above 0 cannot be paid.
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    // The server keeps its clock as a text variable in seconds. It is parsed anew at each call, so
    // cooldowns and event dates follow the current value.
    double now() const { return std::stod(server_.var("now")); }
    // The temporary key string lives until the end of the full expression, and the returned
    // reference points into s_, not into the key.
    const platform::JsonValue& event(std::int32_t income) const { return member(s_, std::to_string(income).c_str()); }
    // An event belongs to this set when its number is one of the six known ones and the scenario
    // has an object for it. The list of numbers keeps a stray key in the section from being
    // answered with a content that has no tail.
    bool mine(std::int32_t income) const {
        return (income == kContinuous || income == kWelfare || income == kDraw || income == kGift || income == kRank ||
                income == kExchange) &&
               event(income).is_object();
    }
    int vip(const std::string& account) const { return roles() ? roles()->vipLevel(account) : 0; }
    std::int32_t gold(const std::string& account) const {
        return roles() ? static_cast<std::int32_t>(roles()->values(account).gold) : 0;
    }

    // An award list as the client reads it.
    static void writeAwards(platform::ByteArray& b, const platform::JsonValue& awards) {
        recordbuilder::writeAwards(b, awards);
    }

    // Gives an award list: currencies to the role's values, items to its bag.
    void give(Request& r, const platform::JsonValue& awards) { giveAwards(server_, r.connection, r.account, awards); }

    // Gives 2 when already claimed, 1 when claimable and 0 when not reached. The claimed test
    // comes first, since a claimed reward is normally still marked reached. The key must be
    // spelled as in claim(), for example "6011:3" for id 3.
    std::int32_t continuousState(const Role& role, const platform::JsonValue& reward) const {
        if (role.claimed.count("6011:" + std::to_string(sectionInt(reward, "id", 0, "opPanels.6011")))) return 2;
        const auto& reached = member(reward, "reached");
        return reached.is_boolean() && reached.get<bool>() ? 1 : 0;
    }
    // Uses the same three states: 2 claimed, 1 claimable, 0 below the VIP level. With no level in
    // the scenario the requirement is 0, so level 0 is enough.
    std::int32_t welfareState(const Role& role, const std::string& account) const {
        if (role.claimed.count("6015")) return 2;
        return vip(account) >= sectionInt(event(kWelfare), "vip", 0, "opPanels.6015") ? 1 : 0;
    }
    std::int32_t guarantee() const { return sectionInt(event(kDraw), "guarantee", 10, "opPanels.6020"); }
    // Copies the scenario's starting score into the role on first use, which is why it takes a
    // non-const Role and why showing the panel can change the state. From then on the stored score
    // counts, and a changed starting score in the scenario no longer affects that role.
    std::int32_t score(Role& role) const {
        if (role.score < 0) role.score = sectionInt(event(kDraw), "score", 0, "opPanels.6020");
        return role.score;
    }
    // Wraps the refresh count round the sets: with 3 sets, set 5 shows the one at index 2. The
    // size is tested first because the remainder by 0 is undefined; without sets an empty array is
    // returned.
    const platform::JsonValue& formulas(const Role& role) const {
        const auto& sets = member(event(kExchange), "sets");
        static const platform::JsonValue none = platform::JsonValue::array();
        return sizeOf(sets) ? sets[static_cast<std::size_t>(role.set) % sets.size()] : none;
    }
    // Clamped at 0, so a limit lowered below what was already used, say 3 after 5 exchanges, shows
    // 0 left and not -2.
    std::int32_t exchangesLeft(const Role& role) const {
        return std::max(0, sectionInt(event(kExchange), "limitTimes", 0, "opPanels.6023") - role.exchanged);
    }

    // Writes a head shared by the events (number, start, end, content, name) and then a tail that
    // depends on the event. The client reads by position, so the order and width of the writes are
    // the format. It is called after each state change, as it reads the role's current values.
    void sendContent(Request& r, Role& role, std::int32_t income) {
        const auto& e = event(income);
        const auto& days = member(s_, "days");
        // The two entries are day offsets from now, -1 to 6 if the pair is missing. The start is
        // then now - 86400 and the end now + 518400, and both move along with the clock, so the
        // event stays open.
        const double from = sizeOf(days) == 2 ? number(days[0]) : -1;
        const double to = sizeOf(days) == 2 ? number(days[1]) : 6;
        platform::ByteArray b = answerBody();
        b.writeInt(income);
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() + from * 86400));
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() + to * 86400));
        b.writeString(text(e, "content"));
        b.writeString(text(e, "name"));
        switch (income) {
        case kContinuous: {
            const auto& rewards = member(e, "rewards");
            b.writeInt(sectionInt(e, "max", 0, "opPanels.6011"));
            b.writeInt(static_cast<std::int32_t>(sizeOf(rewards)));
            for (const auto& reward : rewards) {
                b.writeInt(sectionInt(reward, "id", 0, "opPanels.6011"));
                b.writeInt(sectionInt(reward, "day", 0, "opPanels.6011"));
                b.writeInt(sectionInt(reward, "param", 0, "opPanels.6011"));
                writeAwards(b, member(reward, "awards"));
                b.writeInt(continuousState(role, reward));
            }
            break;
        }
        case kWelfare:
            b.writeInt(sectionInt(e, "param", 0, "opPanels.6015"));
            writeAwards(b, member(e, "awards"));
            b.writeInt(welfareState(role, r.account));
            break;
        case kDraw: {
            // Seconds left until the free draw, cut to whole seconds; a time already past gives 0
            // and not a negative number.
            const std::int32_t cd = static_cast<std::int32_t>(std::max(0.0, role.freeAt - now()));
            // Draws made since the last full round. With a guarantee of 10 and 23 draws, made is 3
            // and the panel shows 7 to go; at 20 draws made is 0 and it shows 10.
            const std::int32_t made = role.draws % guarantee();
            // The player stands on the list by his own score, and his place is that one.
            std::int32_t place = 0;
            // rankingWith() fills in place, so it has to run before the values below are written,
            // although the rows themselves follow after them.
            const auto rows = rankingWith(member(e, "ranking"), server_.var("roleName", r.account), score(role), place);
            for (std::int32_t v :
                 {10, 10, sectionInt(e, "oneTake", 200, "opPanels.6020"),
                  sectionInt(e, "tenTake", 1800, "opPanels.6020"), cd, guarantee() - made, score(role), place})
                b.writeInt(v);
            writeRanking(b, rows);
            b.writeString(text(e, "desc"));
            b.writeInt(sectionInt(e, "itemId", 0, "opPanels.6020"));
            break;
        }
        case kGift: {
            const auto& packs = member(e, "packs");
            b.writeInt(static_cast<std::int32_t>(sizeOf(packs)));
            for (const auto& p : packs) {
                const std::int32_t id = sectionInt(p, "id", 0, "opPanels.6021");
                b.writeInt(id);
                // The order of the keys in the braces is the order on the wire.
                for (const char* k : {"vip", "original", "present", "limit"})
                    b.writeInt(sectionInt(p, k, 0, "opPanels.6021"));
                // Tests with count() first, so that showing a pack does not add an entry for it to
                // the role's purchases.
                b.writeInt(role.bought.count(id) ? role.bought.at(id) : 0);
                b.writeString(text(p, "desc"));
                writeAwards(b, member(p, "awards"));
            }
            break;
        }
        case kRank: {
            b.writeString(text(e, "desc"));
            b.writeInt(sectionInt(e, "myrank", 0, "opPanels.6022"));
            b.writeInt(sectionInt(e, "mygold", 0, "opPanels.6022"));
            std::int32_t listed = 0;  // the recharge ranking's own place is the scenario's
            writeRanking(b, rankingWith(member(e, "ranking"), std::string(), 0, listed));
            break;
        }
        case kExchange: {
            b.writeString(text(e, "desc"));
            const auto& list = formulas(role);
            b.writeInt(static_cast<std::int32_t>(sizeOf(list)));
            for (const auto& f : list) {
                b.writeInt(sectionInt(f, "id", 0, "opPanels.6023"));
                b.writeInt(0);
                writeAwards(b, member(f, "take"));
                writeAwards(b, member(f, "award"));
            }
            b.writeInt(exchangesLeft(role));
            b.writeInt(sectionInt(e, "freshGold", 0, "opPanels.6023"));
            const auto& cards = member(e, "cards");
            b.writeInt(static_cast<std::int32_t>(sizeOf(cards)));
            for (const auto& c : cards) b.writeInt(whole<std::int32_t>(c));
            b.writeInt(sectionInt(e, "limitTimes", 0, "opPanels.6023"));
            break;
        }
        default: break;
        }
        r.connection.send(buildFrame(kContent, b.bytes()));
        std::cout << "devserver: opPanels: content of " << income << " sent to " << printable(r.account) << std::endl;
    }

    // Sends the result and, when granted, the role's values. Callers charge and give before
    // calling it, so the values pushed are the final ones; a refusal has changed no values and
    // pushes none.
    void reply(Request& r, const PanelClaim& c, bool granted) {
        platform::ByteArray b = answerBody();
        b.writeInt(c.income);
        b.writeInt(c.pos);
        b.writeBoolean(granted);
        b.writeBoolean(false);
        r.connection.send(buildFrame(kClaim, b.bytes()));
        if (granted && roles()) roles()->pushValues(r.connection, r.account);
    }
    // The warning goes out ahead of the result. With warning 0 no box is sent and the client gets
    // just the refusal.
    void refused(Request& r, const PanelClaim& c, const std::string& why, int warning = 0) {
        if (warning) r.connection.send(buildFrame(kBox, warningBody(warning)));
        reply(r, c, false);
        std::cout << "devserver: opPanels: " << printable(r.account) << " was refused " << c.income << ":" << c.pos
                  << " (" << why << ")" << std::endl;
    }
    // A price of 0 or less succeeds without touching the role. Otherwise spend() takes the gold
    // (its third argument; the second is copper) and its result decides, so callers must do their
    // other checks first: a true result means the gold is gone.
    bool pay(Request& r, std::int32_t price) { return price <= 0 || (roles() && roles()->spend(r.account, 0, price)); }

    void claim(Request& r, Role& role, const PanelClaim& c) {
        const auto& e = event(c.income);
        switch (c.income) {
        case kContinuous:
            for (const auto& reward : member(e, "rewards")) {
                if (sectionInt(reward, "id", 0, "opPanels.6011") != c.pos) continue;
                if (continuousState(role, reward) != 1) return refused(r, c, "not claimable");
                // Recorded before the awards are given; from here on continuousState() returns 2
                // and a repeated claim is refused.
                role.claimed.insert("6011:" + std::to_string(c.pos));
                give(r, member(reward, "awards"));
                reply(r, c, true);
                std::cout << "devserver: opPanels: " << printable(r.account) << " claimed 6011:" << c.pos << std::endl;
                return;
            }
            return refused(r, c, "no such reward");
        case kWelfare:
            if (welfareState(role, r.account) != 1) return refused(r, c, "not claimable");
            role.claimed.insert("6015");
            give(r, member(e, "awards"));
            reply(r, c, true);
            std::cout << "devserver: opPanels: " << printable(r.account) << " claimed 6015:0" << std::endl;
            return;
        case kDraw: return drawCards(r, role, c);
        case kGift: return buyPack(r, role, c);
        default: return refused(r, c, "nothing to claim");
        }
    }

    void drawCards(Request& r, Role& role, const PanelClaim& c) {
        const auto& e = event(kDraw);
        int count = 1;
        if (c.pos == 0) {
            if (role.freeAt > now()) return refused(r, c, "the free draw is cooling down", kNoGold);
            // The next free draw counts from this one, not from when the last cooldown ended, so
            // unused time does not add up. With the default of 3600 the content sent below shows a
            // full hour.
            role.freeAt = now() + sectionInt(e, "freeCd", 3600, "opPanels.6020");
        } else {
            count = c.pos == 2 ? 10 : 1;
            const std::int32_t price = sectionInt(e, c.pos == 2 ? "tenTake" : "oneTake", 200, "opPanels.6020");
            if (!pay(r, price)) return refused(r, c, "short of gold", kNoGold);
        }
        const auto& prize = member(e, "prize");
        // The whole prize list is given once per draw, so ten draws give it ten times.
        for (int i = 0; i < count; ++i) give(r, prize);
        role.draws += count;
        // Goes through score() because the stored value may still be -1: with a starting score of
        // 50, ten draws give 150, whereas adding to the raw field would give 99.
        role.score = score(role) + 10 * count;
        // The result goes first, then the content with the new cooldown, score, place and draws to
        // the guarantee.
        reply(r, c, true);
        sendContent(r, role, kDraw);
        std::cout << "devserver: opPanels: " << printable(r.account) << " drew " << count << " time(s) ("
                  << (c.pos == 0 ? "free" : "gold") << ")" << std::endl;
    }

    // The checks run from limit to VIP level to payment, with payment last because it is the one
    // that takes something. An id not among the packs falls out of the loop and is refused.
    void buyPack(Request& r, Role& role, const PanelClaim& c) {
        for (const auto& p : member(event(kGift), "packs")) {
            const std::int32_t id = sectionInt(p, "id", 0, "opPanels.6021");
            if (id != c.pos) continue;
            // A reference into the map, so the increment below is stored directly. A first look at
            // a pack creates its entry at 0, which a refusal leaves in place. With limit 2, counts
            // 0 and 1 pass and 2 is refused; a pack without a limit counts as limit 0 and cannot
            // be bought.
            std::int32_t& times = role.bought[id];
            if (times >= sectionInt(p, "limit", 0, "opPanels.6021")) return refused(r, c, "no purchase left");
            if (vip(r.account) < sectionInt(p, "vip", 0, "opPanels.6021")) return refused(r, c, "VIP level too low");
            const std::int32_t price = sectionInt(p, "present", 0, "opPanels.6021");
            if (!pay(r, price)) return refused(r, c, "short of gold", kNoGold);
            ++times;
            give(r, member(p, "awards"));
            reply(r, c, true);
            sendContent(r, role, kGift);
            std::cout << "devserver: opPanels: " << printable(r.account) << " bought pack " << id << " for " << price
                      << " gold" << std::endl;
            return;
        }
        refused(r, c, "no such pack");
    }

    // Moves the role to the next set once the price is paid. If payment fails the set stays as it
    // is, and the same content is sent again after the warning, so the request is answered either
    // way. The number of exchanges made is not reset.
    void refresh(Request& r, Role& role) {
        const std::int32_t price = sectionInt(event(kExchange), "freshGold", 0, "opPanels.6023");
        if (!pay(r, price)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            return sendContent(r, role, kExchange);
        }
        ++role.set;
        if (roles() && price > 0) roles()->pushValues(r.connection, r.account);
        std::cout << "devserver: opPanels: " << printable(r.account) << " refreshed the exchange for " << price
                  << " gold" << std::endl;
        sendContent(r, role, kExchange);
    }

    // Works in two passes over the formula's take list: the first only checks, the second takes.
    // Nothing is removed until no refusal is left, so a formula short of its last item does not
    // cost the earlier ones.
    void exchange(Request& r, Role& role, std::int32_t id) {
        const platform::JsonValue* formula = nullptr;
        // Searches just the set the role sees now, so an id from a set already refreshed away is
        // refused unless the current set has it too. The pointer stays valid because the formulas
        // live in s_.
        for (const auto& f : formulas(role))
            if (sectionInt(f, "id", 0, "opPanels.6023") == id) formula = &f;
        auto* bag = server_.answers<RoleBagRecords>();
        std::string refusal;
        std::int32_t copper = 0;
        if (!formula)
            refusal = "no such formula";
        else if (exchangesLeft(role) <= 0)
            refusal = "no exchange left";
        else
            for (const auto& t : member(*formula, "take")) {
                const std::int32_t item = sectionInt(t, "id", 0, "opPanels.6023");
                const std::int32_t n = sectionInt(t, "amount", 0, "opPanels.6023");
                // Id -2 stands for copper, which is summed up and compared once after the loop:
                // entries of 100 and 50 need 150. Positive ids are bag items, checked here one by
                // one.
                if (item == -2)
                    copper += n;
                else if (item > 0 && (!bag || bag->count(r.account, item) < n))
                    refusal = "short of item " + std::to_string(item);
            }
        if (refusal.empty() && copper > 0 && roles() && roles()->values(r.account).copper < copper)
            refusal = "short of copper";
        if (!refusal.empty()) {
            // The reason text doubles as the condition for the warning box, so this string must
            // stay identical to the one assigned above. The other refusals are answered by the
            // content alone.
            if (refusal == "no exchange left") r.connection.send(buildFrame(kBox, warningBody(kNoneLeft)));
            std::cout << "devserver: opPanels: " << printable(r.account) << " was refused exchange " << id << " ("
                      << refusal << ")" << std::endl;
            return sendContent(r, role, kExchange);
        }
        if (copper > 0 && roles()) roles()->spend(r.account, copper, 0);
        for (const auto& t : member(*formula, "take")) {
            const std::int32_t item = sectionInt(t, "id", 0, "opPanels.6023");
            if (item > 0 && bag) bag->take(r.connection, r.account, item, sectionInt(t, "amount", 0, "opPanels.6023"));
        }
        give(r, member(*formula, "award"));
        // Counted after the take and the award and before the content is sent, so the panel shows
        // one exchange fewer. The count covers all sets together.
        ++role.exchanged;
        if (roles()) roles()->pushValues(r.connection, r.account);
        std::cout << "devserver: opPanels: " << printable(r.account) << " exchanged formula " << id << std::endl;
        sendContent(r, role, kExchange);
    }

    DevServer& server_;
    bool has_ = false;
    // The set's own section of the scenario. event(), member() and formulas() hand out references
    // into it, so it must not be changed while a request is being handled.
    platform::JsonValue s_;
    std::map<std::string, Role> roles_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeOpPanelAnswers(DevServer& server) { return std::make_unique<OpPanelAnswerSet>(server); }

}  // namespace devserver
