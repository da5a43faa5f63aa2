// A whole update over loopback HTTP: the load items fetch through the
// platform's HTTP client, archives signed by the packer's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "client/com/file/LoadURL.h"
#include "client/com/version/CheckVersion.h"
#include "client/com/version/HttpLoadTransport.h"
#include "client/com/version/UpdateStatement.h"
#include "client/com/version/VersionFile.h"
#include "platform/codec/Crypto.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/platform/http/TestHttpServer.h"
#include "tests/support/TempDir.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;

// A loop and an HTTP client behind the load items' transport, and a scratch
// folder holding the package and storage directories; all undone afterwards.
class HttpLoadTransport : public ::testing::Test {
protected:
    // The transport and both directories must be in place before a test builds its CheckVersion,
    // which takes neither as an argument. The directories are set through static calls, so they
    // belong to LoadURL as a whole and not to this fixture's loop.
    void SetUp() override {
        loop.setFramesEnabled(false);
        loop.services().provide(com::makeHttpLoadServices(http));
        com::LoadURL::setStorageDirectory(root / "storage");
        com::LoadURL::setPackageDirectory(root / "package");
    }
    // Two of the tests already withdraw the service themselves, so for them this is a second
    // withdrawal and has to be harmless.
    void TearDown() override { loop.services().withdraw<com::HttpLoadServices>(); }

    // The order of these members matters: root reads dir, loop takes clock, and scope and http
    // take loop. Destruction runs in reverse, so the client goes before the loop it refers to, and
    // the folder goes last.
    testing_support::TempDir dir{"velmora-update-http"};
    const fs::path root = dir.path();
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::HttpClient http{loop};
};

// The signed statement of a published version file and its archives, valid
// for an hour around now.
updatepack::Bytes statementFor(const updatepack::Bytes& seed, const updatepack::Bytes& versionFile, int version,
                               const std::vector<std::pair<int, updatepack::Bytes>>& archives) {
    com::UpdateStatement s;
    s.versionFileSha256 = platform::Crypto::sha256Hex(versionFile);
    s.version = version;
    // Issued a minute back, so the statement is already valid when it is checked. With a time of
    // 10000, issued is 9940 and notAfter 13540, which leaves 3540 to run.
    s.issued = com::StatementPolicy{}.time() - 60;
    s.notAfter = s.issued + 3600;
    // Each archive is tied to its version, its exact size and its hash, so the bytes passed here
    // must be the very bytes served.
    for (const auto& [v, zip] : archives) s.archives.push_back({v, zip.size(), platform::Crypto::sha256Hex(zip)});
    // encode hands the finished body to this callback and places the signature it returns. The
    // seed must match the public key given to CheckVersion.
    const std::string text = s.encode([&](std::span<const std::uint8_t> body) {
        return updatepack::sign(seed, updatepack::Bytes(body.begin(), body.end()));
    });
    return updatepack::Bytes(text.begin(), text.end());
}

TEST_F(HttpLoadTransport, AnUpdateInstallsOverLoopbackHttp) {
    fs::create_directories(root / "src/resource/art");
    updatepack::writeFile(root / "src/resource/art/pic.txt", {'p', 'i', 'c'});
    // The packaged version file says 1 and the server publishes 2, so there is exactly one archive
    // to fetch.
    updatepack::writeFile(root / "package/update.dat", com::VersionFile::encode(1, "d").release());
    auto seed = updatepack::ensureKeyPair(root / "keys");
    auto zip = updatepack::writeZip(updatepack::archiveEntries(root / "src", 2, "d"));

    std::map<std::string, updatepack::Bytes> files;
    const std::string base = "/version/velmora/v272/";
    files[base + "update.dat"] = com::VersionFile::encode(2, "d").release();
    // Must follow the line that fills update.dat: operator[] would otherwise insert an empty entry
    // and the statement would carry the hash of no bytes.
    files[base + "update.dat.sig"] = statementFor(seed, files[base + "update.dat"], 2, {{2, zip}});
    files[base + "resource2.zip"] = zip;
    files[base + "resource2.zip.sig"] = updatepack::sign(seed, zip);
    // The handler reads files by reference, so the server is declared after the map and is
    // destroyed before it.
    testing_http::TestHttpServer server([&](const testing_http::Request& r) {
        testing_http::Response out;
        auto it = files.find(r.target);
        if (it == files.end()) {
            out.status = 404;
            return out;
        }
        out.body.assign(it->second.begin(), it->second.end());
        return out;
    });

    std::vector<int> codes;
    {
        // The inner scope destroys check before the transport service is withdrawn below.
        com::CheckVersion check(
            "resource/", server.url(base), [&](int code, double) { codes.push_back(code); },
            platform::Crypto::ed25519PublicKey(seed));
        EXPECT_TRUE(loop.runUntil([&] { return check.finished(); }, 20000));
    }
    loop.services().withdraw<com::HttpLoadServices>();
    // The refused and failed updates in the other tests also end with 4, so this code shows only
    // that the update ended. The files read below prove the install.
    EXPECT_EQ(codes.back(), 4);
    fs::path mirror = root / "storage" / com::LoadURL::SDCARD.get();
    std::ifstream in(mirror / "resource/art/pic.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "pic");
    // Opened as binary because the encoded version file must reach decode byte for byte. Version 2
    // here shows that the mirror's own version file was written along with the content.
    std::ifstream v(mirror / "resource/update.dat", std::ios::binary);
    std::string vf((std::istreambuf_iterator<char>(v)), std::istreambuf_iterator<char>());
    EXPECT_EQ(com::VersionFile::decode(platform::ByteArray(updatepack::Bytes(vf.begin(), vf.end()))).version, 2);
}

// Version files and signatures are a few bytes: an endless answer for either
// is cut off at a small cap and the update ends without an archive.
TEST_F(HttpLoadTransport, OversizedVersionFilesAndSignaturesAreRefused) {
    updatepack::writeFile(root / "package/update.dat", com::VersionFile::encode(1, "d").release());
    auto seed = updatepack::ensureKeyPair(root / "keys");
    const std::string base = "/version/velmora/v272/";
    const updatepack::Bytes published = com::VersionFile::encode(2, "d").release();
    // Each pass rebuilds both files correctly and then spoils one, so a refusal can be traced to
    // that file. Nothing is installed in the first pass, so the second starts from version 1
    // again.
    for (const std::string& oversized : {base + "update.dat", base + "update.dat.sig"}) {
        SCOPED_TRACE(oversized);
        std::map<std::string, std::string> files;
        files[base + "update.dat"].assign(published.begin(), published.end());
        auto sig = statementFor(seed, published, 2, {});
        files[base + "update.dat.sig"].assign(sig.begin(), sig.end());
        // One byte over the cap is the smallest body that must be refused: a cap of 100 would give
        // 101 bytes. The valid content stays at the front, followed by padding.
        files[oversized].resize(com::kVersionFileBodyCap + 1, 'x');
        testing_http::TestHttpServer server([&](const testing_http::Request& r) {
            testing_http::Response out;
            auto it = files.find(r.target);
            if (it == files.end()) {
                out.status = 404;
            } else {
                out.body = it->second;
            }
            return out;
        });
        std::vector<int> codes;
        {
            com::CheckVersion check(
                "resource/", server.url(base), [&](int code, double) { codes.push_back(code); },
                platform::Crypto::ed25519PublicKey(seed));
            EXPECT_TRUE(loop.runUntil([&] { return check.finished(); }, 20000));
            // Read while check is still alive. It stays 0 even in the pass where update.dat itself
            // is intact and only its signature is too long.
            EXPECT_EQ(check.publishedVersion(), 0);  // never believed
        }
        EXPECT_EQ(codes.back(), 4);
        // Looks at what the server was really asked for, since the final code alone would not
        // reveal an archive request.
        for (const auto& r : server.requests()) EXPECT_FALSE(r.target.ends_with(".zip")) << r.target;
    }
}

TEST_F(HttpLoadTransport, AnHttpErrorIsAnIoErrorAndTheUpdateEnds) {
    updatepack::writeFile(root / "package/update.dat", com::VersionFile::encode(1, "d").release());
    testing_http::TestHttpServer server([](const testing_http::Request&) {
        testing_http::Response out;
        out.status = 404;
        return out;
    });
    std::vector<int> codes;
    {
        // The key can stay empty because every answer is a 404, so no signature ever arrives to be
        // checked against it.
        com::CheckVersion check("resource/", server.url("/version/velmora/v272/"),
                                [&](int code, double) { codes.push_back(code); }, {});
        EXPECT_TRUE(loop.runUntil([&] { return check.finished(); }, 20000));
    }
    loop.services().withdraw<com::HttpLoadServices>();
    EXPECT_EQ(codes.back(), 4);
    // The count covers all targets, so a single request for a signature or an archive on top of
    // the four tries would make it 5 and fail.
    EXPECT_EQ(server.requestCount(), 4u);  // the first try and three retries
}

}  // namespace
