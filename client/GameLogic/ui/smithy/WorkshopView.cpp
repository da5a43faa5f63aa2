/*
 * Ties the art shared by the workshop screens to its helper objects and forwards calls to them. A
 * screen calls buildShell first; until then lookups give empty results and startDrag does nothing.
 * Presses and page turns go straight from the grid to the screen's callbacks. releaseShell lets
 * the helpers go but keeps the pointers to them.
 */
#include "client/GameLogic/ui/smithy/WorkshopView.h"

#include <utility>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

WorkshopView::WorkshopView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

WorkshopView::~WorkshopView() = default;

void WorkshopView::buildShell(platform::DisplayObjectContainer& art,
                              std::shared_ptr<platform::DisplayObjectContainer> tabClip,
                              std::function<void(int)> onPress, std::function<void(int)> onPage,
                              WorkshopGrid::Pictures pictures) {
    tabs_ = std::make_unique<GameLogic::TabList>(std::move(tabClip));
    grid_ = std::make_unique<GameLogic::WorkshopGrid>(art, std::move(onPress), std::move(onPage), std::move(pictures));
    float_.attach(art.getChild<platform::MovieClip>("float_mc"));
    bagTabs_ = std::make_unique<GameLogic::TabList>(art.getChild<platform::DisplayObjectContainer>("tablist2"));
    // The strip was made just above, so no handler of the screen can hear this first choice; the
    // screen has to show that tab's list itself.
    bagTabs_->setCurrIndex(0);
    bg_ = art.getChild<platform::MovieClip>("bgMC");
    if (bg_) bg_->gotoAndStop(1);
    coinTf_ = art.getChild<platform::TextField>("coinTf");
    goldTf_ = art.getChild<platform::TextField>("goldTf");
}

std::string WorkshopView::pageText() const { return grid_ ? grid_->pageText() : std::string(); }

GameLogic::ItemPtr WorkshopView::itemAt(int slot) const { return grid_ ? grid_->itemAt(slot) : nullptr; }

GameLogic::ItemLabel* WorkshopView::slotLabel(int slot) const { return grid_ ? grid_->label(slot) : nullptr; }

void WorkshopView::updateBaseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    // Without player data the old texts stay. Nothing here listens for changes, so the screen
    // calls this again when silver or gold changes.
    if (!player || !player->baseInfo) return;
    if (coinTf_) coinTf_->setText(std::to_string(player->baseInfo->silver));
    if (goldTf_) goldTf_->setText(std::to_string(player->baseInfo->gold));
}

void WorkshopView::startDrag(int slot, std::function<void()> onMove, std::function<void()> onRelease) {
    auto* label = slotLabel(slot);
    if (!label || !stage()) return;
    // Ends a drag still under way before the new one starts. A call that fails the test above
    // leaves the running drag alone.
    stopDrag();
    const auto origin = label->labelContainer()->localToGlobal({0, 0});
    drag_.start(*stage(), origin.x, origin.y, std::move(onMove), std::move(onRelease));
}

void WorkshopView::releaseShell() {
    // The drag stops first, so its callbacks cannot reach a grid that is already released.
    stopDrag();
    float_.release();
    if (tabs_) tabs_->destroy();
    if (bagTabs_) bagTabs_->destroy();
    if (grid_) grid_->destroy();
}

}  // namespace GameLogic
