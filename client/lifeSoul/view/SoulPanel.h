#pragma once
// SoulPanel: the hunting tab over "soul": five hunters ("roleMc_" n with the
// active mark "kuangMc") with their copper prices ("costTf_" n), the 12
// places of the temporary bag ("slot_" n, names "nameTf_" n in the quality
// colour), hunt, one-key hunt, one-key pick-up and the gold summon
// ("btn_0".."btn_3"), and the rule button. The server decides what a hunt
// finds; the panel shows the temporary bag it sends (5314).
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/utils/FeatureCfg.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {
class ItemLabel;
}

namespace zek {
class TouchButton;
}

namespace lifeSoul {

class LifeSoulProxy;

class SoulPanel {
public:
    SoulPanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy);
    ~SoulPanel();
    SoulPanel(const SoulPanel&) = delete;
    SoulPanel& operator=(const SoulPanel&) = delete;

    void updateLifeSoul(int tempSize, const std::vector<GameLogic::ItemPtr>& souls, int active);
    void collectResult(int code);
    void getResult(int code);
    bool visible() const;
    void setVisible(bool v);
    void reset() {}
    void destroy();

    // The buttons (the guide points at the first and the last).
    const std::shared_ptr<zek::TouchButton>& collectBtn() const { return buttons_[0]; }
    const std::shared_ptr<zek::TouchButton>& addRoleBtn() const { return buttons_[3]; }
    const std::shared_ptr<zek::TouchButton>& button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    GameLogic::ItemLabel* place(int i) const;
    const std::shared_ptr<platform::TextField>& nameText(int i) const;
    const std::shared_ptr<platform::TextField>& costText(int i) const;
    const std::shared_ptr<platform::MovieClip>& hunterMark(int i) const;
    bool isUseGold() const { return isUseGold_; }

    // The buttons' actions.
    void onHunt();
    void onOneKeyHunt();
    void onOneKeyPickUp();
    void onSummon();
    void tapPlace(int i);

private:
    bool tempFull() const;
    void sendHunt(bool gold);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    LifeSoulProxy& proxy_;
    std::vector<utils::LifeSoulCostMoneyVo> costs_;
    std::vector<GameLogic::ItemPtr> temp_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 12> places_;
    std::array<std::shared_ptr<platform::TextField>, 12> names_;
    std::array<std::shared_ptr<platform::MovieClip>, 5> marks_;
    std::array<std::shared_ptr<platform::TextField>, 5> costTf_;
    std::array<std::shared_ptr<zek::TouchButton>, 4> buttons_;
    std::shared_ptr<zek::TouchButton> ruleBtn_;
    bool isUseGold_ = false;
    bool _isShowMessage = false;
};

}  // namespace lifeSoul
