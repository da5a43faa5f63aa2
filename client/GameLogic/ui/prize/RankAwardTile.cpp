/*
 * Fills the reward slots of one ranking tier from a list of items. setAwards() goes through the
 * fixed slots rather than the list, so it can be called again with a shorter list and leaves
 * nothing old behind. slot() decides where a picture goes, and both the filling and the destructor
 * use it, so icons are cleared from the same container they were loaded into.
 */
#include "client/GameLogic/ui/prize/RankAwardTile.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/utils/QualityFrame.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

namespace {
// Only items of this Type() are tried as a FighterCard in setAwards().
constexpr int CARD_KIND = 16;
constexpr std::uint32_t CREATURE_HEADS = 99000;
}  // namespace

RankAwardTile::RankAwardTile(std::shared_ptr<platform::DisplayObjectContainer> sp) : sp_(std::move(sp)) {}

RankAwardTile::~RankAwardTile() {
    for (int i = 0; i < SLOTS; ++i)
        if (auto s = slot(i)) IconResManager::clearIcon(s);
}

std::shared_ptr<platform::DisplayObjectContainer> RankAwardTile::slot(int i) const {
    auto s = art::box(sp_.get(), "slot_" + std::to_string(i));
    if (auto holder = art::box(s.get(), "holder")) return holder;
    return s;
}

void RankAwardTile::setLabel(const std::string& text) { art::setText(art::field(sp_.get(), "nameTf"), text); }

void RankAwardTile::setAwards(const std::vector<std::shared_ptr<Item>>& items) {
    for (int i = 0; i < SLOTS; ++i) {
        auto holder = slot(i);
        // A slot missing from the art is skipped together with its count label.
        if (!holder) continue;
        const auto label = art::field(sp_.get(), "nameTf_" + std::to_string(i));
        IconResManager::clearIcon(holder);
        // Slots past the end of the list get null: with two items, slots 2 and 3 are emptied. The
        // conditional yields a temporary copy, which the const reference keeps alive for this
        // pass.
        const auto& item = static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)] : nullptr;
        const bool shown = item && item->Stack() > 0;
        // The slot's quality frame, where the art has one, follows the reward's quality.
        auto frame = art::clip(art::box(sp_.get(), "slot_" + std::to_string(i)).get(), "di_mc");
        utils::showQualityFrame(frame.get(), shown ? item.get() : nullptr);
        if (!shown) {
            art::setText(label, "");
            continue;
        }
        // A fighter card shows its fighter's head, any other reward its item icon.
        const auto* card = item->Type() == CARD_KIND ? dynamic_cast<const FighterCard*>(item.get()) : nullptr;
        // A card without a fighter, or an item of that kind but another class, falls through to
        // the plain item icon.
        if (card && card->fighter)
            IconResManager::loadCreatureIcon(card->fighter->appr, CREATURE_HEADS, holder, {}, true, false, 0, 0, 64,
                                             64);
        else
            IconResManager::loadIcon(item->Icon(), holder, {}, true, false, 0, 0, 64, 64);
        art::setText(label, "x" + std::to_string(item->Stack()));
    }
}

}  // namespace GameLogic
