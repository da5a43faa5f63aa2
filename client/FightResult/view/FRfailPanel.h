#pragma once
// The defeat panel: the title, the two improvement tips with their go
// buttons, and after a world-boss fight the damage and the currencies gained.
#include <memory>

#include "client/FightResult/view/ResultPanel.h"
#include "client/FightResult/view/ShortcutMenuView.h"

namespace utils {
class CommonAward;
}
namespace GameLogic {
class NumberBitmapRanger;
}

namespace FightResult {

class FRfailPanel : public ResultPanel {
public:
    FRfailPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler);
    ~FRfailPanel() override;
    void showContent(const utils::CommonAward* award, const utils::CommonAward* randAward);
    void destroy() override;
    ShortcutMenuView* shortcuts() const { return menu_.get(); }
    GameLogic::NumberBitmapRanger* damageNumber() const { return damage_.get(); }

private:
    std::unique_ptr<ShortcutMenuView> menu_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> damage_;
};

}  // namespace FightResult
