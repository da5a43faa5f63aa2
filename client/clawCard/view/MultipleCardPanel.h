#pragma once
// MultipleCardPanel: the result of a draw of any count but one over
// "TenGoldCard": ten slots "item0".."item9" take the list's entries 0 to 9
// (a slot without an entry is hidden: a short result shows what came, and
// entries past the tenth are not shown), entry 0 shows as the large card with
// the marker on its slot; tapping a slot shows its item large and moves the
// marker there. The again price: 10 tickets when held, else the fixed 2680.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Shape;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class SelectEffect;
}

namespace clawCard {

class MultipleCardPanel {
public:
    static constexpr int ITEM_NUM = 10;

    MultipleCardPanel(std::shared_ptr<platform::MovieClip> art, std::function<int()> tickets);
    ~MultipleCardPanel();
    MultipleCardPanel(const MultipleCardPanel&) = delete;
    MultipleCardPanel& operator=(const MultipleCardPanel&) = delete;

    void drawItems(const std::vector<GameLogic::ItemPtr>& list);
    void drawItem(int index);
    void drawCard(const GameLogic::ItemPtr& item);
    void showAni();
    void destroy();
    // Tapping slot `name` ("item" and its index).
    void tapSlot(std::string_view name);
    // OK: the art off the screen; the panel stays for the next result.
    void hide();

    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& slot(int i) const {
        return slots_[static_cast<std::size_t>(i)];
    }
    const GameLogic::ItemPtr& shown() const { return shown_; }
    const std::shared_ptr<zek::TouchButton>& okBtn() const { return okBtn_; }
    const std::shared_ptr<zek::TouchButton>& againBtn() const { return againBtn_; }

private:
    std::shared_ptr<zek::TouchButton> button(std::string_view name, std::function<void()> onClick);
    void placeMarker(int index);
    std::shared_ptr<platform::MovieClip> mc_;
    std::function<int()> tickets_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, ITEM_NUM> slots_;
    std::vector<GameLogic::ItemPtr> list_;
    GameLogic::ItemPtr shown_;
    std::unique_ptr<GameLogic::SelectEffect> marker_;
    std::shared_ptr<platform::MovieClip> card_;
    std::shared_ptr<platform::Shape> white_;
    std::shared_ptr<zek::TouchButton> okBtn_, againBtn_;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
