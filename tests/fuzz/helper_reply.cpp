// The daily helper's list (5063).
#include <exception>
#include <memory>

#include "client/GameLogic/protocols/helper/HelperProtocols.h"
#include "tests/fuzz/FuzzSupport.h"

// Reads the whole input as one little-endian list reply, where a standard exception counts as a
// normal refusal and only a crash or another kind of throw is a finding.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data, size));
    body->setEndian(platform::Endian::Little);
    try {
        helper::HelperInfoRespProtocol list(5063);
        list.setData(body);
        list.getData();
    } catch (const std::exception&) {}
    return 0;
}
