#pragma once
// The shop's answers of the stand-in, from the scenario's section "shop"
// (resources/devserver/features/shop.json):
//
//   "shop": {"categories": [{"label": "道具", "goods": [goods, ...]}, ...],
//            "vip": {"exp": 300, "maxExp": 1000, "packs": [{"rank", "item", "price",
//                    "realPrize", "isget": 0 not bought}]},
//            "codes": {"SONGFENG2026": [frames]}}
//
// goods: {"sortid", "price", "discount": 100, "moneyType": -3 gold / -2 coins,
//         "item": an item of tools/recordbuilder, "needType", "needLevel",
//         "canbuy": -1 (no limit) or the number bought, "num": the limit}.
//
// 4549 (a catalogue by name; only "shop" has goods here) is answered with
// 4503; 4505 buys: the goods' price x quantity leaves the role's gold or
// coins (RoleAnswers.h), the role gets its property push and the item in its
// bag (4403), and a limited goods its update (4550) with the new count; too
// little money or a sold-out goods gets warning 5 or 2000 (4361) instead.
// 5067 answers a known code with its frames and any other with warning 2406.
// 5066 is answered with the VIP state (4689) at the role's VIP level, 5143
// with the recharge packages' rebate state (5144) of "recharge":
//   "recharge": {"monthCardDays": 0, "packages": [{"id", "rebate", "first"}],
//                "gold": {"<store product id>": gold}}
// and 5084 with an order number (5117). Every store purchase that the
// account API took with GoToPay (AccountScenario.h) gives its account the
// gold of the order's product with its next request, and the property push.
#include <cstdint>
#include <string>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

struct BuyGoodsRequest {
    std::string label;
    std::int32_t sortid = 0;
    std::int32_t num = 0;
};

// The body of 4505 (throws platform::FormatError for a body without its fields).
BuyGoodsRequest readBuyGoods(const Bytes& body);
// The name of a 4549 or the code of a 5067 (the same layout: one string).
std::string readNamed(const Bytes& body);
// The 4503 body of a "shop" section (an empty catalogue for a section without categories).
Bytes catalogueBody(const platform::JsonValue& shop);
// The VIP privilege record of 4689, every privilege off.
void writePrivileges(platform::ByteArray& out);
// The body of one goods record (4503 entries, 4550).
void writeGoods(platform::ByteArray& out, const platform::JsonValue& goods);

}  // namespace devserver
