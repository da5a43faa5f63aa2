/*
 * Remembers, for each account, the tutorial step and the feature guide steps that the client
 * reports, and turns that memory into frames and state file JSON. GuideAnswerSet takes the
 * server's calls and forwards them to its one GuideProgress, which holds the state in three maps.
 * Reports and role creation change the maps; guideInfo and save only read them. The scenario has
 * to be read before a state file is restored, because restore fills gaps in the saved steps from
 * the scenario's, so the set's constructor reads it.
 */
#include "tools/devserver/GuideAnswers.h"

#include <iostream>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

// Little-endian int32 and one-byte booleans of a client body.
class GuideBody {
public:
    // Only a reference is kept, so the body must outlive the reader; answer builds one on the
    // stack for each report.
    explicit GuideBody(const Bytes& b) : b_(b) {}
    std::int32_t i32() {
        need(4);
        std::uint32_t v = 0;
        // The bytes are widened to unsigned before the shift, so the top byte may reach the sign
        // bit: FF FF FF FF gives 0xFFFFFFFF, which the cast turns into -1.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b_[p_ + static_cast<std::size_t>(i)]) << (8 * i);
        p_ += 4;
        return static_cast<std::int32_t>(v);
    }
    bool flag() {
        need(1);
        return b_[p_++] != 0;
    }

private:
    void need(std::size_t n) const {
        // p_ advances only after this check, so it never passes the size and the unsigned
        // subtraction cannot wrap. A 6-byte body has 2 bytes left after one i32, enough for two
        // flags.
        if (b_.size() - p_ < n) throw platform::FormatError("guide report: the body is too short");
    }
    const Bytes& b_;
    std::size_t p_ = 0;
};

// Wraps a number with its type as the key, the form in which the fields are handed to buildBody.
platform::JsonValue i32(int v) { return platform::JsonValue::object({{"int32", v}}); }

}  // namespace

void GuideProgress::startFrom(const platform::JsonValue& scenario) {
    if (!scenario.is_object() || !scenario.contains("guides")) return;
    const auto& section = scenario["guides"];
    if (!section.is_object() || (section.contains("finished") && !section["finished"].is_object()))
        throw platform::FormatError("scenario: guides.finished is not a record per account");
    if (!section.contains("finished")) return;
    for (const auto& [account, steps] : section["finished"].items()) {
        if (!steps.is_object())
            throw platform::FormatError("scenario: guides.finished." + account + " is not a record");
        for (const auto& [feature, step] : steps.items()) {
            if (!step.is_number_integer())
                throw platform::FormatError("scenario: guides.finished." + account + "." + feature + " is no step");
            int id = 0;
            try {
                id = std::stoi(feature);
            } catch (const std::exception&) {
                throw platform::FormatError("scenario: guides.finished." + account + " names no feature: " + feature);
            }
            // Collected in start_ and not straight in features_, because restore needs the
            // scenario's steps again after it has read a state file.
            start_[account][id] = whole<std::int32_t>(step);
        }
    }
    features_ = start_;
}

void GuideProgress::roleCreated(const std::string& account) {
    // Stored as -1 and not erased: guideInfo takes an account missing from tutorial_ as one that
    // has finished the tutorial.
    tutorial_[account] = -1;
    features_[account].clear();
    // Otherwise a later restore in this run would merge the scenario's finished guides back into
    // the new role.
    start_.erase(account);
}

std::optional<std::vector<Bytes>> GuideProgress::answer(const std::string& account, int cmd, const Bytes& body) {
    if (cmd == 4437) {
        GuideBody r(body);
        const int phase = r.i32();
        r.flag();  // isCancel
        const bool prize = r.flag();
        // Stored after all three reads, so a body that is too short throws before the remembered
        // step changes.
        tutorial_[account] = phase;
        std::cout << "devserver: tutorial step " << phase << " of " << printable(account) << " finished" << std::endl;
        platform::JsonValue fields =
            platform::JsonValue::array({i32(phase), platform::JsonValue::object({{"bool", false}})});
        (void)prize;  // the stand-in gives no prize
        return std::vector<Bytes>{buildFrame(4453, buildBody(fields, {}))};
    }
    if (cmd == 4452) {
        GuideBody r(body);
        const int feature = r.i32();
        const int step = r.i32();
        features_[account][feature] = step;
        std::cout << "devserver: feature guide " << feature << " step " << step << " of " << printable(account)
                  << " finished" << std::endl;
        // An empty list differs from nullopt: the report was handled and there is no frame to
        // send.
        return std::vector<Bytes>{};
    }
    return std::nullopt;
}

Bytes GuideProgress::guideInfo(const std::string& account) const {
    const auto t = tutorial_.find(account);
    // Scenario roles have no entry until they report a step, so a missing one means the tutorial
    // is done.
    const int step = t == tutorial_.end() ? DONE : t->second;
    platform::JsonValue fields = platform::JsonValue::array({i32(step)});
    const auto f = features_.find(account);
    // The count goes ahead of the pairs. A role without a tutorial entry and with guide 36 at step
    // 1 yields 9999, 1, 36, 1.
    const int n = f == features_.end() ? 0 : static_cast<int>(f->second.size());
    fields.push_back(i32(n));
    if (f != features_.end())
        for (const auto& [feature, last] : f->second) {
            fields.push_back(i32(feature));
            fields.push_back(i32(last));
        }
    std::cout << "devserver: guide information for " << printable(account) << ": tutorial step " << step << std::endl;
    return buildFrame(4454, buildBody(fields, {}));
}

// Accounts without a tutorial entry get no "tutorial" key, so after a restore they still count as
// finished. Guides are saved as pairs, for example [[36, 1]], which keeps the feature ids numbers
// where object keys would be text.
platform::JsonValue GuideProgress::save() const {
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [account, step] : tutorial_) out[account]["tutorial"] = step;
    for (const auto& [account, steps] : features_) {
        platform::JsonValue list = platform::JsonValue::array();
        for (const auto& [feature, last] : steps) list.push_back(platform::JsonValue::array({feature, last}));
        out[account]["features"] = list;
    }
    return out;
}

void GuideProgress::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("guides: not a record per account");
    // Parsed into local maps first, so a malformed record throws while the current progress is
    // still whole.
    std::map<std::string, int> tutorial;
    std::map<std::string, std::map<int, int>> features;
    for (const auto& [account, entry] : saved.items()) {
        if (!entry.is_object()) throw platform::FormatError("guides of " + printable(account) + ": not a record");
        if (entry.contains("tutorial")) tutorial[account] = whole<std::int32_t>(entry.at("tutorial"), "tutorial");
        if (entry.contains("features"))
            for (const auto& pair : entry.at("features"))
                features[account][whole<std::int32_t>(pair.at(0))] = whole<std::int32_t>(pair.at(1));
    }
    tutorial_ = std::move(tutorial);
    // A guide the scenario has finished stays finished under an older state file.
    for (const auto& [account, steps] : start_)
        for (const auto& [feature, step] : steps) features[account].emplace(feature, step);
    // The emplace calls above leave a saved step alone: with 36 saved at 3 and given as 1 by the
    // scenario, 3 remains.
    features_ = std::move(features);
}

}  // namespace devserver

// ------------------------------------------------------------------ the answer set

namespace devserver {

namespace {

// The step reports of the tutorial and the feature guides, and the guide
// information after the all-data pushes; its section of the state file is
// "guides".
class GuideAnswerSet : public AnswerSet {
public:
    explicit GuideAnswerSet(const platform::JsonValue& scenario) { progress_.startFrom(scenario); }
    std::string name() const override { return "guides"; }
    std::vector<int> requests() const override { return {4437, 4452}; }
    bool answer(Request& r) override {
        auto frames = progress_.answer(r.account, r.cmd, r.body);
        // False tells the caller that this set did not handle the command, which is different from
        // handling it without a reply.
        if (!frames) return false;
        for (const Bytes& f : *frames) r.connection.send(f);
        return true;
    }
    std::vector<Bytes> allData(const std::string& account) override { return {progress_.guideInfo(account)}; }
    void roleCreated(const std::string& account) override { progress_.roleCreated(account); }
    platform::JsonValue save() const override { return progress_.save(); }
    void restore(const platform::JsonValue& saved) override { progress_.restore(saved); }

private:
    GuideProgress progress_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeGuideAnswers(DevServer& server) {
    return std::make_unique<GuideAnswerSet>(server.scenario());
}

}  // namespace devserver
