/*
 * Reads the reply in wire order, the result first and the reward list after it.
 */
#include "client/bigWheel/net/BigWheelMessages.h"

namespace bigWheel {

ReturnTurnTableResult ReturnTurnTableResult::parse(platform::ByteArray& b) {
    ReturnTurnTableResult m;
    m.result = b.readInt();
    m.award = std::make_shared<utils::CommonAward>();
    m.award->parserBinary(b);
    return m;
}

}  // namespace bigWheel
