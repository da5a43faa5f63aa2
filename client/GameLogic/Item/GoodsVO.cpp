/*
 * Decodes shop offers, and the tabs that group them, from server bytes. A tab reads its label and
 * a checked count, then lets its offers read themselves in turn. An offer passes the middle of its
 * record to ItemFactory for the item on sale, then looks up that item's template row. The display
 * accessors choose between that row, an attached fighter and the base fields.
 */
#include "client/GameLogic/Item/GoodsVO.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/FighterCfg.h"

namespace GameLogic {

namespace {
// A goods entry: five int32, an item head (at least 32 bytes), four int32.
constexpr std::size_t kGoodsMinSize = 5 * 4 + 32 + 4 * 4;
}  // namespace

void GoodsVO::parseByteArray(platform::ByteArray& bytes) {
    setSortid(bytes.readInt());
    price = bytes.readInt();
    discount = bytes.readInt();
    setColor(bytes.readInt());
    moneyType = bytes.readInt();
    // The nested record varies in length, so it must be read whole before the four integers after
    // it line up.
    sellItem = ItemFactory::CreateItemByBinary(bytes);
    item = utils::CommonUtils::GetItemCfg(sellItem->ItemID());
    needType = bytes.readInt();
    needLevel = bytes.readInt();
    canbuy = bytes.readInt();
    num = bytes.readInt();
    // A catalogue record carries no store product: a real-money goods names
    // its recharge package by its item id, as the recharge list's goods do.
    if (moneyType == 0 && sellItem) productId = productOfPackage(sellItem->ItemID());
}

std::string GoodsVO::productOfPackage(int packageId) {
    const auto& packages = utils::ConfigResManager::instance().rechargeMap();
    const auto at = packages.find(packageId);
    return at != packages.end() && at->second ? at->second->pid : std::string();
}

// The template row wins over the fighter here, while icon() asks the fighter first, so an offer
// holding both shows the row's name with the fighter's appearance.
std::string GoodsVO::Name() const {
    if (item) return item->name;
    if (fighter) return fighter->fightname;
    return Item::Name();
}

int GoodsVO::Color() const { return fighter ? fighter->color : Item::Color(); }

int GoodsVO::icon() const {
    if (fighter) return fighter->appr;
    if (item) return item->icon;
    return Icon();
}

std::shared_ptr<GoodsVO> GoodsVO::clone() const {
    auto copy = std::make_shared<GoodsVO>();
    // The row, fighter and sold item are shared pointers: changing the sold item through the copy
    // also changes it for the original.
    copy->item = item;
    copy->fighter = fighter;
    copy->setSortid(sortid());
    copy->price = price;
    copy->discount = discount;
    copy->moneyType = moneyType;
    copy->sellItem = sellItem;
    copy->needType = needType;
    copy->needLevel = needLevel;
    copy->canbuy = canbuy;
    copy->num = num;
    return copy;
}

void GoodsVO::destroy() {
    Item::destroy();
    item.reset();
    fighter.reset();
}

void MallCategoryVO::parseByteArray(platform::ByteArray& bytes) {
    labelName = bytes.readString();
    // With a 68-byte minimum, a count of 3 needs at least 204 bytes left, or readCount throws
    // before the old goods are cleared.
    const std::size_t n = readCount(bytes, kGoodsMinSize, heldBytes<std::shared_ptr<GoodsVO>>());
    numGoods = static_cast<int>(n);
    goods.clear();
    goods.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto g = std::make_shared<GoodsVO>();
        g->parseByteArray(bytes);
        goods.push_back(std::move(g));
    }
}

void MallCategoryVO::destroy() {
    // Other holders may keep an offer alive after the list is cleared, so its parts are released
    // explicitly first.
    for (auto& g : goods) g->destroy();
    goods.clear();
    labelName.clear();
}

}  // namespace GameLogic
