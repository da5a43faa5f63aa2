/*
 * Adds drama pushes to the campaign's answers. The constructor reads the stages and their dramas
 * from the scenario; answer() lets the campaign handle a request first, then either notes a won
 * stage in won_ or, for a stage list, appends at most one push. A win noted on a fight request is
 * what lets a later stage list push the "after" drama, and pushed_ keeps a drama from being
 * repeated. Both live in memory only.
 */
#include "tools/devserver/StoryPushes.h"

#include <iostream>

#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

constexpr int kStageFight = 4849;
constexpr int kStageListRequest = 4857;
constexpr int kDramaPush = 4450;
// Ids above this belong to kind 1 of the stage list; the others belong to kind 0.
constexpr int kEliteBase = 10000;

// Reads a little-endian int32 without checking the length: the caller must make sure that the body
// holds at + 4 bytes.
int firstInt(const Bytes& body, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(body[at + i]) << (8 * i);
    return static_cast<int>(v);
}

Bytes dramaPush(int drama) {
    Bytes body(4);
    const auto v = static_cast<std::uint32_t>(drama);
    for (std::size_t i = 0; i < 4; ++i) body[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return buildFrame(kDramaPush, body);
}

}  // namespace

StoryPushes::StoryPushes(const platform::JsonValue& scenario) {
    if (!scenario.is_object() || !scenario.contains("stories") || !scenario["stories"].is_object()) return;
    const auto& stories = scenario["stories"];
    if (!stories.contains("pushes") || !stories["pushes"].is_object()) return;
    for (const auto& [key, entry] : stories["pushes"].items()) {
        Stage s;
        int id = 0;
        try {
            id = std::stoi(key);
        } catch (const std::exception&) {
            id = 0;
        }
        const platform::JsonValue& e = entry;  // (clang captures no structured binding)
        auto drama = [&e](const char* when) {
            // A missing or non-integer side becomes 0, which pushable() refuses, so an entry may
            // name just one of the two dramas.
            return e.is_object() && e.contains(when) && e[when].is_number_integer() ? whole<std::int32_t>(e[when]) : 0;
        };
        s.before = drama("before");
        s.after = drama("after");
        if (id <= 0 || (s.before <= 0 && s.after <= 0)) {
            std::cout << "devserver: story push entry \"" << printable(key) << "\" names no stage and drama; ignored"
                      << std::endl;
            continue;
        }
        stages_[id] = s;
    }
}

// Stage 201 of kind 0 and stage 10201 of kind 1 both give chapter 2.
int StoryPushes::chapterOf(int stage, int kind) { return ((kind == 1 ? stage - kEliteBase : stage)) / 100; }

bool StoryPushes::pushable(const StoryProgress& stories, const std::string& role, int drama) const {
    if (drama <= 0 || stories.completed(role, drama)) return false;
    const auto it = pushed_.find(role);
    return it == pushed_.end() || !it->second.contains(drama);
}

std::optional<std::vector<Bytes>> StoryPushes::answer(CampaignAnswers& campaign, const StoryProgress& stories,
                                                      const std::string& role, int cmd, const Bytes& body) {
    // Must run before the stage is looked up below, since the stars read there are the ones this
    // call records.
    auto frames = campaign.answer(role, cmd, body);
    if (stages_.empty()) return frames;
    if (cmd == kStageFight && body.size() >= 4) {
        // A won fight leaves the stage with its stars (the campaign's answer above recorded it).
        const int id = firstInt(body, 0);
        const auto* state = campaign.stage(role, id);
        if (stages_.contains(id) && state && state->star > 0) won_[role].insert(id);
        return frames;
    }
    // Without an answer from the campaign there is nothing for a push to follow; the 8 bytes hold
    // the chapter and the kind.
    if (cmd != kStageListRequest || !frames || body.size() < 8) return frames;
    const int chapter = firstInt(body, 0);
    const int kind = firstInt(body, 4) == 1 ? 1 : 0;
    int push = 0;
    for (const auto& [id, s] : stages_) {  // the "after" dramas of the chapter first
        // The id range has to match the kind too: otherwise stage 10201 would also count as
        // chapter 102 of kind 0.
        if (chapterOf(id, kind) != chapter || (kind == 1) != (id > kEliteBase)) continue;
        if (won_[role].contains(id) && pushable(stories, role, s.after)) {
            push = s.after;
            break;
        }
    }
    for (const auto& [id, s] : stages_) {
        if (push != 0) break;
        if (chapterOf(id, kind) != chapter || (kind == 1) != (id > kEliteBase)) continue;
        const auto* state = campaign.stage(role, id);
        // With stage 201 set to before 3 and after 4, a list while it is open without stars pushes
        // 3, and the first list after a win pushes 4. A stage that already has stars but no fight
        // in this run gets neither.
        if (state && state->open && state->star == 0 && pushable(stories, role, s.before)) push = s.before;
    }
    if (push == 0) return frames;
    // Noted when sent, not when the client reports the drama ended, so a list requested in between
    // does not push it twice.
    pushed_[role].insert(push);
    std::cout << "devserver: drama " << push << " pushed" << std::endl;
    frames->push_back(dramaPush(push));
    return frames;
}

}  // namespace devserver
