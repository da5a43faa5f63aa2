// The skill screen's messages: the level-up result (5217) and the team slot's
// skills it lists (4373, the shared data's reading: the learned and equipped
// skills and the cost).
#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "client/shareDataModule/state/TeamSlots.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl::parse(b); },
        [](platform::ByteArray& b) { (void)shareDataModule::ReturnAllSkillInfo::parse(b); });
    return 0;
}
