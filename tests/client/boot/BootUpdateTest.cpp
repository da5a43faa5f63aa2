// The phone boot against the sample update: the published versions are
// fetched through the load items' http fetcher (served here from the build's
// update-server folder on the loop), checked with the development signing
// key, unpacked into a temporary storage, and the game starts afterwards.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/boot/QzGame_tolvan.h"
#include "client/boot/QzMain.h"
#include "client/com/load/LoadTransport.h"
#include "client/com/version/UpdateSigning.h"
#include "platform/core/LifeGuard.h"
#include "platform/settings/Settings.h"
#include "platform/text/TextField.h"
#include "tests/client/boot/BootFixture.h"

namespace {

using boot_test::BootFixture;
using client::QzGame_tolvan;

// The trailing slash belongs to the prefix: what follows it is joined to the server folder, and a
// name with a leading slash would replace that folder instead of extending it.
constexpr const char* kBase = "http://updates.test/version/velmora/v272/";

// A transfer of one file of the update folder, completed on a later turn.
class FileTransfer : public com::LoadTransfer {
public:
    FileTransfer(std::filesystem::path file, com::LoadTransferHandlers handlers) {
        // Posting lets the caller receive the transfer before any handler runs. The task owns the
        // file path and the handlers and reaches the transfer only through the watch.
        platform::EventLoop::current().post([alive = alive_.watch(), file = std::move(file), h = std::move(handlers)] {
            if (alive.expired()) return;
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                // A missing file takes the error path and ends there, so a transfer reports either
                // an error or a completion. These two handlers are called untested and must be
                // set; onOpen and onProgress may be empty.
                h.onIoError("404 " + file.filename().string());
                return;
            }
            // The extra parentheses around the first iterator are needed; without them the line
            // would declare a function.
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The size is read before the bytes are moved into the array.
            const double n = static_cast<double>(bytes.size());
            if (h.onOpen) h.onOpen(0, n);
            if (h.onProgress) h.onProgress(n, n);
            h.onComplete(platform::ByteArray(std::move(bytes)));
        });
    }
    // After this the posted task finds its watch expired and calls no handler.
    void cancel() override { alive_.revoke(); }

private:
    platform::LifeGuard alive_;
};

class BootUpdate : public BootFixture {
protected:
    // Built from resources, which is a member of the base class and therefore already set.
    std::filesystem::path server = resources / ".." / "update-server" / "version" / "velmora" / "v272";
    std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("velmora-boot-update-" + std::to_string(::getpid()));
    std::vector<std::string> fetched;
    std::shared_ptr<QzGame_tolvan> boot;

    void SetUp() override {
        BootFixture::SetUp();
        // The process id in the name keeps parallel runs apart; a folder left by an earlier
        // process with the same id is emptied here, so the update starts from no stored version.
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        com::LoadURL::setStorageDirectory(storage);
        platform::Settings settings;
        settings.applyOverride("update.signingPublicKeyFile=update-signing.pub");
        loop.services().ensure<com::UpdateKey>().publicKey = com::UpdateSigning::keyFromSettings(settings, resources);
        loop.services().ensure<com::HttpLoadServices>().fetch = [this](const std::string& url,
                                                                       com::LoadTransferHandlers handlers) {
            fetched.push_back(url);
            // Cuts by length without comparing, so each fetched address is expected to start with
            // kBase; the base followed by resource2.zip becomes resource2.zip.
            std::string name = url.substr(std::string(kBase).size());
            return std::unique_ptr<com::LoadTransfer>(
                std::make_unique<FileTransfer>(server / name, std::move(handlers)));
        };
    }

    void TearDown() override {
        // boot is still null when a test stops before creating it, and qzMain() is null until the
        // game has started. The boot is released before the fetcher is withdrawn and the storage
        // deleted, since it works with both.
        if (boot && boot->qzMain()) boot->qzMain()->destroy();
        if (boot && boot->parent()) stage->removeChild(*boot);
        boot.reset();
        loop.services().withdraw<com::HttpLoadServices>();
        std::filesystem::remove_all(storage);
        BootFixture::TearDown();
    }
};

TEST_F(BootUpdate, InstallsThePublishedVersionsShowsThePhasesAndStartsTheGame) {
    ASSERT_TRUE(std::filesystem::exists(server / "update.dat")) << server;
    // Has to come before create(), which takes the device by reference; SetUp() left a Windows
    // one.
    makeDevice("Linux 6.1", 1280, 720);
    boot = QzGame_tolvan::create(*stage, *device, loop.services(), {"resource/", kBase});
    auto symbol = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(boot->progressSymbol());
    auto title = std::dynamic_pointer_cast<platform::TextField>(symbol ? symbol->getChildByName("title") : nullptr);
    ASSERT_TRUE(title);

    std::vector<std::string> phases;  // the distinct phase texts shown, in order
    // At most 3000 turns of 10 ms, 30 seconds on the manual clock, so an update that hangs ends in
    // the assertion below.
    for (int i = 0; i < 3000 && !boot->qzMain(); ++i) {
        loop.advance(10);
        // Read after the advance, so the text is also noted on the turn that makes qzMain().
        std::string t = title->text();
        // Cuts the percentage and anything behind it. A text without one, such as the last
        // phase's, stays whole because find() gives npos.
        std::string phase = t.substr(0, t.find("  ("));
        if (!phase.empty() && (phases.empty() || phases.back() != phase)) phases.push_back(phase);
    }
    ASSERT_TRUE(boot->qzMain());
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back(), "進入遊戲!");
    EXPECT_NE(std::find(phases.begin(), phases.end(), "正在釋放資源..."), phases.end()) << "archives were unpacked";
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), std::string(kBase) + "resource2.zip"), fetched.end());
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), std::string(kBase) + "resource3.zip"), fetched.end());
    // The folder below the storage is the application id that makeDevice() uses by default.
    EXPECT_TRUE(std::filesystem::exists(storage / "com.phone.velmora272" / "resource" / "update" / "changes.txt"));
    // 1280 / 1136 is 1.127 and 720 / 640 is 1.125; both round up to 1.13.
    EXPECT_DOUBLE_EQ(client::Const::SCALExy, 1.13);
    EXPECT_TRUE(platform::SymbolTable::current().hasSymbol("__progressBar1")) << "the main movie is in";
}

}  // namespace
