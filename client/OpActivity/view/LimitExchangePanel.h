#pragma once
// LimitExchangePanel: the limited exchange (6023) over the art
// "limitExchange_mc": one LimitExchangeTile per formula in "scrollArea" (a
// copy of "exchangeformula_tile" at x 3, y 8 + 126 x i), the period
// "showTimeTf", the event's length in days "leftTimeTf", the rules
// "ruleTf", the exchanges made "exchangeTimesTf" and up to three featured
// fighters in "cardslot_0" to "cardslot_2", centred as a group. The refresh
// button redraws the formulas: free at once, else box 4300 with its price;
// short of gold, warning 5. A row's exchange asks box 4301 while exchanges
// remain, else warning 7100. Both requests are answered by the event's
// record again.
#include <array>
#include <memory>
#include <vector>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/OpActivity/view/PanelActions.h"
#include "platform/core/LifeGuard.h"

namespace GameLogic {
class CardSlot;
}
namespace zek {
class ScrollView;
}

namespace OpActivity {

class LimitExchangeTile {
public:
    static constexpr int CONST_NUM = 3;
    static constexpr int BOX_EXCHANGE = 4301;
    static constexpr int WARNING_NONE_LEFT = 7100;

    LimitExchangeTile(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions);
    ~LimitExchangeTile();

    void updateData(const opActivity::Exchange& formula, std::int32_t exchangeTime);
    void destroy();

    std::int32_t id() const { return id_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<zek::TouchButton>& exchangeBtn() const { return exchange_; }
    bool slotShown(int i) const;
    bool secondPlusShown() const;

private:
    void onExchange();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> exchange_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, CONST_NUM> slots_;
    std::unique_ptr<GameLogic::CardSlot> award_;
    std::vector<std::shared_ptr<GameLogic::Item>> take_;
    std::shared_ptr<GameLogic::Item> got_;
    std::int32_t id_ = 0, exchangeTime_ = 0;
    platform::LifeGuard alive_;
};

class LimitExchangePanel {
public:
    static constexpr int CONST_NUM = 3;
    static constexpr int BOX_REFRESH = 4300;
    static constexpr int WARNING_NO_GOLD = 5;
    static constexpr int DAYS_TEXT = 87012;
    static constexpr double ROW_X = 3, ROW_Y = 8, ROW_STEP = 126;
    static constexpr int CARD_PICTURE = 99006;

    LimitExchangePanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions);
    ~LimitExchangePanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    // The event's length as shown: whole days rounded up, or hh:mm under a day.
    static std::string lengthText(double start, double end);

    const std::vector<std::unique_ptr<LimitExchangeTile>>& rows() const { return rows_; }
    const std::shared_ptr<zek::TouchButton>& refreshBtn() const { return refresh_; }
    std::shared_ptr<platform::DisplayObjectContainer> holder(int i) const;
    std::string text(std::string_view field) const;

private:
    void onRefresh();

    std::shared_ptr<platform::DisplayObjectContainer> art_, area_, content_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> refresh_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<LimitExchangeTile>> rows_;
    std::int32_t freshGold_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
