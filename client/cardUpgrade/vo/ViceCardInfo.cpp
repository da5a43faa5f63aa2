/*
 * Writes one feed entry, guid before count; the static fallback string keeps the returned
 * reference valid when there is no item.
 */
#include "client/cardUpgrade/vo/ViceCardInfo.h"

#include "client/GameLogic/Item/Item.h"
#include "platform/bytes/ByteArray.h"

namespace cardUpgrade {

const std::string& ViceCardInfo::guid() const {
    static const std::string none;
    return item ? item->Guid() : none;
}

void ViceCardInfo::writeToByteData(platform::ByteArray& out) const {
    out.writeString(guid());
    out.writeInt(count);
}

}  // namespace cardUpgrade
