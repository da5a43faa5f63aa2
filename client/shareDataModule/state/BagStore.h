#pragma once
// The bag: the whole bag (4401) and every item that changes (4404), enters
// (4403) or leaves (4405), kept by position with the positions of equipment,
// fighter cards and card fragments; and the count and room questions that
// screens ask before they send a request.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/shareDataModule/state/StateCommon.h"

namespace shareDataModule {

class ShareDataProxy;

// 4401: int32 bagSize, int32 buyGrid, bool vipGrid, int32 n, n item records.
// A bag size outside 0..MAX_BAG_SIZE throws platform::RangeError (the
// message is dropped before anything is stored).
struct ToCntBagAllInfos {
    static constexpr std::int32_t COMMAND_ID = 4401;
    static constexpr std::int32_t MAX_BAG_SIZE = 1 << 16;
    static ToCntBagAllInfos parse(platform::ByteArray& bytes);
    std::int32_t bagSize = 0;
    std::int32_t buyGrid = 0;
    bool vipGrid = false;
    std::vector<GameLogic::ItemPtr> items;
};

// 4404: int32 where, item record.
struct ToCntBagItemChange {
    static constexpr std::int32_t COMMAND_ID = 4404;
    static ToCntBagItemChange parse(platform::ByteArray& bytes);
    std::int32_t where = 0;
    GameLogic::ItemPtr item;
};

// 4403: int32 packetType, item record.
struct ToCntBagItemIn {
    static constexpr std::int32_t COMMAND_ID = 4403;
    static ToCntBagItemIn parse(platform::ByteArray& bytes);
    std::int32_t packetType = 0;
    GameLogic::ItemPtr item;
};

// 4405: int32 packetType, int32 pos.
struct ToCntBagItemOut {
    static constexpr std::int32_t COMMAND_ID = 4405;
    static ToCntBagItemOut parse(platform::ByteArray& bytes);
    std::int32_t packetType = 0;
    std::int32_t pos = 0;
};

// 4412: move an item between the bag (type 0) and a team slot's equipment (type 2).
class ToSrvBagItemMove : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4412;
    ToSrvBagItemMove(std::string_view fromGuid, std::int32_t fromType, std::int32_t fromPos, std::int32_t toType,
                     std::int32_t toReel, std::int32_t toPos);
};

// Commit steps and queries over the bag fields of the store.
class BagStore {
public:
    static constexpr int CELLS_PER_PAGE = 16;
    static constexpr int MAX_PAGES = 17;

    static void commit(ShareDataProxy& s, ToCntBagAllInfos msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const ToCntBagItemChange& msg, const Notify& notify);
    // Stores the item and announces it; showing the gain toast is left to the caller.
    static void commit(ShareDataProxy& s, const ToCntBagItemIn& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const ToCntBagItemOut& msg, const Notify& notify);

    // Cells the bag screen pages through: (floor(bagSize / 16) + 1, at most 17) x 16.
    static std::int32_t bagPageNum(const ShareDataProxy& s);
    // A bag item with that configuration id, or nullptr.
    static GameLogic::ItemPtr getItemAt(const ShareDataProxy& s, int itemId);
    // The stack counts of all bag items with that configuration id, summed.
    static std::int32_t getRolBagItemNumAt(const ShareDataProxy& s, int itemId);
    // True when the bag has no room for n more items.
    static bool getRoleBagFull(const ShareDataProxy& s, int n);
    static bool hasPetItemInBag(const ShareDataProxy& s);
    static void addItemToBag(ShareDataProxy& s, const GameLogic::Item& item, std::int32_t pos);
    static void delItemFromBag(ShareDataProxy& s, const GameLogic::Item& item, std::int32_t pos);
};

}  // namespace shareDataModule
