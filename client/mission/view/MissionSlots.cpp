/*
 * Draws a task's rewards into a fixed row of slots whose clips are looked up by index when the
 * object is made. show fills the slots in list order and hides the others through hide, which
 * clear applies to the whole row. Clips and texts may be missing from the art, so each is tested
 * before use. show can run again on filled slots, so the old picture and mark are taken off before
 * new ones go on.
 */
#include "client/mission/view/MissionSlots.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mission {

bool finished(const utils::TaskVo& task) {
    return !task.states.states.empty() && task.states.states.front().complete();
}

MissionSlots::MissionSlots(const std::shared_ptr<platform::DisplayObjectContainer>& holder, int count,
                           bool fragmentMarks)
    : fragmentMarks_(fragmentMarks) {
    for (int i = 0; i < count; ++i) {
        Slot s;
        const std::string n = std::to_string(i);
        s.slot = holder ? holder->getChild<platform::DisplayObjectContainer>("slot_" + n) : nullptr;
        s.di = s.slot ? s.slot->getChild<platform::MovieClip>("di_mc") : nullptr;
        s.name = holder ? holder->getChild<platform::TextField>("nameTf_" + n) : nullptr;
        // Pushed even when its clip was not found, so count() equals the requested count and index
        // i matches the number in the child's name.
        slots_.push_back(std::move(s));
    }
}

MissionSlots::~MissionSlots() { clear(); }

void MissionSlots::hide(Slot& s) {
    s.item.reset();
    // The mark is only detached and stays in the slot, ready for show to use again.
    if (s.mark && s.mark->parent()) s.mark->parent()->removeChild(*s.mark);
    if (s.slot) {
        GameLogic::IconServices::clear(*s.slot);
        s.slot->setVisible(false);
    }
    if (s.name) s.name->setText("");
}

void MissionSlots::show(const std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& s = slots_[i];
        // hide leaves the frame alone, so it is hidden here for empty and filled slots alike;
        // setIconDi then runs only for a filled one.
        if (s.di) s.di->setVisible(false);
        if (i >= items.size() || !items[i]) {
            hide(s);
            continue;
        }
        const auto& item = items[i];
        // The item is kept before the clip is tested, so item(i) answers even for a slot without a
        // clip.
        s.item = item;
        if (s.mark && s.mark->parent()) s.mark->parent()->removeChild(*s.mark);
        if (!s.slot) continue;
        utils::CommonUtils::setIconDi(s.di.get(), item.get());
        GameLogic::IconServices::clear(*s.slot);
        if (item->Type() == CARD) {
            auto card = std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
            // A card without a fighter gets no picture, yet its slot and stack text still show.
            if (card && card->fighter) GameLogic::IconServices::creature(card->fighter->appr, 99000, *s.slot);
        } else if (auto frag = std::dynamic_pointer_cast<GameLogic::SuipianItem>(item);
                   item->Type() == FRAGMENT && frag && frag->level == 0 && fragmentMarks_) {
            // A fighter fragment: its icon id is the fighter id.
            if (auto info = utils::ConfigResManager::instance().getFighterInfoById(item->Icon()))
                GameLogic::IconServices::creature(info->appr, 99000, *s.slot);
        } else {
            // Fragments also end here when their level is not 0, or when fragmentMarks_ is off,
            // even at level 0.
            GameLogic::IconServices::icon(item->Icon(), *s.slot);
        }
        // The mark goes on fragments of any level. It is made at the first need and then kept for
        // the slot.
        if (fragmentMarks_ && item->Type() == FRAGMENT) {
            if (!s.mark) s.mark = GameLogic::makeSuipianMark();
            if (s.mark) s.slot->addChild(s.mark);
        }
        if (s.name) s.name->setText("x" + std::to_string(item->Stack()));
        s.slot->setVisible(true);
    }
}

void MissionSlots::clear() {
    for (auto& s : slots_) hide(s);
}

}  // namespace mission
