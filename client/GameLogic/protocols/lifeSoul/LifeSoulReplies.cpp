/*
 * Reads life-soul replies from the body's current position, in wire order. Bag replies share
 * readItems, while cell replies descend from team slots to cells to an optional soul record.
 */
#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace GameLogic::lifeSoul {

namespace {

constexpr std::size_t kItemBytes = 4;  // an item record starts with its int32 kind
constexpr std::size_t kCellBytes = 6;  // int32 pos, bool open, bool has

std::vector<ItemPtr> readItems(platform::ByteArray& body) {
    // kItemBytes is only the least an item takes, so a count that passes can still run short
    // inside the loop.
    const std::size_t n = readCount(body, kItemBytes, heldBytes<ItemPtr>());
    std::vector<ItemPtr> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) items.push_back(ItemFactory::CreateItemByBinary(body));
    return items;
}

}  // namespace

ReturnLifeSoulPackage::ReturnLifeSoulPackage(platform::ByteArray& body) {
    size = body.readInt();
    itemVec = readItems(body);
    total = body.readInt();
}

ReturnLifeSoulTempPkg::ReturnLifeSoulTempPkg(platform::ByteArray& body) {
    tempSize = body.readInt();
    idVec = readItems(body);
    colletType = body.readInt();
}

ReturnLevelUpLifeSoulRes::ReturnLevelUpLifeSoulRes(platform::ByteArray& body) {
    upResult = body.readInt();
    // With a non-zero code no record is read and item stays null.
    if (upResult == 0) item = ItemFactory::CreateItemByBinary(body);
}

void LifeCellUnit::parseBinary(platform::ByteArray& body) {
    pos = body.readInt();
    open = body.readBoolean();
    has = body.readBoolean();
    // kCellBytes leaves this record out because it follows only when has is true.
    item = has ? ItemFactory::CreateItemByBinary(body) : nullptr;
}

void LifeCell::parseBinary(platform::ByteArray& body) {
    const std::size_t m = readCount(body, kCellBytes, heldBytes<LifeCellUnit>());
    std::vector<LifeCellUnit> cells(m);
    for (auto& c : cells) c.parseBinary(body);
    lifeCellUnitVec = std::move(cells);
}

ReturnLifeCellInfo::ReturnLifeCellInfo(platform::ByteArray& body) {
    // The 4 is the smallest team slot, a cell count of 0 and nothing more.
    const std::size_t n = readCount(body, 4, heldBytes<LifeCell>());
    lifeCellVec.resize(n);
    for (auto& slot : lifeCellVec) slot.parseBinary(body);
}

}  // namespace GameLogic::lifeSoul
