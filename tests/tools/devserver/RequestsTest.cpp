// What the stand-in accepts from its peers: game requests only after a
// login, and Content-Length values read for what they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Requests.h"

namespace {

using devserver::Bytes;
using devserver::ContentLength;

// Each text is parsed against a limit of 1024. A leading space and a trailing carriage return are
// accepted, but a plus sign or trailing letter is malformed. A minus sign decides the kind by
// itself, so even -0 is negative. The 21-digit case is ten times 2^64: arithmetic that wrapped at
// 64 bits would turn it into 0 and pass it as a valid length. Every kind other than Ok carries the
// value 0.
TEST(DevServerRequests, ContentLengthIsDigitsOnlyAndANegativeOneIsNamed) {
    const struct {
        const char* text;
        ContentLength::Kind kind;
        std::size_t value;
    } cases[] = {
        {"12", ContentLength::Kind::Ok, 12},        {" 7\r", ContentLength::Kind::Ok, 7},
        {"0", ContentLength::Kind::Ok, 0},          {"-5", ContentLength::Kind::Negative, 0},
        {" -0", ContentLength::Kind::Negative, 0},  {"", ContentLength::Kind::Malformed, 0},
        {"1x", ContentLength::Kind::Malformed, 0},  {"+3", ContentLength::Kind::Malformed, 0},
        {"1025", ContentLength::Kind::TooLarge, 0}, {"184467440737095516160", ContentLength::Kind::TooLarge, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ContentLength parsed = devserver::parseContentLength(c.text, 1024);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.value, c.value);
    }
}

using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

// The token is the MD5 of the first four fields joined with & and followed by the salt. Those
// fields are written again into the body below, so a change to one has to be made in both places.
// The channel and imei strings are not part of the hash.
Bytes login(const std::string& salt) {
    const std::string token = platform::Crypto::md5Hex(std::string("s1&qv&100&code") + salt);
    Bytes b;
    putStr(b, "s1");
    putStr(b, "qv");
    putInt(b, 100);
    putStr(b, "code");
    putStr(b, "channel");
    putStr(b, "imei");
    putStr(b, token);
    return b;
}

TEST(DevServerRequests, GameRequestsBeforeALoginAreIgnored) {
    platform::SteadyClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    devserver::Config config;
    // Has to equal the salt given to the login that should succeed; the login built with another
    // salt yields a different token.
    config.tokenSalt = "salt";
    config.scenario = platform::Json::parse(R"({"game": {
        "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
        "4111": [{"cmd": 4352, "fields": [{"int32": 1}]}]}})");
    devserver::DevServer server(loop, std::move(config));

    platform::TcpSocket client(loop);
    client.connect("127.0.0.1", server.gamePort());
    ASSERT_TRUE(loop.runUntil([&] { return client.connected(); }, 5000));
    Bytes out;
    // The all-data request is sent three times: before a login, after a failed one and after a
    // good one. Only the last may be answered, so the order of this list is the test itself.
    for (const Bytes& frame : {request(4111, {}), request(4098, login("wrong")), request(4111, {}),
                               request(4098, login("salt")), request(4111, {})})
        out.insert(out.end(), frame.begin(), frame.end());
    client.writeBytes(out);
    client.flush();

    // Inbound frames: int16 id, int16 total length, int8 flag, body.
    std::vector<int> ids;
    Bytes in;
    ASSERT_TRUE(loop.runUntil(
        [&] {
            std::vector<std::uint8_t> chunk(client.bytesAvailable());
            if (!chunk.empty()) client.readBytes(chunk);
            in.insert(in.end(), chunk.begin(), chunk.end());
            // A read may end in the middle of a frame or hold several. The size check comes first
            // because the length bytes can be read only once the header is there. The length
            // counts the header too: 9 means five header bytes and four of body.
            while (in.size() >= 5 && in.size() >= static_cast<std::size_t>(in[2] | in[3] << 8)) {
                ids.push_back(in[0] | in[1] << 8);
                in.erase(in.begin(), in.begin() + (in[2] | in[3] << 8));
            }
            // Two login answers and three frames for the one accepted all-data request make five.
            // An answer to an earlier 4111 would put a 4352 further forward and break the
            // comparison below.
            return ids.size() >= 5;
        },
        5000));
    // The all-data answer ends with the account's completed dramas and guide information.
    EXPECT_EQ(ids, (std::vector<int>{4099, 4099, 4352, 4452, 4454}));
}

}  // namespace
