/*
 * Shows one recharge ranking event in the art it is given. The constructor builds a RankList over
 * the art's tile area, and without art it builds none. updateData is the way in: it writes the
 * record's texts and then passes the ranks on to the list. destroy drops only the list, and the
 * panel keeps its hold on the art.
 */
#include "client/OpActivity/view/RechargeRankPanel.h"

#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/OpActivity/view/RichText.h"

namespace OpActivity {

namespace art = GameLogic::art;

std::string periodMDHM(double start, double end) {
    return GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(start)) + " --- " +
           GameLogic::TimeUtils::SecToMDHM(static_cast<std::int64_t>(end));
}

RechargeRankPanel::RechargeRankPanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions)
    : art_(std::move(a)) {
    if (!art_) return;
    // The tile factory captures its own copy of the symbol function, so it does not need the
    // actions reference once the constructor returns.
    auto symbol = actions.symbol;
    list_ = std::make_unique<RankList>(
        art::box(art_.get(), "rechargeArea"), [symbol] { return symbol ? symbol("rechargerank_tile") : nullptr; },
        "the recharge ranking");
}

RechargeRankPanel::~RechargeRankPanel() { destroy(); }

std::string RechargeRankPanel::text(std::string_view field) const {
    auto tf = art::field(art_.get(), field);
    return tf ? tf->text() : std::string();
}

void RechargeRankPanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record) {
    const auto& r = record.rechargeRank;
    const auto* a = art_.get();
    art::setText(art::field(a, "contentTf"), record.content);
    // Set as HTML, unlike the other fields here, so the server's text goes through safeRichText
    // first.
    art::setHtml(art::field(a, "rebateTf"), safeRichText(r.desc));
    art::setText(art::field(a, "mysroceTf"), std::to_string(r.mygold));
    art::setText(art::field(a, "myrankTf"), std::to_string(r.myrank));
    art::setText(art::field(a, "showtimeTf"), periodMDHM(record.startTime, record.endTime));
    updateTiles(r.ranks);
}

void RechargeRankPanel::updateTiles(const std::vector<opActivity::IncomeRank>& ranks) {
    // Without a list the ranks are dropped.
    if (list_) list_->updateTiles(ranks);
}

void RechargeRankPanel::destroy() {
    if (list_) list_->destroy();
    // A null list makes a second call, such as the destructor's, do nothing.
    list_.reset();
}

}  // namespace OpActivity
