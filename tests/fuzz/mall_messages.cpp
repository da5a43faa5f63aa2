// The shop's catalogue messages as the shop reads them (4503, 4550; the
// first byte picks one, the rest is the body), each object read twice as the
// router's receivers do, and the stand-in's reading of the shop's requests
// (4549, 4505, 5067).
#include <exception>
#include <memory>

#include "client/shareDataModule/state/ShopState.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/ShopAnswers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data + 1, size - 1));
    body->setEndian(platform::Endian::Little);
    const devserver::Bytes request(data + 1, data + size);
    try {
        switch (data[0] % 4) {
        case 0: {
            shareDataModule::MallInfoResponseProtocol info(4503);
            info.setData(body);
            info.getData();
            info.getData();
            break;
        }
        case 1: {
            shareDataModule::MallGoodsUpdateProtocol update(4550);
            update.setData(body);
            update.getData();
            break;
        }
        case 2: (void)devserver::readBuyGoods(request); break;
        default: (void)devserver::readNamed(request); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
