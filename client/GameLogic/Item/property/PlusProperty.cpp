/*
 * Decodes the 16-byte wire form of an attribute bonus, reading the code first because it selects
 * how the value is rounded.
 */
#include "client/GameLogic/Item/property/PlusProperty.h"

#include "platform/bytes/ByteArray.h"

namespace GameLogic {

void PlusProperty::readByByte(platform::ByteArray& bytes) {
    type = bytes.readInt();
    const double v = bytes.readFloat();
    const double scale = type == 38 ? 10.0 : 10000.0;
    // Rounding drops the digits gained when a float32 widens to double: 0.1234 comes out as
    // exactly the double nearest 0.1234.
    base = std::round(v * scale) / scale;
    count = bytes.readInt();
    nextCount = bytes.readInt();
}

}  // namespace GameLogic
