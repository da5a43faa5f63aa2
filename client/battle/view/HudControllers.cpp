/*
 * Sorts each side's fighters into three slots, binds new icon objects to the display's clips, and
 * keeps the tutorial layer deaf to the mouse while the display lives. A change of lineup runs
 * through initFighterListIcons, which drops the old icons, takes the order from slotsOf and files
 * the new icons by number, where onIconClick finds them. GuideController gives the layer its mouse
 * handling back in destroy, which its destructor also calls.
 */
#include "client/battle/view/HudControllers.h"

#include "platform/tween/Tween.h"

namespace battle {

FighterIconController::FighterIconController(IconClip iconClip, std::function<bool(bool)> isLeft)
    : iconClip_(std::move(iconClip)), isLeft_(std::move(isLeft)) {}

std::array<proto::FighterPtr, 3> FighterIconController::slotsOf(const std::vector<proto::FighterPtr>& list,
                                                                int onStage) {
    std::array<proto::FighterPtr, 3> slots;
    std::vector<proto::FighterPtr> standing, out;
    for (const auto& f : list) {
        if (!f) continue;
        // Only the first match goes on stage; a second entry with the same ID is sorted among the
        // reserves. Without a match slot 0 stays null.
        if (f->fighterID == onStage && !slots[0]) {
            slots[0] = f;
            continue;
        }
        (f->isKO ? out : standing).push_back(f);
    }
    // With 7 on stage, the list 5 (knocked out), 7, 9 gives the slots 7, 9, 5.
    standing.insert(standing.end(), out.begin(), out.end());
    // With more than two reserves every further one takes the last slot.
    for (std::size_t i = 0; i < standing.size(); ++i) slots[std::min<std::size_t>(i + 1, 2)] = standing[i];
    return slots;
}

void FighterIconController::initFighterListIcons(const proto::BattleStartInfo& start, int redFighterId,
                                                 int blueFighterId) {
    // The old icons must go first: their destructors empty the same clips and would wipe pictures
    // drawn by new ones.
    icons_.clear();
    for (bool red : {true, false}) {
        const auto slots =
            slotsOf(red ? start.redFighterList : start.blueFighterList, red ? redFighterId : blueFighterId);
        const int big = isLeft_(red) ? 1 : 2;
        // Filed even when nobody is on stage, since PlayerIcon accepts a null record.
        icons_[big] = std::make_unique<PlayerIcon>(iconClip_(big), slots[0]);
        for (int k = 1; k <= 2; ++k) {
            const int number = big * 10 + k;
            auto clip = iconClip_(number);
            if (slots[static_cast<std::size_t>(k)]) {
                icons_[number] = std::make_unique<FighterIcon>(clip, slots[static_cast<std::size_t>(k)]);
            } else if (clip) {
                // No reserve for this slot: its icon is taken off the display.
                if (auto* p = clip->parent()) p->removeChild(*clip);
            }
        }
    }
}

PlayerIcon* FighterIconController::onIconClick(int number) {
    // Once set, the flag stays set for the controller's life; icon() still answers.
    if (guideMode_) return nullptr;
    return icon(number);
}

PlayerIcon* FighterIconController::icon(int number) const {
    auto it = icons_.find(number);
    return it == icons_.end() ? nullptr : it->second.get();
}

void FighterIconController::destroy() { icons_.clear(); }

GuideController::GuideController(std::shared_ptr<platform::Sprite> guideLayer) : layer_(std::move(guideLayer)) {
    if (!layer_) return;
    layer_->setMouseEnabled(false);
    layer_->setMouseChildren(false);
}

void GuideController::showEnergyGuide(bool) {
    if (layer_) layer_->removeChildren();
}

void GuideController::removeAllDisplayObject() {
    if (layer_) layer_->removeChildren();
    layout_ = 0;
}

void GuideController::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (layer_) {
        platform::Tween::killTweensOf(layer_.get());
        layer_->setMouseEnabled(true);
        layer_->setMouseChildren(true);
        layer_->removeChildren();
    }
    mask_->graphics().clear();
    layer_.reset();
}

}  // namespace battle
