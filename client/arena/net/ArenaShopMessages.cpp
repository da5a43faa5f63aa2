/*
 * Decodes the exchange list from one stream in a single pass: a bounded count, then for an entry
 * three ints and, when its type is above 0, the item record behind them.
 */
#include "client/arena/net/ArenaShopMessages.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace arena {

namespace {
constexpr std::size_t kEntryBytes = 12;  // id, buy, type
}

AreanExchangeShopAckSrvPtl::AreanExchangeShopAckSrvPtl(platform::ByteArray& b) {
    // An item record only adds to an entry's 12 bytes, so a count of 3 needs at least 36 bytes
    // left.
    const std::size_t n = GameLogic::readCount(b, kEntryBytes, GameLogic::sharedBytes<AreanExchangeShopInfo>());
    shopItems.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto e = std::make_shared<AreanExchangeShopInfo>();
        e->id = b.readInt();
        e->buy = b.readInt();
        e->type = b.readInt();
        if (e->type > 0) {
            e->item = GameLogic::ItemFactory::CreateItemByBinary(b);
        } else {
            // Nothing more is read here: the next entry begins right after the type.
            auto m = std::make_shared<GameLogic::MaterialItem>();
            m->setItemID(e->type);
            m->setIcon(e->type);
            m->setType(e->type);
            e->item = std::move(m);
        }
        shopItems.push_back(std::move(e));
    }
}

}  // namespace arena
