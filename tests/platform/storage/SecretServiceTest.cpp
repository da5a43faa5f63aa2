// The desktop's keyring through the Secret Service. Without a session bus
// there is none, and the run says so once. The tests of SecretServiceSession
// need a Secret Service of their own: KeyringSession.sh runs them inside a
// private session bus with an unlocked gnome-keyring (the ctest test
// secret_service_in_private_bus); anywhere else they skip, so that they never
// touch the keyring of the desktop they run on.
#include "platform/storage/SecretService.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SecretStore.h"
#include "tests/platform/storage/StorageFixture.h"

namespace platform {
namespace {

struct LogCapture {
    std::vector<std::pair<LogLevel, std::string>> lines;
    LogCapture() {
        setLogSink([this](LogLevel level, std::string_view m) { lines.emplace_back(level, std::string(m)); });
    }
    ~LogCapture() { setLogSink({}); }
    bool mentions(const std::string& text) const {
        for (const auto& [level, line] : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Sets an environment variable for the life of the object (unset: nullptr).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class NoSessionBus : public testing_support::StorageTest {};

TEST_F(NoSessionBus, SecretsStayInTheSealedFilesWithOneLineSayingWhy) {
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", base_.c_str());  // no bus socket in it
    std::string why;
    EXPECT_EQ(openSecretService("velmora-test", root_.string(), why), nullptr);
    EXPECT_EQ(why, "no session bus");

    for (const char* mode : {"auto", "file", "sometimes"}) {
        LogCapture log;
        EXPECT_EQ(chooseKeyring(mode, "velmora-test", root_.string()), nullptr) << mode;
        int infos = 0;
        for (const auto& [level, line] : log.lines)
            if (level == LogLevel::Info) {
                ++infos;
                EXPECT_NE(line.find("secrets: kept in sealed files of the storage"), std::string::npos) << line;
            }
        EXPECT_EQ(infos, 1) << mode;
        EXPECT_EQ(log.mentions("neither \"auto\" nor \"file\""), std::string(mode) == "sometimes") << mode;
    }
}

class SecretServiceSession : public testing_support::StorageTest {
protected:
    void SetUp() override {
        if (!std::getenv("VELMORA_KEYRING_SESSION"))
            GTEST_SKIP() << "needs a private session bus with gnome-keyring: run by the test "
                            "secret_service_in_private_bus (KeyringSession.sh)";
        StorageTest::SetUp();
        std::string why;
        keyring_ = chooseKeyring("auto", "velmora-test", root_.string());
        ASSERT_NE(keyring_, nullptr) << "no Secret Service answered in the private bus";
    }
    void TearDown() override {
        if (keyring_) keyring_->remove("qz_userpw.txt");
        keyring_.reset();
        StorageTest::TearDown();
    }
    std::unique_ptr<Keyring> keyring_;
};

const std::string kPassword = "hunter2-密码";

TEST_F(SecretServiceSession, SecretsAreKeptPerScopeAndForgotten) {
    EXPECT_FALSE(keyring_->read("qz_userpw.txt").has_value());
    keyring_->write("qz_userpw.txt", kPassword);
    EXPECT_EQ(keyring_->read("qz_userpw.txt"), kPassword);
    keyring_->write("qz_userpw.txt", "second");
    EXPECT_EQ(keyring_->read("qz_userpw.txt"), "second") << "a write replaces";

    // Another storage folder of the same user keeps its own.
    std::string why;
    auto other = openSecretService("velmora-test", (base_ / "other").string(), why);
    ASSERT_NE(other, nullptr) << why;
    EXPECT_FALSE(other->read("qz_userpw.txt").has_value());
    EXPECT_FALSE(other->remove("qz_userpw.txt"));
    EXPECT_EQ(keyring_->read("qz_userpw.txt"), "second");

    EXPECT_TRUE(keyring_->remove("qz_userpw.txt"));
    EXPECT_FALSE(keyring_->read("qz_userpw.txt").has_value());
}

// The secret store on the desktop's keyring: what a run without it sealed
// moves in once and leaves the files; nothing of it is logged or left on disk.
TEST_F(SecretServiceSession, TheSecretStoreMovesASealedSecretIntoTheKeyring) {
    Storage storage(root_);
    SecretStore(storage).write("qz_userpw.txt", kPassword);
    LogCapture log;
    SecretStore secrets(storage, keyring_.get());
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_FALSE(storage.isFile("secrets/qz_userpw.txt.sealed"));
    EXPECT_EQ(keyring_->read("qz_userpw.txt"), kPassword);
    EXPECT_TRUE(log.mentions("moved from its sealed file into the desktop keyring (Secret Service)"));

    SecretStore nextRun(storage, keyring_.get());
    EXPECT_EQ(nextRun.read("qz_userpw.txt"), kPassword);
    nextRun.write("qz_userpw.txt", "changed");
    EXPECT_EQ(SecretStore(storage, keyring_.get()).read("qz_userpw.txt"), "changed");
    EXPECT_FALSE(storage.isFile("secrets/qz_userpw.txt.sealed"));
    EXPECT_TRUE(nextRun.remove("qz_userpw.txt"));
    EXPECT_FALSE(nextRun.exists("qz_userpw.txt"));
    EXPECT_FALSE(log.mentions("hunter2"));
    EXPECT_FALSE(log.mentions("changed"));
}

}  // namespace
}  // namespace platform
