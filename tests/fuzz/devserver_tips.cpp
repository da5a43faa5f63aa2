// The stand-in's reading of the tip requests (use, sell, head picture,
// compose, split, soul sale, rename) and its scripted answers. The first byte
// picks the command, the rest is the request body.
#include <array>
#include <exception>

#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/TipAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::array<int, 8> cmds = {4407, 4408, 5179, 5200, 5201, 5331, 4105, 4111};
    static const platform::JsonValue scenario = platform::Json::parse(R"({"tips": {
        "4408": {"refuse": ["x"], "ok": [{"cmd": 4405, "fields": [{"int32": 0}, {"string": "${subject}"}]}],
                 "refused": [{"cmd": 4361, "fields": [{"int32": 1}]}]},
        "4105": {"refuse": ["x"], "ok": [{"cmd": 4104, "fields": [{"int32": 2}]}]},
        "5331": {"ok": [{"cmd": 4405, "fields": [{"string": "${subject}"}]}]}}})");
    const int cmd = cmds[data[0] % cmds.size()];
    const devserver::Bytes body(data + 1, data + size);
    try {
        (void)devserver::answerTipRequest(scenario, cmd, body, [](std::string_view) { return std::string(); });
    } catch (const std::exception&) {}
    return 0;
}
