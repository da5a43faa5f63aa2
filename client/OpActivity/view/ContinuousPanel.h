#pragma once
// ContinuousPanel: the continuous recharge (6011) over the art "continuous_mc":
// two reward rows over "daily_item" (titled 87038) and "super_item" (87039)
// from the record's first two continue entries, the description
// "conTiuDesTf", the period "timeTf" and the recharge button "rechangeBtn"
// (the shop's recharge page; the events screen closes).
#include <memory>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/view/OpActivityTile.h"
#include "client/OpActivity/view/PanelActions.h"

namespace OpActivity {

class ContinuousPanel {
public:
    static constexpr int DAILY_TITLE = 87038, SUPER_TITLE = 87039;

    ContinuousPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions,
                    const OpActivityTile::Actions& tile);
    ~ContinuousPanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record);
    void updateDailyAward(std::int32_t pos, bool hasget);
    void updatesuperAward(std::int32_t pos, bool hasget);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    OpActivityTile* daily() const { return daily_.get(); }
    OpActivityTile* super() const { return super_.get(); }
    const std::shared_ptr<zek::TouchButton>& rechargeBtn() const { return recharge_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> recharge_;
    std::unique_ptr<OpActivityTile> daily_, super_;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
