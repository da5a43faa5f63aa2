// The stand-in's dramas pushed around a stage's fights: a run of client
// requests (fights, stage lists, drama reports) read by the campaign, the
// story progress and the pushes. Each request is one byte choosing the
// command, one byte of body length, then the body.
#include <algorithm>
#include <array>
#include <exception>

#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/StoryPushes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::JsonValue scenario = platform::Json::parse(R"({
        "stories": {"completed": [9], "pushes": {"102": {"before": 3, "after": 4}, "10101": {"after": 5},
                                                 "x": {"before": 1}, "103": {"before": "y"}}},
        "campaign": {"normal": {"1": [101, 102, 103], "2": [201]}, "elite": {"1": [10101]}}})");
    static const std::array<int, 4> cmds = {4849, 4857, 4451, 4487};
    devserver::CampaignAnswers campaign(scenario);
    devserver::StoryProgress stories;
    stories.useScenario(scenario);
    devserver::StoryPushes pushes(scenario);
    std::size_t at = 0;
    while (at + 2 <= size) {
        const int cmd = cmds[data[at] % cmds.size()];
        const std::size_t n = std::min<std::size_t>(data[at + 1], size - at - 2);
        const devserver::Bytes body(data + at + 2, data + at + 2 + n);
        at += 2 + n;
        try {
            if (cmd == 4451)
                (void)stories.answer("r", cmd, body);
            else
                (void)pushes.answer(campaign, stories, "r", cmd, body);
        } catch (const std::exception&) {}
    }
    return 0;
}
