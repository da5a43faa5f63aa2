// The update packer: archives the client can read, entry names as published,
// signatures over the whole file, and a stable development key pair.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "client/com/version/UpdateSigning.h"
#include "client/com/version/VersionFile.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/ZipArchive.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;

TEST(UpdatePack, ArchiveOfAFolderEndsWithTheVersionFile) {
    fs::path dir = fs::temp_directory_path() / ("velmora-updatepack-src-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    updatepack::writeFile(dir / "resource/b/two.txt", {'2', '2'});
    updatepack::writeFile(dir / "resource/a.txt", {'1'});
    updatepack::writeFile(dir / "resource/update.dat", {'x'});  // replaced by the packer's own
    auto entries = updatepack::archiveEntries(dir, 7, "2026-12-26");
    platform::ZipArchive zip(updatepack::writeZip(entries));
    ASSERT_EQ(zip.size(), 3u);
    EXPECT_EQ(zip.entry(0).name, "resource\\a.txt");
    EXPECT_EQ(zip.entry(1).name, "resource\\b\\two.txt");
    EXPECT_EQ(zip.entry(2).name, "resource\\update.dat");
    EXPECT_EQ(zip.read(1).toString(), "22");
    auto version = com::VersionFile::decode(zip.read(2));
    EXPECT_EQ(version.version, 7);
    EXPECT_EQ(version.date, "2026-12-26");
    EXPECT_EQ(updatepack::archiveName(12), "resource12.zip");
    fs::remove_all(dir);
}

TEST(UpdatePack, StoredAndDeflatedEntriesReadBackAndTheSignatureCoversTheFile) {
    updatepack::Bytes big(5000, 'z');
    auto bytes = updatepack::writeZip({{"s", {'a', 'b'}, false}, {"d\\e", big, true}, {"empty\\", {}, false}});
    platform::ZipArchive zip(bytes);
    EXPECT_TRUE(zip.entry(0).stored);
    EXPECT_FALSE(zip.entry(1).stored);
    EXPECT_LT(zip.entry(1).compressedSize, big.size());
    EXPECT_EQ(zip.read(1).bytes(), big);
    EXPECT_TRUE(zip.entry(2).directory());
    auto pair = platform::Crypto::ed25519Generate();
    EXPECT_TRUE(com::UpdateSigning::verify(bytes, updatepack::sign(pair.privateKey, bytes), pair.publicKey));
}

TEST(UpdatePack, KeyPairIsKeptAcrossRunsAndThePrivateFileIsRestricted) {
    fs::path dir = fs::temp_directory_path() / ("velmora-updatepack-keys-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto first = updatepack::ensureKeyPair(dir);
    auto second = updatepack::ensureKeyPair(dir);
    EXPECT_EQ(first, second);
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    auto perms = fs::status(dir / "signing.key").permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // A lost public file comes back from the private key; the key stays.
    fs::remove(dir / "signing.pub");
    EXPECT_EQ(updatepack::ensureKeyPair(dir), first);
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    // A public file without its private key is an error, never a new pair.
    fs::remove(dir / "signing.key");
    EXPECT_THROW(updatepack::ensureKeyPair(dir), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "signing.key"));
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    fs::remove_all(dir);
}

}  // namespace
