// Where the archive signing key comes from, and what verifies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "client/com/version/UpdateConfig.h"
#include "client/com/version/UpdateSigning.h"
#include "platform/codec/Crypto.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;
using platform::Crypto;

// The key is looked up in the settings, with key files resolved against the directory passed in.
// The cases build on one Settings object, so their order matters: each step overrides what the one
// before left.
TEST(UpdateSigning, KeyFromTheSettingOrTheKeyFile) {
    // The process id keeps test processes running side by side out of each other's directory;
    // remove_all clears leftovers of an earlier run that had the same id.
    fs::path dir = fs::temp_directory_path() / ("velmora-signing-key-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto pair = Crypto::ed25519Generate();
    std::string pub64 = Crypto::base64Encode(pair.publicKey);
    updatepack::writeFile(dir / "key.pub", updatepack::Bytes(pub64.begin(), pub64.end()));

    platform::Settings s;
    // The key file already exists here, but as long as no setting names it the key stays empty.
    EXPECT_TRUE(com::UpdateSigning::keyFromSettings(s, dir).empty());
    s.set("update.signingPublicKeyFile", "key.pub");
    EXPECT_EQ(com::UpdateSigning::keyFromSettings(s, dir), pair.publicKey);
    // The inline setting wins over the file.
    auto other = Crypto::ed25519Generate();
    s.set("update.signingPublicKey", Crypto::base64Encode(other.publicKey));
    EXPECT_EQ(com::UpdateSigning::keyFromSettings(s, dir), other.publicKey);
    // Malformed keys give no key (so nothing verifies).
    for (const char* bad : {"not base64!", "AAAA"}) {
        s.set("update.signingPublicKey", std::string(bad));
        EXPECT_TRUE(com::UpdateSigning::keyFromSettings(s, dir).empty()) << bad;
    }
    s.set("update.signingPublicKey", "");
    s.set("update.signingPublicKeyFile", "missing.pub");
    EXPECT_TRUE(com::UpdateSigning::keyFromSettings(s, dir).empty());
    fs::remove_all(dir);
}

TEST(UpdateSigning, VerifiesTheWholeArchiveOnly) {
    auto pair = Crypto::ed25519Generate();
    updatepack::Bytes archive{1, 2, 3, 4, 5};
    auto sig = updatepack::sign(pair.privateKey, archive);
    EXPECT_TRUE(com::UpdateSigning::verify(archive, sig, pair.publicKey));
    auto longer = archive;
    // The signed bytes are still there as a prefix, so a check that covered just those would pass.
    longer.push_back(6);
    EXPECT_FALSE(com::UpdateSigning::verify(longer, sig, pair.publicKey));
    EXPECT_FALSE(com::UpdateSigning::verify(archive, {}, pair.publicKey));
    EXPECT_FALSE(com::UpdateSigning::verify(archive, sig, {}));
    auto bent = sig;
    // Flipping one bit keeps the signature's length, so the refusal comes from its content and not
    // from its size.
    bent[0] ^= 0x80;
    EXPECT_FALSE(com::UpdateSigning::verify(archive, bent, pair.publicKey));
}

TEST(UpdateConfigTest, TheBundledSettingsNameTheBaseAndTheBuildsKeyFile) {
    fs::path resources = VELMORA_SAMPLE_RESOURCES;
    platform::Settings s;
    s.mergeFile(resources / "settings.json", true);
    auto config = com::UpdateConfig::fromSettings(s, resources);
    // Just the end of the address is compared, which leaves the host free to change.
    EXPECT_TRUE(config.baseUrl.ends_with("/version/velmora/v272/"));
    EXPECT_EQ(config.publicKey.size(), 32u);
}

// The key archives are checked against is the run's: a second run in the
// process (another loop) starts without the first run's key, and nothing
// outside a run can set one.
TEST(UpdateSigning, TheKeyInUseIsTheRuns) {
    const auto pair = Crypto::ed25519Generate();
    platform::ManualClock clock;
    platform::EventLoop first(clock), second(clock);
    {
        platform::EventLoop::Scope scope(first);
        // This reads like a static variable, but the assignment lands in the services of the loop
        // whose Scope is open, as the lookup through first.services() shows.
        com::UpdateSigning::publicKey = pair.publicKey;
        EXPECT_EQ(first.services().ensure<com::UpdateKey>().publicKey, pair.publicKey);
    }
    {
        platform::EventLoop::Scope scope(second);
        EXPECT_TRUE(com::UpdateSigning::publicKey.get().empty());
    }
    // With no Scope open, reading gives an empty key while assigning throws.
    EXPECT_TRUE(com::UpdateSigning::publicKey.get().empty());
    EXPECT_THROW(com::UpdateSigning::publicKey = pair.publicKey, std::logic_error);
    // Leaving a Scope does not drop the key: it stays with its loop and is found again on
    // re-entry.
    platform::EventLoop::Scope scope(first);
    EXPECT_EQ(com::UpdateSigning::publicKey.get(), pair.publicKey);
}

}  // namespace
