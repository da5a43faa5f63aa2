// The world boss's server messages, each handed the whole input as its body.
#include "client/worldBoss/net/WorldBossMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace worldBoss;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)ReturnWorldBossInfoSrvPtl(b); },
        [](platform::ByteArray& b) { (void)ReturnWorldBossHpSrvPtl(b); },
        [](platform::ByteArray& b) { (void)ReturnDamageFloatSrvPtl(b); });
    return 0;
}
