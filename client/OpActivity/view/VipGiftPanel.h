#pragma once
// VipGiftPanel: the VIP gift packs (6021) over the art "vipGift_mc": up to
// eight pack tabs "vipBtn_0" to "vipBtn_7" (frame 1 a pack to choose, 2 the
// chosen one, 3 no pack), and the chosen pack's list price "originalTf",
// sale price "presentTf", remaining purchases with its description
// "titleTf" (87029), five item slots and the buy button "receiveBtn",
// enabled at the pack's VIP level while purchases remain. Buying costs the
// sale price in gold: box 4400, then 5152 {event, pack id, 0}; short of
// gold, warning 5. "gotoRechargeBtn" opens the shop's recharge page over
// the events.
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

namespace OpActivity {

class VipGiftPanel {
public:
    static constexpr int CONST_NUM = 5, CONST_BOXNUM = 8;
    static constexpr int FRAME_PACK = 1, FRAME_CHOSEN = 2, FRAME_NONE = 3;
    static constexpr int BOX_BUY = 4400;
    static constexpr int WARNING_NO_GOLD = 5;
    static constexpr int TITLE_TEXT = 87029;

    VipGiftPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions);
    ~VipGiftPanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record, std::int32_t income = 0);
    void updateGifts();
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    int chosen() const { return chosen_; }
    int tabFrame(int i) const;
    const std::shared_ptr<platform::MovieClip>& tab(int i) const { return tabs_.at(static_cast<std::size_t>(i)); }
    const std::shared_ptr<zek::TouchButton>& buyBtn() const { return buy_; }
    const std::shared_ptr<zek::TouchButton>& rechargeBtn() const { return recharge_; }
    bool slotShown(int i) const;
    std::string text(std::string_view field) const;

private:
    void choose(int i);
    void showPack();
    void onBuy();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> buy_, recharge_;
    std::array<std::shared_ptr<platform::MovieClip>, CONST_BOXNUM> tabs_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, CONST_NUM> slots_;
    std::vector<opActivity::VipGiftUnit> packs_;
    std::vector<std::shared_ptr<GameLogic::Item>> items_;
    std::int32_t income_ = 0;
    int chosen_ = -1;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
