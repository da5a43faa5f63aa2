#pragma once
// WelfarePanel: the VIP welfare (6015) over the art "welfare_mc": one reward
// row over "daily_item" (titled 87016) from the record's VIP benefit, claimed
// at position 0; the period "timeTf"; "checkvipBtn" opens the VIP screen over
// the events and "rechargeBtn" the shop's recharge page, closing them.
#include <memory>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/view/OpActivityTile.h"
#include "client/OpActivity/view/PanelActions.h"

namespace OpActivity {

class WelfarePanel {
public:
    static constexpr int ROW_TITLE = 87016;

    WelfarePanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions,
                 const OpActivityTile::Actions& tile);
    ~WelfarePanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record);
    void updateSimpleTile(std::int32_t pos, bool hasget);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    OpActivityTile* row() const { return row_.get(); }
    const std::shared_ptr<zek::TouchButton>& vipBtn() const { return vip_; }
    const std::shared_ptr<zek::TouchButton>& rechargeBtn() const { return recharge_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> vip_, recharge_;
    std::unique_ptr<OpActivityTile> row_;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
