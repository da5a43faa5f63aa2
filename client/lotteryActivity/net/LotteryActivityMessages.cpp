/*
 * Decodes the draw's reply, a single int read at the stream's current position.
 */
#include "client/lotteryActivity/net/LotteryActivityMessages.h"

namespace lotteryActivity {

ReturnGetDiamondAward ReturnGetDiamondAward::parse(platform::ByteArray& b) {
    ReturnGetDiamondAward m;
    m.idx = b.readInt();
    return m;
}

}  // namespace lotteryActivity
