// The guild war's replies: the war's state (5250), the last war's reports
// (5251) and the member ranking (5252) read from any bytes must throw
// platform::RangeError on a short or hostile body, never read past its end or
// allocate what its counts claim.
#include <exception>

#include "client/guild/net/GuildWarMessages.h"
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
    readAs<GuildSignUpInfoSrvPtl>(data, size);
    readAs<GuildBattlePastReportInfoSrvPtl>(data, size);
    readAs<GuildGroupMemberRankInfoSrvPtl>(data, size);
    return 0;
}
