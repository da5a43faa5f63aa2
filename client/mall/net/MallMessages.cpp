/*
 * Decodes two server messages from their byte bodies, checking the declared package count before
 * memory is reserved for it.
 */
#include "client/mall/net/MallMessages.h"

#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace mall {

namespace {
constexpr std::size_t kEntryBytes = 9;  // int32 id, int32 rebate, bool first
}

RechargeInofSrvPtl::RechargeInofSrvPtl(platform::ByteArray& b) {
    dailyRebate = b.readInt();
    dailyLeftDay = b.readInt();
    const std::int32_t n = b.readInt();
    // Dividing the bytes left avoids a product that could overflow: with 20 bytes left, 20 / 9
    // gives 2, so a count of 3 is refused. The sign test comes before the cast to unsigned.
    if (n < 0 || static_cast<std::size_t>(n) > b.bytesAvailable() / kEntryBytes)
        throw platform::RangeError("5144: " + std::to_string(n) + " packages do not fit the body");
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(n), sizeof(Entry), "RechargeInofSrvPtl");
    entries.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        Entry e;
        e.id = b.readInt();
        e.rebate = b.readInt();
        e.first = b.readBoolean();
        entries.push_back(e);
    }
}

ReciveRecharqeOrderNumber::ReciveRecharqeOrderNumber(platform::ByteArray& b) {
    if (b.bytesAvailable() > 0) orderNum = b.readString();
}

}  // namespace mall
