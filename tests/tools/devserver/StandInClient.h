#pragma once
// A stand-in and a logged-in client of it, for the stand-in's tests: the
// stand-in runs a scenario of the test's own with its state file in a
// temporary folder; the client logs in over loopback, sends requests and
// reads the frames back (bodies inflated).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "tests/support/TempDir.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tools/devserver/DevServer.h"

namespace devserver_test {

struct Frame {
    int cmd;
    devserver::Bytes body;
};

// A body to read as the client reads it (little-endian).
inline platform::ByteArray le(const devserver::Bytes& b) {
    platform::ByteArray a{devserver::Bytes(b)};
    a.setEndian(platform::Endian::Little);
    return a;
}

class StandInTest : public ::testing::Test {
protected:
    // With `manualClock`, the stand-in's timers run on `manual` (loop.advance).
    StandInTest(const char* scenario, const char* folder, bool manualClock = false)
        : loop{manualClock ? static_cast<platform::Clock&>(manual) : clock}, dir{folder}, scenario_(scenario) {}

    // `adjust` changes the stand-in's settings before it starts.
    std::unique_ptr<devserver::DevServer> start(const std::function<void(devserver::Config&)>& adjust = {}) {
        loop.setFramesEnabled(false);
        devserver::Config config;
        config.tokenSalt = "salt";
        config.scenarioDir = std::string(VELMORA_SOURCE_DIR) + "/resources/devserver";
        config.statePath = (dir.path() / "state.json").string();
        config.tablesPath = std::string(VELMORA_SOURCE_DIR) + "/resources/config";
        config.scenario = platform::Json::parse(scenario_);
        if (adjust) adjust(config);
        return std::make_unique<devserver::DevServer>(loop, std::move(config));
    }

    // A logged-in client of `server`.
    std::unique_ptr<platform::TcpSocket> connect(devserver::DevServer& server) {
        auto client = std::make_unique<platform::TcpSocket>(loop);
        client->connect("127.0.0.1", server.gamePort());
        EXPECT_TRUE(loop.runUntil([&] { return client->connected(); }, 5000));
        devserver::Bytes b;
        for (const char* s : {"s1", "qv"}) putStr(b, s);
        putInt(b, 100);
        for (const char* s : {"qiushui", "channel", "imei"}) putStr(b, s);
        putStr(b, platform::Crypto::md5Hex("s1&qv&100&qiushuisalt"));
        EXPECT_EQ(exchange(*client, request(4098, b), 1).front().cmd, 4099);
        return client;
    }

    // Sends `out` and reads `count` frames (bodies inflated).
    std::vector<Frame> exchange(platform::TcpSocket& client, const devserver::Bytes& out, std::size_t count) {
        client.writeBytes(out);
        client.flush();
        std::vector<Frame> frames;
        EXPECT_TRUE(loop.runUntil(
            [&] {
                std::vector<std::uint8_t> chunk(client.bytesAvailable());
                if (!chunk.empty()) client.readBytes(chunk);
                in_.insert(in_.end(), chunk.begin(), chunk.end());
                while (in_.size() >= 5 && in_.size() >= static_cast<std::size_t>(in_[2] | in_[3] << 8)) {
                    const std::size_t total = static_cast<std::size_t>(in_[2] | in_[3] << 8);
                    devserver::Bytes body(in_.begin() + 5, in_.begin() + static_cast<long>(total));
                    if (in_[4] == 1) body = platform::Zlib::inflate(body, 1 << 20);
                    frames.push_back({in_[0] | in_[1] << 8, body});
                    in_.erase(in_.begin(), in_.begin() + static_cast<long>(total));
                }
                return frames.size() >= count;
            },
            5000));
        return frames;
    }

    platform::SteadyClock clock;
    platform::ManualClock manual;
    platform::EventLoop loop;
    platform::EventLoop::Scope scope{loop};
    testing_support::TempDir dir;

private:
    const char* scenario_;
    devserver::Bytes in_;
};

}  // namespace devserver_test
