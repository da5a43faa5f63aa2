/*
 * Shows fighter cards two star levels to a page, one in each side's area. The cards are built once
 * into all_, a tab narrows them to typeList_, and onPageChange deals that list out to the two
 * areas by star. showPanel and onTabChange only set the page on the flip control; the drawing
 * happens in onPageChange, in answer to CHANGE_PAGE. Slots are reused: clearing an area puts them
 * in its pool, and filling takes them out again.
 */
#include "client/directory/DirectoryView.h"

#include <charconv>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"

namespace directory {

using GameLogic::CardSlot;
using utils::Module;

namespace {

// A fighter type as an integer; text that is not a number reads as 0.
int typeNumber(const std::string& text) {
    // Only the leading digits count, so "3a" reads as 3, while empty text and a number too large
    // for an int read as 0.
    int n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() ? n : 0;
}

// An item that is no fighter card, or has no fighter, gives 0, a star level that no valid page
// shows.
int starOfCard(const DirectoryView::ItemPtr& item) {
    auto card = std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
    return card && card->fighter ? card->fighter->starlv : 0;
}

}  // namespace

DirectoryView::DirectoryView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> art)
    : basic::BasicView(std::move(mediator), std::move(art)) {}

// Repeats the mediator's call harmlessly, since destroy() runs once.
DirectoryView::~DirectoryView() { destroy(); }

// Stars fall as pages rise, with the even level on the left: page 1 shows 2 * PAGES and 2 * PAGES
// - 1, and the last page shows 2 and 1. A page out of range gives 0.
int DirectoryView::starOf(int page, Side side) {
    if (page < 1 || page > PAGES) return 0;
    return 2 * (PAGES - page + 1) - (side == LEFT ? 0 : 1);
}

// Three columns, filled row by row: k = 4 is column 1 of row 1, at (136, 100).
platform::Point DirectoryView::slotPosition(int k) { return {16.0 + 120 * (k % 3), 7.0 + 93 * (k / 3)}; }

// Without art this stops before the tabs and flip control exist, which is why the other methods
// test both for null.
void DirectoryView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    for (int side = LEFT; side <= RIGHT; ++side) {
        Area& a = areas_[side];
        a.holder = art->getChild<platform::DisplayObjectContainer>("card_area_" + std::to_string(side));
        a.content = a.holder ? a.holder->getChild<platform::DisplayObjectContainer>("content") : nullptr;
        if (!a.content) platform::logWarning("card catalogue: card_area_" + std::to_string(side) + " has no content");
        auto holder = art->getChild<platform::DisplayObjectContainer>(side == LEFT ? "left_type" : "right_type");
        a.badge = holder ? holder->getChild<platform::MovieClip>("type") : nullptr;
        // Held still because its frame stands for a star level, which updateFighters picks.
        if (a.badge) a.badge->stop();
    }
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tableList"));
    // Set while onTabChange is not yet listening, so it filters nothing; typeList_ gets the full
    // list below.
    if (!tabs_->tabArray.empty()) tabs_->setCurrIndex(0);
    flip_ = std::make_unique<GameLogic::FlipPage>();
    flip_->setSkin(art->getChild<platform::DisplayObjectContainer>("flipPage"));
    flip_->setTotalPage(PAGES);
    makeCards();
    typeList_ = all_;
    // The listeners come last, so events raised by the setup above cannot draw a page before the
    // cards exist.
    pageId_ = flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) { onPageChange(); });
    tabId_ = tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
}

// Keeps a rule that onTabChange relies on without checking: everything in all_ is a FighterCard
// with a fighter. Type and star level come from the configuration row, as these two decide the tab
// and page a card appears on.
void DirectoryView::makeCards() {
    for (const auto& [id, row] : utils::ConfigResManager::instance().parserFightersXml()) {
        if (!row) continue;
        auto card =
            std::dynamic_pointer_cast<GameLogic::FighterCard>(GameLogic::ItemFactory::CreateItemById(row->itemId));
        if (!card) continue;  // no card item for this fighter
        if (!card->fighter) card->fighter = std::make_shared<GameLogic::Fighter>();
        card->fighter->type = row->type;
        card->fighter->starlv = row->starLv;
        all_.push_back(std::move(card));
    }
}

// The scroll views need the stage, which the view reaches once on its layer.
void DirectoryView::attachScrolls() {
    // Off the stage this does nothing, and the next showPanel tries again.
    auto* s = stage();
    if (!s) return;
    for (int side = LEFT; side <= RIGHT; ++side) {
        Area& a = areas_[side];
        // An area that already scrolls is skipped, so opening the panel again does not attach a
        // second scroll view.
        if (a.scroll || !a.holder || !a.content) continue;
        auto mask = a.holder->getChildByName("maskArea");
        try {
            a.scroll = std::make_unique<zek::ScrollView>(
                a.holder, a.content, s, zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.8, false, 0, nullptr,
                mask ? zek::ScrollView::ScrollRectSource(mask) : zek::ScrollView::ScrollRectSource(), false);
        } catch (const std::exception& e) {
            // The area still shows its cards; it only goes without scrolling.
            platform::logWarning(std::string("card catalogue: a card area does not scroll: ") + e.what());
        }
    }
}

// Uses the remembered page, so reopening returns to where the user left off.
void DirectoryView::showPanel() {
    attachScrolls();
    if (flip_) flip_->setCurrPage(currPage_);
}

void DirectoryView::onTabChange() {
    const int tab = tabs_ ? tabs_->currIndex() : 0;
    // Tab 0 shows everything, and tab n keeps the cards of type n. A card whose type is not a
    // number reads as 0 and so appears under tab 0 only.
    if (tab == 0) {
        typeList_ = all_;
    } else {
        typeList_.clear();
        for (const auto& card : all_) {
            auto fc = std::static_pointer_cast<GameLogic::FighterCard>(card);
            if (typeNumber(fc->fighter->type) == tab) typeList_.push_back(card);
        }
    }
    // A new filter starts again from the first page.
    currPage_ = 1;
    if (flip_) flip_->setCurrPage(currPage_);
}

void DirectoryView::onPageChange() {
    currPage_ = flip_ ? flip_->currPage() : 1;
    for (auto& a : areas_) {
        // The old slots go back to the pool before new cards are dealt, or they would stay on
        // screen beside the new ones.
        clearArea(a);
        a.cards.clear();
    }
    const int left = starOf(currPage_, LEFT), right = starOf(currPage_, RIGHT);
    for (const auto& card : typeList_) {
        // A card goes to one side at most; stars that belong to other pages are left out.
        const int star = starOfCard(card);
        if (star == left)
            areas_[LEFT].cards.push_back(card);
        else if (star == right)
            areas_[RIGHT].cards.push_back(card);
    }
    updateFighters();
}

void DirectoryView::updateFighters() {
    for (int side = LEFT; side <= RIGHT; ++side) {
        auto& badge = areas_[side].badge;
        if (!badge) continue;
        if (currPage_ <= 2 || side == LEFT) badge->setVisible(true);
        const int frame = starOf(currPage_, static_cast<Side>(side));
        // Frames count from 1 and match the star level, so the 0 of a page out of range leaves the
        // badge as it is.
        if (frame > 0) badge->gotoAndStop(frame);
    }
    for (auto& a : areas_) fillArea(a);
}

// Gives the k-th card the k-th position, taking a pooled slot if there is one and making a new one
// otherwise.
void DirectoryView::fillArea(Area& area) {
    for (std::size_t k = 0; k < area.cards.size(); ++k) {
        Slot s;
        if (!area.pool.empty()) {
            s = std::move(area.pool.front());
            area.pool.erase(area.pool.begin());
        } else {
            auto pick = picker();
            auto art = pick ? pick->getSprite("fighter_slot") : nullptr;
            if (!art) {
                platform::logWarning("card catalogue: the module art has no fighter_slot symbol");
                return;
            }
            s.slot = std::make_unique<CardSlot>(art);
            // The raw pointer stays good while the Slot moves between shown and pool, because only
            // the owning pointer moves, not the CardSlot. The side stays right as well, since each
            // area has its own pool.
            CardSlot* raw = s.slot.get();
            const std::size_t side = static_cast<std::size_t>(&area - areas_.data());
            // Added once, when the slot is made, and kept through pooling; tapId is stored so that
            // destroy() can remove it.
            s.tapId = art->addEventListener(CardSlot::CLICK,
                                            [this, raw, side](platform::Event&) { onSlotTap(*raw, areas_[side]); });
        }
        s.slot->setItemVo(area.cards[k]);
        const auto at = slotPosition(static_cast<int>(k));
        s.slot->ui->setX(at.x);
        s.slot->ui->setY(at.y);
        if (area.content) area.content->addChild(s.slot->ui);
        area.shown.push_back(std::move(s));
    }
}

void DirectoryView::clearArea(Area& area) {
    for (auto& s : area.shown) {
        s.slot->removeParent();
        area.pool.push_back(std::move(s));
    }
    area.shown.clear();
}

// Takes a single card off the screen and pools its slot; a slot not shown on that side is ignored.
// typeList_ is unchanged, so the card returns the next time its page is drawn.
void DirectoryView::delFighter(CardSlot* slot, Side side) {
    Area& a = areas_[side];
    for (auto it = a.shown.begin(); it != a.shown.end(); ++it) {
        if (it->slot.get() != slot) continue;
        slot->removeParent();
        a.pool.push_back(std::move(*it));
        a.shown.erase(it);
        // Has to leave the loop here, because the erase has invalidated the iterator.
        return;
    }
}

// In the order they were placed. The area still owns the slots, and destroy() ends their life.
std::vector<CardSlot*> DirectoryView::shownSlots(Side side) const {
    std::vector<CardSlot*> out;
    for (const auto& s : areas_[side].shown) out.push_back(s.slot.get());
    return out;
}

// A touch that ended a drag of the card's own area is no tap. (A drag of the
// other area does not swallow the next tap here.)
void DirectoryView::onSlotTap(const CardSlot& slot, const Area& area) {
    if (area.scroll && area.scroll->isChange()) return;
    if (!slot.item()) return;
    Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                             com::makeRecord({{"item", slot.item()}, {"fromType", FROM_TYPE}, {"fromPos", 0}}));
}

void DirectoryView::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a nested or later call returns at once.
    destroyed_ = true;
    if (flip_ && pageId_) flip_->removeEventListener(pageId_);
    if (tabs_ && tabId_) tabs_->removeEventListener(tabId_);
    for (auto& a : areas_) {
        // Pooled slots are off screen but still hold listeners that capture this view, so both
        // lists are torn down.
        for (auto* list : {&a.shown, &a.pool}) {
            for (auto& s : *list) {
                if (s.slot->ui && s.tapId) s.slot->ui->removeEventListener(s.tapId);
                s.slot->removeParent();
                s.slot->destroy();
            }
            list->clear();
        }
        a.cards.clear();
        if (a.content) a.content->removeChildren();
        if (a.scroll) a.scroll->destroy();
        a.scroll.reset();
    }
    if (flip_) flip_->destroy();
    if (tabs_) tabs_->destroy();
    flip_.reset();
    tabs_.reset();
}

}  // namespace directory
