// The team dungeon's server messages, each handed the whole input as its
// body, and the stand-in's reading of a section request and of a join.
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/TeamRaidAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teamRaid;
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)OpenTeamDuplicateAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)ChooseTeamDuplicateAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)QuerySectionAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)CreateDuplicateTeamAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)ResetTeamDuplicateSectionAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)UpdateTeamDuplicatePlayerInfoSrvPtl(b); });
    try {
        (void)devserver::readSectionRequest(devserver::Bytes(data, data + size));
    } catch (const std::exception&) {}
    try {
        (void)devserver::readJoinRequest(devserver::Bytes(data, data + size));
    } catch (const std::exception&) {}
    return 0;
}
