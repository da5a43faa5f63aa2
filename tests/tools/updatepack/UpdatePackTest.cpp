// The update packer: archives the client can read, entry names as published,
// signatures over the whole file, and a stable development key pair.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "client/com/version/UpdateSigning.h"
#include "client/com/version/UpdateStatement.h"
#include "client/com/version/VersionFile.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/ZipArchive.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;

TEST(UpdatePack, ArchiveOfAFolderEndsWithTheVersionFile) {
    fs::path dir = fs::temp_directory_path() / ("velmora-updatepack-src-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Written before a.txt although it is expected second, so the entry order can't come from the
    // order of creation. The parent folders do not exist yet, and writeFile has to make them.
    updatepack::writeFile(dir / "resource/b/two.txt", {'2', '2'});
    updatepack::writeFile(dir / "resource/a.txt", {'1'});
    updatepack::writeFile(dir / "resource/update.dat", {'x'});  // replaced by the packer's own
    auto entries = updatepack::archiveEntries(dir, 7, "2026-12-26");
    platform::ZipArchive zip(updatepack::writeZip(entries));
    ASSERT_EQ(zip.size(), 3u);
    // Entry names use backslashes whatever the separator of the system that packs them.
    EXPECT_EQ(zip.entry(0).name, "resource\\a.txt");
    EXPECT_EQ(zip.entry(1).name, "resource\\b\\two.txt");
    // The total of 3 shows that the folder's own update.dat was replaced, not packed beside the
    // new one. It comes last, though by name it would follow a.txt and the b folder anyway.
    EXPECT_EQ(zip.entry(2).name, "resource\\update.dat");
    EXPECT_EQ(zip.read(1).toString(), "22");
    auto version = com::VersionFile::decode(zip.read(2));
    EXPECT_EQ(version.version, 7);
    EXPECT_EQ(version.date, "2026-12-26");
    EXPECT_EQ(updatepack::archiveName(12), "resource12.zip");
    fs::remove_all(dir);
}

TEST(UpdatePack, StoredAndDeflatedEntriesReadBackAndTheSignatureCoversTheFile) {
    // 5000 equal bytes are sure to shrink under deflate, which the size comparison below relies
    // on.
    updatepack::Bytes big(5000, 'z');
    auto bytes = updatepack::writeZip({{"s", {'a', 'b'}, false}, {"d\\e", big, true}, {"empty\\", {}, false}});
    platform::ZipArchive zip(bytes);
    EXPECT_TRUE(zip.entry(0).stored);
    EXPECT_FALSE(zip.entry(1).stored);
    EXPECT_LT(zip.entry(1).compressedSize, big.size());
    EXPECT_EQ(zip.read(1).bytes(), big);
    // A name ending in a backslash, with no data, is read as a folder.
    EXPECT_TRUE(zip.entry(2).directory());
    auto pair = platform::Crypto::ed25519Generate();
    EXPECT_TRUE(com::UpdateSigning::verify(bytes, updatepack::sign(pair.privateKey, bytes), pair.publicKey));
}

// The statement of a published folder names its version file and every
// archive, opens with the public key, and any changed byte breaks it. The
// statement format itself: fields once each, the older detached signature
// named as such.
TEST(UpdatePack, TheStatementOfAPublishedFolder) {
    fs::path dir = fs::temp_directory_path() / ("velmora-updatepack-pub-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const auto versionFile = com::VersionFile::encode(3, "2026-12-26").release();
    updatepack::writeFile(dir / "update.dat", versionFile);
    // Only this archive and resource3.zip belong in the statement. The .sig file and
    // resourcex.zip, which has no number in its name, must be passed over.
    updatepack::writeFile(dir / "resource2.zip", {'2'});
    updatepack::writeFile(dir / "resource3.zip", {'3', '3'});
    updatepack::writeFile(dir / "resource3.zip.sig", {'s'});
    updatepack::writeFile(dir / "resourcex.zip", {'x'});
    auto pair = platform::Crypto::ed25519Generate();
    const std::string text = updatepack::makeStatement(dir, 1800000000, 86400, pair.privateKey);
    const auto bytes = platform::Crypto::bytesOf(text);
    const auto s = com::UpdateStatement::open(bytes, pair.publicKey);
    EXPECT_EQ(s.version, 3);
    EXPECT_EQ(s.versionFileSha256, platform::Crypto::sha256Hex(versionFile));
    EXPECT_EQ(s.issued, 1800000000);
    // The third argument of makeStatement is a lifetime in seconds: 1800000000 + 86400 =
    // 1800086400.
    EXPECT_EQ(s.notAfter, 1800086400);
    ASSERT_EQ(s.archives.size(), 2u);
    // Archive number 3, 2 bytes long, with the digest of its content "33". It sits at index 1,
    // after number 2.
    EXPECT_EQ(s.archives[1], (com::UpdateStatement::Archive{3, 2, platform::Crypto::sha256Hex(std::string("33"))}));
    EXPECT_THROW(com::UpdateStatement::open(bytes, platform::Crypto::ed25519Generate().publicKey), std::exception);
    std::string changed = text;
    // "version " is 8 characters long, so this hits the digit. The space in the search text keeps
    // it from matching version-file-sha256. The changed text is still well formed, which leaves
    // the signature to expose the change.
    changed[changed.find("version 3") + 8] = '4';
    EXPECT_THROW(com::UpdateStatement::open(platform::Crypto::bytesOf(changed), pair.publicKey), std::exception);

    // From here on only parse is called, which takes no key, so "AAAA" can stand in for a
    // signature. Head and fields form a sound beginning, and most cases add one defect to it.
    const std::string head = std::string(com::UpdateStatement::FIRST_LINE) + "\n";
    const std::string digest(64, 'a');
    const std::string fields = "version-file-sha256 " + digest + "\nversion 3\nissued 10\nnot-after 20\n";
    // The why text must occur in the exception message, so rewording a message in the parser means
    // changing it here too. The first file is 64 bytes long, the size of a raw Ed25519 signature.
    struct Case {
        std::string file;
        const char* why;
    } cases[] = {
        {std::string(64, '\x01'), "old detached signature"},
        {"junk", "not an update statement"},
        {head + fields + fields + "signature AAAA\n", "twice"},
        {head + fields + "archive 2 1 " + digest + "\narchive 2 1 " + digest + "\nsignature AAAA\n", "twice"},
        {head + "version 3\nissued 10\nnot-after 20\nsignature AAAA\n", "no field version-file-sha256"},
        {head + fields + "signature AAAA\nversion 4\n", "follows the signature"},
        {head + fields + "signature AAAA", "no end"},
        {head + "version-file-sha256 " + digest + "\nversion -3\nissued 10\nnot-after 20\nsignature AAAA\n",
         "not a number"},
        {head + "version-file-sha256 " + digest + "\nversion 3\nissued 30\nnot-after 20\nsignature AAAA\n",
         "ends before it is issued"},
        {head + fields + "archive 2 1 XYZ\nsignature AAAA\n", "archive digest"},
        {head + fields + "colour blue\nsignature AAAA\n", "unknown field"},
    };
    for (const auto& c : cases) {
        try {
            com::UpdateStatement::parse(platform::Crypto::bytesOf(c.file));
            // Records the failure without throwing or returning, so the remaining cases still run.
            ADD_FAILURE() << c.why;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

TEST(UpdatePack, KeyPairIsKeptAcrossRunsAndThePrivateFileIsRestricted) {
    fs::path dir = fs::temp_directory_path() / ("velmora-updatepack-keys-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto first = updatepack::ensureKeyPair(dir);
    // The first call creates the pair and this one must load it. A newly generated key would
    // differ.
    auto second = updatepack::ensureKeyPair(dir);
    EXPECT_EQ(first, second);
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    auto perms = fs::status(dir / "signing.key").permissions();
    // Masks out the owner's bits, so only access for group and others has to be absent.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // A lost public file comes back from the private key; the key stays.
    fs::remove(dir / "signing.pub");
    EXPECT_EQ(updatepack::ensureKeyPair(dir), first);
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    // A public file without its private key is an error, never a new pair.
    fs::remove(dir / "signing.key");
    EXPECT_THROW(updatepack::ensureKeyPair(dir), std::runtime_error);
    // The refusal must also leave the folder as it was: no new private key, and the public file
    // unchanged.
    EXPECT_FALSE(fs::exists(dir / "signing.key"));
    EXPECT_EQ(updatepack::readBase64File(dir / "signing.pub"), platform::Crypto::ed25519PublicKey(first));
    fs::remove_all(dir);
}

}  // namespace
