// The stand-in in lockstep with a test: what reaches it is handled only in a
// step, its clock moves only by a step, and the step's report stays the same
// while nothing moved on the wire.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Lockstep.h"

namespace {

using devserver::Bytes;

using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

Bytes login() {
    Bytes b;
    for (const char* s : {"s1", "qv"}) putStr(b, s);
    putInt(b, 100);
    for (const char* s : {"code", "channel", "imei"}) putStr(b, s);
    putStr(b, platform::Crypto::md5Hex("s1&qv&100&codesalt"));
    return request(4098, b);
}

// The ids of the frames waiting at `fd` (none when nothing is there).
std::vector<int> framesAt(int fd) {
    Bytes in(65536);
    const ssize_t n = ::recv(fd, in.data(), in.size(), MSG_DONTWAIT);
    in.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::vector<int> ids;
    for (std::size_t p = 0; p + 5 <= in.size();) {
        ids.push_back(in[p] | in[p + 1] << 8);
        p += static_cast<std::size_t>(in[p + 2] | in[p + 3] << 8);
    }
    return ids;
}

struct LockstepTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::unique_ptr<devserver::DevServer> server;
    std::ostringstream out;
    std::unique_ptr<devserver::Lockstep> lockstep;
    int client = -1;

    void SetUp() override {
        loop.setFramesEnabled(false);
        devserver::Config config;
        config.tokenSalt = "salt";
        config.timedPushes = true;
        config.scenario = platform::Json::parse(R"({"game": {
            "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
            "4111": [{"cmd": 4352, "fields": [{"int32": 1}]}],
            "pushes": [{"afterMs": 1000, "frames": [{"cmd": 4382, "fields": [{"int32": 2}]}]}]}})");
        server = std::make_unique<devserver::DevServer>(loop, std::move(config));
        lockstep = std::make_unique<devserver::Lockstep>(loop, *server, out);
        client = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(server->gamePort()));
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    }
    void TearDown() override { ::close(client); }

    void send(const Bytes& bytes) { ASSERT_EQ(::send(client, bytes.data(), bytes.size(), 0), ssize_t(bytes.size())); }

    // The report of the step with `token`, without the token ("" when none).
    std::string step(const std::string& line, const std::string& token) {
        out.str("");
        lockstep->line(line);
        const std::string prefix = "devserver: stepped " + token + " ";
        const std::string text = out.str();
        if (text.rfind(prefix, 0) != 0) return "";
        return text.substr(prefix.size(), text.find('\n') - prefix.size());
    }
};

TEST_F(LockstepTest, RequestsAreAnsweredInAStepAndPushesComeWhenTheStepsReachTheirTime) {
    Bytes both = login();
    const Bytes all = request(4111, {});
    both.insert(both.end(), all.begin(), all.end());
    send(both);
    EXPECT_TRUE(framesAt(client).empty()) << "nothing is answered between steps";

    // One step handles the new connection and both requests, each in its turn.
    const std::string first = step("step 0 1", "1");
    ASSERT_FALSE(first.empty()) << out.str();
    EXPECT_EQ(framesAt(client), (std::vector<int>{4099, 4352, 4452, 4454}));
    EXPECT_EQ(first.back(), '0') << "nothing waits to be written";

    // The push is due 1000 ms after the login, on the stand-in's own clock.
    EXPECT_EQ(step("step 999 2", "2"), first) << "a quiet step reports the same";
    EXPECT_TRUE(framesAt(client).empty());
    const std::string third = step("step 1 3", "3");
    EXPECT_NE(third, first);
    EXPECT_EQ(framesAt(client), (std::vector<int>{4382}));
    EXPECT_EQ(step("step 0 4", "4"), third);
}

TEST_F(LockstepTest, AMalformedStepIsReportedAndMovesNothing) {
    send(login());
    for (const char* line : {"step -5 a", "step 10", "step x 1", "step 10 a b", "step nan a"}) {
        SCOPED_TRACE(line);
        out.str("");
        lockstep->line(line);
        EXPECT_NE(out.str().find("malformed step"), std::string::npos);
        EXPECT_TRUE(framesAt(client).empty());
    }
    EXPECT_FALSE(step("step 0 ok", "ok").empty());
    EXPECT_EQ(framesAt(client), (std::vector<int>{4099}));
}

}  // namespace
