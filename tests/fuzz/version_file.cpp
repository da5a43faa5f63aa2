// The version file of the hot update (update.dat), as read from storage or
// from the update server.
#include <exception>

#include "client/com/version/VersionFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const com::VersionFile file = com::VersionFile::decode(platform::ByteArray(fuzz::bytes(data, size)));
        (void)file;
    } catch (const std::exception&) {}
    return 0;
}
