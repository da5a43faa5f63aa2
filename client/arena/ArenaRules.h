#pragma once
// The arena's decisions that do not depend on the screen: the age of a fight
// report, the purchase box of the attempts, the cooldown text, the win rate,
// the labels of the prize tiers and the realm bonuses.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace arena {

struct ArenaRules {
    // The purchase boxes of the attempts.
    static constexpr int BOX_BUY_TIMES = 201;        // attempts left: the discounted price
    static constexpr int BOX_USE_TIMES_ITEM = 202;   // attempts left: one attack item
    static constexpr int BOX_BUY_ATTACK = 203;       // no attempt left: the full price
    static constexpr int BOX_USE_ATTACK_ITEM = 204;  // no attempt left: one attack item

    // The number and unit text of a report's age in seconds: weeks of four
    // (2017), weeks (2016), days (2015), hours (2014), else minutes (2013).
    struct Age {
        std::int64_t n = 0;
        int unitText = 2013;
    };
    static Age reportAge(std::int64_t seconds);

    // The box that buying attempts opens and its parameter: with the attack
    // item 202 (attempts left) or 204 (none) with 1; else 201 with the
    // discounted price or 203 with the full price.
    struct Box {
        int id = 0;
        int param = 0;
    };
    static Box buyAttemptsBox(int attemptsLeft, bool hasItem, double discount, int attackTimesMoney);
    // After the box's OK: whether the player is sent to recharge instead (box
    // 201 or 203, gold below the undiscounted price, no attack item).
    static bool needsCharge(int boxId, int gold, int attackTimesMoney, bool hasItem);

    // The cooldown "mm:ss" of a countdown in milliseconds, minutes modulo 60.
    static std::string cooldownText(std::int64_t ms);
    // Wins "/" fights, and the whole win rate followed by "%" ("0%" without fights).
    static std::string winCount(int wins, int fails);
    static std::string winRate(int wins, int fails);

    // The six ranking rows from the tiers' last places (list order, worst
    // tier first): rows 0-2 are single places, 3-5 ranges "from-to".
    struct TierLabel {
        int from = 0, to = 0;  // equal for a single place
        int entry = -1;        // the tier's index in the list, -1 when missing
    };
    static std::vector<TierLabel> rankingRows(const std::vector<int>& values);
    // The entries of the six reach rows (index 3 is the ellipsis, -1); -1
    // where the list has too few.
    static std::vector<int> reachRows(int count);

    // The first n characters of a UTF-8 text, and the text from character k on.
    static std::string utf8Head(std::string_view text, std::size_t n);
    static std::string utf8Tail(std::string_view text, std::size_t k);

    // A realm bonus: a positive fraction as a whole percentage, else the number.
    static std::string bonusText(double bonus);
};

}  // namespace arena
