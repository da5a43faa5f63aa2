// End to end over loopback: the real devserver process on free ports, the
// real client connection code against it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerCommand.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/com/version/UpdateStatement.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "platform/net/NetEvents.h"
#include "platform/settings/Settings.h"
#include "tests/client/NetManager/NetworkCommands.h"
#include "tests/support/TempDir.h"

// Runs the built devserver as a child process and drives the client's own sockets, HTTP loader and
// shared store against it over loopback. DevServerProcess spawns the server and takes its three
// ports from the ready line on its output. The fixture gives the client an event loop and a
// facade, and startClient points the client's settings at those ports. A fixture test then turns
// the loop until a condition holds or a time limit passes. The plain tests at the end need no
// client: they look at the process itself, its ports, its options file and its saved state.
extern char** environ;
#include "tests/support/net/RawBody.h"

namespace {

namespace fs = std::filesystem;

// The build folder the devserver was built in.
fs::path binaryDir() { return fs::path(VELMORA_BINARY_DIR); }

// The devserver process, started on free ports; stopped with SIGTERM.
class DevServerProcess {
public:
    // Returns with the ports still 0 when the pipe or the spawn fails or no ready line comes,
    // which is why each test asserts a port above 0 before it goes on.
    explicit DevServerProcess(std::vector<std::string> extra = {}) {
        const fs::path exe = binaryDir() / "tools/devserver/devserver";
        resources = binaryDir() / "sample-resources";
        std::vector<std::string> args = {exe.string(), "--resources", resources.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // These pointers lead into the strings of args, so args must not change from here until
        // the spawn; posix_spawn wants the list closed by a null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // The child's standard output becomes the write end of the pipe; its standard error stays
        // that of the test run.
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        if (posix_spawn(&pid_, exe.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        out_ = out[0];
        // Read up to the ready line (at most 10 s).
        std::string text;
        pollfd p{out_, POLLIN, 0};
        while (pid_ > 0 && ::poll(&p, 1, 10000) > 0) {
            char buf[256];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            // The parent has closed its own copy of the write end, so a child that exits early
            // shows up here as end of file instead of a wait for the time limit.
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
            // The ready line may follow others (the update statement signed afresh).
            const std::size_t ready = text.find("devserver ready");
            // A read may stop in the middle of a line, so the text gathers and is parsed only once
            // a newline follows the ready words; otherwise "http=80" could be taken from a
            // half-read "http=8080".
            if (ready != std::string::npos && text.find('\n', ready) != std::string::npos &&
                std::sscanf(text.c_str() + ready, "devserver ready game=%d list=%d http=%d", &game, &list, &http) == 3)
                break;
        }
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~DevServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    // Signal 0 delivers nothing; the call only asks whether the process can be signalled.
    bool alive() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
    // Kills the stand-in at once, as a crash or `kill -9` would.
    void killNow() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The child is already reaped, so the destructor must not signal it again. Both kill calls
        // elsewhere test for a pid above 0, because kill with -1 would reach every process the
        // user may signal.
        pid_ = -1;
    }
    fs::path resources;
    // All three stay 0 until the ready line has been parsed.
    int game = 0, list = 0, http = 0;

private:
    pid_t pid_ = -1;
    // The read end of the child's output, held open until the destructor: closed earlier, the
    // child's next write would meet a broken pipe.
    int out_ = -1;
};

class DevServerLoopbackTest : public ::testing::Test {
protected:
    // The order of these members matters: loop is built on clock and scope on loop, and
    // destruction in reverse order lets each outlive what uses it.
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("DevServerLoopbackTest");
    std::vector<int> warnings;
    std::vector<int> boxes;

    void SetUp() override {
        utils::Module::setFacade(facade);
        // The two observers keep the id of each box the client asks for, in order, so a test can
        // compare the whole list, such as exactly one 7611.
        facade->registerObserver("MessageBoxWarnOpen", this, [this](platform::Notification& n) {
            warnings.push_back((*n.bodyAs<com::RecordPtr>())->value<int>("id"));
        });
        facade->registerObserver("MessageBoxOpen", this, [this](platform::Notification& n) {
            boxes.push_back((*n.bodyAs<com::RecordPtr>())->value<int>("id"));
        });
    }
    // Undoes process-wide state so that the next test starts afresh. The proxy and the mediator
    // are removed while Module still has its facade, so setFacade(nullptr) has to come after them,
    // and the named core goes last.
    void TearDown() override {
        utils::LoadingBar::hide();
        utils::UiLoadingBar::hide();
        utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
        utils::Module::RemoveMediator(utils::ModuleDefined::NetManagerMediator);
        GameLogic::SocketConnection::release();
        GameLogic::ServerListSocket::release();
        // The record provided by the login test points at an HttpClient local to that test's body,
        // which is gone by now.
        loop.services().withdraw<GameLogic::LoginLogServices>();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("DevServerLoopbackTest");
    }

    // The client's start-up as far as the connection goes: settings, the
    // network module, the store, then the game root's socket start.
    void startClient(const DevServerProcess& server) {
        platform::Settings settings;
        settings.mergeFile(server.resources / "settings.json", true);
        client::Const::loadSettings(settings);
        shareDataModule::ShareDataProxy::loadSettings(settings);
        // Set after the settings are loaded, so that the ports of this run replace the ones from
        // the sample file.
        client::Const::platform = "qv";
        client::Const::serverPort = server.game;
        client::Const::logURL = "http://127.0.0.1:" + std::to_string(server.http);
        client::Const::authorizationCode = "dev-code";
        // The key is static and outlives a test: the login test leaves "dev-reconnect-2" behind.
        // Cleared, the client logs in as a new session.
        client::Const::reconnectKey.clear();
        net_test::registerNetworkCommands();
        // Sent last, because the commands that react to it must be registered and the connection
        // values in place.
        utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
    }
    shareDataModule::ShareDataProxy& store() {
        auto p = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
        // Throwing makes the test fail with this message instead of dereferencing null.
        if (!p) throw std::logic_error("the shared data store is not registered");
        return *p;
    }
};

TEST_F(DevServerLoopbackTest, LogsInAsksForAllDataAndReceivesThePushedPlayer) {
    DevServerProcess server;
    ASSERT_GT(server.game, 0);
    platform::HttpClient http(loop);
    // Provided before the client starts, since the login step is reported while the login runs.
    loop.services().provide(std::make_shared<GameLogic::LoginLogServices>(GameLogic::LoginLogServices{&http}));
    startClient(server);
    // The player arrives at the end of the chain of connection, login answer, data request and
    // push, so this one wait covers all of it.
    ASSERT_TRUE(loop.runUntil([&] { return utils::CommonUtils::GetPlayer() != nullptr; }, 10000));
    EXPECT_EQ(client::Const::reconnectKey, "dev-reconnect-1");
    EXPECT_EQ(client::Const::platformUserId, "dev-code") << "the login answer names the account";
    auto player = utils::CommonUtils::GetPlayer();
    ASSERT_NE(player->baseInfo, nullptr);
    EXPECT_EQ(player->baseInfo->name, "忍者小明");  // the ".s1" of a merged server is cleaned off
    EXPECT_EQ(player->baseInfo->gold, 500);
    EXPECT_EQ(player->baseInfo->silver, 12000);
    EXPECT_EQ(player->baseInfo->level, 12);
    EXPECT_DOUBLE_EQ(player->baseInfo->exp, 3400);
    EXPECT_EQ(player->baseInfo->teamDuplicateScore, 0);
    EXPECT_FALSE(store().isJustLogin);
    EXPECT_TRUE(warnings.empty());

    // The login-log step "10" reached the log API.
    platform::HttpLoader check(http);
    bool done = false;
    std::string reported;
    check.addEventListener(platform::HttpLoader::COMPLETE, [&](platform::Event&) {
        reported = check.text();
        done = true;
    });
    // The client's own log request may still be under way; asking for the log before it ends could
    // miss the step. The check loader has loaded nothing yet, so it does not count here.
    ASSERT_TRUE(loop.runUntil([&] { return http.activeTransfers() == 0; }, 5000));
    platform::HttpRequest logQuery;
    logQuery.url = "http://127.0.0.1:" + std::to_string(server.http) + "/devserver/log";
    check.load(logQuery);
    ASSERT_TRUE(loop.runUntil([&] { return done; }, 5000));
    EXPECT_EQ(reported, "[\"10\"]");

    // A dropped connection reconnects with the key of the last login.
    utils::Module::SendNotification("SocketManagerProxy_reConnectSocket", com::makeRecord({{"type", 1}}));
    // The old key ends in 1, so the new value shows that a second login was answered and not just
    // that a socket opened.
    ASSERT_TRUE(loop.runUntil([] { return client::Const::reconnectKey == "dev-reconnect-2"; }, 10000));
    EXPECT_TRUE(server.alive());
}

TEST_F(DevServerLoopbackTest, AWrongTokenIsRefusedOnceAndTheClientStopsReconnecting) {
    DevServerProcess server;
    ASSERT_GT(server.game, 0);
    startClient(server);
    // Set after startClient, which loads the store's settings, and before the loop is turned for
    // the wait below, so the first login already carries a token made with this salt.
    shareDataModule::ShareDataProxy::tokenSalt = "wrong-salt-00000";
    ASSERT_TRUE(loop.runUntil([&] { return !warnings.empty(); }, 10000));
    EXPECT_EQ(warnings, std::vector<int>{7611});
    // Gives a reconnect the time to show itself as a message box or a loading bar before the two
    // checks below.
    loop.runFor(300);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(DevServerLoopbackTest, ServerListAndBadInputClosesOnlyThatConnection) {
    DevServerProcess server;
    ASSERT_GT(server.game, 0);
    // Bad input: a frame length below the header closes that connection only.
    auto& bad = GameLogic::SocketConnection::mainSocket();
    bool closed = false;
    bad.addEventListener(GameLogic::SocketEvent::CLOSE, [&](platform::Event&) { closed = true; });
    bad.connect("127.0.0.1", server.game);
    ASSERT_TRUE(loop.runUntil([&] { return bad.connected(); }, 5000));
    platform::ByteArray junk;
    // On the wire this is 34 12 01 00, low byte first. A frame's length counts its 4 header bytes,
    // so 1 is below what even an empty frame has.
    junk.writeInt(0x00011234);  // id 0x1234, length 1
    bad.tcp().writeBytes(junk.span());
    bad.tcp().flush();
    ASSERT_TRUE(loop.runUntil([&] { return closed; }, 5000));

    struct RequestServerList : GameLogic::BinRequest {
        // The four strings are written in the order in which they go on the wire.
        RequestServerList() : BinRequest(20481) {
            writeStr(client::Const::sdkChannel);
            writeStr(client::Const::gameId);
            writeStr("2.7.2");
            writeStr(client::Const::sdkkey);
        }
    };
    std::string host, port, name, index;
    // No list has a count of -1, so a count of 0 or more means that the listener has run, even for
    // an empty list.
    int count = -1, state = -1;
    using List = testing_support::RawBody<20482>;
    static const basic::FeatureModule chooser{"the server check", {}, {}, nullptr, {basic::reads<List>()}};
    GameLogic::ServerListSocket::addCmdListener<List>(chooser, {platform::ListenerKey(this), [&](List& m) {
                                                                    // The body arrives undecoded, so the reads must keep
                                                                    // the wire order. Only the first of the four entries
                                                                    // is read; the rest stays in the body.
                                                                    count = m.body.readInt();
                                                                    host = m.body.readString();
                                                                    port = m.body.readString();
                                                                    name = m.body.readString();
                                                                    index = m.body.readString();
                                                                    state = m.body.readInt();
                                                                }});
    auto& list = GameLogic::ServerListSocket::mainSocket();
    list.connect("127.0.0.1", server.list);
    ASSERT_TRUE(loop.runUntil([&] { return list.connected(); }, 5000));
    RequestServerList request;
    GameLogic::ServerListSocket::sendBin(request);
    ASSERT_TRUE(loop.runUntil([&] { return count >= 0; }, 5000));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, std::to_string(server.game));
    EXPECT_EQ(name, "开发服");
    EXPECT_EQ(index, "s1");
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(server.alive());
}

// The published hot update: the files of the update folder by plain name, and
// nothing outside it.
TEST_F(DevServerLoopbackTest, PublishesTheUpdateFolderAndNothingOutsideIt) {
    DevServerProcess server;
    ASSERT_GT(server.http, 0);
    platform::HttpClient http(loop);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.http) + "/version/velmora/v272/";
    // Answers through its reference parameters because ASSERT_TRUE needs a function that returns
    // void. The status is 200 on completion, the error id on failure, and 0 if neither came in
    // time; on a failure the body keeps its earlier bytes.
    auto fetch = [&](const std::string& url, int& status, std::vector<std::uint8_t>& body) {
        platform::HttpLoader loader(http);
        bool done = false;
        status = 0;
        loader.addEventListener(platform::HttpLoader::COMPLETE, [&](platform::Event&) {
            status = 200;
            body = loader.data().bytes();
            done = true;
        });
        loader.addEventListener(platform::HttpLoader::IO_ERROR, [&](platform::Event& e) {
            status = static_cast<platform::IoErrorEvent&>(e).errorId();
            done = true;
        });
        platform::HttpRequest request;
        request.url = url;
        loader.load(request);
        // The loader and the flag its listeners set are local, so the call waits here for one of
        // the two events before they go out of scope.
        ASSERT_TRUE(loop.runUntil([&] { return done; }, 5000));
    };
    const fs::path published = binaryDir() / "update-server/version/velmora/v272/update.dat";
    std::ifstream in(published, std::ios::binary);
    const std::vector<std::uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without this, a missing file and an empty reply would compare as equal below.
    ASSERT_FALSE(expected.empty());

    int status = 0;
    std::vector<std::uint8_t> body;
    fetch(base + "update.dat", status, body);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, expected);

    // The statement is signed when the stand-in starts, for a week: a replay
    // of an old one can hold an installation for days at most.
    fetch(base + "update.dat.sig", status, body);
    EXPECT_EQ(status, 200);
    std::ifstream keyFile(binaryDir() / "sample-resources/update-signing.pub");
    std::string key((std::istreambuf_iterator<char>(keyFile)), std::istreambuf_iterator<char>());
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
    // The key file is base64 text that may end in a line break, trimmed above because it is no
    // part of the key.
    const auto statement = com::UpdateStatement::open(body, platform::Crypto::base64Decode(key));
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_LE(statement.issued, now);
    // The 600 seconds leave room for a slow run between the server's start and this check.
    EXPECT_GE(statement.issued, now - 600) << "signed at the start";
    EXPECT_EQ(statement.notAfter - statement.issued, 7 * 24 * 3600);
    std::ifstream publishedStatement(published.string() + ".sig", std::ios::binary);
    const std::vector<std::uint8_t> onDisk((std::istreambuf_iterator<char>(publishedStatement)),
                                           std::istreambuf_iterator<char>());
    // The copy on disk and the served one must agree on the version while their bytes differ, as
    // the next check asks.
    EXPECT_EQ(statement.version, com::UpdateStatement::parse(onDisk).version) << "the same publication";
    EXPECT_NE(body, onDisk) << "signed afresh";
    for (const char* outside :
         {"..", "../../../../sample-resources/settings.json", "%2e%2e/settings.json", "missing.zip"}) {
        fetch(base + outside, status, body);
        EXPECT_EQ(status, 404) << outside;
    }
    EXPECT_TRUE(server.alive());
}

// Stand-ins take free ports, so two run side by side; one asked for a port
// that is taken stops at once with a line naming it, and writes no client
// options (a script then never points the client at the other one).
TEST(DevServerPorts, TwoStandInsRunSideBySideAndATakenPortStopsTheThird) {
    DevServerProcess first, second;
    ASSERT_TRUE(first.game > 0 && first.list > 0 && first.http > 0);
    ASSERT_TRUE(second.game > 0 && second.list > 0 && second.http > 0);
    // A set drops duplicates, so a port handed out twice would leave fewer than six.
    const std::set<int> ports = {first.game, first.list, first.http, second.game, second.list, second.http};
    EXPECT_EQ(ports.size(), 6u) << "six different ports";

    const testing_support::TempDir dir("velmora-ports");
    const std::pair<const char*, int> taken[] = {
        {"devserver.gamePort", first.game}, {"devserver.listPort", second.list}, {"devserver.httpPort", first.http}};
    for (const auto& [key, port] : taken) {
        // The folder is new and the path is the same for each round, so a file found at the check
        // below was written by one of these refused starts.
        const fs::path options = dir.path() / "client-args";
        // 2>&1 joins the error stream to the pipe, so the text holds the refusal whichever stream
        // it was printed on.
        const std::string command = (binaryDir() / "tools/devserver/devserver").string() + " --resources " +
                                    (binaryDir() / "sample-resources").string() + " --set " + key + "=" +
                                    std::to_string(port) + " --client-args " + options.string() + " 2>&1";
        FILE* out = ::popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buf[512];
        while (std::fgets(buf, sizeof buf, out)) text += buf;
        const int status = ::pclose(out);
        // The exit code means something only after a normal exit, so that is tested first; death
        // by a signal fails the check as well.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << key << ": " << text;
        EXPECT_NE(text.find("cannot listen on 127.0.0.1:" + std::to_string(port)), std::string::npos) << text;
        EXPECT_EQ(text.find("devserver ready"), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(options)) << key;
    }
    EXPECT_TRUE(first.alive());
    EXPECT_TRUE(second.alive());
}

// The client's options name the stand-in's own ports and keep the settings'
// web paths.
TEST(DevServerPorts, TheClientsOptionsPointAtTheStandInsPorts) {
    const testing_support::TempDir dir("velmora-ports");
    const fs::path options = dir.path() / "client-args";
    DevServerProcess server({"--client-args", options.string()});
    ASSERT_GT(server.http, 0);
    std::ifstream in(options);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::string http = "http://127.0.0.1:" + std::to_string(server.http);
    const std::vector<std::string> expected = {"server.gameHost=127.0.0.1",
                                               "server.gamePort=" + std::to_string(server.game),
                                               "server.serverListHost=127.0.0.1",
                                               "server.serverListPort=" + std::to_string(server.list),
                                               "web.accountApiBaseUrl=" + http,
                                               "web.logBaseUrl=" + http,
                                               "web.updateBaseUrl=" + http + "/version/velmora/v272/"};
    // Each option takes two lines, "--set" and then key=value, so seven options make 14 lines.
    // This is an ASSERT because the loop below indexes lines by this count.
    ASSERT_EQ(lines.size(), 2 * expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[2 * i], "--set");
        EXPECT_EQ(lines[2 * i + 1], expected[i]);
    }
}

// What the stand-in answered it has saved: a registration answered "0000"
// is in the state file however soon after the answer the stand-in is killed,
// and the unfinished copies a kill leaves are gone at the next start.
TEST(DevServerState, AnAnsweredRegistrationSurvivesAKillRightAfterItsAnswer) {
    const testing_support::TempDir dir("velmora-kill");
    const fs::path state = dir.path() / "storage.standin.json";
    platform::Settings settings;
    settings.mergeFile(binaryDir() / "sample-resources" / "settings.json", true);
    const std::string keySeed = settings.getString("accountApi.keySeed"),
                      ivSeed = settings.getString("accountApi.ivSeed");
    // Holds for ASCII only: each character becomes its byte and a zero, so "A" gives 41 00.
    const auto utf16le = [](const std::string& ascii) {
        std::vector<std::uint8_t> out;
        for (unsigned char c : ascii) out.insert(out.end(), {c, 0});
        return out;
    };
    // Builds the Data parameter of a registration: the JSON is encrypted with AES-CBC under the
    // SHA-256 of the key seed (32 bytes) and the MD5 of the IV seed (16 bytes, one AES block),
    // then base64 and percent-encoded.
    const auto data = [&](const std::string& account) {
        const std::string text = platform::Json::dump(
            platform::JsonValue{{"Account", account}, {"Password", "135790"}, {"PlatformID", "1"}});
        const auto sealed =
            platform::Crypto::aesCbcEncrypt(platform::Crypto::sha256(utf16le(keySeed)),
                                            platform::Crypto::md5(utf16le(ivSeed)), platform::Crypto::bytesOf(text));
        std::string out;
        // Base64 may contain '+', '/' and '=', which have meanings of their own in a query; '+'
        // goes out as %2B. Letters and digits pass unchanged.
        for (unsigned char c : platform::Crypto::base64Encode(sealed)) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(hex);
        }
        return out;
    };
    // One HTTP exchange on a blocking socket: the reply's text.
    const auto get = [](int port, const std::string& target) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string reply;
        // If the connection fails, the reply stays empty and the caller's check on "0000" reports
        // it.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            const std::string head = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of a
            // SIGPIPE that would end the test program.
            if (::send(fd, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
                char buf[4096];
                // Up to the end of the status: the stand-in is killed on reading it.
                while (reply.find("\"StatusCode\"") == std::string::npos || reply.find('}') == std::string::npos) {
                    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                    if (n <= 0) break;
                    reply.append(buf, static_cast<std::size_t>(n));
                }
            }
        }
        ::close(fd);
        return reply;
    };
    constexpr int kRounds = 6;
    // The rounds share one state file, so each start reads what the killed one before it left. A
    // new account per round, keeper0 to keeper5, makes each request a fresh registration.
    for (int i = 0; i < kRounds; ++i) {
        DevServerProcess server({"--state", state.string()});
        ASSERT_GT(server.http, 0);
        const std::string account = "keeper" + std::to_string(i);
        const std::string reply = get(server.http, "/Vd_Api/VdApi/CreateMember?GameID=3&Data=" + data(account));
        server.killNow();
        ASSERT_NE(reply.find("\"0000\""), std::string::npos) << reply;
    }
    // One more start on the same file, this time left running: it has to load the state and clear
    // the leftovers before its ready line, as both are checked right after.
    DevServerProcess last({"--state", state.string()});
    ASSERT_GT(last.http, 0);
    std::ifstream in(state);
    const auto doc = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // Accounts of early rounds must also have come through the later kills and rewrites, so all
    // six are looked up, not just the last.
    for (int i = 0; i < kRounds; ++i) EXPECT_TRUE(doc["accounts"].contains("keeper" + std::to_string(i))) << i;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
