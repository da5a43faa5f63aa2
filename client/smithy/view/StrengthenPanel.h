#pragma once
// StrengthenPanel: the forge's strengthen tab over "strengthen_mc". An
// equipment dropped on it shows its name, its bonuses before the next step
// ("bnameTf"/"bnumTf" 0 to 2) and after the last one ("anameTf"/"anumTf"),
// and the coin cost of the next step ("costTf"). The strengthen button raises
// "protocol_dostrengthen"; the one-key button asks the cost of strengthening
// in one go (5222) and, once box 3006 is confirmed, does it (5218). Both test
// the player's silver first (warning 4). Capped equipment (its level at the
// lower of the player's level and the item's limit) takes no step.
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/property/PlusProperty.h"
#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class EquipItem;
class Item;
}  // namespace GameLogic

namespace smithy {

class StrengthenPanel : public GameLogic::SmithyBasicWindow {
public:
    explicit StrengthenPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~StrengthenPanel() override;

    void disposeStrengthenPreview(const std::shared_ptr<GameLogic::Item>& item);
    void updateStrengthen(const std::shared_ptr<GameLogic::Item>& item);
    void updateSCardStatu();
    void updateBagItems() { updateSCardStatu(); }
    void hideFlipPage();
    void showBatchConfirm(int level, int money);
    void playCompleteEffect();
    void playQianghuaEffect();
    void playFailedEffect() {}
    // Whether the equipment is at its cap; puts it into the slot and writes its
    // name in its quality colour.
    bool isStrengthenLimit(const std::shared_ptr<GameLogic::EquipItem>& item);
    void reset() override;
    void destroy() override;

    // The player presses.
    void onStrengthen();
    void onOneKey();

    const std::shared_ptr<zek::TouchButton>& strengthenBtn() const { return strengthenBtn_; }
    const std::shared_ptr<zek::TouchButton>& batchBtn() const { return batchBtn_; }
    std::string nameText() const;
    std::string costText() const;
    // Row i of the before (false) or after (true) rows: name and number.
    std::pair<std::string, std::string> row(bool after, int i) const;

    // The strengthening level the equipment may reach.
    static int allowedLevel(int playerLevel, int limit) { return playerLevel < limit ? playerLevel : limit; }

protected:
    void registerListener() override;
    void removeListener() override;

private:
    std::shared_ptr<GameLogic::EquipItem> equip() const;
    void clearRows();
    void fillRows(bool after, const std::vector<GameLogic::PlusProperty>& props);
    void strengthLimit(const std::shared_ptr<GameLogic::EquipItem>& item);
    void copyAfterToBefore();
    bool coinsCover(const GameLogic::EquipItem& item) const;

    std::shared_ptr<zek::TouchButton> strengthenBtn_, batchBtn_;
    std::shared_ptr<platform::TextField> nameTf_, costTf_;
    std::array<std::shared_ptr<platform::TextField>, 3> bname_, bnum_, aname_, anum_;
    std::shared_ptr<platform::MovieClip> completeEffect_, qianghuaEffect_, cardMc_;
    std::shared_ptr<platform::DisplayObject> moneyMc_;
    platform::ListenerId strengthenId_ = 0, batchId_ = 0;
};

}  // namespace smithy
