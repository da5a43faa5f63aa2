#pragma once
// GemPanel: the workshop's inlay tab over "XiangQian_mc". An equipment dropped
// into its slot shows its name and its three sockets ("gem_tile_0" to 2,
// SettingGemTile); a gem dropped on a socket is set there under the rule of
// one gem per attribute type (warning 7604), a set gem pressed and let go is
// asked out. The rule button raises "event_show_inlayrule".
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

namespace goldFang {

class GemPanel : public GameLogic::SmithyBasicWindow {
public:
    static constexpr int CONST_PUNCH_NUM = 3;

    explicit GemPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~GemPanel() override;

    void updateGemPreview(const std::shared_ptr<GameLogic::EquipItem>& equip);
    // False when the rule refused the gem (or the socket index is out of range).
    bool setGemToEquip(const GameLogic::ItemPtr& gem, int index);
    GameLogic::SettingGemTile* getGemItem(const GameLogic::ItemPtr& gem) const;
    void playCompleteEffect() {}
    void reset() override;
    void destroy() override;

    std::array<std::unique_ptr<GameLogic::SettingGemTile>, 3>& gemTiles() { return gemTiles_; }
    const std::shared_ptr<GameLogic::EquipItem>& equipItem() const { return _equipItem; }
    std::string nameText() const;
    const std::shared_ptr<zek::TouchButton>& ruleBtn() const { return ruleBtn_; }

protected:
    void registerListener() override;
    void removeListener() override;

private:
    std::array<std::unique_ptr<GameLogic::SettingGemTile>, 3> gemTiles_;
    std::shared_ptr<GameLogic::EquipItem> _equipItem;
    std::shared_ptr<platform::TextField> nameTf_;
    std::shared_ptr<zek::TouchButton> ruleBtn_;
    platform::ListenerId ruleId_ = 0;
};

// The name of an item in bold, in the colour of its slot's quality frame.
std::string colouredName(const GameLogic::ItemLabel& slot, const std::string& name);

}  // namespace goldFang
