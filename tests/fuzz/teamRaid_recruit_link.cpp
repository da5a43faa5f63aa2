// A team recruiting line of the chat as the store reads it into a join.
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto join = shareDataModule::ArenaGuildTeamState::parseRecruitLink(fuzz::text(data, size));
    if (join && (join->leader.empty() || join->leader.size() > shareDataModule::ArenaGuildTeamState::MAX_LINK_GUID))
        __builtin_trap();
    return 0;
}
