#pragma once
// The victory panel: reward slots, the currency block with the experience
// bar, the damage to the world boss, the stars that pop one after another and
// the turning rays of the title; laid out by battle kind.
#include <memory>
#include <vector>

#include "client/FightResult/view/ResultPanel.h"
#include "platform/loop/EventLoop.h"

namespace utils {
class CommonAward;
}
namespace GameLogic {
class Item;
class NumberBitmapRanger;
}  // namespace GameLogic

namespace FightResult {

class FRsuccessPanel : public ResultPanel {
public:
    static constexpr int ITEM_NUMS = 6;
    static constexpr int INIT_ICON_POS[ITEM_NUMS] = {-30, -86, -135, -190, -240, -294};
    static constexpr int INIT_ICON_DISTANCE = 105;
    static constexpr double EXP_BAR_WIDTH = 170;
    // The form of the detail tip a slot opens (a card exchange's).
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;

    FRsuccessPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<void()> exitHandler);
    ~FRsuccessPanel() override;

    void showContent(const utils::CommonAward* award, const utils::CommonAward* randAward);
    void playStar(bool isWin, int star);
    void destroy() override;

    // The x of slot i when n items are shown (n beyond the table takes its last entry).
    static double slotX(int n, int i);
    // The width of the experience bar.
    static double expBarWidth(long long exp, long long maxExp);
    int starsShown() const { return curStar_; }
    // A tap on slot i (0-based): the detail tip of the item shown there.
    void tapSlot(int i);
    const std::vector<std::shared_ptr<GameLogic::Item>>& items() const { return items_; }
    GameLogic::NumberBitmapRanger* damageNumber() const { return damage_.get(); }

private:
    void showMoneyTip(const std::vector<std::pair<int, int>>& currencies);
    void showPrizeItem(int slot, const std::shared_ptr<GameLogic::Item>& item);
    void beginStar();

    std::vector<std::shared_ptr<GameLogic::Item>> items_;
    int star_ = 0;
    int curStar_ = 0;
    int rot_ = 0;
    platform::FrameListenerId rays_ = 0;
    std::unique_ptr<GameLogic::NumberBitmapRanger> damage_;
};

}  // namespace FightResult
