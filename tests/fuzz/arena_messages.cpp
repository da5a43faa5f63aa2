// The arena's replies as the router reads them (the registry classes twice,
// as several receivers do), the exchange shop's and the leaderboards' replies,
// the slavery block's two layouts, and the stand-in's reading of the arena's
// and the boards' requests.
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/arena/net/ArenaShopMessages.h"
#include "client/slavery/net/SlaveryProtocols.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/ArenaAnswers.h"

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
    const devserver::Bytes request(data, data + size);
    try {
        (void)devserver::readChallenge(request);
    } catch (const std::exception&) {}
    try {
        (void)devserver::readOneInt(request);
    } catch (const std::exception&) {}
    return 0;
}
