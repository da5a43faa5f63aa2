// ZIP archives (the configuration archive, update archives): the directory
// and every entry read under a small cap.
#include <exception>

#include "platform/codec/ZipArchive.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::ZipArchive zip(platform::ByteArray(fuzz::bytes(data, size)));
        for (std::size_t i = 0; i < zip.size(); ++i) {
            try {
                (void)zip.read(i, 1 << 20);
            } catch (const std::exception&) {}
        }
    } catch (const std::exception&) {}
    return 0;
}
