// The guild raid's replies: the chapter list (5170), a chapter's state (5244)
// and a refused fight (5242) read from any bytes must throw
// platform::RangeError on a short or hostile body, never read past its end or
// allocate what its counts claim.
#include <exception>

#include "client/guildRaid/net/GuildRaidMessages.h"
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
    using namespace guildRaid;
    readAs<GuildTeamChapterInfo>(data, size);
    readAs<GuildTeamFightInfoSrvPtl>(data, size);
    readAs<GuildTeamFightFailedSrvPtl>(data, size);
    return 0;
}
