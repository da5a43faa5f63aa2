/*
 * Answers the game's questions about the item screens out of the records in ShareDataProxy. Each
 * method fetches the store through screensStore and tests it, and where needed the record, before
 * reading. The one write is confirmBagSale, whose entry bagSaleConfirmed later finds for as long
 * as the same bag record exists.
 */
#include "client/shareDataModule/ItemScreens.h"

#include <memory>

#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace shareDataModule {

namespace {

std::shared_ptr<ShareDataProxy> screensStore() {
    return std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
}

}  // namespace

std::optional<int> ItemScreens::bagTeamSlot() const {
    auto s = screensStore();
    if (!s || !s->roleBag) return std::nullopt;
    return s->roleBag->curZhenweiIdx;
}

bool ItemScreens::bagSaleConfirmed(int kind) const {
    auto s = screensStore();
    return s && s->roleBag && s->roleBag->soldTypes.count(kind) > 0;
}

// Without a bag record the confirmation is dropped, and bagSaleConfirmed keeps answering false.
void ItemScreens::confirmBagSale(int kind) {
    auto s = screensStore();
    if (s && s->roleBag) s->roleBag->soldTypes.insert(kind);
}

std::optional<int> ItemScreens::petTeamSlot() const {
    auto s = screensStore();
    return s ? s->petCurReelIndex : std::nullopt;
}

std::optional<int> ItemScreens::skillTeamSlot() const {
    auto s = screensStore();
    return s ? s->skillCurZhenwei : std::nullopt;
}

// Fills a separate state object; of itemVec just the length is passed on, so three items give
// itemCount 3.
std::optional<client::LifeSoulState> ItemScreens::lifeSoul() const {
    auto s = screensStore();
    if (!s || !s->lifeSoul) return std::nullopt;
    const auto& r = *s->lifeSoul;
    client::LifeSoulState state;
    state.toReel = r.toReel;
    state.cellIndex = r.cellIndex;
    state.pickIndex = r.pickIndex;
    state.isTempPkgBool = r.isTempPkgBool;
    state.size = r.size;
    state.itemCount = static_cast<int>(r.itemVec.size());
    for (const auto& slot : r.lifeCellVec) {
        // The reference is used within this pass only, since the next emplace_back may move the
        // elements.
        auto& cells = state.lifeCellVec.emplace_back();
        for (const auto& c : slot) cells.push_back({c.item, c.open});
    }
    return state;
}

}  // namespace shareDataModule
