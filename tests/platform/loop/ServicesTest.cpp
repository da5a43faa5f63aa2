/*
 * Checks the registry of services that a loop carries, looked up by type through whichever loop is
 * current on the calling thread. A test provides shared objects to the loop, then finds them with
 * a call that may return null or one that throws. The fixture gathers log lines of warning level
 * and above, so tests can count how often a missing service is announced.
 */
#include "platform/loop/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

namespace {

// SERVICE_NAME is what the error and the warning quote when the service is missing.
struct Chime {
    static constexpr std::string_view SERVICE_NAME = "chime";
    std::function<int()> ring;
};

struct Lamp {
    static constexpr std::string_view SERVICE_NAME = "lamp";
    bool lit = false;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the members are
        // destroyed; a later log line would otherwise write to a dead vector.
        platform::setLogSink([this](platform::LogLevel level, std::string_view m) {
            if (level >= platform::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override { platform::setLogSink({}); }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::vector<std::string> warnings;
};

TEST_F(ServicesTest, ProvidedServicesAreFoundByTypeAndReplacedOrWithdrawn) {
    auto chime = std::make_shared<Chime>();
    chime->ring = [] { return 1; };
    loop.services().provide(chime);
    loop.services().provide(std::make_shared<Lamp>());

    ASSERT_EQ(platform::findService<Chime>(), chime.get());
    EXPECT_EQ(platform::needService<Chime>().ring(), 1);
    EXPECT_FALSE(platform::needService<Lamp>().lit);

    auto louder = std::make_shared<Chime>();
    louder->ring = [] { return 2; };
    // Providing the same type again replaces the earlier object without a withdraw in between, and
    // without a warning.
    loop.services().provide(louder);
    EXPECT_EQ(platform::needService<Chime>().ring(), 2);

    loop.services().withdraw<Chime>();
    EXPECT_FALSE(loop.services().has<Chime>());
    EXPECT_TRUE(loop.services().has<Lamp>());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ServicesTest, AMissingServiceIsAnErrorOrAnAnnouncedRefusal) {
    try {
        platform::needService<Chime>();
        FAIL() << "a missing service was handed out";
    } catch (const platform::MissingService& e) {
        EXPECT_NE(std::string(e.what()).find("chime"), std::string::npos);
    }

    EXPECT_EQ(platform::findService<Chime>(), nullptr);
    EXPECT_EQ(platform::findService<Chime>(), nullptr);
    ASSERT_EQ(warnings.size(), 1u) << "one warning per missing service, not one per call";
    EXPECT_NE(warnings[0].find("\"chime\""), std::string::npos);

    // Provided later, then taken back: missing again, announced again.
    loop.services().provide(std::make_shared<Chime>());
    EXPECT_NE(platform::findService<Chime>(), nullptr);
    loop.services().withdraw<Chime>();
    EXPECT_EQ(platform::findService<Chime>(), nullptr);
    // Providing the service re-armed the warning, so the lookup after the withdrawal adds a second
    // one to the first.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(ServicesTest, EachLoopHasItsOwnServicesAndNoLoopHasNone) {
    loop.services().provide(std::make_shared<Lamp>());
    {
        platform::ManualClock otherClock;
        platform::EventLoop other(otherClock);
        platform::EventLoop::Scope otherScope(other);
        EXPECT_FALSE(platform::Services::current().has<Lamp>());
    }
    EXPECT_TRUE(platform::Services::current().has<Lamp>());

    // The current loop belongs to a thread: the fixture's scope does not reach this new one, so
    // the soft lookup gives null and the strict one throws.
    std::thread([] {
        EXPECT_EQ(platform::Services::currentOrNull(), nullptr);
        EXPECT_EQ(platform::findService<Lamp>(), nullptr);
        EXPECT_THROW(platform::needService<Lamp>(), std::logic_error);
    }).join();
}

// Code given the run sets its timers on the run's own loop, whichever loop is
// current when it calls.
TEST_F(ServicesTest, TheServicesKnowTheirLoop) {
    platform::Services& run = loop.services();
    EXPECT_EQ(&run.loop(), &loop);
    platform::ManualClock otherClock;
    platform::EventLoop other(otherClock);
    platform::EventLoop::Scope otherScope(other);
    int fired = 0;
    // The timer is due at 10 on the fixture's clock. Advancing the other loop by 20 leaves that
    // clock at 0, so nothing fires until the fixture's loop is advanced.
    run.loop().setTimeout(10, [&] { ++fired; });
    other.advance(20);
    EXPECT_EQ(fired, 0) << "not on the current loop";
    loop.advance(20);
    EXPECT_EQ(fired, 1) << "on the run's own";
    // A registry built on its own has no loop to return, so asking for it throws.
    platform::Services none;
    EXPECT_THROW((void)none.loop(), std::logic_error);
}

}  // namespace
