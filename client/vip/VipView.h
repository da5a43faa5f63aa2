#pragma once
// VipView: the VIP screen over "mc_VIPPanel": the player's VIP level, its
// experience text and bar, the next-level tip, and for the level shown by the
// page flipper (1 to 12) the privilege rows and the level's pack.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek

namespace GameLogic {
class FlipPage;
class NumberBitmapRanger;
class VipPrizeList;
}  // namespace GameLogic

namespace shareDataModule {
class VIPInfoRespProtocol;
}

namespace vip {

class VIPItemRenderer;
class VIPProxy;

// What the view asks of its mediator.
struct VipActions {
    std::function<void(int page)> openShop;  // the shop on that page
};

class VipView : public basic::BasicView {
public:
    static constexpr int PAGES = 12;
    static constexpr double BAR_WIDTH = 416;
    static constexpr double ROW_GAP = 32;
    static constexpr int LAST_ROW_TEXT = 80715;
    static constexpr int LAST_ROW_LABEL = 80716;

    // One privilege row: its kind (the privilege's sort id; -1 the experience
    // row), its value and the number it shows.
    struct Row {
        int kind = 0;
        std::int32_t value = 0;
        bool isSwitch = false;
        std::string label;
        int number = 0;
    };

    VipView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
            std::shared_ptr<VIPProxy> proxy, VipActions actions);
    ~VipView() override;

    void initialize() override;
    // A VIP state (4689).
    void updateData(const shareDataModule::VIPInfoRespProtocol& msg);
    // Shows level n (the flipper's page).
    void showLevel(int n);
    void destroy();

    // The first page of a view: the level + 1, within 1 and 12.
    static int firstPage(int level);
    // The privilege rows of level n (no record: none): the experience row, then
    // each privilege that level n has and that is new or changed from the level below.
    static std::vector<Row> privilegeRows(int n);
    // The last row's text from level 2 on (text 80715).
    static std::string lastRowText(int n);

    GameLogic::FlipPage* flipPage() const { return flip_.get(); }
    const std::vector<std::unique_ptr<VIPItemRenderer>>& rows() const { return rows_; }
    GameLogic::VipPrizeList* prizeList() const { return prizes_.get(); }
    const std::shared_ptr<zek::TouchButton>& buyButton() const { return buyBtn_; }
    const std::shared_ptr<zek::TouchButton>& boughtButton() const { return buyedBtn_; }
    const std::shared_ptr<zek::TouchButton>& mallButton() const { return mallBtn_; }

private:
    VIPItemRenderer* addRow(const Row& row);
    void clearRows();
    void showNextTip(int level, int exp, int maxExp);
    std::shared_ptr<platform::DisplayObjectContainer> symbol(std::string_view name) const;

    std::shared_ptr<VIPProxy> proxy_;
    VipActions actions_;
    std::shared_ptr<platform::DisplayObjectContainer> content_, nextTip_, pack_, bar_;
    std::shared_ptr<platform::TextField> barTf_, upTf_, moneyTf_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> levelDigits_, shownDigits_, nextDigits_, packDigits_;
    std::unique_ptr<GameLogic::VipPrizeList> prizes_;
    std::shared_ptr<zek::TouchButton> mallBtn_, buyBtn_, buyedBtn_;
    std::vector<std::unique_ptr<VIPItemRenderer>> rows_;
    platform::ListenerId pageId_ = 0;
    bool firstState_ = true;
    int shown_ = 0;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace vip
