#pragma once
// Resource: the negative pseudo-item ids under which currencies and other
// player resources travel wherever an item id is expected (reward lists, shop
// prices, resource toasts, the resource-change notifications). The display
// name of currency -n is UI tip 100 + n of the text table.
namespace GameLogic {

struct Resource {
    static constexpr int EXP = -1;
    static constexpr int COIN = -2;
    static constexpr int GOLD = -3;
    static constexpr int REPUTATION = -6;
    static constexpr int VIGOR = -7;
    static constexpr int CONTRIBUTION = -10;
    static constexpr int SOUL = -11;
    static constexpr int MUYEHUIJI = -15;
    static constexpr int FRIENDPT = -16;
    static constexpr int PET_MEDAL = -18;
    static constexpr int PET_CHAKELA = -19;
    static constexpr int MONSH = -20;
    static constexpr int TEAMDUPSCORE = -21;

    // The UI tip id that names a currency id (gold -3 -> 103).
    static constexpr int nameTipId(int resourceId) { return 100 - resourceId; }
};

}  // namespace GameLogic
