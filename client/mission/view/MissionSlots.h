#pragma once
// The reward slots of a task ("slot_" and its index, each with an optional
// quality frame "di_mc", and the texts "nameTf_" and the index): a fighter
// card shows its fighter's creature picture, a card fragment of level 0 the
// creature picture of the fighter its icon names (with the fragment mark when
// the tile asks for it), any other item its icon; the text is "x" and the
// stack. A slot past the rewards hides with its text.
#include <memory>
#include <string>
#include <vector>

#include "client/utils/records/SharedRecords.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {
class Item;
}

namespace mission {

// A task is finished when it has a counter and the first one reached its target.
bool finished(const utils::TaskVo& task);

class MissionSlots {
public:
    static constexpr int CARD = 16;
    static constexpr int FRAGMENT = 14;

    MissionSlots(const std::shared_ptr<platform::DisplayObjectContainer>& holder, int count, bool fragmentMarks);
    ~MissionSlots();

    void show(const std::vector<std::shared_ptr<GameLogic::Item>>& items);
    void clear();
    int count() const { return static_cast<int>(slots_.size()); }
    const std::shared_ptr<platform::DisplayObjectContainer>& slot(int i) const {
        return slots_[static_cast<std::size_t>(i)].slot;
    }
    const std::shared_ptr<GameLogic::Item>& item(int i) const { return slots_[static_cast<std::size_t>(i)].item; }

private:
    struct Slot {
        std::shared_ptr<platform::DisplayObjectContainer> slot;
        std::shared_ptr<platform::MovieClip> di;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::DisplayObject> mark;
        std::shared_ptr<GameLogic::Item> item;
    };
    void hide(Slot& s);

    std::vector<Slot> slots_;
    bool fragmentMarks_ = false;
};

}  // namespace mission
