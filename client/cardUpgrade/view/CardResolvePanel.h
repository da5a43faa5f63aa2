#pragma once
// CardResolvePanel: the workshop's resolve tab over "resolve". It lists the
// bag's fighter cards of quality 0 ("resolve_card" tiles, five a row, lowest
// star level first), lets the player choose them one by one or by star level
// (the quick-resolve panel "onekeyPanel", OneKeyView), previews what the
// choice yields (soul in slot 0, exp cards S to C in slots 1 to 4) and sends
// 5162 with the chosen cards' unique ids.
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Services;
}  // namespace platform
namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek
namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace cardUpgrade {

class CardUpgradeProxy;

// The quick-resolve popup: four options for the star levels 4, 3, 2 and 1.
class OneKeyView {
public:
    OneKeyView(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> onClose);
    ~OneKeyView();
    // The chosen star levels, in the order 4, 3, 2, 1.
    std::vector<int> chosen() const;
    void toggle(int option);
    bool selected(int option) const { return selected_[static_cast<std::size_t>(option)]; }
    void release();
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::array<bool, 4> selected_{};
    std::shared_ptr<zek::TouchButton> sure_, cancel_;
};

class CardResolvePanel {
public:
    static constexpr int CONST_NUM = 5;
    static constexpr int SOUL = -11;
    static constexpr double GAP = 4;
    static constexpr int COLUMNS = 5;

    CardResolvePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, platform::Services& run,
                     CardUpgradeProxy& proxy, std::shared_ptr<platform::DisplayObjectContainer> layer);
    ~CardResolvePanel();

    void updateData(int preselect = 0);
    void toggle(int index);
    void resolve();
    void oneKeySend();
    void onOneKeyBtn();
    void closeOneKeyPanel();
    void release();
    bool visible() const;
    void setVisible(bool on);

    int chosenCount() const { return static_cast<int>(selection_.size()); }
    // The preview slot's item id and count (0, 0 when hidden).
    std::pair<int, int> preview(int slot) const;
    const std::unique_ptr<OneKeyView>& oneKey() const { return oneKey_; }
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    const std::shared_ptr<zek::TouchButton>& resolveBtn() const { return resolveBtn_; }

private:
    void updatePreview();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    platform::Services& run_;
    CardUpgradeProxy& proxy_;
    std::shared_ptr<platform::DisplayObjectContainer> layer_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::shared_ptr<zek::TouchButton> resolveBtn_, oneKeyBtn_;
    std::vector<std::unique_ptr<GameLogic::CardSlot>> tiles_;
    std::vector<std::shared_ptr<GameLogic::Item>> cards_;
    std::vector<int> selection_;  // tile indexes, in the order chosen
    std::array<std::unique_ptr<GameLogic::CardSlot>, CONST_NUM> slots_;
    std::array<std::pair<int, int>, CONST_NUM> shown_{};
    std::unique_ptr<OneKeyView> oneKey_;
    double tileW_ = 100, tileH_ = 130;
};

}  // namespace cardUpgrade
