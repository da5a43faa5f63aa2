#pragma once
// CardBagPanel: the card workshop's picker popup over "card_bag": the
// workshop's cards in five columns of tiles ("sel_cardslot", CardBagItem),
// worn cards first, in one of four modes: 1 the level-up target, 2 the feed
// (units added by clicks, taken back by the minus button, at most 8 units and
// never above the feed cap, OK confirms), 3 the card to advance (quality 10
// refused), 4 the card to deflate (advanced cards only; "nocardlow_mc" when
// there is none). The choice goes out as "const_close_cardbag".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class DisplayObjectContainer;
class Services;
class Stage;
}  // namespace platform
namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek
namespace GameLogic {
class Item;
class ItemLabel;
}  // namespace GameLogic

namespace cardUpgrade {

class CardUpgradeProxy;

class CardBagItem {
public:
    CardBagItem(std::shared_ptr<platform::DisplayObjectContainer> ui, int index, int type);
    ~CardBagItem();
    CardBagItem(const CardBagItem&) = delete;
    CardBagItem& operator=(const CardBagItem&) = delete;

    void updateData(std::shared_ptr<GameLogic::Item> item, int count = 0);
    bool isSelect() const { return isSelect_; }
    void setIsSelect(bool on);
    void release();

    // The click area's tap and the minus button (the picker decides).
    std::function<void(CardBagItem&)> onCheck;
    std::function<void(CardBagItem&)> onMinus;

    void setCount(int count);
    int itemNum() const { return itemNum_; }
    const std::string& guid() const { return guid_; }
    const std::shared_ptr<GameLogic::Item>& item() const { return item_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    int type() const { return type_; }

private:
    void showMarks();
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    int index_, type_;
    std::string guid_;
    std::shared_ptr<GameLogic::Item> item_;
    int itemNum_ = 0;
    bool isSelect_ = false;
    std::unique_ptr<GameLogic::ItemLabel> label_;
    std::shared_ptr<zek::TouchButton> prepBtn_;
};

class CardBagPanel : public GameLogic::PopupView {
    // The proxy whose selection the picker edits, kept alive until the picker
    // is gone (declared first, so destroyed last).
    std::shared_ptr<CardUpgradeProxy> keep_;

public:
    static constexpr int COLUMNS = 5;
    static constexpr double GAP_X = 17, GAP_Y = 22;
    static constexpr int MAX_UNITS = 8;
    static constexpr int BOX_TOO_MANY = 3400;
    static constexpr int WARNING_TOP_QUALITY = 700;
    static constexpr int WARNING_ABOVE_CAP = 237;
    static constexpr int TOP_QUALITY = 10;

    // `advance` moves the tutorial on (none outside one).
    CardBagPanel(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run,
                 std::shared_ptr<CardUpgradeProxy> proxy, std::function<void()> advance);
    ~CardBagPanel() override;

    int type = 1;
    int addExp = 0;

    void updateData();
    void destroy();
    // The click rules of a tile (a tap that ended a drag is ignored).
    void check(CardBagItem& tile);
    void minus(CardBagItem& tile);
    void ok();

    const std::vector<std::unique_ptr<CardBagItem>>& itemMcs() const { return tiles_; }
    const std::shared_ptr<zek::TouchButton>& okBtn() const { return okBtn_; }

private:
    void selected(CardBagItem& tile);
    void clearTiles();

    platform::Services& run_;
    CardUpgradeProxy& proxy_;
    std::function<void()> advance_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scoller_;
    std::shared_ptr<zek::TouchButton> okBtn_;
    std::vector<std::unique_ptr<CardBagItem>> tiles_;
    double tileW_ = 120, tileH_ = 160;
    bool destroyed_ = false;
};

}  // namespace cardUpgrade
