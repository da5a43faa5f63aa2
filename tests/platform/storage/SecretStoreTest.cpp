#include "platform/storage/SecretStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "tests/platform/storage/StorageFixture.h"

namespace platform {
namespace {

class SecretStoreTest : public testing_support::StorageTest {};

const std::string kPassword = "hunter2-密码";

mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

// Every file under the root, searched for the secret's bytes.
bool anyFileContains(const std::filesystem::path& root, const std::string& needle) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (s.find(needle) != std::string::npos) return true;
    }
    return false;
}

struct WarningCapture {
    std::vector<std::string> lines;
    WarningCapture() {
        setLogSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~WarningCapture() { setLogSink({}); }
};

TEST_F(SecretStoreTest, SecretsRoundTripAndNeverSitInClearText) {
    Storage storage(root_);
    SecretStore secrets(storage);
    EXPECT_FALSE(secrets.read("qz_userpw.txt").has_value());
    secrets.write("qz_userpw.txt", kPassword);
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_FALSE(anyFileContains(root_, kPassword));
    EXPECT_FALSE(anyFileContains(root_, "hunter2"));

    EXPECT_EQ(modeOf(storage.resolve(SecretStore::kKeyFile)), 0600u);
    EXPECT_EQ(modeOf(storage.resolve(SecretStore::kFolder)), 0700u);

    // A second store over the same root (the next run) opens it with the same key.
    SecretStore nextRun(storage);
    EXPECT_EQ(nextRun.read("qz_userpw.txt"), kPassword);

    // Each write uses a fresh nonce: the same secret seals differently.
    const auto first = storage.read("secrets/qz_userpw.txt.sealed");
    secrets.write("qz_userpw.txt", kPassword);
    EXPECT_NE(storage.read("secrets/qz_userpw.txt.sealed"), first);
    secrets.write("qz_userpw.txt", "");
    EXPECT_EQ(secrets.read("qz_userpw.txt"), "");

    EXPECT_TRUE(secrets.remove("qz_userpw.txt"));
    EXPECT_FALSE(secrets.exists("qz_userpw.txt"));
}

TEST_F(SecretStoreTest, SecretsThatCannotBeOpenedReadAsNothingWithoutLeaking) {
    Storage storage(root_);
    SecretStore secrets(storage);
    secrets.write("qz_userpw.txt", kPassword);
    WarningCapture log;

    // Copied under another name: bound to its name, it does not open.
    storage.write("secrets/other.sealed", storage.read("secrets/qz_userpw.txt.sealed"));
    EXPECT_FALSE(secrets.read("other").has_value());

    // Altered bytes.
    ByteArray sealed = storage.read("secrets/qz_userpw.txt.sealed");
    sealed.data()[sealed.length() - 1] ^= 1;
    storage.write("secrets/altered.sealed", sealed);
    EXPECT_FALSE(secrets.read("altered").has_value());
    storage.writeText("secrets/junk.sealed", "VSEC");
    EXPECT_FALSE(secrets.read("junk").has_value());

    // A widened key file is narrowed again and still works.
    std::filesystem::permissions(storage.resolve(SecretStore::kKeyFile), std::filesystem::perms::all);
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_EQ(modeOf(storage.resolve(SecretStore::kKeyFile)), 0600u);

    // Lost key: the secret is gone, and the next write starts a new key.
    storage.remove(SecretStore::kKeyFile);
    EXPECT_FALSE(secrets.read("qz_userpw.txt").has_value());
    secrets.write("qz_userpw.txt", "new");
    EXPECT_EQ(secrets.read("qz_userpw.txt"), "new");

    EXPECT_GE(log.lines.size(), 4u);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_THROW(secrets.write("../x", "y"), FormatError);
    EXPECT_THROW(secrets.read("a/b"), FormatError);
}

// A key file replaced by a link is neither read nor narrowed through it: the
// file it points at keeps its bytes and its mode.
TEST_F(SecretStoreTest, AKeyFileThatIsALinkIsNotFollowed) {
    Storage storage(root_);
    SecretStore secrets(storage);
    secrets.write("qz_userpw.txt", kPassword);
    const std::filesystem::path outside = base_ / "outside.key";
    std::filesystem::copy_file(storage.resolve(SecretStore::kKeyFile), outside);
    std::filesystem::permissions(outside, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                              std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    std::filesystem::remove(storage.resolve(SecretStore::kKeyFile));
    std::filesystem::create_symlink(outside, storage.resolve(SecretStore::kKeyFile));
    WarningCapture log;
    EXPECT_FALSE(secrets.read("qz_userpw.txt").has_value());
    EXPECT_EQ(modeOf(outside), 0644u);
    EXPECT_THROW(secrets.write("qz_userpw.txt", "x"), IoError);
    EXPECT_TRUE(std::filesystem::is_symlink(storage.resolve(SecretStore::kKeyFile)));
    for (const auto& line : log.lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

// A keyring in memory that can be made to fail, as a locked or vanished one
// does.
class MemoryKeyring : public Keyring {
public:
    std::map<std::string, std::string, std::less<>> kept;
    bool failing = false;
    std::string describe() const override { return "the test keyring"; }
    std::optional<std::string> read(std::string_view name) override {
        check();
        auto it = kept.find(name);
        return it == kept.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void write(std::string_view name, std::string_view secret) override {
        check();
        kept[std::string(name)] = secret;
    }
    bool remove(std::string_view name) override {
        check();
        return kept.erase(std::string(name)) > 0;
    }

private:
    void check() const {
        if (failing) throw IoError("the keyring is locked");
    }
};

TEST_F(SecretStoreTest, WithAKeyringSecretsLiveThereAndNotInTheFiles) {
    Storage storage(root_);
    MemoryKeyring keyring;
    SecretStore secrets(storage, &keyring);
    WarningCapture log;
    secrets.write("qz_userpw.txt", kPassword);
    EXPECT_EQ(keyring.kept["qz_userpw.txt"], kPassword);
    EXPECT_FALSE(storage.isFile("secrets/qz_userpw.txt.sealed"));
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_TRUE(secrets.exists("qz_userpw.txt"));
    EXPECT_TRUE(secrets.remove("qz_userpw.txt"));
    EXPECT_TRUE(keyring.kept.empty());
    EXPECT_FALSE(secrets.exists("qz_userpw.txt"));
    EXPECT_FALSE(secrets.read("qz_userpw.txt").has_value());
    EXPECT_TRUE(log.lines.empty());
}

// A secret sealed by a run without the keyring moves into it at the first
// read, once, and its file goes; nothing of it reaches the log.
TEST_F(SecretStoreTest, ASealedSecretMovesIntoTheKeyringOnce) {
    Storage storage(root_);
    SecretStore(storage).write("qz_userpw.txt", kPassword);
    MemoryKeyring keyring;
    SecretStore secrets(storage, &keyring);
    WarningCapture log;
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_EQ(keyring.kept["qz_userpw.txt"], kPassword);
    EXPECT_FALSE(storage.isFile("secrets/qz_userpw.txt.sealed"));
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("moved from its sealed file into the test keyring"), std::string::npos);

    // A newer secret in the keyring wins over an old sealed file left behind.
    SecretStore(storage).write("qz_userpw.txt", "older");
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
}

// A keyring that fails loses nothing: writes are sealed in files, reads come
// from them, each with a warning that never holds the secret.
TEST_F(SecretStoreTest, WhenTheKeyringFailsTheSealedFilesServe) {
    Storage storage(root_);
    MemoryKeyring keyring;
    keyring.failing = true;
    SecretStore secrets(storage, &keyring);
    WarningCapture log;
    secrets.write("qz_userpw.txt", kPassword);
    EXPECT_TRUE(storage.isFile("secrets/qz_userpw.txt.sealed"));
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_TRUE(secrets.exists("qz_userpw.txt"));

    // Once it answers again, the sealed secret moves in.
    keyring.failing = false;
    EXPECT_EQ(secrets.read("qz_userpw.txt"), kPassword);
    EXPECT_EQ(keyring.kept["qz_userpw.txt"], kPassword);
    EXPECT_FALSE(storage.isFile("secrets/qz_userpw.txt.sealed"));

    keyring.failing = true;
    EXPECT_FALSE(secrets.remove("qz_userpw.txt"));
    EXPECT_GE(log.lines.size(), 4u);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

}  // namespace
}  // namespace platform
