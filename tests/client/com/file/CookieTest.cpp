/*
 * Checks that Cookie stores JSON values as files and reads them back, and that client::Const takes
 * its values from Settings. The cookie tests work in a temporary directory that the fixture
 * empties before and deletes after each test. The settings test touches no files but needs an
 * event loop scope around its use of Const.
 */
#include "client/com/file/Cookie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/Const.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"

namespace {

namespace fs = std::filesystem;

class CookieTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart; the removal that
        // follows clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("velmora_cookie_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        storage = std::make_unique<platform::Storage>(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::unique_ptr<platform::Storage> storage;
};

TEST_F(CookieTest, ValuesReadBackEqualAndAShorterWriteReplacesTheFile) {
    com::Cookie cookie(*storage);
    EXPECT_FALSE(cookie.read("cookie.txt")) << "nothing remembered";
    platform::JsonValue servers = platform::JsonValue::array();
    servers.push_back({{"ip", "127.0.0.1"}, {"port", 9101}, {"name", "一服"}});
    servers.push_back({{"ip", "127.0.0.2"}, {"port", 9102}, {"name", "二服"}});
    cookie.write(servers, "cookie.txt");
    EXPECT_TRUE(fs::exists(dir / "samples" / "cookie.txt"));
    EXPECT_EQ(*cookie.read("cookie.txt"), servers);
    // One server replaces two, so the new text is shorter; leftover bytes of the old text would
    // follow the closing bracket and spoil the decoding.
    cookie.write(platform::JsonValue::array({servers[0]}), "cookie.txt");
    EXPECT_EQ(cookie.read("cookie.txt")->size(), 1u);
    cookie.write(true, "qz_selected.txt");
    cookie.write("velmora1", "qz_username.txt");
    EXPECT_EQ(*cookie.read("qz_selected.txt"), true);
    EXPECT_EQ(*cookie.read("qz_username.txt"), "velmora1");

    // Written past Cookie to plant broken JSON. The "samples" directory exists by now because of
    // the earlier writes, and the temporary stream closes at the end of the statement, before the
    // read.
    std::ofstream(dir / "samples" / "qz_fb_login.txt") << "{not json";
    EXPECT_FALSE(cookie.read("qz_fb_login.txt")) << "a file that does not decode reads as null";
    EXPECT_FALSE(cookie.read("../outside.txt"));
}

TEST(ConstSettings, DeploymentValuesComeFromTheSettingsFile) {
    // The values are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::Settings settings;
    settings.applyOverride("server.gameHost=10.0.0.7");
    settings.applyOverride("server.gamePort=9101");
    settings.applyOverride("web.logBaseUrl=http://127.0.0.1:9180");
    settings.applyOverride("login.testAccount=tester01");
    settings.applyOverride("server.serverListKey=abcd");
    // A copy, taken before loading, so the later comparison is with the default and not with the
    // field itself.
    const std::string saved = client::Const::serverName;
    client::Const::loadSettings(settings);
    EXPECT_EQ(client::Const::serverIP, "10.0.0.7");
    EXPECT_EQ(client::Const::serverPort, 9101);
    EXPECT_EQ(client::Const::logURL, "http://127.0.0.1:9180");
    EXPECT_EQ(client::Const::username, "tester01");
    EXPECT_EQ(client::Const::sdkkey, "abcd");
    EXPECT_EQ(client::Const::serverName, saved) << "absent keys keep their defaults";
    EXPECT_FALSE(client::Const::isDebug);
}

}  // namespace
