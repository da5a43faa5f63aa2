/*
 * Fills one log row from a list of items. The constructor looks up the text fields and slots by
 * name once, setAwards writes to those it found, and destory lets go of them and takes the row off
 * its parent. Parts missing from the art are skipped.
 */
#include "client/fighterSweep/view/FighterSweepTile.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace fighterSweep {

FighterSweepTile::FighterSweepTile(std::shared_ptr<platform::DisplayObjectContainer> row) : row_(std::move(row)) {
    if (!row_) return;
    roundTf_ = row_->getChild<platform::TextField>("roundTf");
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (auto slot = row_->getChild<platform::DisplayObjectContainer>("item" + std::to_string(i)))
            slots_[k] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
        numTfs_[k] = row_->getChild<platform::TextField>("numTf" + std::to_string(i));
    }
}

FighterSweepTile::~FighterSweepTile() { destory(); }

void FighterSweepTile::setAwards(int round, const std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    if (roundTf_) roundTf_->setText(std::to_string(round));
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Slots without an item are hidden: three items show slots 0 to 2 and hide 3 and 4. A null
        // entry hides its own slot, and items after the fifth are not shown.
        const bool has = k < items.size() && items[k];
        if (slots_[k]) {
            slots_[k]->setVisible(has);
            if (has) slots_[k]->setItemVo(items[k], items[k]->Name(), false);
        }
        if (numTfs_[k]) {
            numTfs_[k]->setVisible(has);
            if (has) numTfs_[k]->setText("x" + std::to_string(items[k]->Stack()));
        }
    }
}

// May run twice, as the view calls it before the destructor does: the pointers are null by then,
// so the second pass does nothing.
void FighterSweepTile::destory() {
    for (auto& s : slots_) {
        if (s) s->relase();
        s.reset();
    }
    for (auto& t : numTfs_) t.reset();
    roundTf_.reset();
    if (row_) {
        // row_ still holds the sprite here, so it outlives its removal from the parent.
        if (auto* parent = row_->parent()) parent->removeChild(*row_);
        row_.reset();
    }
}

}  // namespace fighterSweep
