/*
 * Builds one page for the mode and passes updates to it; an update meant for the other mode finds
 * a null pointer and is ignored.
 */
#include "client/Strategy/StrategyView.h"

#include "client/Strategy/view/StrategyTiles.h"

namespace Strategy {

StrategyView::StrategyView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, std::string type)
    : basic::BasicView(std::move(mediator), std::move(ui)), type_(std::move(type)) {}

// Defined here because the unique_ptr members need the complete page types. After an earlier
// destroy() the pointers are null and this call does nothing.
StrategyView::~StrategyView() { destroy(); }

void StrategyView::initialize() {
    basic::BasicView::initialize();
    if (type_ == "boss")
        boss_ = std::make_unique<BossStrategyView>(ui());
    else
        card_ = std::make_unique<CardStrategyView>(ui());
}

void StrategyView::onCloseViewHandler() { basic::BasicView::onCloseViewHandler(); }

void StrategyView::updateBossInfo(const std::vector<StrategyRankVo>& list) {
    if (boss_) boss_->updateInfo(list);
}

void StrategyView::updateCardInfo(int appr) {
    if (card_) card_->updateInfo(appr);
}

void StrategyView::destroy() {
    if (boss_) boss_->destroy();
    if (card_) card_->destroy();
    boss_.reset();
    card_.reset();
}

}  // namespace Strategy
