#pragma once
// AKeyDevour: the one-key devour popup over "aKeyView", a modal view: four
// quality boxes ("seleted_0".."seleted_3" for qualities 1-4, each ticked by
// its child "seleted"), confirm ("sureBtn") and cancel ("cancleBtn", and
// "CloseBtn" when the art has one). Ticking a box asks the screen for the
// bag's souls of that quality ("qual_choose"); confirming sends the list
// ("sure_choose_devour") and leaves the popup open until the devour answers.
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/basic/BasicView.h"

namespace zek {
class TouchButton;
}

namespace lifeSoul {

// One quality box.
struct LifeSoulSelectedItem {
    int quality = 0;
    bool selected = false;
    std::shared_ptr<platform::DisplayObjectContainer> clip;
    void setSelected(bool on);
    void destory();
};

class AKeyDevour : public basic::BasicView {
public:
    AKeyDevour(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               std::function<void()> close);
    ~AKeyDevour() override;

    void initialize() override;
    bool onBackKey() override;
    void onCloseViewHandler() override;

    void isSelected(int quality);
    void selectedItems(const GameLogic::ItemPtr& soul);
    const std::vector<GameLogic::ItemPtr>& chooseItems() const { return _selectedItem; }
    const std::vector<LifeSoulSelectedItem>& selectedVec() const { return _selectedVec; }
    bool soulSelected() const { return soulSelected_; }
    void callBackFun();
    void cancelSelected() { _selectedItem.clear(); }
    void release();

    // The player's taps.
    void tapBox(int index);
    void onSure();

private:
    std::function<void()> close_;
    std::vector<LifeSoulSelectedItem> _selectedVec;
    std::vector<GameLogic::ItemPtr> _selectedItem;
    std::shared_ptr<zek::TouchButton> sureBtn_, cancleBtn_;
    bool soulSelected_ = false;
    bool released_ = false;
};

}  // namespace lifeSoul
