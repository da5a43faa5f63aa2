#pragma once
// AwardRow: a row of up to four rewards over the children "award_0-3" of a
// clip (each with its picture clip "icon" and its count "numTf"): an entry
// with a stack above 0 shows its picture and "x" and its stack, the other
// slots stay empty. The picture is chosen by the reward's kind.
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}
namespace GameLogic {
class Item;
}

namespace arena {

struct AwardRow {
    static constexpr int SLOTS = 4;
    // The picture frame of a reward: coins 1, gold 2, reputation and emblems
    // 3, chests 4, stones 5, scrolls 6, gems 7, anything else 8.
    static int frameOf(const GameLogic::Item& item);
    static void fill(platform::DisplayObjectContainer* row, const std::vector<std::shared_ptr<GameLogic::Item>>& items);
};

}  // namespace arena
