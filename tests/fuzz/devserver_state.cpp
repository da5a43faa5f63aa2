// The stand-in's state file: the accounts, guide steps, dramas seen and
// campaign progress it reads back at its start, each part on its own, then
// saved again.
#include <exception>

#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/AccountScenario.h"
#include "tools/devserver/CampaignAnswers.h"
#include "tools/devserver/GuideAnswers.h"
#include "tools/devserver/StoryAnswers.h"

// Parses the input as one JSON document, hands each named section to its own store, then saves
// every store and asks three of them for "keeper01". Text that does not parse, or whose root is
// not an object, ends the run early. The saves and questions stand outside any try, so an
// exception there ends the fuzzer as a finding.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonValue doc;
    try {
        doc = platform::Json::parse(fuzz::text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    if (!doc.is_object()) return 0;
    // A missing section becomes an empty object, but a present one keeps whatever type it has:
    // {"guides": 5} gives guides.restore the number 5.
    const auto section = [&doc](const char* name) {
        return doc.contains(name) ? doc[name] : platform::JsonValue::object();
    };
    const auto scenario = platform::Json::parse(R"({"campaign": {"normal": {"1": [101, 102]}}})");
    devserver::AccountScenario accounts({"k", "i", "a"}, platform::JsonValue::object());
    devserver::GuideProgress guides;
    devserver::StoryProgress stories;
    devserver::CampaignAnswers campaign(scenario);
    // Separate try blocks let a throwing section leave the later ones still tried.
    try {
        accounts.restore(section("accounts"));
    } catch (const std::exception&) {}
    try {
        guides.restore(section("guides"));
    } catch (const std::exception&) {}
    try {
        stories.restore(section("stories"));
    } catch (const std::exception&) {}
    try {
        campaign.restore(section("campaign"));
    } catch (const std::exception&) {}
    (void)platform::Json::dump(accounts.save());
    (void)platform::Json::dump(guides.save());
    (void)platform::Json::dump(stories.save());
    (void)platform::Json::dump(campaign.save());
    (void)guides.guideInfo("keeper01");
    (void)stories.completedList("keeper01");
    (void)campaign.answer("keeper01", 4847, {});
    return 0;
}
