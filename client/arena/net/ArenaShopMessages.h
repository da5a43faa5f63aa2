#pragma once
// The exchange shop's messages (binary style, little-endian):
//   5184 ReqOpenAreanExchangeShopCntPtl      no body
//   5185 AreanExchangeShopAckSrvPtl          int32 n, n x AreanExchangeShopInfo
//   5186 ReqAreanExchangeItemCntPtl          int32 id: the entry to exchange
//   5187 UpdateAreanExchangeItemInfoSrvPtl   int32 id, int32 buy: the entry's exchanges left
// AreanExchangeShopInfo: int32 id (its 1-based place in the list), int32 buy,
// int32 type; above 0 an item record follows, otherwise the entry stands for
// the currency of that id. A count the remaining bytes cannot hold, or a
// short body, throws platform::RangeError.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace GameLogic {
class Item;
}

namespace arena {

struct AreanExchangeShopInfo {
    std::int32_t id = 0, buy = 0, type = 0;
    std::shared_ptr<GameLogic::Item> item;
};
using ExchangeList = std::vector<std::shared_ptr<AreanExchangeShopInfo>>;

class ReqOpenAreanExchangeShopCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5184;
    ReqOpenAreanExchangeShopCntPtl() : BinRequest(COMMAND_ID, false) {}
};

class ReqAreanExchangeItemCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5186;
    explicit ReqAreanExchangeItemCntPtl(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

struct AreanExchangeShopAckSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5185;
    explicit AreanExchangeShopAckSrvPtl(platform::ByteArray& body);
    ExchangeList shopItems;
};

struct UpdateAreanExchangeItemInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5187;
    explicit UpdateAreanExchangeItemInfoSrvPtl(platform::ByteArray& body) : id(body.readInt()), buy(body.readInt()) {}
    std::int32_t id = 0, buy = 0;
};

}  // namespace arena
