// Movie files (the archive, its description and its pictures) as loaded from
// the resource folder, storage or a download, and an instance of every
// symbol they define.
#include <exception>

#include "platform/movie/SymbolTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto movie = platform::Movie::decode(platform::ByteArray(fuzz::bytes(data, size)), "fuzz.vmv");
        for (const auto& s : movie->description().symbols) (void)movie->createInstance(s.name);
    } catch (const std::exception&) {}
    return 0;
}
