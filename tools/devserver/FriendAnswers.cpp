// The stand-in's friends window, over the scenario's section "friends"
// (resources/devserver/features/friends.json):
//
//   "friends": {"slots": 30, "maxSlots": 40, "slotStep": 5, "slotGold": 50,
//               "giveLimit": 10, "takeLimit": 10,
//               "friends":      [{"guid", "name", "appr", "fightScore", "level", "given"}, ...],
//               "strangers":    [...],   the server's suggestions and the search's pool
//               "applications": [...],   players who applied to the player
//               "gifts":        ["g-..", ...]}   friends whose vigour gift waits
//
// It answers the friend list (6927 -> 6928), the strangers (6915 -> 6916,
// names holding the searched text, or all for ""), an application sent
// (6917 -> 6918), the applications (6919 -> 6920), accepting one (6921 ->
// 6922 and the new count 6948), rejecting one (6923 -> 6924), accepting all
// (6963 -> the shortened list 6920, then 6964 full or not), deleting a friend
// (6925 -> 6926), giving a gift (6935 -> 6936 and the friendship info 5189),
// giving all (6961 -> 6928 and 5189), the waiting gifts (5188 -> 6962),
// taking one or all (5190, 5192 -> 6962 and 5189), more slots (6960 -> 6928
// and 5189) and the friendship info (5183 -> 5189). After the all-data
// request it pushes the count of the applications (6948). The gift limits
// are the server's: a gift beyond them is logged and refused without reply.
#include "tools/devserver/FriendAnswers.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

// The body must be exactly one string. Bytes left over mean the request was laid out differently
// from what is expected here, so it is refused instead of being half read.
std::string readFriendText(int cmd, const Bytes& body) {
    BodyReader r(body);
    std::string text = r.str();
    if (!r.done()) throw platform::FormatError("request " + std::to_string(cmd) + " has bytes after its text");
    return text;
}

// Called before the requests that carry no data are handled, so that a stray body throws before
// any state changes.
void readFriendEmpty(int cmd, const Bytes& body) {
    if (!body.empty()) throw platform::FormatError("request " + std::to_string(cmd) + " has a body");
}

namespace {

// One record serves friends, strangers and applications alike, which lets an accepted applicant be
// copied straight into the friends. `given` is consulted for friends and `applied` is set on
// strangers, yet both are saved and sent for whichever list the person is in.
struct Person {
    std::string guid, name;
    std::int32_t appr = 1001, fightScore = 0, level = 1;
    bool given = false;    // the player gave this friend a gift today
    bool applied = false;  // the player applied to this stranger
};

// Holds one set of lists and counters for the whole server: the account of a request is not looked
// at, so each connection sees and changes the same friends. Requests change the vectors in place
// and the replies are built from them afterwards, so a reply shows the state after the change.
class FriendAnswerSet : public AnswerSet {
public:
    // Without a "friends" section active_ stays false, and then save() gives null, restore() does
    // nothing and answer() declines the request. A section of the wrong shape throws instead of
    // being taken as absent.
    explicit FriendAnswerSet(DevServer& server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("friends")) return;
        const auto& s = scenario["friends"];
        if (!s.is_object()) throw platform::FormatError("scenario: friends is not an object");
        active_ = true;
        slots_ = number(s, "slots", 30);
        // Falls back to the slots just read, so slots_ must be set first. A scenario with 50 slots
        // and no maxSlots has a maximum of 50, and request 6960 then adds none.
        maxSlots_ = number(s, "maxSlots", slots_);
        slotStep_ = number(s, "slotStep", 5);
        slotGold_ = number(s, "slotGold", 50);
        giveLimit_ = number(s, "giveLimit", 10);
        takeLimit_ = number(s, "takeLimit", 10);
        friends_ = people(s, "friends");
        strangers_ = people(s, "strangers");
        applications_ = people(s, "applications");
        // Only the shape is checked here, not whether the guid belongs to a friend; giftList()
        // does that matching when it builds its reply.
        if (s.contains("gifts")) {
            if (!s["gifts"].is_array()) throw platform::FormatError("scenario: friends.gifts is not a list");
            for (const auto& g : s["gifts"]) {
                if (!g.is_string()) throw platform::FormatError("scenario: a friends gift is not a guid");
                gifts_.push_back(g.get<std::string>());
            }
        }
    }
    std::string name() const override { return "friends"; }

    // The friends, applications and gifts as the player left them.
    platform::JsonValue save() const override {
        if (!active_) return nullptr;
        const auto list = [](const std::vector<Person>& people) {
            platform::JsonValue out = platform::JsonValue::array();
            for (const Person& p : people)
                out.push_back({{"guid", p.guid},
                               {"name", p.name},
                               {"appr", p.appr},
                               {"fightScore", p.fightScore},
                               {"level", p.level},
                               {"given", p.given},
                               {"applied", p.applied}});
            return out;
        };
        // The prices, the step, the maximum and the two limits are left out: they come from the
        // scenario at each start, so editing it takes effect over a saved state.
        return {{"slots", slots_},
                {"giveTime", giveTime_},
                {"takeTime", takeTime_},
                {"friends", list(friends_)},
                {"strangers", list(strangers_)},
                {"applications", list(applications_)},
                {"gifts", gifts_}};
    }
    // The lists are parsed into locals before they are moved into the members, so a malformed list
    // throws while the scenario's values are still in place.
    void restore(const platform::JsonValue& saved) override {
        if (!active_) return;
        if (!saved.is_object()) throw platform::FormatError("friends: not a record");
        // A key the state lacks keeps the list loaded from the scenario, while a key holding an
        // empty list really empties it.
        const auto read = [&saved](const char* key, std::vector<Person> otherwise) {
            if (!saved.contains(key)) return otherwise;
            std::vector<Person> out = people(saved, key);
            // people() does not read "applied", so a second pass adds it. The index fits because
            // people() makes one entry per element in order and throws on a bad element instead of
            // skipping it.
            for (std::size_t i = 0; i < out.size(); ++i) {
                const auto& e = saved[key][i];
                out[i].applied = e.contains("applied") && e["applied"].is_boolean() && e["applied"].get<bool>();
            }
            return out;
        };
        auto friends = read("friends", friends_), strangers = read("strangers", strangers_),
             applications = read("applications", applications_);
        std::vector<std::string> gifts = gifts_;
        // Cleared first, so that the saved gifts replace the scenario's; otherwise gifts already
        // taken would wait again after a restart.
        if (saved.contains("gifts")) {
            gifts.clear();
            if (!saved["gifts"].is_array()) throw platform::FormatError("friends: the gifts are not a list");
            for (const auto& g : saved["gifts"]) {
                if (!g.is_string()) throw platform::FormatError("friends: a gift is not a guid");
                gifts.push_back(g.get<std::string>());
            }
        }
        slots_ = number(saved, "slots", slots_);
        giveTime_ = number(saved, "giveTime", giveTime_);
        takeTime_ = number(saved, "takeTime", takeTime_);
        friends_ = std::move(friends);
        strangers_ = std::move(strangers);
        applications_ = std::move(applications);
        gifts_ = std::move(gifts);
    }
    // Must agree with the cases of answer(): a number listed here without a case there would come
    // back as not handled.
    std::vector<int> requests() const override {
        return {6927, 6915, 6917, 6919, 6921, 6923, 6963, 6925, 6935, 6961, 5188, 5190, 5192, 6960, 5183};
    }

    std::vector<Bytes> allData(const std::string&) override {
        if (!active_) return {};
        return {intFrame(6948, static_cast<std::int32_t>(applications_.size()))};
    }

    // True means the request was dealt with, even when nothing was sent: an unknown guid, a full
    // list or a gift already given returns true in silence. False leaves the request unanswered by
    // this set.
    bool answer(Request& r) override {
        if (!active_) return false;
        Connection& c = r.connection;
        switch (r.cmd) {
        case 6927:
            readFriendEmpty(r.cmd, r.body);
            c.send(friendList());
            break;
        case 6915: {
            const std::string text = readFriendText(r.cmd, r.body);
            std::vector<const Person*> found;
            // The match is on bytes, so it is case-sensitive and finds text anywhere in the name.
            // The pointers refer into strangers_, which is not changed before the frame is built.
            for (const Person& p : strangers_)
                if (text.empty() || p.name.find(text) != std::string::npos) found.push_back(&p);
            c.send(listFrame(6916, found));
            std::cout << "devserver: friends search \"" << printable(text) << "\" (" << found.size() << " found)"
                      << std::endl;
            break;
        }
        case 6917: {
            const std::string guid = readFriendText(r.cmd, r.body);
            Person* p = find(strangers_, guid);
            if (!p) return true;
            // The stranger stays in the list with the mark set, so a later search shows the
            // application as sent. Applying again gets the same reply.
            p->applied = true;
            c.send(textFrame(6918, guid));
            std::cout << "devserver: friend application to \"" << printable(p->name) << "\" sent" << std::endl;
            break;
        }
        case 6919:
            readFriendEmpty(r.cmd, r.body);
            c.send(applicationList());
            break;
        case 6921: {
            const std::string guid = readFriendText(r.cmd, r.body);
            Person* p = find(applications_, guid);
            if (!p || full()) return true;
            // A copy is needed because p points into applications_, and the erase below moves or
            // destroys what it points to. The capacity check comes before it, so an application
            // refused for lack of room stays in the list.
            const Person added = *p;
            erase(applications_, guid);
            friends_.push_back(added);
            c.send(personFrame(6922, added));
            c.send(intFrame(6948, static_cast<std::int32_t>(applications_.size())));
            std::cout << "devserver: friend application of \"" << printable(added.name) << "\" accepted" << std::endl;
            break;
        }
        case 6923: {
            const std::string guid = readFriendText(r.cmd, r.body);
            if (!find(applications_, guid)) return true;
            // Erased before the count is sent, so that 6948 carries the number still waiting.
            erase(applications_, guid);
            c.send(textFrame(6924, guid));
            c.send(intFrame(6948, static_cast<std::int32_t>(applications_.size())));
            break;
        }
        case 6963: {
            readFriendEmpty(r.cmd, r.body);
            std::size_t accepted = 0;
            // Takes the oldest entry first and stops when the slots run out. With 28 friends, 30
            // slots and 5 applications, two are accepted, three remain and 6964 carries true; if
            // all fit, it carries false.
            while (!applications_.empty() && !full()) {
                friends_.push_back(applications_.front());
                applications_.erase(applications_.begin());
                ++accepted;
            }
            c.send(applicationList());
            c.send(boolFrame(6964, !applications_.empty()));
            c.send(intFrame(6948, static_cast<std::int32_t>(applications_.size())));
            std::cout << "devserver: " << accepted << " friend applications accepted" << std::endl;
            break;
        }
        case 6925: {
            const std::string guid = readFriendText(r.cmd, r.body);
            if (!find(friends_, guid)) return true;
            erase(friends_, guid);
            // The friend's waiting gift goes too. Left behind, it would still be counted in the
            // friendship info although the gift list, built from the friends, could not show it.
            std::erase(gifts_, guid);
            c.send(textFrame(6926, guid));
            std::cout << "devserver: friend " << printable(guid) << " deleted" << std::endl;
            break;
        }
        case 6935: {
            const std::string guid = readFriendText(r.cmd, r.body);
            Person* p = find(friends_, guid);
            // Checked before the limit, so a repeated gift to the same friend neither uses up the
            // allowance nor logs a refusal.
            if (!p || p->given) return true;
            // The counter is compared before it grows: with a limit of 10 the tenth gift passes at
            // 9 and the eleventh is refused at 10.
            if (giveTime_ >= giveLimit_) {
                std::cout << "devserver: vigour gift refused (the limit of " << giveLimit_ << ")" << std::endl;
                return true;
            }
            p->given = true;
            ++giveTime_;
            c.send(textFrame(6936, guid));
            c.send(shipInfo());
            std::cout << "devserver: vigour given to \"" << printable(p->name) << "\"" << std::endl;
            break;
        }
        case 6961: {
            readFriendEmpty(r.cmd, r.body);
            int given = 0;
            for (Person& p : friends_) {
                // Friends are served in list order until the limit: with 7 given of 10 and five
                // friends still without a gift, the first three get one. Both replies go out even
                // if nobody did.
                if (p.given || giveTime_ >= giveLimit_) continue;
                p.given = true;
                ++giveTime_;
                ++given;
            }
            c.send(friendList());
            c.send(shipInfo());
            std::cout << "devserver: vigour given to " << given << " friends" << std::endl;
            break;
        }
        case 5188:
            readFriendEmpty(r.cmd, r.body);
            c.send(giftList());
            break;
        case 5190:
        case 5192: {
            std::vector<std::string> take;
            if (r.cmd == 5190) {
                take.push_back(readFriendText(r.cmd, r.body));
            } else {
                readFriendEmpty(r.cmd, r.body);
                // A copy, since the loop below erases from gifts_ while walking this list.
                take = gifts_;
            }
            int taken = 0;
            for (const std::string& guid : take) {
                // Looked up anew for each guid, because an earlier round may have removed it: a
                // guid listed twice loses both entries the first time, and the second round skips
                // it, so it counts once. At the limit the remaining gifts stay waiting.
                if (takeTime_ >= takeLimit_ || std::find(gifts_.begin(), gifts_.end(), guid) == gifts_.end()) continue;
                std::erase(gifts_, guid);
                ++takeTime_;
                ++taken;
            }
            c.send(giftList());
            c.send(shipInfo());
            std::cout << "devserver: " << taken << " vigour gifts taken" << std::endl;
            break;
        }
        case 6960:
            readFriendEmpty(r.cmd, r.body);
            // The last step is cut at the maximum: 38 slots with a step of 5 and a maximum of 40
            // become 40. The condition keeps a count already above the maximum from being lowered
            // by the min.
            if (slots_ < maxSlots_) slots_ = std::min(maxSlots_, slots_ + slotStep_);
            c.send(friendList());
            c.send(shipInfo());
            std::cout << "devserver: friend slots now " << slots_ << std::endl;
            break;
        case 5183:
            readFriendEmpty(r.cmd, r.body);
            c.send(shipInfo());
            break;
        default: return false;
        }
        return true;
    }

private:
    // An absent key takes the fallback, but a key that is present with another type, such as a
    // string, throws. That lets the constructor pass fixed defaults and restore() pass the current
    // values.
    static std::int32_t number(const platform::JsonValue& o, const char* key, std::int32_t otherwise) {
        if (!o.contains(key)) return otherwise;
        if (!o[key].is_number_integer())
            throw platform::FormatError(std::string("scenario: friends.") + key + " is not a number");
        return whole<std::int32_t>(o[key]);
    }
    // Reads the scenario's lists as well as the saved ones, so a change to what it demands affects
    // old state files too. One entry without a guid or name refuses the whole list; the numbers
    // have defaults, and a "given" that is not a boolean counts as false.
    static std::vector<Person> people(const platform::JsonValue& s, const char* key) {
        std::vector<Person> out;
        if (!s.contains(key)) return out;
        if (!s[key].is_array()) throw platform::FormatError(std::string("scenario: friends.") + key + " is not a list");
        for (const auto& e : s[key]) {
            if (!e.is_object() || !e.contains("guid") || !e["guid"].is_string() || !e.contains("name") ||
                !e["name"].is_string())
                throw platform::FormatError(std::string("scenario: a person of friends.") + key +
                                            " needs a guid and a name");
            Person p;
            p.guid = e["guid"].get<std::string>();
            p.name = e["name"].get<std::string>();
            p.appr = number(e, "appr", 1001);
            p.fightScore = number(e, "fightScore", 0);
            p.level = number(e, "level", 1);
            p.given = e.contains("given") && e["given"].is_boolean() && e["given"].get<bool>();
            out.push_back(std::move(p));
        }
        return out;
    }
    // Returns the first match as a pointer into the vector, valid only until that vector grows or
    // loses an element; null when the guid is absent.
    static Person* find(std::vector<Person>& list, const std::string& guid) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Person& p) { return p.guid == guid; });
        return it == list.end() ? nullptr : &*it;
    }
    // Removes each entry with the guid, not just the first one that find() would return.
    static void erase(std::vector<Person>& list, const std::string& guid) {
        std::erase_if(list, [&](const Person& p) { return p.guid == guid; });
    }
    // Uses >= because a scenario or state may already hold more friends than slots.
    bool full() const { return static_cast<std::int32_t>(friends_.size()) >= slots_; }

    // The byte order has to be set before the first number is written, so the bodies built in this
    // class start from here.
    static platform::ByteArray le() {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        return b;
    }
    // The order and widths here are the wire layout of a person, shared by the friend, stranger,
    // application and gift lists and the single person of 6922; a change here changes them all.
    // `applied` travels as an int, unlike `given`.
    static void write(platform::ByteArray& b, const Person& p) {
        b.writeString(p.guid);
        b.writeString(p.name);
        b.writeInt(p.appr);
        b.writeInt(p.fightScore);
        b.writeInt(p.level);
        b.writeBoolean(p.given);
        b.writeBoolean(true);
        b.writeInt(p.applied ? 1 : 0);
    }
    // The count goes before the entries, so that the receiver knows how many to read.
    static Bytes listFrame(int cmd, const std::vector<const Person*>& list) {
        auto b = le();
        b.writeInt(static_cast<std::int32_t>(list.size()));
        for (const Person* p : list) write(b, *p);
        return buildFrame(cmd, b.bytes());
    }
    static std::vector<const Person*> all(const std::vector<Person>& list) {
        std::vector<const Person*> out;
        for (const Person& p : list) out.push_back(&p);
        return out;
    }
    // Unlike listFrame(), the slot count follows the people; this is how the client learns the
    // capacity after 6960.
    Bytes friendList() const {
        auto b = le();
        b.writeInt(static_cast<std::int32_t>(friends_.size()));
        for (const Person& p : friends_) write(b, p);
        b.writeInt(slots_);
        return buildFrame(6928, b.bytes());
    }
    Bytes applicationList() const { return listFrame(6920, all(applications_)); }
    // Walks the friends, not gifts_, so the reply is in friend order, carries full person records
    // and names a friend once even if the guid waits twice. The gifts taken so far close the body.
    Bytes giftList() const {
        auto b = le();
        std::vector<const Person*> waiting;
        for (const Person& p : friends_)
            if (std::find(gifts_.begin(), gifts_.end(), p.guid) != gifts_.end()) waiting.push_back(&p);
        b.writeInt(static_cast<std::int32_t>(waiting.size()));
        for (const Person* p : waiting) write(b, *p);
        b.writeInt(takeTime_);
        return buildFrame(6962, b.bytes());
    }
    // Position alone gives these ints their meaning, so the order must hold. The two limits are
    // not sent; only the number given so far and the number of gifts waiting are.
    Bytes shipInfo() const {
        auto b = le();
        b.writeInt(slotGold_);
        b.writeInt(slotStep_);
        b.writeInt(maxSlots_);
        b.writeInt(giveTime_);
        b.writeInt(static_cast<std::int32_t>(gifts_.size()));
        b.writeInt(0);  // the take rewards
        b.writeInt(0);  // the give rewards
        return buildFrame(5189, b.bytes());
    }
    static Bytes textFrame(int cmd, const std::string& text) {
        auto b = le();
        b.writeString(text);
        return buildFrame(cmd, b.bytes());
    }
    static Bytes intFrame(int cmd, std::int32_t v) {
        auto b = le();
        b.writeInt(v);
        return buildFrame(cmd, b.bytes());
    }
    static Bytes boolFrame(int cmd, bool v) {
        auto b = le();
        b.writeBoolean(v);
        return buildFrame(cmd, b.bytes());
    }
    static Bytes personFrame(int cmd, const Person& p) {
        auto b = le();
        write(b, p);
        return buildFrame(cmd, b.bytes());
    }

    bool active_ = false;
    // After construction only slots_ changes, through 6960 or restore(); the others stay as the
    // scenario set them.
    std::int32_t slots_ = 30, maxSlots_ = 30, slotStep_ = 5, slotGold_ = 50, giveLimit_ = 10, takeLimit_ = 10;
    // Gifts given and taken so far, measured against giveLimit_ and takeLimit_. Both are saved, so
    // a restart does not renew the allowance.
    std::int32_t giveTime_ = 0, takeTime_ = 0;
    std::vector<Person> friends_, strangers_, applications_;
    // Guids of the friends whose gift waits; the person's details are looked up in friends_ when a
    // reply needs them.
    std::vector<std::string> gifts_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeFriendAnswers(DevServer& server) { return std::make_unique<FriendAnswerSet>(server); }

}  // namespace devserver
