/*
 * Decodes the bag messages, writes them into the bag fields of ShareDataProxy and answers queries
 * over those fields. A parse function turns bytes into a message struct; the matching commit
 * stores it and then calls notify, so a listener that reads the store sees the new state. The item
 * map, keyed by position, is the main record, and three position lists index it by item kind
 * through listOf. Until a full bag message has set the map, single-item messages leave it null and
 * the queries that walk it see an empty bag.
 */
#include "client/shareDataModule/state/BagStore.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/core/Error.h"

namespace shareDataModule {

namespace {

using PosList = std::shared_ptr<std::vector<std::int32_t>>;

// The position list of the item's kind in the store, or nullptr for other kinds.
PosList* listOf(ShareDataProxy& s, const GameLogic::Item& item) {
    // Returns the address of the store's own shared_ptr rather than of the vector, so addItemToBag
    // can put a new list there when none exists. The first cast that matches decides, in the same
    // order as the full load.
    if (dynamic_cast<const GameLogic::EquipItem*>(&item)) return &s.bagEquipArr;
    if (dynamic_cast<const GameLogic::FighterCard*>(&item)) return &s.bagCardArr;
    if (dynamic_cast<const GameLogic::SuipianItem*>(&item)) return &s.bagSuipianArr;
    return nullptr;
}

// Bag items that are not empty values.
template <class F>
void forEachItem(const ShareDataProxy& s, F&& f) {
    if (!s.bagMap) return;
    for (const auto& [pos, item] : *s.bagMap)
        if (item) f(*item);
}

}  // namespace

ToCntBagAllInfos ToCntBagAllInfos::parse(platform::ByteArray& bytes) {
    ToCntBagAllInfos m;
    m.bagSize = bytes.readInt();
    if (m.bagSize < 0 || m.bagSize > MAX_BAG_SIZE)
        throw platform::RangeError("bag: size " + std::to_string(m.bagSize) + " out of range");
    m.buyGrid = bytes.readInt();
    m.vipGrid = bytes.readBoolean();
    const std::int32_t n = readCountOf<decltype(m.items)>(bytes, 4);
    for (std::int32_t i = 0; i < n; ++i) m.items.push_back(GameLogic::ItemFactory::CreateItemByBinary(bytes));
    return m;
}

ToCntBagItemChange ToCntBagItemChange::parse(platform::ByteArray& bytes) {
    ToCntBagItemChange m;
    m.where = bytes.readInt();
    m.item = GameLogic::ItemFactory::CreateItemByBinary(bytes);
    return m;
}

ToCntBagItemIn ToCntBagItemIn::parse(platform::ByteArray& bytes) {
    ToCntBagItemIn m;
    m.packetType = bytes.readInt();
    m.item = GameLogic::ItemFactory::CreateItemByBinary(bytes);
    return m;
}

ToCntBagItemOut ToCntBagItemOut::parse(platform::ByteArray& bytes) {
    ToCntBagItemOut m;
    m.packetType = bytes.readInt();
    m.pos = bytes.readInt();
    return m;
}

ToSrvBagItemMove::ToSrvBagItemMove(std::string_view fromGuid, std::int32_t fromType, std::int32_t fromPos,
                                   std::int32_t toType, std::int32_t toReel, std::int32_t toPos)
    : BinRequest(COMMAND_ID) {
    // The order of these writes is the wire layout: guid, source type and position, then target
    // type, reel and position.
    writeStr(fromGuid);
    body_.writeInt(fromType);
    body_.writeInt(fromPos);
    body_.writeInt(toType);
    body_.writeInt(toReel);
    body_.writeInt(toPos);
}

// Builds the map and the three lists as new objects and swaps them in once complete, so code that
// still holds the previous shared_ptr keeps its old snapshot.
void BagStore::commit(ShareDataProxy& s, ToCntBagAllInfos msg, const Notify& notify) {
    auto map = std::make_shared<std::map<std::int32_t, GameLogic::ItemPtr>>();
    auto equips = std::make_shared<std::vector<std::int32_t>>();
    auto cards = std::make_shared<std::vector<std::int32_t>>();
    auto chips = std::make_shared<std::vector<std::int32_t>>();
    for (auto& item : msg.items) {
        const std::int32_t pos = item->Pos();
        if (dynamic_cast<GameLogic::EquipItem*>(item.get()))
            equips->push_back(pos);
        else if (dynamic_cast<GameLogic::FighterCard*>(item.get()))
            cards->push_back(pos);
        else if (dynamic_cast<GameLogic::SuipianItem*>(item.get()))
            chips->push_back(pos);
        (*map)[pos] = std::move(item);
    }
    for (auto* list : {equips.get(), cards.get(), chips.get()}) std::sort(list->begin(), list->end());
    s.bagSize = msg.bagSize;
    s.bagMap = map;
    s.bagEquipArr = equips;
    s.bagCardArr = cards;
    s.bagSuipianArr = chips;
    notify(ShareDataProxy::ToCntBagAllInfos_UPDATE, com::makeRecord({{"bagSize", s.bagSize}, {"bagItems", map}}));
}

void BagStore::commit(ShareDataProxy& s, const ToCntBagItemChange& msg, const Notify& notify) {
    auto body = com::makeRecord({{"item", msg.item}, {"where", msg.where}});
    // Only where 0 writes to the bag. It sends both notices, the bag's own first; any other value
    // sends just ITEM_PROPERTY_CHANGE.
    if (msg.where == 0) {
        if (s.bagMap) (*s.bagMap)[msg.item->Pos()] = msg.item;
        notify(ShareDataProxy::ToCntBagItemChange_UPDATE, body);
    }
    notify(ShareDataProxy::ITEM_PROPERTY_CHANGE, body);
}

void BagStore::commit(ShareDataProxy& s, const ToCntBagItemIn& msg, const Notify& notify) {
    if (s.bagMap) (*s.bagMap)[msg.item->Pos()] = msg.item;
    addItemToBag(s, *msg.item, msg.item->Pos());
    notify(ShareDataProxy::ToCntBagItemIn_UPDATE,
           com::makeRecord({{"packetType", msg.packetType}, {"item", msg.item}}));
}

void BagStore::commit(ShareDataProxy& s, const ToCntBagItemOut& msg, const Notify& notify) {
    if (s.bagMap) {
        auto it = s.bagMap->find(msg.pos);
        if (it != s.bagMap->end()) {
            // Holds the item past the erase: the message carries only a position, and
            // delItemFromBag needs the object itself to pick the list by kind.
            GameLogic::ItemPtr removed = it->second;
            s.bagMap->erase(it);
            if (removed) delItemFromBag(s, *removed, msg.pos);
        }
    }
    notify(ShareDataProxy::ToCntBagItemOut_UPDATE, com::makeRecord({{"packetType", msg.packetType}, {"pos", msg.pos}}));
}

std::int32_t BagStore::bagPageNum(const ShareDataProxy& s) {
    // A bagSize of 40 gives 40 / 16 + 1 = 3 pages, so 48 cells; an exact multiple still gets the
    // extra page, so 32 also gives 48. At 300 the 19 pages are cut to 17, which is 272 cells.
    const std::int32_t pages = std::min(std::max(s.bagSize, 0) / CELLS_PER_PAGE + 1, MAX_PAGES);
    return pages * CELLS_PER_PAGE;
}

GameLogic::ItemPtr BagStore::getItemAt(const ShareDataProxy& s, int itemId) {
    if (!s.bagMap) return nullptr;
    // The map is ordered by position, so among several matches the one at the lowest position is
    // returned.
    for (const auto& [pos, item] : *s.bagMap)
        if (item && item->ItemID() == itemId) return item;
    return nullptr;
}

std::int32_t BagStore::getRolBagItemNumAt(const ShareDataProxy& s, int itemId) {
    std::int64_t sum = 0;
    forEachItem(s, [&](const GameLogic::Item& item) {
        if (item.ItemID() == itemId) sum += item.Stack();
    });
    // The sum is kept in 64 bits and clamped, so a huge total comes out as INT32_MAX instead of
    // wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool BagStore::getRoleBagFull(const ShareDataProxy& s, int n) {
    std::int64_t used = 0;
    forEachItem(s, [&](const GameLogic::Item&) { ++used; });
    // With bagSize 50 and 48 items, n = 2 gives 48 > 48, so not full, while n = 3 gives 48 > 47,
    // so full. An item counts as one cell whatever its stack.
    return used > static_cast<std::int64_t>(s.bagSize) - n;
}

bool BagStore::hasPetItemInBag(const ShareDataProxy& s) {
    bool found = false;
    forEachItem(s, [&](const GameLogic::Item& item) {
        if (dynamic_cast<const GameLogic::PetItem*>(&item)) found = true;
    });
    return found;
}

void BagStore::addItemToBag(ShareDataProxy& s, const GameLogic::Item& item, std::int32_t pos) {
    PosList* list = listOf(s, item);
    if (!list) return;
    if (!*list) *list = std::make_shared<std::vector<std::int32_t>>();
    // A position already listed is not added twice, as when an item enters a cell that held one of
    // the same kind. New positions go at the end, so ascending order is certain only right after a
    // full load.
    if (std::find((*list)->begin(), (*list)->end(), pos) == (*list)->end()) (*list)->push_back(pos);
}

void BagStore::delItemFromBag(ShareDataProxy& s, const GameLogic::Item& item, std::int32_t pos) {
    PosList* list = listOf(s, item);
    if (!list || !*list) return;
    auto it = std::find((*list)->begin(), (*list)->end(), pos);
    if (it != (*list)->end()) (*list)->erase(it);
}

}  // namespace shareDataModule
