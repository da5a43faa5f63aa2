/*
 * Shows up to four rewards as icons with counts, plus a name, in a supplied sprite. The
 * constructor collects the slots, count texts and quality frames into three parallel vectors. Both
 * forms of updateData() end in the one taking a Reward list, which clears each slot before
 * deciding whether to fill it. dispose() empties everything, after which updates do nothing.
 */
#include "client/GameLogic/utils/arena/WorldBossAwardTile.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {
constexpr std::uint32_t kCreatureHeads = 99000;
}

WorldBossAwardTile::WorldBossAwardTile(std::shared_ptr<platform::DisplayObjectContainer> sprite)
    : ui_(std::move(sprite)) {
    if (!ui_) return;
    nameTf_ = ui_->getChild<platform::TextField>("nameTf");
    for (int i = 0; i < SLOTS; ++i) {
        // A part the sprite lacks is stored as null, so that index i means the same slot in all
        // three vectors. updateData() relies on this when it indexes them without a size check.
        slots_.push_back(ui_->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i)));
        counts_.push_back(ui_->getChild<platform::TextField>("nameTf_" + std::to_string(i)));
        if (counts_.back()) counts_.back()->setText("");
        frames_.push_back(ui_->getChild<platform::MovieClip>("di_" + std::to_string(i)));
        if (frames_.back()) {
            frames_.back()->stop();
            frames_.back()->setVisible(false);
        }
    }
}

WorldBossAwardTile::~WorldBossAwardTile() { dispose(); }

void WorldBossAwardTile::clearSlot(int i) {
    const auto at = static_cast<std::size_t>(i);
    if (at < slots_.size() && slots_[at]) IconResManager::clearIcon(slots_[at]);
    if (at < counts_.size() && counts_[at]) counts_[at]->setText("");
    if (at < frames_.size() && frames_[at]) frames_[at]->setVisible(false);
}

// Each item is wrapped as a Reward with its own stack as the count, leaving num unused.
void WorldBossAwardTile::updateData(const std::vector<std::shared_ptr<Item>>& items, const std::string& name) {
    std::vector<Reward> list;
    for (const auto& item : items) list.push_back(Reward{item});
    updateData(&list, name);
}

void WorldBossAwardTile::updateData(const std::vector<Reward>* list, const std::string& name) {
    if (!ui_) return;
    if (!list) {
        if (nameTf_) nameTf_->setHtmlText("");
        return;
    }
    for (int i = 0; i < SLOTS; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!slots_[at]) continue;
        // Clearing comes before the checks that skip a slot, so old icons do not survive a shorter
        // list. With two rewards, slots 2 and 3 end up empty; rewards beyond the fourth are not
        // shown.
        clearSlot(i);
        if (at >= list->size()) continue;
        const Reward& r = (*list)[at];
        // A ready item wins over id and num. If none can be made, or its stack is 0 or less, the
        // slot stays cleared.
        auto item = r.item ? r.item : ItemFactory::CreateItemById(r.id, r.num);
        if (!item || item->Stack() <= 0) continue;
        // The cast is tried only for the card kind. A card without a fighter, or an item of that
        // kind that is not a FighterCard, gets its ordinary icon.
        const auto* card = item->Type() == CARD_KIND ? dynamic_cast<const FighterCard*>(item.get()) : nullptr;
        if (card && card->fighter)
            IconResManager::loadCreatureIcon(card->fighter->appr, kCreatureHeads, slots_[at], {}, false, false, 0, 0,
                                             ICON_SIZE, ICON_SIZE);
        else
            IconResManager::loadIcon(item->Icon(), slots_[at], {}, false, false, 0, 0, ICON_SIZE, ICON_SIZE);
        if (counts_[at]) counts_[at]->setText("x" + std::to_string(item->Stack()));
        if (frames_[at]) utils::CommonUtils::setIconDi(frames_[at].get(), item.get());
    }
    if (nameTf_) nameTf_->setHtmlText(name);
}

// The slots are cleared while the vectors still hold them. A second call, such as the
// destructor's, finds the vectors empty and has nothing to clear.
void WorldBossAwardTile::dispose() {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) clearSlot(i);
    slots_.clear();
    counts_.clear();
    frames_.clear();
    nameTf_.reset();
    ui_.reset();
}

}  // namespace GameLogic
