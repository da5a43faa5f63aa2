#pragma once
// The requests that item tips send on the game socket. Each is built from its
// values; its command id and little-endian body are what goes on the wire.
// Strings are an int32 byte count followed by the UTF-8 bytes; a bool is one
// byte, 1 for true.
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"

namespace tip {

// The life souls' requests the tips send: one class with the life-soul screen.
using GameLogic::lifeSoul::ReqGetLifeSoulCntPtl;
using GameLogic::lifeSoul::ReqPutLifeSoulToCellCntPtl;
using GameLogic::lifeSoul::RequestSellLifeSoul;

// 4407: use one bag item.
class ToSrvBagItemUse : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4407;
    explicit ToSrvBagItemUse(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

// 4408: sell bag items.
class ToSrvBagItemSell : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4408;
    explicit ToSrvBagItemSell(const std::vector<std::string>& guids) : BinRequest(COMMAND_ID) {
        body_.writeInt(static_cast<std::int32_t>(guids.size()));
        for (const auto& g : guids) writeStr(g);
    }
};

// 5200: combine fragments (or experience cards, compose items) into their product.
class RequestCombineFragment : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5200;
    explicit RequestCombineFragment(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

// 5201: split a compose item into the level below.
class RequestSplitFragment : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5201;
    explicit RequestSplitFragment(std::string_view guid) : BinRequest(COMMAND_ID) { writeStr(guid); }
};

// 5179: make an appearance the player's head picture.
class ReqChangeApprCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5179;
    explicit ReqChangeApprCntPtl(std::int32_t appr) : BinRequest(COMMAND_ID) { body_.writeInt(appr); }
};

// 4488: show an item in a chat channel.
class ReqShowItem : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4488;
    static constexpr std::int32_t CHAT_IN_WORLD = 1;
    ReqShowItem(std::string_view sender, std::string_view itemGuid, std::int32_t channel, std::int32_t recipient)
        : BinRequest(COMMAND_ID) {
        writeStr(sender);
        writeStr(itemGuid);
        body_.writeInt(channel);
        body_.writeInt(recipient);
    }
};

}  // namespace tip
