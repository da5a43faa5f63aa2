// The stand-in's reading of the gift packs: a claim's body (4728, 5194) and
// a reward list of its scenario section written as the client reads it (the
// first byte picks one, the rest is the input).
#include <exception>
#include <string>

#include "platform/codec/Json.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/LibaoAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    try {
        if (data[0] % 2 == 0) {
            (void)devserver::readClaim(devserver::Bytes(data + 1, data + size));
        } else {
            const auto award = platform::Json::parse(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
            platform::ByteArray out;
            out.setEndian(platform::Endian::Little);
            devserver::writeAward(out, award);
        }
    } catch (const std::exception&) {}
    return 0;
}
