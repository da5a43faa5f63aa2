#pragma once
// GodcastPanel: the forge's god-cast tab over "godcast_mc". An equipment with
// god-cast rows (zhuzao.xml) shows its name, its growth of attack, defence
// and hit points before and after the last step (own growth plus row g − 1's
// at god-cast count g), and what the next step takes: up to three materials
// ("slot_0".."slot_2", "numTf_0".."numTf_2" owned/needed) and silver
// ("costTf"). The button sends 5276; silver is tested first (warning 4), then
// the materials (warning 7600). Equipment without rows is refused (7602); at
// its cap the button stays off.
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace utils {
class GodCastCfg;
}

namespace smithy {

class SmithyProxy;

class GodcastPanel : public GameLogic::SmithyBasicWindow {
public:
    static constexpr int CONST_GODCAST_NUM = 3;

    GodcastPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy);
    ~GodcastPanel() override;

    bool disposeGodcostPreview(const GameLogic::ItemPtr& item);
    void updateGodCast(const GameLogic::ItemPtr& item);
    bool isGodcastLimit(const std::shared_ptr<GameLogic::EquipItem>& item);
    void playCompleteEffect();
    void reset() override;
    void destroy() override;

    // The player presses.
    void onGodcast();
    void onMaterial(int index);

    const std::shared_ptr<zek::TouchButton>& godCastBtn() const { return godCastBtn_; }
    std::string text(const std::string& field) const;
    GameLogic::ItemLabel* materialSlot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }

protected:
    void registerListener() override;
    void removeListener() override;

private:
    void clearAll();
    void fillMaterials(const utils::GodCastCfg& row);
    void growthRows(bool after, const GameLogic::EquipItem& equip);
    std::shared_ptr<GameLogic::EquipItem> equip() const;

    SmithyProxy& proxy_;
    std::shared_ptr<zek::TouchButton> godCastBtn_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 3> slots_;
    std::array<platform::ListenerId, 3> slotIds_{};
    std::shared_ptr<platform::MovieClip> completeEffect_, castEffect_;
    const std::vector<std::shared_ptr<utils::GodCastCfg>>* rows_ = nullptr;
    platform::ListenerId btnId_ = 0;
    bool unEnough_ = true, canDo_ = true;
};

}  // namespace smithy
