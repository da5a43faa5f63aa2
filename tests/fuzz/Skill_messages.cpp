// The skill level-up result (5217).
#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(data, size,
                   [](platform::ByteArray& b) { (void)GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl::parse(b); });
    return 0;
}
