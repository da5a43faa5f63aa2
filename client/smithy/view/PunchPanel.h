#pragma once
// PunchPanel: the forge's socket tab over "punch_mc". An equipment dropped
// into its slot shows its name, its three sockets ("gem_tile_0" to 2, shown
// only: they take no presses) and what opening the next locked one costs from
// its item row: the material ("punch_slot" with the held count, "needNumTf"
// held/needed) and the silver ("costTf"). The punch button sends 5012 with
// the position to open (open sockets count); silver is tested first
// (warning 4), then the material (warning 7605).
#include <array>
#include <memory>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/ui/smithy/SettingGemTile.h"
#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"

namespace platform {
class TextField;
}

namespace zek {
class TouchButton;
}

namespace smithy {

class PunchPanel : public GameLogic::SmithyBasicWindow {
public:
    static constexpr int CONST_PUNCH_NUM = 3;

    explicit PunchPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~PunchPanel() override;

    void updatePunch(const std::shared_ptr<GameLogic::EquipItem>& equip);
    bool setGemToEquip(const GameLogic::ItemPtr& gem, int index);
    GameLogic::SettingGemTile* getGemItem(const GameLogic::ItemPtr& gem) const;
    void reset() override;
    void destroy() override;

    // The player presses.
    void onPunch();
    void onMaterial();

    std::array<std::unique_ptr<GameLogic::SettingGemTile>, 3>& gemTiles() { return gemTiles_; }
    const std::shared_ptr<GameLogic::EquipItem>& equipItem() const { return equip_; }
    const std::shared_ptr<zek::TouchButton>& punchBtn() const { return punchBtn_; }
    int punchPos() const { return pos_; }
    std::string text(const char* field) const;
    GameLogic::ItemLabel* punchSlot() const { return punchSlot_.get(); }

protected:
    void registerListener() override;
    void removeListener() override;

private:
    std::array<std::unique_ptr<GameLogic::SettingGemTile>, 3> gemTiles_;
    std::shared_ptr<GameLogic::EquipItem> equip_;
    std::shared_ptr<platform::TextField> nameTf_, costTf_, needNumTf_;
    std::unique_ptr<GameLogic::ItemLabel> punchSlot_;
    std::shared_ptr<zek::TouchButton> punchBtn_;
    platform::ListenerId punchId_ = 0, materialId_ = 0;
    int pos_ = 0;
    bool materialEnough_ = true, silverEnough_ = true;
};

}  // namespace smithy
