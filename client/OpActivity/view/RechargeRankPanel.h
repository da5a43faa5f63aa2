#pragma once
// RechargeRankPanel: the recharge ranking (6022) over the art
// "rechargeRank_mc": the event's text "contentTf", the reward rules
// "rebateTf" (rich text), the player's own total "mysroceTf" and rank
// "myrankTf", the period "showtimeTf" and the ranked players in
// "rechargeArea", one "rechargerank_tile" each. It sends nothing.
#include <memory>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/OpActivity/view/PanelActions.h"
#include "client/OpActivity/view/RankList.h"

namespace OpActivity {

class RechargeRankPanel {
public:
    RechargeRankPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions);
    ~RechargeRankPanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record);
    void updateTiles(const std::vector<opActivity::IncomeRank>& ranks);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    const RankList* list() const { return list_.get(); }
    std::string text(std::string_view field) const;

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::unique_ptr<RankList> list_;
};

}  // namespace OpActivity
