#pragma once
// ProgressBoxTile: one rung of the star-prize ladder, over an instance of the
// art's "bxPrizeItem": the threshold in "starTf", up to four rewards in
// "slot_0".."slot_3" with their counts in "nameTf_0".."nameTf_3", and one of
// three marks: not reached ("uncomplete_sp"), ready ("getawardBtn", which
// claims the rung's reward) or claimed ("isGot_sp"). A touch on a reward that
// is an item opens its view-only tip.
#include <array>
#include <memory>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace GameLogic {
class ItemLabel;
}

namespace zek {
class TouchButton;
}

namespace fullStars {

class ProgressBoxTile : public platform::EventDispatcher {
public:
    static constexpr int SLOTS = 4;
    // The source kind of a view-only item tip.
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;

    ProgressBoxTile(std::shared_ptr<platform::DisplayObjectContainer> row, int index);
    ~ProgressBoxTile() override;

    void setVo(const GameLogic::StarPrize& prize);
    void setGetStats(int myStar);
    bool hasGetPrizeBtn() const;
    void destroy();

    // The claim button's action: asks the server for the rung's reward.
    void claim();
    // A touch on reward slot i.
    void onSlot(int i);

    const std::shared_ptr<platform::DisplayObjectContainer>& sprite() const { return row_; }
    int index() const { return index_; }
    const GameLogic::StarPrize& vo() const { return vo_; }
    GameLogic::ItemLabel* slot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> row_;
    int index_;
    GameLogic::StarPrize vo_;
    std::shared_ptr<platform::TextField> starTf_;
    std::shared_ptr<platform::DisplayObject> uncomplete_, got_;
    std::shared_ptr<platform::DisplayObjectContainer> getBtnArt_;
    std::shared_ptr<zek::TouchButton> getBtn_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, SLOTS> slots_;
    std::array<std::shared_ptr<platform::TextField>, SLOTS> nums_;
    std::array<platform::ListenerId, SLOTS> slotListeners_{};
};

}  // namespace fullStars
