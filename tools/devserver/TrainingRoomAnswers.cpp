// The stand-in's hot-spring pool (scenario section "training",
// resources/devserver/features/training.json):
//
//   "training": {"minuteExp": 100, "seconds": 3600, "maxExp": 6000}
//
// For each role it keeps a running bath (its start in stand-in seconds) in the
// state file ("training"). The pool state 5041 is answered with 5044: not
// started, or started with the time left and the experience gathered so far
// (minuteExp at each whole minute, up to maxExp). The start 5042 begins a bath
// when none runs; the collect 5043 ends it, gives the role what it gathered
// (its values pushed) and answers the new state. The all-data answer's
// scripted 5044 is rewritten to the role's own state.
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr int kState = 5044;

struct Bath {
    bool started = false;
    double start = 0;
};

class TrainingRoomAnswerSet : public AnswerSet {
public:
    explicit TrainingRoomAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        has_ = scenario.contains("training") && scenario["training"].is_object();
        if (!has_) return;
        const auto& s = scenario["training"];
        minuteExp_ = sectionInt(s, "minuteExp", 100, "training");
        seconds_ = sectionInt(s, "seconds", 3600, "training");
        maxExp_ = sectionInt(s, "maxExp", minuteExp_ * (seconds_ / 60), "training");
    }
    std::string name() const override { return "training"; }
    std::vector<int> requests() const override { return {5041, 5042, 5043}; }

    bool answer(Request& r) override {
        if (!has_) return false;
        Bath& b = baths_[r.account];
        if (r.cmd == 5042 && !b.started) {
            b.started = true;
            b.start = now();
            log(r, "started a bath");
        } else if (r.cmd == 5043 && b.started) {
            const std::int32_t exp = gathered(b);
            b.started = false;
            if (auto* roles = server_.answers<RoleAnswerSet>()) {
                roles->earn(r.account, -1, exp);
                roles->pushValues(r.connection, r.account);
            }
            log(r, "collected " + std::to_string(exp) + " experience");
        }
        r.connection.send(buildFrame(kState, state(b)));
        return true;
    }

    std::optional<Bytes> rewrite(const std::string& account, int cmd, const Bytes&) override {
        if (!has_ || cmd != kState) return std::nullopt;
        return state(baths_[account]);
    }

    void roleCreated(const std::string& account) override { baths_.erase(account); }

    platform::JsonValue save() const override {
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, b] : baths_)
            out[account] = platform::JsonValue{{"started", b.started}, {"start", b.start}};
        return out;
    }
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("state: training is not an object");
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const auto& e = it.value();
            if (!e.is_object()) throw platform::FormatError("state: training." + it.key() + " is not an object");
            Bath b;
            b.started = e.contains("started") && e["started"].is_boolean() && e["started"].get<bool>();
            b.start = e.contains("start") && e["start"].is_number() ? number(e["start"], "start") : 0;
            baths_[it.key()] = b;
        }
    }

private:
    double now() const { return std::stod(server_.var("now")); }
    double elapsed(const Bath& b) const { return std::clamp(now() - b.start, 0.0, static_cast<double>(seconds_)); }
    std::int32_t gathered(const Bath& b) const {
        const auto minutes = static_cast<std::int32_t>(elapsed(b) / 60);
        return std::min(maxExp_, minutes * minuteExp_);
    }
    Bytes state(const Bath& b) const {
        platform::ByteArray body = answerBody();
        body.writeBoolean(b.started);
        body.writeInt(minuteExp_);
        if (b.started) {
            body.writeInt(static_cast<std::int32_t>(seconds_ - elapsed(b)));
            body.writeInt(gathered(b));
            body.writeInt(maxExp_);
        }
        return body.bytes();
    }
    void log(Request& r, const std::string& what) const {
        std::cout << "devserver: training: " << printable(r.account) << " " << what << std::endl;
    }

    DevServer& server_;
    bool has_ = false;
    std::int32_t minuteExp_ = 100, seconds_ = 3600, maxExp_ = 6000;
    std::map<std::string, Bath> baths_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeTrainingRoomAnswers(DevServer& server) {
    return std::make_unique<TrainingRoomAnswerSet>(server);
}

}  // namespace devserver
