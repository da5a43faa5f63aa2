/*
 * Sends notifications through a real Facade to a mediator and checks which handler ran and what
 * was logged. The fixture registers one mediator per test in a core keyed by the test's name, and
 * its handlers append text to the fixture's seen vector for comparison. The last test calls
 * NotificationHandlers directly, without a facade.
 */
#include "platform/mvc/NotificationHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Facade.h"
#include "tests/support/LogCapture.h"

namespace platform {
namespace {

struct Score {
    int points = 0;
};

// A mediator made of handlers: its interests and its handling come from them.
class ScoreMediator : public Mediator {
public:
    explicit ScoreMediator(std::vector<std::string>& seen) : Mediator("ScoreMediator"), seen_(seen) {
        handlers_.on<Score>("score", [this](const Score& s) { seen_.push_back("score " + std::to_string(s.points)); });
        // A body can hold a null pointer and still be of the right type, so t is tested before it
        // is read.
        handlers_.on<std::shared_ptr<std::string>>("title", [this](std::shared_ptr<std::string>& t) {
            seen_.push_back("title " + (t ? *t : std::string("-")));
        });
        handlers_.on("close", [this] { seen_.push_back("close"); });
        handlers_.on("raw", [this](Notification& n) { seen_.push_back("raw " + n.type()); });
    }
    std::vector<std::string> listNotificationInterests() const override { return handlers_.names(); }
    void handleNotification(Notification& n) override { handlers_.handle(n); }

private:
    std::vector<std::string>& seen_;
    // The Mediator base is built before this member, so mediatorName() is ready here; the name
    // becomes the prefix of the warning text checked below.
    NotificationHandlers handlers_{mediatorName()};
};

class NotificationHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        facade = Facade::getInstance(key);
        facade->registerMediator(std::make_shared<ScoreMediator>(seen));
    }
    // Runs while seen still exists, as the mediator keeps a reference to it.
    void TearDown() override { Facade::removeCore(key); }
    std::string key = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<Facade> facade;
    std::vector<std::string> seen;
};

TEST_F(NotificationHandlersTest, EachBodyReachesItsHandlerAndAWrongOneWarnsOnceWithoutACall) {
    struct Case {
        const char* what;
        std::string name;
        std::any body;
        std::vector<std::string> seen;
        bool warns;
    };
    // Bodies match by exact type: the int 7 is no Score, and a std::string is no shared_ptr to
    // one. A mismatch gives one warning and no call, while "close" runs despite a body of 42 and
    // "raw" runs with none.
    const Case cases[] = {
        {"its type", "score", Score{7}, {"score 7"}, false},
        {"a shared pointer", "title", std::make_shared<std::string>("山门"), {"title 山门"}, false},
        {"no body where one is taken", "score", {}, {}, true},
        {"another type", "score", 7, {}, true},
        {"the pointer's element instead of the pointer", "title", std::string("山门"), {}, true},
        {"a handler that reads no body", "close", 42, {"close"}, false},
        {"a handler of the notification", "raw", {}, {"raw kind"}, false},
        {"a name nobody handles", "other", Score{1}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        // Built anew for each case, so a warning from an earlier one is not counted again.
        testing_support::LogCapture log;
        facade->sendNotification(c.name, c.body, "kind");
        EXPECT_EQ(seen, c.seen);
        std::size_t warnings = 0;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Warning) ++warnings;
        EXPECT_EQ(warnings, c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_TRUE(log.has("ScoreMediator: \"" + c.name + "\" came with a body of type"));
        }
    }
    // After a mismatch the handler still works.
    seen.clear();
    facade->sendNotification("score", Score{3});
    EXPECT_EQ(seen, std::vector<std::string>{"score 3"});
}

TEST(NotificationHandlers, ASecondHandlerOfANameReplacesTheFirstWithAWarning) {
    testing_support::LogCapture log;
    NotificationHandlers handlers("test");
    std::vector<int> calls;
    handlers.on<int>("n", [&](int v) { calls.push_back(v); });
    handlers.on<int>("n", [&](int v) { calls.push_back(-v); });
    Notification n("n", 5);
    EXPECT_TRUE(handlers.handle(n));
    // The body 5 arrives only as -5: the second handler ran and the first did not.
    EXPECT_EQ(calls, std::vector<int>{-5});
    EXPECT_EQ(handlers.names(), std::vector<std::string>{"n"});
    EXPECT_TRUE(log.has("test: a second handler of \"n\" replaces the first", LogLevel::Warning));
}

}  // namespace
}  // namespace platform
