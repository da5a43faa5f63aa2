/*
 * Shows one help page, places its blocks and closes the module on a tap. The page number chooses a
 * row of a fixed table, which names another module and a control in its art; the pointer block
 * takes its x from that control.
 */
#include "client/help/HelpView.h"

#include <array>

#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace help {

using utils::Module;

namespace {
// Pages not listed here leave their pointer block where the art put it.
constexpr std::array<HelpView::Anchor, 6> kAnchors = {{
    {2, "ArenaModule", "functionsMc", -235},
    {6, "CardExchangeModule", "tablist", -30},
    {7, "HireModule", "item0", 20},
    {8, "AsgardModule", "smallForgIcon", -274},
    {9, "LostTowerModule", "prizeBtn", -138},
    {10, "MineModule", "assistantBtn", -238},
}};
}  // namespace

const HelpView::Anchor* HelpView::anchorOf(int page) {
    for (const auto& a : kAnchors)
        if (a.page == page) return &a;
    return nullptr;
}

HelpView::HelpView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> page, int pageNumber)
    : basic::BasicView(std::move(mediator), std::move(page)), page_(pageNumber) {}

// The listener was added with this object as its receiver, so it is taken off before the object
// goes.
HelpView::~HelpView() { destroy(); }

void HelpView::initialize() {
    basic::BasicView::initialize();
    if (ui()) ui()->addEventListener(platform::MouseEvent::CLICK, this, &HelpView::onTap);
}

void HelpView::resetView() {
    const auto& art = ui();
    if (!art) return;
    // With the page at x 0, the positions set below count from its parent's left edge.
    art->setX(0);
    // A block 800 wide on a visible width of 960 goes to x 80; a wider block gets a negative x.
    if (auto bg = art->getChildByName("content_bg")) bg->setX((visibleWidth() - bg->width()) * 0.5);
    auto pointer = art->getChildByName("content_1");
    const Anchor* anchor = anchorOf(page_);
    if (!pointer || !anchor) return;
    // The opening screen's art inside its view, and the explained control in that art.
    auto screen = Module::GetMediator(anchor->module);
    auto screenArt = screen && screen->view ? screen->view->ui() : nullptr;
    auto control = screenArt ? screenArt->getChildByName(anchor->child) : nullptr;
    if (!control) return;
    // On page 7, screen art at x 100 with item0 at x 50 puts the pointer at 100 + 50 + 20 = 170.
    pointer->setX(screenArt->x() + control->x() + anchor->offset);
}

void HelpView::onTap(platform::MouseEvent& e) {
    if (dynamic_cast<platform::TextField*>(e.target())) return;
    Module::CloseModule("HelpModule");
}

void HelpView::destroy() {
    if (ui()) ui()->removeEventListener(platform::MouseEvent::CLICK, this, &HelpView::onTap);
}

}  // namespace help
