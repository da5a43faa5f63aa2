/*
 * Shows the VIP welfare event as a single reward row with a period and two navigation buttons. The
 * constructor wires the buttons and builds the row if the art has a place for it. updateData then
 * fills the row from the record, and updateSimpleTile changes only its claimed state. Without a
 * row both skip that work.
 */
#include "client/OpActivity/view/WelfarePanel.h"

#include "client/utils/CommonUtils.h"

namespace OpActivity {

namespace art = GameLogic::art;

WelfarePanel::WelfarePanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions,
                           const OpActivityTile::Actions& tile)
    : art_(std::move(a)), actions_(actions) {
    if (!art_) return;
    auto alive = alive_.watch();
    vip_ = buttons_.add(art_.get(), "checkvipBtn", [this, alive] {
        if (!alive.expired() && actions_.openVip) actions_.openVip();
    });
    recharge_ = buttons_.add(art_.get(), "rechargeBtn", [this, alive] {
        if (!alive.expired() && actions_.recharge) actions_.recharge();
    });
    if (auto d = art::box(art_.get(), "daily_item")) row_ = std::make_unique<OpActivityTile>(d, tile);
}

WelfarePanel::~WelfarePanel() { destroy(); }

void WelfarePanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record) {
    if (row_) {
        row_->updateData(record.vipBenefit, record.incomeId);
        row_->showTitle(utils::CommonUtils::GetUiTipsText(ROW_TITLE));
    }
    art::setText(art::field(art_.get(), "timeTf"), periodMD(record.startTime, record.endTime));
}

// The position is ignored, as there is only one row to update.
void WelfarePanel::updateSimpleTile(std::int32_t, bool hasget) {
    if (row_) row_->updateReceiveAward(hasget);
}

void WelfarePanel::destroy() {
    // Makes the button handlers' watches expire before the members they use are released.
    alive_.revoke();
    buttons_.clear();
    vip_.reset();
    recharge_.reset();
    row_.reset();
}

}  // namespace OpActivity
