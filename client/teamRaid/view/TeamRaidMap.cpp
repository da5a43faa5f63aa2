/*
 * Draws one dungeon's map by pairing its table rows with the section states it is given, and shows
 * the normal and boss drops beside them. The constructor binds the art once; parts the art lacks
 * stay null and are skipped afterwards. updateData() then refills points, drops and chapter text,
 * and may be called again for the same or another dungeon. Presses on points, drops and the invite
 * button leave through actions_, and release() takes the listeners off again.
 */
#include "client/teamRaid/view/TeamRaidMap.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace teamRaid {

namespace art = GameLogic::art;

TeamRaidMap::TeamRaidMap(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : GameLogic::PopupView(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = panel_.get();
    if (!a) return;
    // The number in the art's name is also the index into the table rows and sections, so a
    // missing point leaves a gap and does not shift the others.
    for (int i = 0; i < POINTS; ++i)
        if (auto p = art::box(a, "point_" + std::to_string(i)))
            points_[static_cast<std::size_t>(i)] = std::make_unique<TeamRaidPoint>(p, actions_.point);
    for (int i = 0; i < DROPS; ++i) {
        drops_[static_cast<std::size_t>(i)] = makeSlot("item" + std::to_string(i), false, i);
        bossDrops_[static_cast<std::size_t>(i)] = makeSlot("bossitem" + std::to_string(i), true, i);
    }
    invite_ = buttons_.add(a, "teamInvite", [this] {
        if (actions_.invite) actions_.invite();
    });
    // Stays hidden until updateTeamInviteState() reports an invitation.
    if (invite_) invite_->setVisible(false);
    if (auto c = art::clip(a, "chapter_mc")) c->stop();
    if (auto c = art::clip(a, "DragSp")) c->stop();
}

TeamRaidMap::~TeamRaidMap() { release(); }

std::unique_ptr<GameLogic::CardSlot> TeamRaidMap::makeSlot(const std::string& name, bool boss, int index) {
    auto box = art::box(panel_.get(), name);
    if (!box) return nullptr;
    auto slot = std::make_unique<GameLogic::CardSlot>(box, 1);
    // The box is stored with its listener id so that release() can remove the listener, which
    // captures this. The lambda holds only the slot's place, so a click finds whatever item the
    // slot shows by then.
    slotClicks_.emplace_back(box,
                             box->addEventListener(GameLogic::CardSlot::CLICK,
                                                   [this, boss, index](platform::Event&) { onSlot(boss, index); }));
    return slot;
}

void TeamRaidMap::setBg(std::int32_t dungeon) {
    // Frames count from 1, so dungeon 102 gives frame 3 and dungeon 100 gives frame 1.
    if (auto c = art::clip(panel_.get(), "DragSp")) c->gotoAndStop(dungeon % 100 + 1);
}

void TeamRaidMap::updateData(const std::vector<TeamDuplicateSectionInfo>& sections, std::int32_t dungeon) {
    if (!panel_) return;
    // Compared before dungeon_ is overwritten, so an update for the same dungeon leaves the
    // background alone.
    if (dungeon != dungeon_) setBg(dungeon);
    dungeon_ = dungeon;
    auto& tables = utils::ConfigResManager::instance();
    const auto& groups = tables.teamRaid();
    const auto group = groups.find(dungeon);
    const auto& drops = tables.teamRaidDrop();
    const auto dropRow = drops.find(dungeon);
    const std::size_t rows = group == groups.end() ? 0 : group->second.size();
    // Only warns: the loop below still fills the points that have both a table row and a section.
    if (rows < POINTS || sections.size() < POINTS)
        platform::logWarning("team dungeon: dungeon " + std::to_string(dungeon) + " has " + std::to_string(rows) +
                             " table rows and " + std::to_string(sections.size()) +
                             " sections of the five its map shows; the others stay empty");
    if (auto c = art::clip(panel_.get(), "chapter_mc")) c->gotoAndStop(dungeon % 100 + 1);
    std::int32_t furthest = 0;
    for (int i = 0; i < POINTS; ++i) {
        auto& point = points_[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::size_t>(i);
        // Rows and sections are paired by position, and both lists must reach this far before
        // either is indexed.
        const bool has = at < rows && at < sections.size();
        // Takes the last section in list order with a nonzero status, not the highest id. It
        // stands before the null check so that a point missing from the art still counts.
        if (at < sections.size() && sections[at].status != 0) furthest = sections[at].id;
        if (!point) continue;
        if (has)
            point->updateData(group->second[at], sections[at]);
        else
            point->clear();
    }
    // The drop row's chapterID has precedence over the dungeon id. With number 102 and furthest
    // 102003 the text is "3 - 3"; with no section of nonzero status it ends in 0.
    const std::int32_t number = dropRow != drops.end() ? dropRow->second->chapterID : dungeon;
    art::setText(art::field(panel_.get(), "chapterTf"),
                 std::to_string(number % 100 + 1) + " - " + std::to_string(furthest % 1000));
    for (int i = 0; i < DROPS; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Without a drop row each slot is given id 0, which empties it, so the previous dungeon's
        // drops do not linger.
        const auto* row = dropRow != drops.end() ? dropRow->second.get() : nullptr;
        showDrop(drops_[at].get(), row ? row->prizes[at].id : 0, row ? row->prizes[at].num : 0);
        showDrop(bossDrops_[at].get(), row ? row->bossprizes[at].id : 0, row ? row->bossprizes[at].num : 0);
    }
}

void TeamRaidMap::showDrop(GameLogic::CardSlot* slot, int id, int num) {
    if (!slot) return;
    auto item = id > 0 ? GameLogic::ItemFactory::CreateItemById(id, num) : nullptr;
    // Reached for an id of 0 or less and for one the factory makes no item for.
    if (!item) {
        slot->reset();
        return;
    }
    if (auto* piece = dynamic_cast<GameLogic::SuipianItem*>(item.get())) piece->level = 1;
    slot->setItemVo(item, item->Name());
}

void TeamRaidMap::onSlot(bool boss, int index) {
    auto* slot = (boss ? bossDrops_ : drops_)[static_cast<std::size_t>(index)].get();
    // A click on a slot without an item opens no tip.
    if (slot && slot->item() && actions_.tip) actions_.tip(slot->item());
}

void TeamRaidMap::resetDupSeaction(std::int32_t dungeon, std::int32_t section) {
    // A reset for a dungeon other than the one on the map is dropped; otherwise the first point
    // with that section takes it, and if none has it nothing changes.
    if (dungeon != dungeon_) return;
    for (auto& p : points_)
        if (p && p->sectionID() == section) {
            p->resetChallenge(section);
            return;
        }
}

void TeamRaidMap::updateTeamInviteState(bool noInvitation) {
    // The flag is inverted: true means there is no invitation and hides the button.
    if (invite_) invite_->setVisible(!noInvitation);
}

void TeamRaidMap::onClickClose(platform::Event&) {
    remove();
    if (actions_.closed) actions_.closed();
}

void TeamRaidMap::release() {
    // The click listeners go before the slots are destroyed below, and clearing the list keeps a
    // second release from removing them twice.
    for (auto& [box, id] : slotClicks_) box->removeEventListener(id);
    slotClicks_.clear();
    buttons_.clear();
    invite_.reset();
    for (auto& p : points_) p.reset();
    for (auto* list : {&drops_, &bossDrops_})
        for (auto& s : *list)
            if (s) {
                s->destroy();
                s.reset();
            }
    if (auto c = art::clip(panel_.get(), "chapter_mc")) c->stop();
    GameLogic::PopupView::release();
}

}  // namespace teamRaid
