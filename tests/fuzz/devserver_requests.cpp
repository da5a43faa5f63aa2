// The stand-in's reading of the requests of its newest answer sets, through
// its own request router: the pet house, the guild, its war and its raid, the
// climbing tower, the trials, the road, the world boss, the welfare, the
// events and their panels, the gems, the forge, the mine, the cultivation,
// the fortune cat and the lucky wheel. A whole stand-in runs the sample
// scenario; one client logged in over loopback sends the input's requests.
// The input is a run of requests: one byte picks the request among the sets'
// ids, two bytes give the body's length, then the body. After each request
// the client waits for the answer to a marker request; a request the stand-in
// refuses closes the connection, and the next one logs in again.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/ScenarioIncludes.h"

namespace {

// The request ids the sets answer, feature by feature.
const int kRequests[] = {
    // the pet house
    5131, 5123, 5124, 5126, 5127, 5128, 5129, 5130, 5082, 5083, 5182, 5164, 5122, 5160, 5159,
    // the guild
    7036, 7035, 7038, 7026, 7027, 7033, 7039, 7054, 7029, 7031, 7043, 7041, 7051, 6965, 7045, 5256, 6966, 5204, 5206,
    5234, 5239, 5247,
    // its war and its raid
    5255, 5246, 5248, 5169, 5243, 5241, 5245,
    // the climbing tower
    4803, 4806, 4808, 4816, 4818, 4819, 4821, 4823, 4549, 4505,
    // the trials and the road
    5258, 5260, 5262, 5264, 5265, 5269, 5224, 5228, 5230, 5231, 5235,
    // the world boss
    5071, 5074, 5075,
    // the welfare
    5147, 5145, 5148, 4940, 4939, 5236, 5238, 4428,
    // the events, their panels, the big wheel and the lucky wheel
    5157, 5150, 5152, 5138, 5140, 4699, 5270, 5271, 5278, 5335,
    // the gems and the forge
    4377, 4419, 5012, 5013, 5016, 5018, 5272, 5276, 5274, 4420, 5222, 5218, 4409, 5133, 5135, 4415,
    // the mine, the cultivation and the fortune cat
    4952, 4954, 4956, 4958, 5029, 5031, 5033, 5035, 5037, 5047, 5048, 4433, 4436};
constexpr int kMarker = 1;  // answered by the scenario's script below, by no set

devserver::Bytes clientFrame(int cmd, const std::uint8_t* body, std::size_t size) {
    const std::size_t total = size + 4;
    devserver::Bytes out = {static_cast<std::uint8_t>(cmd & 0xff), static_cast<std::uint8_t>(cmd >> 8),
                            static_cast<std::uint8_t>(total & 0xff), static_cast<std::uint8_t>(total >> 8)};
    out.insert(out.end(), body, body + size);
    return out;
}

void putStr(devserver::Bytes& b, const std::string& s) {
    const auto n = static_cast<std::uint32_t>(s.size());
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    b.insert(b.end(), s.begin(), s.end());
}

struct World {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-fuzz-requests-" + std::to_string(::getpid()));
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<platform::TcpSocket> client;
    devserver::Bytes in;

    World() {
        loop.setFramesEnabled(false);
        std::filesystem::create_directories(dir);
        const std::filesystem::path scenarioDir = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/devserver";
        std::ifstream file(scenarioDir / "scenario.json", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        devserver::Config config;
        config.tokenSalt = "salt";
        config.scenarioDir = scenarioDir.string();
        config.statePath = (dir / "state.json").string();
        config.scenario = platform::Json::parse(text.str());
        devserver::applyIncludes(config.scenario, scenarioDir);
        config.scenario["game"][std::to_string(kMarker)] =
            platform::Json::parse(R"([{"cmd": 1, "fields": [{"int32": 1}]}])");
        server = std::make_unique<devserver::DevServer>(loop, std::move(config));
    }
    ~World() {
        client.reset();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Reads what arrived; true once the marker's answer is among it.
    bool markerArrived() {
        std::vector<std::uint8_t> chunk(client->bytesAvailable());
        if (!chunk.empty()) client->readBytes(chunk);
        in.insert(in.end(), chunk.begin(), chunk.end());
        bool seen = false;
        while (in.size() >= 5) {
            const std::size_t total = static_cast<std::size_t>(in[2] | in[3] << 8);
            if (total < 5 || in.size() < total) break;
            seen = seen || (in[0] | in[1] << 8) == kMarker;
            in.erase(in.begin(), in.begin() + static_cast<long>(total));
        }
        return seen;
    }
    // Sends a request and the marker, and waits for the marker's answer or the
    // connection's end.
    void send(const devserver::Bytes& request) {
        devserver::Bytes out = request;
        const devserver::Bytes marker = clientFrame(kMarker, nullptr, 0);
        out.insert(out.end(), marker.begin(), marker.end());
        client->writeBytes(out);
        client->flush();
        loop.runUntil([&] { return !client->connected() || markerArrived(); }, 5000);
    }
    // A client logged in as the sample's yuan05 (a role of level 80).
    bool loggedIn() {
        if (client && client->connected()) return true;
        client = std::make_unique<platform::TcpSocket>(loop);
        in.clear();
        client->connect("127.0.0.1", server->gamePort());
        if (!loop.runUntil([&] { return client->connected(); }, 5000)) return false;
        devserver::Bytes login;
        for (const char* s : {"s1", "qv"}) putStr(login, s);
        login.insert(login.end(), {100, 0, 0, 0});
        for (const char* s : {"yuan05", "channel", "imei"}) putStr(login, s);
        putStr(login, platform::Crypto::md5Hex("s1&qv&100&yuan05salt"));
        send(clientFrame(4098, login.data(), login.size()));
        return client->connected();
    }
};

World* g_world = nullptr;
std::ostringstream g_discarded;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    std::cout.rdbuf(g_discarded.rdbuf());  // the stand-in's line per request
    g_world = new World();
    std::atexit([] {
        delete g_world;
        g_world = nullptr;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 3 <= size) {
        const int cmd = kRequests[data[at] % std::size(kRequests)];
        const std::size_t n = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        const std::uint8_t* body = data + at + 3;
        at += 3 + n;
        if (!g_world->loggedIn()) return 0;
        g_world->send(clientFrame(cmd, body, n));
        g_discarded.str({});
    }
    return 0;
}
