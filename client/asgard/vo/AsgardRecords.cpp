/*
 * Reads each record's fields from the byte array in wire order; the order of the statements is the
 * format, so they cannot be rearranged.
 */
#include "client/asgard/vo/AsgardRecords.h"

namespace asgard {

void AsgardBeast::parse(platform::ByteArray& b) {
    appr = b.readInt();
    getmoney = b.readInt();
    getrp = b.readInt();
    addper = b.readInt();
    duration = b.readInt();
}

// Six ints, one bool byte and two string lengths make MIN_BYTES: 24 + 1 + 8 = 33.
void CultivationReport::parse(platform::ByteArray& b) {
    appr = b.readInt();
    playername = b.readString();
    guid = b.readString();
    berubcnt = b.readInt();
    rp = b.readInt();
    money = b.readInt();
    iscanrub = b.readBoolean();
    level = b.readInt();
    playerappr = b.readInt();
}

void BigBlessWaiter::parse(platform::ByteArray& b) {
    guid = b.readString();
    name = b.readString();
}

}  // namespace asgard
