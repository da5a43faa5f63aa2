#include "platform/native/NativeExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace platform {
namespace {

// A missing level arrives as an empty string and a missing delayMs as no delay, so "facebook_init"
// is recorded as "facebook_init=@0". The first "gpbilling_pay" level is itself JSON text: its
// escaped quotes are undone by the parser, and the listener sees {"orderId":"GPA.1"}.
constexpr const char* kLoginScript = R"({
  "facebook_init":  [{"code": "facebook_init"}],
  "facebook_login": [{"code": "facebook_login", "level": "0|100001"}],
  "gpbilling_pay":  [{"code": "gpbilling_pay", "level": "{\"orderId\":\"GPA.1\"}"},
                     {"code": "gpbilling_pay", "level": "ConsumeFinish", "delayMs": 250}]
})";

class NativeExtensionTest : public ::testing::Test {
protected:
    std::unique_ptr<NativeExtension> make(const char* script = nullptr) {
        auto ext = NativeExtension::create(loop, NativeExtension::BRIDGE_KIT_ID, "",
                                           script != nullptr ? NativeScript::fromJson(script) : NativeScript{});
        // Added before a test can add its own listener, so an event is already in statuses when a
        // later listener runs. The tests that call again or destroy the extension inside an event
        // count on this order.
        ext->addEventListener(NativeExtension::STATUS, [this](Event& e) {
            auto& s = static_cast<StatusEvent&>(e);
            statuses.push_back(s.code() + "=" + s.level() + "@" + std::to_string(std::lround(loop.getTimer())));
        });
        return ext;
    }

    ManualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> statuses;
};

TEST_F(NativeExtensionTest, OnlyTheBridgeKitExists) {
    EXPECT_EQ(NativeExtension::create(loop, "com.other.ext", ""), nullptr);
    EXPECT_EQ(NativeExtension::create(loop, "", ""), nullptr);
    auto ext = NativeExtension::create(loop, "com.kesti.bridgekit", "");
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->extensionId(), "com.kesti.bridgekit");
}

TEST_F(NativeExtensionTest, WithoutAScriptEveryCallIsUnavailableAndSilent) {
    auto ext = make();
    for (const char* name : {"facebook_init", "facebook_login", "gpbilling_pay", "gpbilling_destroy"}) {
        EXPECT_FALSE(ext->call(name)) << name;
    }
    loop.advance(1000);
    EXPECT_TRUE(statuses.empty());
    // Calls are recorded even when they return false for want of a script.
    EXPECT_EQ(ext->calls().size(), 4u);
}

TEST_F(NativeExtensionTest, ScriptedRepliesArriveLaterInOrderWithTheirDelays) {
    auto ext = make(kLoginScript);
    EXPECT_TRUE(ext->callWith("facebook_init", "1234567890"));
    EXPECT_TRUE(ext->call("facebook_login"));
    EXPECT_FALSE(ext->call("facebook_activate"));  // not in the script
    EXPECT_TRUE(statuses.empty());                 // never inside the call
    loop.advance(0);
    EXPECT_EQ(statuses, (std::vector<std::string>{"facebook_init=@0", "facebook_login=0|100001@0"}));

    statuses.clear();
    EXPECT_TRUE(ext->callWith("gpbilling_pay", "PUBLICKEY", true, "com.velmora.gold60", "ORDER-7"));
    // The first reply still reads @0 after this advance, since events are stamped at the time they
    // fall due, not at the end of the step. The second is due at 250, so 249 must leave it waiting
    // and one more millisecond must release it.
    loop.advance(249);
    EXPECT_EQ(statuses, std::vector<std::string>{"gpbilling_pay={\"orderId\":\"GPA.1\"}@0"});
    loop.advance(1);
    EXPECT_EQ(statuses.back(), "gpbilling_pay=ConsumeFinish@250");
    EXPECT_EQ(statuses.size(), 2u);

    // The arguments are kept in their order and kinds (the debug flag second).
    const auto& pay = ext->calls().back();
    EXPECT_EQ(pay.name, "gpbilling_pay");
    ASSERT_EQ(pay.args.size(), 4u);
    // std::get throws if the argument was stored as another kind, so a string literal turned into
    // a bool would fail here.
    EXPECT_EQ(std::get<std::string>(pay.args[0]), "PUBLICKEY");
    EXPECT_EQ(std::get<bool>(pay.args[1]), true);
    EXPECT_EQ(std::get<std::string>(pay.args[2]), "com.velmora.gold60");
    EXPECT_EQ(std::get<std::string>(pay.args[3]), "ORDER-7");
}

TEST_F(NativeExtensionTest, ListenersMayCallAgainOrDestroyTheContext) {
    // A call made inside a status event: its reply comes on a later turn, after
    // the event that caused it.
    auto ext = make(kLoginScript);
    int inits = 0;
    ext->addEventListener(NativeExtension::STATUS, [&](Event& e) {
        // The code is tested first, so inits counts "facebook_init" events alone, and the nested
        // call is made once.
        if (static_cast<StatusEvent&>(e).code() == "facebook_init" && ++inits == 1) {
            ext->call("facebook_login");
            EXPECT_EQ(statuses.size(), 1u);
        }
    });
    ext->call("facebook_init");
    loop.advance(0);
    EXPECT_EQ(statuses, (std::vector<std::string>{"facebook_init=@0", "facebook_login=0|100001@0"}));

    // Destroyed by the listener of its first reply: the second never comes.
    auto doomed = make(kLoginScript);
    // Resets the test's own pointer while the extension is still dispatching. The first reply is
    // already recorded by then, and the advance of 1000 runs well past the 250 at which the second
    // was due.
    doomed->addEventListener(NativeExtension::STATUS, [&](Event&) { doomed.reset(); });
    statuses.clear();
    doomed->call("gpbilling_pay");
    loop.advance(1000);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(NativeExtensionTest, DisposeDropsPendingRepliesAndLaterCalls) {
    auto ext = make(kLoginScript);
    ext->call("facebook_login");
    ext->dispose();
    EXPECT_FALSE(ext->call("facebook_login"));
    loop.advance(1000);
    EXPECT_TRUE(statuses.empty());
    // Only the call before dispose() is kept: a disposed extension does not record calls, unlike
    // one that merely lacks a script.
    EXPECT_EQ(ext->calls().size(), 1u);
}

TEST(NativeScriptTest, RejectsMalformedScripts) {
    const std::vector<const char*> bad = {
        "",
        "[]",
        "{\"a\": 1}",
        "{\"a\": [1]}",
        "{\"a\": [{}]}",
        "{\"a\": [{\"code\": 5}]}",
        "{\"a\": [{\"code\": \"x\", \"level\": 1}]}",
        "{\"a\": [{\"code\": \"x\", \"delayMs\": -1}]}",
        "{\"a\": [{\"code\": \"x\", \"delayMs\": \"soon\"}]}",
        "{\"a\": [",
    };
    for (const char* text : bad) EXPECT_THROW(NativeScript::fromJson(text), FormatError) << text;
    // An empty reply list is valid and keeps its key, in contrast to a list entry without a code.
    const NativeScript ok = NativeScript::fromJson(R"({"x": [], "y": [{"code": "y", "level": "L", "delayMs": 5}]})");
    EXPECT_TRUE(ok.replies.at("x").empty());
    EXPECT_EQ(ok.replies.at("y"), (std::vector<NativeStatusReply>{{"y", "L", 5}}));
}

}  // namespace
}  // namespace platform
