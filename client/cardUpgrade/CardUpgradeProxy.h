#pragma once
// CardUpgradeProxy: the card workshop's data for the run: the target card of
// the active tab (`curCard`), the level-up feed selection (`selectList`), the
// workshop's cards and the sums over them, and the two result listeners
// (5219 deflation: hides the spinner; 5220 resolve: "protocol_ResolveRes"
// with {suc}).
// Registered at the module's first opening, it stays for the run.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/cardUpgrade/vo/ViceCardInfo.h"

namespace GameLogic {
class FighterCard;
class Item;
}  // namespace GameLogic

namespace cardUpgrade {

struct ReturnDeflationFightCardResultSrvPtl;
struct ReturnResolveFightCardResultSrvPtl;

class CardUpgradeProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "CardUpgradeProxy";
    static constexpr int EXPCARD_S = 70001;
    static constexpr int EXPCARD_A = 70002;
    static constexpr int EXPCARD_B = 70003;
    static constexpr int EXPCARD_C = 70004;
    static constexpr std::string_view CONST_OPEN_CARDBAG = "const_open_cardbag";
    static constexpr std::string_view CONST_CLOSE_CARDBAG = "const_close_cardbag";
    static constexpr std::string_view CONST_OPEN_TIPS = "CardUpgradeProxy_OPEN_TIPS";
    static constexpr std::string_view PROTOCOL_RESOLVE_RES = "protocol_ResolveRes";
    static constexpr std::string_view ONE_KEY_RESOLVE = "one_key_resolve";

    using Items = std::vector<std::shared_ptr<GameLogic::Item>>;
    using Selection = std::vector<ViceCardInfo>;

    CardUpgradeProxy();

    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<GameLogic::FighterCard> curCard;
    // Null after the picker was destroyed; every operation below re-creates it.
    std::shared_ptr<Selection> selectList = std::make_shared<Selection>();

    // The team slots' cards (worn 1, 2, ...) and the bag's fighter and exp
    // cards (worn 0), in one list refilled on each call.
    const Items& getCardItem();
    // Every bag fighter card of quality 0 (worn 0), a new list.
    Items getCanResolveCardItem() const;
    int curSelNum();
    ViceCardInfo* hasSelItem(const GameLogic::Item& item);
    void spliceItem(const GameLogic::Item& item);
    int addGetExp();
    // The feed cap of the target (0 without one).
    int upMaxNeedExp() const;
    Selection& selection();

private:
    void onDeflated(ReturnDeflationFightCardResultSrvPtl& message);
    void onResolved(ReturnResolveFightCardResultSrvPtl& message);
    Items scratch_;
};

}  // namespace cardUpgrade
