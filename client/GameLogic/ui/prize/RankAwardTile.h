#pragma once
// RankAwardTile: one reward tier of a ranking over the art class
// "rankaward_tile": the tier's label "nameTf" and up to four reward slots
// "slot_0".."slot_3" (the picture goes into a slot's "holder" where the art
// has one), each with its count label "nameTf_0".."nameTf_3". A reward with
// a stack above 0 shows its icon at 64 x 64 and "x" and its stack; a slot
// beyond the rewards, or whose reward is missing or empty, stays without icon
// and label. Only the slots that the art has are used. The tile gives back
// its icons when it goes.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

class Item;

class RankAwardTile {
public:
    static constexpr int SLOTS = 4;
    explicit RankAwardTile(std::shared_ptr<platform::DisplayObjectContainer> sp);
    ~RankAwardTile();
    RankAwardTile(const RankAwardTile&) = delete;
    RankAwardTile& operator=(const RankAwardTile&) = delete;

    void setLabel(const std::string& text);
    void setAwards(const std::vector<std::shared_ptr<Item>>& items);
    const std::shared_ptr<platform::DisplayObjectContainer>& sp() const { return sp_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> slot(int i) const;
    std::shared_ptr<platform::DisplayObjectContainer> sp_;
};

}  // namespace GameLogic
