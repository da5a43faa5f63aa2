/*
 * Fills two fixed reward tiles and the texts of the continuous recharge from one event record.
 * updateData sets the whole panel, while updateDailyAward and updatesuperAward change only the
 * received state of one tile. Either tile may be absent when the art lacks its box, so each use
 * checks for it.
 */
#include "client/OpActivity/view/ContinuousPanel.h"

#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/utils/CommonUtils.h"
#include "platform/core/Log.h"

namespace OpActivity {

namespace art = GameLogic::art;

// Joins two month-and-day dates with the given separator; the limited exchange panel uses it too,
// with "--".
std::string periodMD(double start, double end, std::string_view between) {
    return GameLogic::TimeUtils::transDateMD(start) + std::string(between) + GameLogic::TimeUtils::transDateMD(end);
}

// The same tile actions go to both tiles. The recharge callback tests the watch before it touches
// a member, since the click may come after destroy.
ContinuousPanel::ContinuousPanel(std::shared_ptr<platform::DisplayObjectContainer> a, const PanelActions& actions,
                                 const OpActivityTile::Actions& tile)
    : art_(std::move(a)), actions_(actions) {
    if (!art_) return;
    auto alive = alive_.watch();
    recharge_ = buttons_.add(art_.get(), "rechangeBtn", [this, alive] {
        if (!alive.expired() && actions_.recharge) actions_.recharge();
    });
    if (auto d = art::box(art_.get(), "daily_item")) daily_ = std::make_unique<OpActivityTile>(d, tile);
    if (auto s = art::box(art_.get(), "super_item")) super_ = std::make_unique<OpActivityTile>(s, tile);
}

ContinuousPanel::~ContinuousPanel() { destroy(); }

void ContinuousPanel::updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record) {
    const auto& entries = record.continueInfo.continueVec;
    // A short record is logged but still shown as far as it goes.
    if (entries.size() < 2)
        platform::logWarning("the continuous recharge: the record has " + std::to_string(entries.size()) +
                             " of its two rewards; the missing rows stay empty");
    struct Row {
        OpActivityTile* tile;
        std::size_t index;
        int title;
    };
    // The tile's place in this table fixes its entry: daily reads entry 0 and super entry 1. With
    // a single entry, daily shows it and super takes the empty branch. Entries from the third on
    // are ignored.
    for (const Row& r : {Row{daily_.get(), 0, DAILY_TITLE}, Row{super_.get(), 1, SUPER_TITLE}}) {
        if (!r.tile) continue;
        if (r.index < entries.size()) {
            const auto& e = entries[r.index];
            r.tile->updateData(e.award, record.incomeId, e.day, TileExtra{{}, e.id, {}, {}, {}, {}});
        } else {
            // An explicit NONE award replaces whatever an earlier record put on the tile.
            opActivity::AwardState none;
            none.state = opActivity::AwardState::NONE;
            r.tile->updateData(none, record.incomeId);
        }
        // The title comes from the table and not from the entry, so an empty row is titled too.
        r.tile->showTitle(utils::CommonUtils::GetUiTipsText(r.title));
    }
    art::setText(art::field(art_.get(), "conTiuDesTf"), record.content);
    art::setText(art::field(art_.get(), "timeTf"), periodMD(record.startTime, record.endTime));
}

void ContinuousPanel::updateDailyAward(std::int32_t, bool hasget) {
    if (daily_) daily_->updateReceiveAward(hasget);
}

void ContinuousPanel::updatesuperAward(std::int32_t, bool hasget) {
    if (super_) super_->updateReceiveAward(hasget);
}

// The watch is revoked first, so the recharge callback is already inert while the button and tiles
// go away.
void ContinuousPanel::destroy() {
    alive_.revoke();
    buttons_.clear();
    recharge_.reset();
    daily_.reset();
    super_.reset();
}

}  // namespace OpActivity
