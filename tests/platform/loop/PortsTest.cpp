// The ports of a run: one provider each, withdrawn only by it, and the ports
// that parts take checked when the run starts.
#include "platform/loop/Ports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/support/LogCapture.h"

namespace {

// PORT_NAME is the text that error and warning messages quote, as in: the port "gate" is not
// provided.
class GatePort {
public:
    static constexpr std::string_view PORT_NAME = "gate";
    virtual ~GatePort() = default;
    virtual int open() = 0;
};
// No class here implements this port, so it is the one that is missing in the tests below.
class BellPort {
public:
    static constexpr std::string_view PORT_NAME = "bell";
    virtual ~BellPort() = default;
    virtual void ring() = 0;
};

// The value tells which provider answered a call: 1 for the first, 2 for the second.
struct Gate : GatePort {
    int value;
    explicit Gate(int v) : value(v) {}
    int open() override { return value; }
};

// Members are built in this order and destroyed in reverse: the loop needs the clock, and the
// scope must end before the loop it made current.
class PortsTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};

TEST_F(PortsTest, OneProviderServesThePortUntilItWithdraws) {
    Gate first(1), second(2);
    auto& ports = platform::Ports::current();
    EXPECT_FALSE(ports.has<GatePort>());
    ports.provide<GatePort>(first);
    ports.provide<GatePort>(first);  // the same provider again changes nothing
    EXPECT_EQ(platform::needPort<GatePort>().open(), 1);
    // The refused provider must leave the first one in place, which the lookup two lines down
    // confirms.
    EXPECT_THROW(ports.provide<GatePort>(second), std::logic_error);
    ports.withdraw<GatePort>(second);  // not the provider: nothing happens
    EXPECT_EQ(platform::findPort<GatePort>(), &first);
    ports.withdraw<GatePort>(first);
    EXPECT_FALSE(ports.has<GatePort>());
    ports.provide<GatePort>(second);
    EXPECT_EQ(platform::needPort<GatePort>().open(), 2);
    // The gates are locals that die before the fixture's loop, so the last provider is withdrawn
    // while it still exists.
    ports.withdraw<GatePort>(second);
}

TEST_F(PortsTest, AMissingPortIsRefusedWithOneWarningOrAnErrorNamingIt) {
    testing_support::LogCapture log;
    EXPECT_EQ(platform::findPort<BellPort>(), nullptr);
    EXPECT_EQ(platform::findPort<BellPort>(), nullptr);
    const auto& lines = log.lines();
    // Two lookups failed above but only one warning may be logged, so a port that is polled does
    // not flood the log.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) {
                                return l.level == platform::LogLevel::Warning &&
                                       l.text.find("port \"bell\" is not provided") != std::string::npos;
                            }),
              1);
    try {
        platform::needPort<BellPort>();
        ADD_FAILURE() << "no error";
    } catch (const platform::MissingPort& e) {
        EXPECT_EQ(std::string(e.what()), "the port \"bell\" is not provided");
    }
}

TEST_F(PortsTest, TheCheckAtStartNamesTheFirstTakenPortNobodyProvidesAndItsTakers) {
    auto& ports = platform::Ports::current();
    Gate gate(3);
    ports.take<GatePort>("the town");
    ports.provide<GatePort>(gate);
    EXPECT_NO_THROW(ports.check());

    ports.take<BellPort>("the tower");
    ports.take<BellPort>("the arena");
    ports.take<BellPort>("the tower");  // named once
    // Withdrawing the provider leaves the record that the town takes the gate, so a port that
    // passed the check before is now missing.
    ports.withdraw<GatePort>(gate);
    // Ports are listed in the order they were first taken, and so are the takers of a port.
    EXPECT_EQ(ports.missing(),
              (std::vector<std::string>{"the port \"gate\" is not provided; taken by the town",
                                        "the port \"bell\" is not provided; taken by the tower, the arena"}));
    try {
        ports.check();
        ADD_FAILURE() << "no error";
    } catch (const platform::MissingPort& e) {
        // With two ports missing, the error spells out the first and only counts the rest: 2 - 1 =
        // 1 more.
        EXPECT_EQ(std::string(e.what()), "the port \"gate\" is not provided; taken by the town (and 1 more)");
    }
}

TEST_F(PortsTest, EachRunHasItsOwnPorts) {
    Gate gate(4);
    platform::Ports::current().provide<GatePort>(gate);
    {
        platform::ManualClock otherClock;
        platform::EventLoop other(otherClock);
        platform::EventLoop::Scope otherScope(other);
        EXPECT_FALSE(platform::Ports::current().has<GatePort>());
    }
    // Ending the inner scope makes the outer loop current again, with its provider untouched.
    EXPECT_TRUE(platform::Ports::current().has<GatePort>());
    platform::Ports::current().withdraw<GatePort>(gate);
}

}  // namespace
