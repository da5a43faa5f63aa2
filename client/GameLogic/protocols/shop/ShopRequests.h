#pragma once
// The catalogue family's requests (registry style, little-endian), shared by
// every screen that sells from a catalogue:
//   4549 RequestMallInfoProtocol  string: the catalogue name ("shop", "suitshop")
//   4505 RequestBuyGoodsProtocol  string label, int32 sort id, int32 quantity
//                                 (a quantity of 0 or less is written as 1)
// The replies, 4503 and 4550, are the shared store's registry classes
// (client/shareDataModule/state/ShopState.h).
#include <cstdint>
#include <string>

#include "client/GameLogic/net/ClientProtocol.h"

namespace GameLogic {

struct ShopProtocolIds {
    static constexpr std::int32_t MallInfoReq = 4549;
    static constexpr std::int32_t RequestBuyGoodsReq = 4505;
};

// What setData of RequestMallInfoProtocol takes.
struct MallInfoQuery {
    std::string type;
};

class RequestMallInfoProtocol : public ClientProtocol {
public:
    explicit RequestMallInfoProtocol(std::int32_t cmd = ShopProtocolIds::MallInfoReq) : ClientProtocol(cmd) {}
    // Takes a MallInfoQuery; anything else writes an empty name.
    void setData(std::any value) override;
    std::string className() const override { return "RequestMallInfoProtocol"; }
};

// What setData of RequestBuyGoodsProtocol takes.
struct BuyGoodsOrder {
    std::string label;
    std::int32_t id = 0;
    std::int32_t num = 0;
};

class RequestBuyGoodsProtocol : public ClientProtocol {
public:
    explicit RequestBuyGoodsProtocol(std::int32_t cmd = ShopProtocolIds::RequestBuyGoodsReq) : ClientProtocol(cmd) {}
    // Takes a BuyGoodsOrder; anything else writes an empty order of one unit.
    void setData(std::any value) override;
    std::string className() const override { return "RequestBuyGoodsProtocol"; }
};

}  // namespace GameLogic
