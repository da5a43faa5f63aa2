// The announcement board's filter of the server's notice markup.
#include "client/gonggao/view/GonggaoText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gonggao::TextLimits limits;
    const std::string out = gonggao::textSubset(fuzz::text(data, size), limits);
    // Within the cap, the mark that says the text goes on included.
    if (out.size() > limits.maxBytes + gonggao::TextLimits::CUT_MARK.size()) __builtin_trap();
    return 0;
}
