#pragma once
// MallProxy: the shop's state while it is open: the tab shown (currentTab,
// which decides the category label a purchase carries and how a goods update
// applies) and the categories of the last catalogue (index 0 is the empty
// one the catalogue message starts with).
#include <memory>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/basic/BasicProxy.h"

namespace mall {

struct ReciveRecharqeOrderNumber;

class MallProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "MallProxy";
    static constexpr std::string_view RECIVE_ORDERNUM = "Recive_ordernum";

    MallProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~MallProxy() override;

    // While registered it relays every order number of 5117 as RECIVE_ORDERNUM.
    void onRegister() override;
    void onRemove() override;

    int currentTab = 0;
    std::vector<std::shared_ptr<GameLogic::MallCategoryVO>> categorys;

private:
    void onOrderNumber(ReciveRecharqeOrderNumber& msg);
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace mall
