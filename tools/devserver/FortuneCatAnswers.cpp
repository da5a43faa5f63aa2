// The stand-in's fortune cat (scenario section "fortunecat",
// resources/devserver/features/fortunecat.json):
//
//   "fortunecat": {"level": 3, "goldReq": 20, "moneyGains": 1500, "attempts": 12, "quickPrice": 180,
//                  "crits": [1, 2, 1, 5, 1, 10]}
//
// It keeps each role's attempts left and its place in the crit cycle in the
// state file ("fortunecat"). The state request 4433 is answered with 4434; a
// gain 4436 (type 0 one attempt, 1 ten) takes one ticket (item 5052) or ten
// from the bag when the role holds them, else the gold price (goldReq, or
// quickPrice for ten), gives moneyGains copper per attempt times its crit
// (the next values of "crits"; a crit below 2 counts once), answers 4435
// {crit, 0, copper} (a ten-gain reports its highest crit) with the role's
// new values and then its new state 4434. Too few attempts answer the
// warning 1900, too little gold the warning 5; neither changes anything.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"

namespace devserver {

namespace {

constexpr int kInfo = 4434, kGain = 4435, kBox = 4361;
constexpr int kTicket = 5052, kNoAttempts = 1900, kNoGold = 5;

struct Cat {
    std::int32_t left = -1;
    std::int32_t crit = 0;  // place in the crit cycle
};

class FortuneCatAnswerSet : public AnswerSet {
public:
    explicit FortuneCatAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("fortunecat") && scenario["fortunecat"].is_object();
        if (!has_) return;
        const auto& s = scenario["fortunecat"];
        level_ = sectionInt(s, "level", 1, "fortunecat");
        goldReq_ = sectionInt(s, "goldReq", 20, "fortunecat");
        gains_ = sectionInt(s, "moneyGains", 1000, "fortunecat");
        attempts_ = sectionInt(s, "attempts", 10, "fortunecat");
        quick_ = sectionInt(s, "quickPrice", 180, "fortunecat");
        if (s.contains("crits")) {
            if (!s["crits"].is_array()) throw platform::FormatError("scenario: fortunecat.crits is not a list");
            for (const auto& c : s["crits"]) {
                if (!c.is_number_integer())
                    throw platform::FormatError("scenario: fortunecat.crits holds a non-number");
                crits_.push_back(whole<std::int32_t>(c));
            }
        }
        if (crits_.empty()) crits_.push_back(1);
    }
    std::string name() const override { return "fortunecat"; }
    std::vector<int> requests() const override { return {4433, 4436}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        Cat& c = cat(r.account);
        if (r.cmd == 4433) {
            sendInfo(r, c);
            return true;
        }
        BodyReader br(r.body);
        std::int32_t type = 0;
        try {
            type = br.i32();
        } catch (const platform::RangeError& e) {
            throw platform::FormatError(std::string("fortune cat gain: ") + e.what());
        }
        gain(r, c, type == 1 ? 10 : 1);
        return true;
    }

    void roleCreated(const std::string& account) override { cats_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, c] : cats_) out[account] = platform::JsonValue{{"left", c.left}, {"crit", c.crit}};
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: fortunecat is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            Cat c;
            c.left = sectionInt(it.value(), "left", -1, "fortunecat state");
            c.crit = sectionInt(it.value(), "crit", 0, "fortunecat state");
            cats_[it.key()] = c;
        }
    }

private:
    Cat& cat(const std::string& account) {
        Cat& c = cats_[account];
        if (c.left < 0) c.left = attempts_;
        return c;
    }
    void sendInfo(Request& r, const Cat& c) {
        platform::ByteArray b = answerBody();
        for (std::int32_t v : {level_, 0, 100, goldReq_, gains_, c.left, quick_}) b.writeInt(v);
        r.connection.send(buildFrame(kInfo, b.bytes()));
    }
    void gain(Request& r, Cat& c, std::int32_t attempts) {
        auto* roles = server_.answers<RoleAnswerSet>();
        auto* bag = server_.answers<RoleBagRecords>();
        if (c.left < attempts) {
            r.connection.send(buildFrame(kBox, warningBody(kNoAttempts)));
            return;
        }
        const int held = bag ? bag->count(r.account, kTicket) : 0;
        std::string paid;
        if (held >= attempts) {
            bag->take(r.connection, r.account, kTicket, attempts);
            paid = std::to_string(attempts) + " ticket(s)";
        } else {
            const std::int32_t price = attempts == 1 ? goldReq_ : quick_;
            if (!roles || !roles->spend(r.account, 0, price)) {
                r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
                return;
            }
            paid = std::to_string(price) + " gold";
        }
        std::int64_t copper = 0;
        std::int32_t best = 0;
        for (std::int32_t i = 0; i < attempts; ++i) {
            const std::int32_t crit = crits_[static_cast<std::size_t>(c.crit) % crits_.size()];
            c.crit = static_cast<std::int32_t>((static_cast<std::size_t>(c.crit) + 1) % crits_.size());
            copper += static_cast<std::int64_t>(gains_) * std::max(crit, 1);
            best = std::max(best, crit);
        }
        c.left -= attempts;
        if (roles) {
            roles->earn(r.account, -2, copper);
            roles->pushValues(r.connection, r.account);
        }
        platform::ByteArray b = answerBody();
        b.writeInt(best);
        b.writeInt(0);
        b.writeInt(static_cast<std::int32_t>(std::min<std::int64_t>(copper, INT32_MAX)));
        r.connection.send(buildFrame(kGain, b.bytes()));
        sendInfo(r, c);
        std::cout << "devserver: fortunecat: " << printable(r.account) << " paid " << paid << " for " << attempts
                  << " attempt(s): " << copper << " copper, crit " << best << ", " << c.left << " left" << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    std::int32_t level_ = 1, goldReq_ = 20, gains_ = 1000, attempts_ = 10, quick_ = 180;
    std::vector<std::int32_t> crits_;
    std::map<std::string, Cat> cats_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeFortuneCatAnswers(DevServer& server) {
    return std::make_unique<FortuneCatAnswerSet>(server);
}

}  // namespace devserver
