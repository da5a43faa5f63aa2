// The stand-in's timed pushes: frames sent by themselves at their time after a
// login, nothing to a connection that has gone, a malformed entry refused.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "tools/devserver/Pushes.h"
#include "tools/devserver/Wire.h"

namespace devserver {
namespace {

// Takes what is waiting, at most 4096 bytes, without blocking. Nothing waiting, a closed peer and
// a failed read all give an empty vector, so an empty result alone does not say which of them
// happened.
std::vector<std::uint8_t> drain(int fd) {
    std::vector<std::uint8_t> out(4096);
    const ssize_t n = ::recv(fd, out.data(), out.size(), MSG_DONTWAIT);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

TEST(Pushes, FramesGoOutAtTheirTimeAndNotToAClosedConnection) {
    // Time moves only through advance, so the test can stop at 999 ms, one short of the first
    // push, and then step exactly onto 1000.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    auto c = std::make_shared<Connection>(loop, fds[0], "test");
    const auto scenario = platform::Json::parse(R"({"game": {"pushes": [
        {"afterMs": 1000, "frames": [{"cmd": 4399, "fields": [{"int32": 2}]}]},
        {"afterMs": 3000, "frames": [{"cmd": 4361, "fields": [{"int32": 1}, {"int32": 20}]}]}]}})");
    schedulePushes(loop, scenario, c, [](std::string_view) { return std::string(); });
    loop.advance(999);
    EXPECT_TRUE(drain(fds[1]).empty());
    loop.advance(1);
    auto bytes = drain(fds[1]);
    ASSERT_GE(bytes.size(), 8u);
    // The id comes low byte first: 4399 arrives as 47 and 17, and 47 + 17 * 256 = 4399.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 4399);
    c->close();
    // This moves the clock from 1000 to 6000, well past the second push at 3000, which must find
    // the connection closed.
    loop.advance(5000);
    EXPECT_TRUE(drain(fds[1]).empty());
    ::close(fds[1]);

    const auto bad = platform::Json::parse(R"({"game": {"pushes": [{"frames": []}]}})");
    // The entry has no afterMs. The error has to come from the scheduling call itself, as the loop
    // is not advanced again.
    EXPECT_THROW(schedulePushes(loop, bad, c, {}), platform::FormatError);
}

}  // namespace
}  // namespace devserver
