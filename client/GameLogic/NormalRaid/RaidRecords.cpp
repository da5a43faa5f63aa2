/*
 * Decodes the campaign's server records from a message body, field by field in wire order. A stage
 * list reads its stages, and each stage its drops, from the same byte array, so every reader must
 * consume exactly its own record. Both counts pass through readCheckedCount before any space is
 * reserved.
 */
#include "client/GameLogic/NormalRaid/RaidRecords.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"
#include "platform/core/Error.h"

namespace GameLogic {

std::int32_t readCheckedCount(platform::ByteArray& bytes, std::size_t minBytes, std::string_view what,
                              std::size_t memoryBytes) {
    const std::int32_t count = bytes.readInt();
    // The sign is tested first because -1 cast to size_t would become a huge number. Three stages
    // of at least 41 bytes need 123 bytes left.
    if (count < 0 || static_cast<std::size_t>(count) * minBytes > bytes.bytesAvailable())
        throw platform::RangeError(std::string(what) + " count " + std::to_string(count) + " exceeds the " +
                                   std::to_string(bytes.bytesAvailable()) + " bytes left");
    // Charges the larger of the two sizes, so a caller that leaves memoryBytes at 0 is still
    // charged the wire size.
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(count), std::max(minBytes, memoryBytes), what);
    return count;
}

RaidSectionInfo RaidSectionInfo::read(platform::ByteArray& bytes) {
    RaidSectionInfo s;
    s.id = bytes.readInt();
    s.open = bytes.readBoolean();
    s.star = bytes.readInt();
    s.time = bytes.readInt();
    s.maxtime = bytes.readInt();
    s.plustime = bytes.readInt();
    s.appr = bytes.readInt();
    s.needLevel = bytes.readInt();
    s.fighttimes = bytes.readInt();
    s.rsttimes = bytes.readInt();
    // Each drop takes 8 bytes on the wire: an int32 item id and an int32 count.
    const std::int32_t n = readCheckedCount(bytes, 8, "stage drop", heldBytes<decltype(s.randomAwards)::value_type>());
    s.randomAwards.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t itemId = bytes.readInt();
        const std::int32_t count = bytes.readInt();
        s.randomAwards.push_back(ItemFactory::CreateItemById(itemId, count));
    }
    return s;
}

std::shared_ptr<RaidDiffInfo> RaidDiffInfo::read(platform::ByteArray& bytes) {
    auto d = std::make_shared<RaidDiffInfo>();
    d->difficulty = bytes.readInt();
    const std::int32_t n = readCheckedCount(bytes, RaidSectionInfo::MIN_BYTES, "stage", sharedBytes<RaidSectionInfo>());
    d->sections.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        d->sections.push_back(std::make_shared<RaidSectionInfo>(RaidSectionInfo::read(bytes)));
    // The flag follows the stages on the wire, so it can be read only after the whole list.
    d->got = bytes.readBoolean();
    return d;
}

std::shared_ptr<RaidChapterInfo> RaidChapterInfo::read(platform::ByteArray& bytes) {
    auto c = std::make_shared<RaidChapterInfo>();
    c->id = bytes.readInt();
    c->isget = bytes.readBoolean();
    return c;
}

}  // namespace GameLogic
