// The life souls' replies: the soul bag (5313), the temporary bag (5314), the
// level-up (5322, with its soul on success), the life cells of every team
// slot (5324, souls nested in their cells) and a result code.
#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace ls = GameLogic::lifeSoul;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { ls::ReturnLifeSoulPackage m(b); },
        [](platform::ByteArray& b) { ls::ReturnLifeSoulTempPkg m(b); },
        [](platform::ByteArray& b) { ls::ReturnLevelUpLifeSoulRes m(b); },
        [](platform::ByteArray& b) { ls::ReturnLifeCellInfo m(b); },
        [](platform::ByteArray& b) { ls::ReturnPutLifeSoulResult m(b); });
    return 0;
}
