// The server's request for a message box (4361).
#include <exception>

#include "client/messageBox/net/ToCntMessageWarning.h"
#include "tests/fuzz/FuzzSupport.h"

// Gives the whole input to the message box parser in the byte order a new ByteArray starts with,
// and treats a std::exception as a refused body.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    try {
        const messageBox::ToCntMessageWarning warning = messageBox::ToCntMessageWarning::parse(body);
        (void)warning;
    } catch (const std::exception&) {}
    return 0;
}
