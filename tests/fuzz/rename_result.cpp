// The rename result (4104) as the change-name panel reads it.
#include <exception>

#include "client/popup/net/ChangeNameMessages.h"
#include "tests/fuzz/FuzzSupport.h"

// Builds the rename reply from the whole input and reads its why field from the temporary; a
// std::exception on the way is caught.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    try {
        (void)popup::ReciveChangeNamePtl(body).why;
    } catch (const std::exception&) {}
    return 0;
}
