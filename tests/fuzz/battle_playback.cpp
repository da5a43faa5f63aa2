// A battle record read into its entries, each entry's steps generated, and
// the record played headless on virtual time to its end (with a short time
// limit). The first byte chooses generation only (even) or playback too
// (odd), and the user's speed-up; the rest is the record.
#include <exception>
#include <sstream>

#include "client/GameLogic/battle/DataParser.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "platform/bytes/ByteArray.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/battlereplay/Replay.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const platform::ByteArray record(fuzz::bytes(data + 1, size - 1));
    try {
        platform::ByteArray bytes = record;
        battle::proto::ReadContext ctx;
        ctx.random = [](int lo, int hi) { return lo + (hi - lo) / 2; };
        const auto read = battle::proto::readBattleRecord(bytes, ctx);
        battle::EffectTables tables;
        battle::DataParser parser(tables, [](bool red) { return battle::StageFighter{true, red ? 1 : 2, 7}; });
        bool first = true;
        for (const auto& entry : read.entries) {
            if (entry->changeFighterInfo) parser.generateChangeFighterAction(*entry->changeFighterInfo, first);
            if (entry->roundDataInfo) parser.generateRoundAction(*entry->roundDataInfo, false);
            if (entry->roundTimesInfo) parser.generateRoundTimesAction(*entry->roundTimesInfo);
            if (entry->resultInfo) parser.generateGameResultAction(*entry->resultInfo);
            first = false;
        }
    } catch (const std::exception&) {}
    if (data[0] & 1) {
        battlereplay::Options options;
        options.fast = (data[0] & 2) != 0;
        options.printSteps = false;
        options.limitMs = 60 * 1000.0;
        std::ostringstream out;
        try {
            (void)battlereplay::replay(record, options, out);
        } catch (const std::exception&) {}
    }
    return 0;
}
