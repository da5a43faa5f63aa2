#pragma once
// The card-draw hall's answers of the stand-in, from the scenario's section
// "draw" (resources/devserver/features/draw.json):
//
//   "draw": {"info": {"freeFriendPtTimes": 1, "goldLeftTime": 0, "friendPointCost": 200,
//                     "JinbiGetCard_ONECost": 280, "JinbiGetCard_TENCost": 2680,
//                     "totalGoldDarwTime": 3, "freeGoldCooldown": 1800},
//            "pool": [item, ...],
//            "shops": {"2": {"leftTime": 7200, "refreshGold": 20,  // or a list by refresh: [10, 10, 20]
//                            "slots": [{"item": item, "sellType": -17, "sellMoney": 80}, ...]}, ...}}
//
// 5068 is answered with the hall's state (5080): the free friend-point draws
// left, the seconds until the next free gold draw (on the stand-in's clock),
// the prices and the count to the next sure card. 5069 draws one item (ten
// for type 4) from the pool in turn: a free draw uses up its free one (a free
// gold draw starts the cooldown), a paid gold draw takes one draw ticket
// (item 5051) a draw from the bag when it holds enough (4404/4405), else its
// price from the role's gold (RoleAnswers.h; too little: warning 5 on 4361
// and no draw); the role gets the items in its bag (RoleBagAnswers.h: 4403,
// or 4404 for a stack that grew), its property push, the result (5070)
// and the new state (5080). 5055 with a shop type is answered with that
// shop's goods (5054, the refresh countdown on the clock), 5058 with the next
// goods (the slots turned by one, none bought; the refresh price leaves the
// role's gold) and 5056 with the slot bought (5057 and the item in the bag; a
// slot priced -18 is paid in medals, a slot of shop 5, the team dungeon's,
// in the team dungeon score, warning 7513 when it is short);
// a slot bought already, a position outside the goods or an unknown type gets
// warning 2000 instead.
#include <cstdint>

#include "tools/devserver/Wire.h"

namespace devserver {

// The fields of a rotating-shop request (5055, 5058, 5056): the shop type,
// then the bool of 5058 or the position of 5056; a body cut short throws
// platform::FormatError.
struct RandomShopRequest {
    std::int32_t type = 0;
    std::int32_t pos = 0;
    bool useGold = false;
};
RandomShopRequest readRandomShop(int cmd, const Bytes& body);

}  // namespace devserver
