/*
 * Decodes a draw result from its bytes, building the items one by one in message order.
 */
#include "client/clawCard/net/ClawCardMessages.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace clawCard {

namespace {
constexpr std::size_t kItemBytes = 4;  // an item record starts with its int32 kind
}

ReturnClawCardResSrvPtl::ReturnClawCardResSrvPtl(platform::ByteArray& b) {
    // The count is read against the smallest record size before reserve allocates by it.
    const std::size_t n = GameLogic::readCount(b, kItemBytes, GameLogic::heldBytes<GameLogic::ItemPtr>());
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) items.push_back(GameLogic::ItemFactory::CreateItemByBinary(b));
}

}  // namespace clawCard
