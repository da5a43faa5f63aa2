// The stand-in's lucky wheel (scenario section "lotteryActivity",
// resources/devserver/features/lotteryActivity.json):
//
//   "lotteryActivity": {"prizes": [20, 40, ...],   // the gold of slots 1 to 12
//                       "draws": [{"cost": 20, "vip": 0, "result": 3}, ...]}   // draw by draw
//
// The content request 5150 for 6025 is answered with the wheel's record 5203
// (the draws made, the next draw's price and VIP level, the prizes); the
// content of any other event is left to the operations events. A draw 5335
// takes the next draw's gold from the role, gives it the gold of the draw's
// slot, pushes the role's values and answers 5336 {the slot's number}. With
// every draw made, or too little gold, or a VIP level below the draw's, it
// answers the warning 5 and changes nothing. The draws made stay in the
// state file ("lotteryActivity").
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr int kWheel = 6025, kContent = 5203, kResult = 5336, kBox = 4361, kNoGold = 5;

struct Draw {
    std::int32_t cost = 0, vip = 0, result = 1;
};

class LotteryActivityAnswerSet : public AnswerSet {
public:
    explicit LotteryActivityAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("lotteryActivity") && scenario["lotteryActivity"].is_object();
        if (!has_) return;
        const auto& s = scenario["lotteryActivity"];
        if (s.contains("prizes")) {
            if (!s["prizes"].is_array()) throw platform::FormatError("scenario: lotteryActivity.prizes is not a list");
            for (const auto& p : s["prizes"]) {
                if (!p.is_number_integer())
                    throw platform::FormatError("scenario: lotteryActivity.prizes holds a non-number");
                prizes_.push_back(whole<std::int32_t>(p));
            }
        }
        if (s.contains("draws")) {
            if (!s["draws"].is_array()) throw platform::FormatError("scenario: lotteryActivity.draws is not a list");
            for (const auto& d : s["draws"])
                draws_.push_back({sectionInt(d, "cost", 0, "lotteryActivity draw"),
                                  sectionInt(d, "vip", 0, "lotteryActivity draw"),
                                  sectionInt(d, "result", 1, "lotteryActivity draw")});
        }
    }
    std::string name() const override { return "lotteryActivity"; }
    std::vector<int> requests() const override { return {5150, 5335}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        if (r.cmd == 5150) {
            BodyReader br(r.body);
            std::int32_t income = 0;
            try {
                income = br.i32();
            } catch (const platform::RangeError& e) {
                throw platform::FormatError(std::string("lucky wheel content request: ") + e.what());
            }
            if (income != kWheel) return false;
            sendContent(r);
            return true;
        }
        draw(r);
        return true;
    }

    void roleCreated(const std::string& account) override { made_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, made] : made_) out[account] = platform::JsonValue{{"drawn", made}};
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: lotteryActivity is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it)
            made_[it.key()] = sectionInt(it.value(), "drawn", 0, "lotteryActivity state");
    }

private:
    RoleAnswerSet* roles() const { return server_.answers<RoleAnswerSet>(); }
    double now() const { return std::stod(server_.var("now")); }
    std::int32_t made(const std::string& account) const {
        auto it = made_.find(account);
        return it == made_.end() ? 0 : it->second;
    }
    // The next draw, or the last one's needs once every draw is made.
    Draw next(const std::string& account) const {
        if (draws_.empty()) return {};
        const auto at = static_cast<std::size_t>(made(account));
        return draws_[std::min(at, draws_.size() - 1)];
    }

    void sendContent(Request& r) {
        const Draw d = next(r.account);
        platform::ByteArray b = answerBody();
        b.writeInt(kWheel);
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() - 86400));
        b.writeUnsignedInt(static_cast<std::uint32_t>(now() + 6 * 86400));
        b.writeString("");
        b.writeString("幸运抽奖");
        b.writeInt(made(r.account));
        b.writeInt(d.cost);
        b.writeInt(d.vip);
        b.writeInt(static_cast<std::int32_t>(prizes_.size()));
        for (std::size_t i = 0; i < prizes_.size(); ++i) {
            b.writeInt(static_cast<std::int32_t>(i + 1));
            b.writeInt(prizes_[i]);
        }
        r.connection.send(buildFrame(kContent, b.bytes()));
        std::cout << "devserver: lotteryActivity: the wheel sent to " << printable(r.account) << std::endl;
    }

    void draw(Request& r) {
        const std::int32_t done = made(r.account);
        const Draw d = next(r.account);
        const bool left = static_cast<std::size_t>(done) < draws_.size();
        const bool slotOk = d.result >= 1 && static_cast<std::size_t>(d.result) <= prizes_.size();
        if (!left || !slotOk || !roles() || roles()->vipLevel(r.account) < d.vip ||
            !roles()->spend(r.account, 0, d.cost)) {
            r.connection.send(buildFrame(kBox, warningBody(kNoGold)));
            std::cout << "devserver: lotteryActivity: draw refused for " << printable(r.account) << std::endl;
            return;
        }
        made_[r.account] = done + 1;
        roles()->earn(r.account, -3, prizes_[static_cast<std::size_t>(d.result - 1)]);
        roles()->pushValues(r.connection, r.account);
        platform::ByteArray b = answerBody();
        b.writeInt(d.result);
        r.connection.send(buildFrame(kResult, b.bytes()));
        std::cout << "devserver: lotteryActivity: draw " << done + 1 << " of " << printable(r.account) << " on slot "
                  << d.result << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    std::vector<std::int32_t> prizes_;
    std::vector<Draw> draws_;
    std::map<std::string, std::int32_t> made_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeLotteryActivityAnswers(DevServer& server) {
    return std::make_unique<LotteryActivityAnswerSet>(server);
}

}  // namespace devserver
