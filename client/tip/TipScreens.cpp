/*
 * Gives the tips' service calls lambdas that look up the shared store anew on each call, so they
 * capture no store and see the screens' data as it stands at that moment. confirmBagSale writes
 * the same set that bagSaleConfirmed reads, so a sale kind confirmed once stays confirmed while
 * the bag record keeps it.
 */
#include "client/tip/TipScreens.h"

#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace tip {

namespace {

using shareDataModule::ShareDataProxy;

// Null when no proxy has the name or it has another type; each caller must test for that.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
}

}  // namespace

void readScreensFromShareData(TipServices& services) {
    services.bagTeamSlot = []() -> std::optional<int> {
        auto s = store();
        if (!s || !s->roleBag) return std::nullopt;
        return s->roleBag->curZhenweiIdx;
    };
    services.bagSaleConfirmed = [](int kind) {
        auto s = store();
        return s && s->roleBag && s->roleBag->soldTypes.count(kind) > 0;
    };
    services.confirmBagSale = [](int kind) {
        // Without a bag record the confirmation is dropped, and bagSaleConfirmed goes on answering
        // false.
        auto s = store();
        if (s && s->roleBag) s->roleBag->soldTypes.insert(kind);
    };
    services.petTeamSlot = []() -> std::optional<int> {
        auto s = store();
        return s ? s->petCurReelIndex : std::nullopt;
    };
    services.skillTeamSlot = []() -> std::optional<int> {
        auto s = store();
        return s ? s->skillCurZhenwei : std::nullopt;
    };
    services.lifeSoul = []() -> std::optional<LifeSoulState> {
        auto s = store();
        if (!s || !s->lifeSoul) return std::nullopt;
        const auto& r = *s->lifeSoul;
        LifeSoulState state;
        state.toReel = r.toReel;
        state.cellIndex = r.cellIndex;
        state.pickIndex = r.pickIndex;
        state.isTempPkgBool = r.isTempPkgBool;
        state.size = r.size;
        state.itemCount = static_cast<int>(r.itemVec.size());
        // Flattens each slot into plain item and open pairs, keeping order.
        for (const auto& slot : r.lifeCellVec) {
            auto& cells = state.lifeCellVec.emplace_back();
            for (const auto& c : slot) cells.push_back({c.item, c.open});
        }
        return state;
    };
}

}  // namespace tip
