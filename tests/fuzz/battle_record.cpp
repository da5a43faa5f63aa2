// The battle record (message 4387 and the stored first battle) read into its
// entries, and the award that follows a battle (4391). The first byte picks
// the reader, the rest is the body.
#include <exception>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    try {
        if (data[0] & 1) {
            battle::proto::NormalAwardSrvPtl award(body);
            award.destroy();
        } else {
            battle::proto::ReadContext ctx;
            ctx.skillName = [](int id) { return id % 2 ? std::string("skill") : std::string(); };
            ctx.random = [](int lo, int hi) { return lo + (hi - lo) / 2; };
            ctx.playerMode = (data[0] & 2) != 0;
            const battle::proto::RecordReadResult read = battle::proto::readBattleRecord(body, ctx);
            (void)read;
        }
    } catch (const std::exception&) {}
    return 0;
}
