// The hot update's unpacker: an update archive (signature already checked)
// unpacked into a scratch storage folder, on the manual clock. Every file
// must land inside the storage folder.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "client/com/file/LoadURL.h"
#include "client/com/version/ZipUncompress.h"
#include "platform/codec/ZipArchive.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;
// Scratch folder of this process, emptied before each unpacking and removed after it.
fs::path g_root;

// Resolves links in whatever part of p exists, then compares it with root: under /t/storage,
// /t/storage/a gives "a" and passes, while /t/x gives "../x" and fails. An empty result, where no
// relative path can be formed, fails too.
bool inside(const fs::path& root, const fs::path& p) {
    const fs::path rel = fs::weakly_canonical(p).lexically_relative(fs::weakly_canonical(root));
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_root = fs::temp_directory_path() / ("velmora-fuzz-unpack-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<platform::ZipArchive> zip;
    try {
        zip = std::make_shared<platform::ZipArchive>(platform::ByteArray(fuzz::bytes(data, size)));
    } catch (const std::exception&) {
        return 0;
    }
    if (zip->size() > 64) return 0;  // pacing makes big archives slow, not more interesting
    fs::remove_all(g_root);
    fs::create_directories(g_root / "storage");
    {
        // The unpacker and its loop are destroyed at the end of this block, before the folder is
        // walked.
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        com::LoadURL::setStorageDirectory(g_root / "storage");
        // Declared ahead of the unpacker because both callbacks refer to it; whichever is called
        // first ends the wait.
        bool finished = false;
        com::ZipUncompress unpacker([&](const std::string&) { finished = true; });
        unpacker.uncompressByZip(zip, {}, [&] { finished = true; });
        loop.runUntil([&] { return finished; }, 10000);
    }
    // An error, such as a folder that can't be opened, ends the walk through this code instead of
    // throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(g_root / "storage", ec); !ec && it != fs::end(it); it.increment(ec))
        if (!inside(g_root / "storage", it->path())) __builtin_trap();
    fs::remove_all(g_root);
    return 0;
}
