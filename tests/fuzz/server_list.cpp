// The server list reply (20482) and the recent-servers file chosen against it:
// the first two bytes give the list's length, the list comes next and the
// rest is the stored file.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <string>

#include "client/ChooseServers/RecentServers.h"
#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "platform/storage/SampleStore.h"
#include "platform/storage/Storage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Scratch storage folder; the process id in its name keeps fuzzers running side by side from
// wiping each other's files.
std::filesystem::path g_root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_root = std::filesystem::temp_directory_path() / ("velmora-fuzz-servers-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Low byte first: the bytes 5 and 1 give 5 + 256 = 261.
    std::size_t split = std::size_t{data[0]} | std::size_t{data[1]} << 8;
    data += 2;
    size -= 2;
    // A length past the end is cut to what is left, which leaves the stored file empty; otherwise
    // size - split would wrap round.
    if (split > size) split = size;
    std::vector<ChooseServers::SeverInfoData> list;
    try {
        platform::ByteArray body(fuzz::bytes(data, split));
        ChooseServers::SeverListSrvPtl reply(body);
        if (reply.serverList) list = *reply.serverList;
    } catch (const std::exception&) {}
    // Clears what the previous input stored. A refused reply still gets here, with an empty list,
    // and from here on exceptions are not caught.
    std::filesystem::remove_all(g_root);
    platform::Storage storage(g_root);
    storage.write(
        std::string(platform::SampleStore::kFolder) + "/" + std::string(ChooseServers::RecentServers::FILE_SERVERNAMES),
        fuzz::bytes(data + split, size - split), true);
    const auto stored = ChooseServers::RecentServers::read(&storage);
    const auto choice = ChooseServers::RecentServers::choose(list, stored);
    // With no selection there is nothing to dereference or save, so the write and second read are
    // skipped.
    if (choice.selected) {
        const auto recent = ChooseServers::RecentServers::saveParam(choice.recent, *choice.selected);
        ChooseServers::RecentServers::write(&storage, recent);
        (void)ChooseServers::RecentServers::read(&storage);
    }
    return 0;
}
