/*
 * Keeps a set of completed drama ids per account on top of a default set read from the scenario.
 * An account without an entry of its own reads the default; its first report copies that default
 * into an entry, which from then on stands alone. save() and restore() carry only these entries,
 * so the other accounts go on following the scenario.
 */
#include "tools/devserver/StoryAnswers.h"

#include <iostream>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {
platform::JsonValue i32(int v) { return platform::JsonValue::object({{"int32", v}}); }
}  // namespace

void StoryProgress::useScenario(const platform::JsonValue& scenario) {
    scenarioSeen_.clear();
    if (!scenario.is_object() || !scenario.contains("stories")) return;
    const auto& stories = scenario["stories"];
    if (!stories.is_object() || !stories.contains("completed")) return;
    const auto& list = stories["completed"];
    // A missing section or list means no dramas, but a list of the wrong type stops here rather
    // than being taken for empty.
    if (!list.is_array()) throw platform::FormatError("scenario: stories.completed is not a list of drama ids");
    for (const auto& id : list) scenarioSeen_.insert(whole<std::int32_t>(id));
}

std::set<int>& StoryProgress::of(const std::string& account) {
    auto it = completed_.find(account);
    // With a default of {3, 5}, a first report of 7 gives {3, 5, 7}; starting from an empty set
    // would lose 3 and 5.
    if (it == completed_.end()) it = completed_.emplace(account, scenarioSeen_).first;
    return it->second;
}

// Leaves an empty entry on purpose: erasing it would make the account fall back on the scenario's
// dramas.
void StoryProgress::roleCreated(const std::string& account) { completed_[account].clear(); }

std::optional<std::vector<Bytes>> StoryProgress::answer(const std::string& account, int cmd, const Bytes& body) {
    if (cmd != 4451) return std::nullopt;
    if (body.size() < 4) throw platform::FormatError("drama report: the body is too short");
    std::uint32_t v = 0;
    // Low byte first: 39 01 00 00 (hex) gives 313. The bytes are widened to unsigned before the
    // shift so that a high top byte does not shift into a sign bit.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(body[static_cast<std::size_t>(i)]) << (8 * i);
    const int drama = static_cast<int>(v);
    of(account).insert(drama);
    std::cout << "devserver: drama " << drama << " of " << printable(account) << " completed" << std::endl;
    // An empty list, unlike nullopt, tells the caller that the request was taken and has no reply.
    return std::vector<Bytes>{};
}

bool StoryProgress::completed(const std::string& account, int drama) const {
    const auto it = completed_.find(account);
    return (it == completed_.end() ? scenarioSeen_ : it->second).contains(drama);
}

Bytes StoryProgress::completedList(const std::string& account) const {
    const auto it = completed_.find(account);
    const std::set<int>& seen = it == completed_.end() ? scenarioSeen_ : it->second;
    // The count goes first, then the ids in ascending order: {3, 5} is sent as 2, 3, 5.
    platform::JsonValue fields = platform::JsonValue::array({i32(static_cast<int>(seen.size()))});
    for (int drama : seen) fields.push_back(i32(drama));
    return buildFrame(4452, buildBody(fields, {}));
}

platform::JsonValue StoryProgress::save() const {
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [account, seen] : completed_) out[account] = platform::JsonValue(seen);
    return out;
}

void StoryProgress::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("stories: not a list per account");
    // Filled aside and moved in at the end, so a malformed account leaves the current progress
    // untouched.
    std::map<std::string, std::set<int>> completed;
    for (const auto& [account, seen] : saved.items()) {
        if (!seen.is_array()) throw platform::FormatError("stories of " + printable(account) + ": not a list");
        // Creates the entry even for an empty list, so a role saved with no dramas does not regain
        // the scenario's.
        auto& into = completed[account];
        for (const auto& id : seen) into.insert(whole<std::int32_t>(id));
    }
    completed_ = std::move(completed);
}

std::unique_ptr<AnswerSet> makeStoryAnswers(DevServer& server) {
    return std::make_unique<StoryAnswerSet>(server.scenario());
}

}  // namespace devserver
