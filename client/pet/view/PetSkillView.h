#pragma once
// PetSkillView: the skill lock popup ("petskill_viewui") of a learned skill of
// the current pet: its icon with the bonus digits, name and description, and
// the lock or unlock button. A lock takes one lock item more than the skills
// already locked; missing items are bought for 10 gold each (5083).
#include <memory>
#include <vector>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/pet/view/PetPopup.h"

namespace zek {
class TouchButton;
}
namespace GameLogic {
class DigitPanel;
}

namespace pet {

class PetSkillView : public PetPopup {
public:
    PetSkillView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetSkillView() override;
    void initialize() override;

    void updateItem(std::shared_ptr<GameLogic::PetItem> pet, const GameLogic::SkillCell& cell, bool permission);
    // False exactly when locking this skill would lock the pet's last unlocked one.
    bool enabeLock() const;
    bool goldIsFull(int amount) const;
    void pressLock();
    void pressUnlock();
    const GameLogic::DigitPanel* digits() const { return digits_.get(); }

private:
    void releaseParts() override;
    std::shared_ptr<GameLogic::PetItem> pet_;
    GameLogic::SkillCell cell_;
    int lockNum_ = 0;
    std::unique_ptr<GameLogic::DigitPanel> digits_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
};

}  // namespace pet
