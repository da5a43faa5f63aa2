#pragma once
// EnchantPanel: the workshop's enchant tab over "FuMo_mc". A gem dropped on it
// shows its enchant level now and after the next step ("rankT_0", "rankT_1"),
// its base value and increase now and after, its enchant value now and after,
// the two materials the next step takes (needed and held) and the cost; the
// enchant button, enabled only when both materials suffice, sends 5272. Levels
// run 0 to 9: at 9 the after values are the current ones. The slot's gem is
// replaced by a drop or cleared by reset: it is never dragged out.
#include <array>
#include <memory>
#include <string>

#include "client/GameLogic/Item/Item.h"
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
class ItemLabel;
}

namespace goldFang {

class EnchantPanel : public GameLogic::SmithyBasicWindow {
public:
    static constexpr int kTopLevel = 9;

    explicit EnchantPanel(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~EnchantPanel() override;

    void updateEchantPreview(const GameLogic::ItemPtr& gem);
    void showEffect();
    void reset() override;
    void destroy() override;

    // The player presses.
    void onEnchant();
    void onMaterial(int index);

    const std::shared_ptr<zek::TouchButton>& fumoBtn() const { return fumoBtn_; }
    std::string text(const std::string& field) const;
    int rankFrame(int i) const;
    bool previewShown() const;

private:
    void showPreview(bool on);
    std::shared_ptr<platform::TextField> field(const std::string& name) const;

    std::shared_ptr<zek::TouchButton> ruleBtn_, fumoBtn_;
    std::array<std::shared_ptr<platform::MovieClip>, 2> rank_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 2> materialSlots_;
    std::array<GameLogic::ItemPtr, 2> materials_;
    std::shared_ptr<platform::DisplayObject> resMc_;
    std::string emptyTitle_;
    GameLogic::ItemPtr gem_;
    platform::ListenerId ruleId_ = 0, fumoId_ = 0;
    std::array<platform::ListenerId, 2> materialIds_{};
    bool destroyed_ = false;
};

}  // namespace goldFang
