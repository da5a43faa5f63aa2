// The feedback screen's replies: the history (4944) and the saved entry (4943).
#include <exception>
#include <memory>

#include "client/fankui/net/FankuiProtocols.h"
#include "tests/fuzz/FuzzSupport.h"

// Decodes one little-endian body as two reply types in turn, each in its own try block, so a
// history that throws does not keep the saved entry from being read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data, size));
    // Set before either reader runs: bytes 01 00 00 00 then make 1, not 16777216.
    body->setEndian(platform::Endian::Little);
    try {
        fankui::SuggestHistorySrv history(4944);
        history.setData(body);
        history.getData();
    } catch (const std::exception&) {}
    try {
        fankui::SuggestInfo saved(4943);
        saved.setData(body);
        saved.getData();
    } catch (const std::exception&) {}
    return 0;
}
