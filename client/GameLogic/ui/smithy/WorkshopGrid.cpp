/*
 * Shows one page of the stored list in up to sixteen cells and passes presses and page turns to
 * the owning screen. A turn of the strip draws nothing here: it calls onTurn, and the page changes
 * when showPage is called. Lookups read the cells and not the list, so they find items of the
 * shown page only. The two hit tests help the screen judge where a drag ended.
 */
#include "client/GameLogic/ui/smithy/WorkshopGrid.h"

#include <algorithm>

#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace GameLogic {

WorkshopGrid::WorkshopGrid(platform::DisplayObjectContainer& art, std::function<void(int)> onPress,
                           std::function<void(int)> onTurn, Pictures pictures)
    : flip_(std::make_unique<FlipPage>()), pictures_(std::move(pictures)) {
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = art.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // A cell missing from the art leaves a null label at its index, so the other indexes keep
        // their meaning and every loop has to test for null.
        if (!slot) continue;
        labels_[static_cast<std::size_t>(i)] = std::make_unique<ItemLabel>(slot, 0, i);
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, [onPress, i](platform::Event&) { onPress(i); });
    }
    if (auto skin = art.getChild<platform::DisplayObjectContainer>("flipPage")) flip_->setSkin(skin);
    flip_->addEventListener(FlipPage::CHANGE_PAGE, [this, onTurn = std::move(onTurn)](platform::Event&) {
        // showPage sets page_ before it moves the strip, so a change event that brings the same
        // page ends here instead of asking for that page again.
        if (flip_->currPage() == page_) return;
        utils::LoadingBar::show();
        onTurn(flip_->currPage());
        utils::LoadingBar::hide();
    });
}

// Defined here because the header only declares ItemLabel and FlipPage, and unique_ptr needs the
// full types to delete them.
WorkshopGrid::~WorkshopGrid() = default;

void WorkshopGrid::showPage(int page) {
    page_ = page;
    for (auto& l : labels_)
        if (l) l->reset();
    // Rounds up: 33 items give (33 + 15) / 16 = 3 pages, and an empty list still counts as one.
    pages_ = std::max(1, static_cast<int>((list_.size() + SLOTS - 1) / SLOTS));
    // Out of range goes to the first page, not the nearest: page 4 of 3 becomes 1.
    if (page_ > pages_ || page_ < 1) page_ = 1;
    flip_->setTotalPage(pages_);
    flip_->setCurrPage(page_);
    for (int i = 0; i < SLOTS; ++i) {
        // Slot 3 on page 2 shows entry 3 + 16 = 19. Cells past the end of the list stay empty from
        // the reset above.
        const auto at = static_cast<std::size_t>(i + SLOTS * (page_ - 1));
        const auto& label = labels_[static_cast<std::size_t>(i)];
        if (!label || at >= list_.size()) continue;
        label->setItemVo(list_[at]);
        if (list_[at]->worn >= 1 && pictures_) label->addEquipIcon(pictures_("equip_icon"));
    }
}

std::string WorkshopGrid::pageText() const { return flip_->pageTf ? flip_->pageTf->text() : std::string(); }

ItemPtr WorkshopGrid::itemAt(int slot) const {
    const auto* l = label(slot);
    return l ? l->item() : nullptr;
}

ItemLabel* WorkshopGrid::label(int slot) const {
    return slot >= 0 && slot < SLOTS ? labels_[static_cast<std::size_t>(slot)].get() : nullptr;
}

int WorkshopGrid::find(const std::string& guid) const {
    for (int i = 0; i < SLOTS; ++i)
        if (auto item = itemAt(i); item && item->Guid() == guid) return i;
    return -1;
}

void WorkshopGrid::setVisible(bool on) {
    for (auto& l : labels_)
        if (l) l->setVisible(on);
    if (flip_->skin()) flip_->skin()->setVisible(on);
}

bool WorkshopGrid::onCell(platform::Stage& stage, double x, double y, int except) const {
    for (int i = 0; i < SLOTS; ++i)
        if (const auto* l = label(i); l && i != except && pointOn(l->labelContainer().get(), &stage, x, y)) return true;
    return false;
}

bool WorkshopGrid::squareOver(int from, platform::Stage& stage, double x, double y, const IconDrag& drag) const {
    const auto* l = label(from);
    if (!l) return false;
    const auto r = l->labelContainer()->getBounds(&stage);
    // Taking off the drag's offsets turns the pointer position into the square's top left corner.
    // The comparisons are strict, so touching edges do not overlap: with a cell from x 100 to 170,
    // a square starting at 169 is still over it and one starting at 170 is not.
    const double fx = x - drag.offsetX(), fy = y - drag.offsetY();
    return fx < r.x + r.width && fx + IconDrag::SIZE > r.x && fy < r.y + r.height && fy + IconDrag::SIZE > r.y;
}

void WorkshopGrid::destroy() {
    for (auto& l : labels_)
        if (l) l->relase();
    flip_->destroy();
}

}  // namespace GameLogic
