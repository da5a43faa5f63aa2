// The stand-in's reading of the life souls' requests with more than one
// field: a devour (5321), a soul put into or taken out of a cell (5325) and a
// sale (5331); the first byte picks one, the rest is the body.
#include <exception>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/LifeSoulAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const devserver::Bytes body(data + 1, data + size);
    try {
        switch (data[0] % 3) {
        case 0: (void)devserver::readSoulDevour(body); break;
        case 1: (void)devserver::readSoulPut(body); break;
        default: (void)devserver::readSoulSale(body); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
