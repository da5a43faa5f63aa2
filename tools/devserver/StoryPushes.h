#pragma once
// Dramas the stand-in pushes (4450) around a stage's fights, from the
// scenario's "stories" section:
//
//   "stories": {"pushes": {"201": {"before": 3, "after": 4}}}
//
// A push goes with the answer to the stage list of the stage's chapter (4857
// -> 4858, then 4450), so the client shows it on the chapter's map, outside a
// battle, and the drama closes at its end: the "after" drama once the stage
// has been won (the battle's exit reopens the chapter), otherwise the
// "before" drama while the stage is open and not yet won. One push per stage
// list, the "after" drama first; a drama that the role has seen (4451, or the
// scenario's completed list) or that was pushed to it already is never pushed
// again, so no drama plays twice. The client plays a stage's own opening and
// closing stories (the stage table's) by itself: a scenario names other
// dramas here.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/CampaignAnswers.h"
#include "tools/devserver/StoryAnswers.h"
#include "tools/devserver/Wire.h"

namespace devserver {

class StoryPushes {
public:
    // A malformed "pushes" entry (not a stage number, not a drama id) is left
    // out with a log line.
    explicit StoryPushes(const platform::JsonValue& scenario);

    // The campaign's answer to a request of `role` (as CampaignAnswers gives
    // it), with the drama push that goes with it.
    std::optional<std::vector<Bytes>> answer(CampaignAnswers& campaign, const StoryProgress& stories,
                                             const std::string& role, int cmd, const Bytes& body);

private:
    struct Stage {
        int before = 0;
        int after = 0;
    };
    static int chapterOf(int stage, int kind);
    bool pushable(const StoryProgress& stories, const std::string& role, int drama) const;

    std::map<int, Stage> stages_;
    std::map<std::string, std::set<int>> won_;     // per role: stages won since the stand-in started
    std::map<std::string, std::set<int>> pushed_;  // per role: dramas pushed
};

}  // namespace devserver
