#pragma once
// Shop goods: GoodsVO (one offer, itself an Item) and MallCategoryVO (one shop
// tab with its offers).
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"

namespace utils {
class RecuritInfo;
}

namespace GameLogic {

class GoodsVO : public Item {
public:
    // sort id, price, discount, colour, currency, item record, condition kind,
    // condition level, purchase allowance, quantity. A real-money goods
    // (currency 0) takes its store product from the recharge package its item
    // id names; without one its `productId` stays empty and it is not sold.
    void parseByteArray(platform::ByteArray& bytes);
    // The store product id of recharge package `packageId` ("" when the recharge table has none).
    static std::string productOfPackage(int packageId);
    std::shared_ptr<GoodsVO> clone() const;
    void destroy() override;

    int sortid() const { return Pos(); }
    void setSortid(int v) { setPos(v); }
    // The template row's name, else the fighter's, else the base name.
    std::string Name() const override;
    // The fighter's colour, else the base colour.
    int Color() const override;
    // The fighter's appearance, else the template row's icon, else the base icon.
    int icon() const;
    void setIcon(int v) { Item::setIcon(v); }

    std::shared_ptr<Item> sellItem;
    std::shared_ptr<utils::ItemCfg> item;
    std::shared_ptr<utils::RecuritInfo> fighter;
    double price = 0;
    double discount = 0;  // percent of the price that is paid
    int moneyType = 0;
    int needType = 0;
    int needLevel = 0;
    int canbuy = 0;
    int num = 0;
    bool isFirst = false;
    std::string productId;  // the store's product of a real-money goods
    std::string productTips;
    int dailyLeftDay = 0;
};

class MallCategoryVO {
public:
    void parseByteArray(platform::ByteArray& bytes);
    void destroy();

    std::string labelName;
    int numGoods = 0;
    std::vector<std::shared_ptr<GoodsVO>> goods;
};

}  // namespace GameLogic
