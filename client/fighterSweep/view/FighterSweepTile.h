#pragma once
// FighterSweepTile: one row of the sweep log, over an instance of the art's
// "roundSp": the fight number in "roundTf" and up to five rewards in the item
// slots "item0".."item4", each with its stack count ("x" + count) in
// "numTf0".."numTf4".
#include <array>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace GameLogic {
class Item;
class ItemLabel;
}  // namespace GameLogic

namespace fighterSweep {

class FighterSweepTile {
public:
    static constexpr int SLOTS = 5;

    explicit FighterSweepTile(std::shared_ptr<platform::DisplayObjectContainer> row);
    ~FighterSweepTile();

    void setAwards(int round, const std::vector<std::shared_ptr<GameLogic::Item>>& items);
    // Releases the item slots and empties the row.
    void destory();

    const std::shared_ptr<platform::DisplayObjectContainer>& sprite() const { return row_; }
    GameLogic::ItemLabel* slot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> row_;
    std::shared_ptr<platform::TextField> roundTf_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, SLOTS> slots_;
    std::array<std::shared_ptr<platform::TextField>, SLOTS> numTfs_;
};

}  // namespace fighterSweep
