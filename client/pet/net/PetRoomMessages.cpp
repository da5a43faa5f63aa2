/*
 * Parses the two pet house replies from their byte streams, reading fields strictly in wire order.
 * A body that cannot be used leaves the record at its default values, so receivers get a whole
 * record or an empty one.
 */
#include "client/pet/net/PetRoomMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace pet {

ReciveContractInfo::ReciveContractInfo(platform::ByteArray& b) {
    // An empty body is accepted without a warning and leaves contractVecCell unset, which differs
    // from a list of zero cells.
    if (b.bytesAvailable() == 0) return;
    try {
        const std::size_t n = GameLogic::readCount(b, ContractCell::kBinarySize, sizeof(ContractCell));
        std::vector<ContractCell> cells;
        cells.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            ContractCell c;
            c.pos = b.readInt();
            c.level = b.readInt();
            c.open = b.readBoolean();
            c.cdTime = b.readInt();
            cells.push_back(c);
        }
        const std::int32_t type = b.readInt();
        const std::int32_t count = GameLogic::readTally(b, "contract refresh count");
        const bool first = b.readBoolean();
        // Members are assigned only after the last read has succeeded; a RangeError in any earlier
        // read therefore cannot leave new cells beside an old type or count.
        contractVecCell = std::move(cells);
        conType = type;
        freshCount = count;
        isFirst = first;
    } catch (const platform::RangeError& e) {
        // Shown as the empty record: the cells stay as they were.
        platform::logWarning(std::string("pet house: contract state 5132 cut short, read as empty: ") + e.what());
    }
}

ReturnPetTransformTime::ReturnPetTransformTime(platform::ByteArray& b) {
    // Checked up front because this constructor has no handler for a read past the end.
    if (b.bytesAvailable() < 4) {
        platform::logWarning("pet house: transform count 5161 shorter than four bytes, read as 0");
        return;
    }
    const std::int32_t n = b.readInt();
    if (n < 0) {
        platform::logWarning("pet house: transform count 5161 is negative (" + std::to_string(n) + "), read as 0");
        return;
    }
    times = n;
}

}  // namespace pet
