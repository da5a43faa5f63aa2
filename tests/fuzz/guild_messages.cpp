// The guild's replies: every body is read by each reply class (a short or
// hostile body must throw platform::RangeError, never read past its end or
// allocate what its counts claim).
#include <exception>
#include <memory>

#include "client/guild/net/GuildMessages.h"
#include "platform/bytes/DecodeBudget.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

namespace {
template <class Msg>
void readAs(const std::uint8_t* data, std::size_t size) {
    platform::ByteArray body(fuzz::bytes(data, size));
    body.setEndian(platform::Endian::Little);
    try {
        platform::DecodeBudget budget(1 << 20);
        platform::DecodeBudget::Scope scope(budget);
        Msg msg(body);
        (void)msg;
    } catch (const std::exception&) {}
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace guild;
    readAs<GuildListSrvPtl>(data, size);
    readAs<ReturnGuildInfoSrvPtl>(data, size);
    readAs<ReturnAddSoldierSrvPtl>(data, size);
    readAs<ReturnGuildApplyListSrvPtl>(data, size);
    readAs<GuildSkillInfoSrvPtl>(data, size);
    readAs<GuildBeWorshipInfoSrvPtl>(data, size);
    readAs<NoticeChangedResSrvPtl>(data, size);
    readAs<ExitGuildAckSrvPtl>(data, size);
    readAs<ApplyGuildSrvPtl>(data, size);
    return 0;
}
