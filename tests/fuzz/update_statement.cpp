// The signed update statement (update.dat.sig) as served by the update base
// or kept in storage: read, then opened against a fixed key.
#include <exception>

#include "client/com/version/UpdateStatement.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> key(32, 7);
    const auto bytes = fuzz::bytes(data, size);
    try {
        const auto s = com::UpdateStatement::parse(bytes);
        if (s.archive(s.version) && s.body().empty()) __builtin_trap();
    } catch (const std::exception&) {}
    try {
        (void)com::UpdateStatement::open(bytes, key);
    } catch (const std::exception&) {}
    return 0;
}
