// The arena's replies as the router reads them (the registry classes twice,
// as several receivers do), the exchange shop's and the leaderboards' replies,
// and the slavery block's two layouts.
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/arena/net/ArenaShopMessages.h"
#include "client/slavery/net/SlaveryProtocols.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class Msg>
void twice(platform::ByteArray& b) {
    Msg m(0);
    m.setData(std::make_shared<platform::ByteArray>(b));
    m.getData();
    m.getData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    fuzz::readEach(
        data, size, twice<arena::ArenaGetAllFightReprotResp>, twice<arena::BillboardTopResposeProtocol>,
        twice<arena::BillboardDayPrizeResp>, twice<arena::BillboardRPPrizeResponseProtocol>,
        twice<arena::BillboardRankPrizeResponseProtocol>, twice<arena::BillboardTitleInfoResponseProtocol>,
        twice<slavery::SlaveInfoResponseProtocol>, twice<slavery::SlavedFriendResponseProtocol>,
        [](platform::ByteArray& b) { (void)arena::AreanExchangeShopAckSrvPtl(b); },
        [](platform::ByteArray& b) { (void)arena::UpdateAreanExchangeItemInfoSrvPtl(b); },
        [](platform::ByteArray& b) { (void)arena::ReturnRankInfoSrvPtl(b); });
    return 0;
}
