/*
 * Gives the trial land's popups their showing and one-time release, where release() runs the
 * subclass's releaseParts() before the view's own teardown.
 */
#include "client/TrialLand/view/TrialPopup.h"

#include "client/GameLogic/ui/compent/ArtParts.h"

namespace TrialLand {

TrialPopup::TrialPopup(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui,
                       std::shared_ptr<platform::DisplayObjectContainer> layer)
    : basic::BasicView(std::move(mediator), std::move(ui)), layer_(layer) {}

TrialPopup::~TrialPopup() {
    // Cleared so that plain destruction does not call the owner.
    onReleased = nullptr;
    if (!released_) {
        released_ = true;
        basic::BasicView::release();
    }
}

void TrialPopup::show() {
    if (auto layer = layer_.lock()) layer->addChild(shared_from_this());
    openView();
}

void TrialPopup::release() {
    if (released_) return;
    // Set before any teardown, so a nested call returns at once.
    released_ = true;
    // Holds the panel alive when removeSelf() or the owner drops the last other reference.
    auto keep = shared_from_this();
    releaseParts();
    basic::BasicView::release();
    removeSelf();
    if (auto call = std::move(onReleased)) call();
}

void RulePanel::setLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += (text.empty() ? "" : "\n") + l;
    GameLogic::art::setText(GameLogic::art::field(ui().get(), "contentTf"), text);
}

}  // namespace TrialLand
