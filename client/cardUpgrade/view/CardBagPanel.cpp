/*
 * Builds a scrollable grid of card tiles from the workshop proxy's items and turns taps on them
 * into a selection stored in that proxy. A tile only draws its state and forwards taps through its
 * two callbacks; the panel applies the limits, changes the tile's mark and count, and then copies
 * that state into the proxy's list. That order matters, because the last step reads the tile to
 * decide whether to add, update or remove an entry. Feed choices gather in the list until they are
 * confirmed, while in the other modes a tap is announced at once. A rebuild restores marks from
 * the proxy, so it must run after the mode is set.
 */
#include "client/cardUpgrade/view/CardBagPanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

using GameLogic::mathext;

// Gives null both for a missing container and for a child that is absent or of another type, so
// callers can chain lookups and skip art that lacks a part.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void show(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name, bool on) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setVisible(on);
}

}  // namespace

// ------------------------------------------------------------------ tile

CardBagItem::CardBagItem(std::shared_ptr<platform::DisplayObjectContainer> ui, int index, int type)
    : ui_(std::move(ui)), index_(index), type_(type) {
    // Without art the tile stays inert: the later methods check the pointers that are set up
    // below.
    if (!ui_) return;
    if (auto icon = childOf<platform::DisplayObjectContainer>(ui_, "iconMc")) {
        icon->setMouseChildren(false);
        icon->setMouseEnabled(false);
        label_ = std::make_unique<GameLogic::ItemLabel>(icon, 1);
    }
    // These decorations lie inside the tile, so they are barred from mouse input and cannot become
    // the target of a tap in its place.
    for (const char* name : {"isEquip_mc", "cardSel_mc", "num_sp"})
        if (auto c = childOf<platform::DisplayObjectContainer>(ui_, name)) {
            c->setMouseEnabled(false);
            c->setMouseChildren(false);
        }
    if (auto btn = childOf<platform::DisplayObjectContainer>(ui_, "prepBtn")) {
        prepBtn_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        prepBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) {
            if (onMinus) onMinus(*this);
        });
    }
    // A click on the tile is a click on its area "check" (the art's shape takes
    // no events itself); one on the minus button is the button's.
    ui_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
        // A hidden minus button counts as no button, so it cannot swallow a tap. The test for
        // descendants covers taps that land on a part inside the button's art.
        auto* minus = prepBtn_ && prepBtn_->visible() ? prepBtn_->skin.get() : nullptr;
        auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
        if (minus && target && (target == minus || minus->contains(target))) return;
        if (onCheck) onCheck(*this);
    });
}

CardBagItem::~CardBagItem() { release(); }

// Shows chosen units against the stack, so 2 units of a stack of 5 read "2/5"; with no item the
// right side is 0.
void CardBagItem::setCount(int count) {
    itemNum_ = count;
    auto box = childOf<platform::DisplayObjectContainer>(ui_, "num_sp");
    if (auto tf = childOf<platform::TextField>(box, "text"))
        tf->setText(std::to_string(itemNum_) + "/" + std::to_string(item_ ? item_->Stack() : 0));
}

// The two marks exclude each other: a selected tile shows the minus button in feed mode and the
// selection mark in the other modes.
void CardBagItem::showMarks() {
    const bool feed = type_ == FEED;
    if (prepBtn_) prepBtn_->setVisible(isSelect_ && feed);
    show(ui_, "cardSel_mc", isSelect_ && !feed);
}

// Resets the tile to unselected, so a caller restoring a choice must call setIsSelect(true)
// afterwards. The item is stored first because the count text reads its stack.
void CardBagItem::updateData(std::shared_ptr<GameLogic::Item> item, int count) {
    item_ = std::move(item);
    guid_ = item_ ? item_->Guid() : std::string();
    if (label_) label_->setItemVo(item_, {}, false);
    auto* card = dynamic_cast<GameLogic::FighterCard*>(item_.get());
    show(ui_, "isEquip_mc", card && item_->worn > 0);
    isSelect_ = false;
    showMarks();
    setCount(count);
    show(ui_, "num_sp", type_ == FEED);
}

// Deselecting also zeroes the count, which selected() relies on to drop the entry; selecting
// leaves the count as it is.
void CardBagItem::setIsSelect(bool on) {
    isSelect_ = on;
    if (!on) setCount(0);
    showMarks();
}

// Can run twice, as it does when clearTiles() calls it and the destructor follows: each pointer is
// checked before use and reset after.
void CardBagItem::release() {
    onCheck = onMinus = nullptr;
    if (prepBtn_) prepBtn_->destroy();
    prepBtn_.reset();
    if (label_) label_->relase();
    label_.reset();
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

// ------------------------------------------------------------------ picker

CardBagPanel::CardBagPanel(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Services& run,
                           std::shared_ptr<CardUpgradeProxy> proxy, std::function<void()> advance)
    : GameLogic::PopupView(std::move(art), true),
      keep_(std::move(proxy)),
      run_(run),
      proxy_(*keep_),
      advance_(std::move(advance)) {
    // The proxy must not be null, since the initialiser list has already dereferenced it. Missing
    // panel art is tolerated and leaves the picker empty.
    if (!panel_) return;
    show(panel_, "nocardlow_mc", false);
    if (auto btn = childOf<platform::DisplayObjectContainer>(panel_, "okBtn")) {
        okBtn_ = std::make_shared<zek::TouchButton>(btn);
        okBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { ok(); });
    }
    auto scroller = childOf<platform::DisplayObjectContainer>(panel_, "scrollerMc");
    content_ = childOf<platform::DisplayObjectContainer>(scroller, "contentMc");
    // The placeholder gives the grid its tile size, so it has to be measured before the content is
    // emptied; without it the default size stays.
    if (auto pos = content_ ? content_->getChildByName("pos_item") : nullptr) {
        tileW_ = pos->width();
        tileH_ = pos->height();
    }
    if (content_) content_->removeChildren();
    if (scroller && content_ && scroller->getChildByName("maskArea")) {
        // A scroller that fails to build leaves the pointer null, and the picker goes on without
        // scrolling because later uses check it.
        try {
            scoller_ = std::make_unique<zek::ScrollView>(scroller, content_, GameLogic::LayerManager::stage(),
                                                         zek::ScrollView::CONST_DIRCETION_VERTICAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("card picker: no scroller: ") + e.what());
        }
    }
}

CardBagPanel::~CardBagPanel() { destroy(); }

void CardBagPanel::clearTiles() {
    for (auto& t : tiles_) t->release();
    tiles_.clear();
}

void CardBagPanel::updateData() {
    if (destroyed_ || !panel_) return;
    clearTiles();
    show(panel_, "nocardlow_mc", false);
    // In feed mode the confirm button takes the place of the close button.
    if (okBtn_) okBtn_->setVisible(type == FEED);
    if (closeBtn_) closeBtn_->setVisible(type != FEED);
    auto items = proxy_.getCardItem();
    sortForPicker(items);
    const std::string target = proxy_.curCard ? proxy_.curCard->Guid() : std::string();
    auto& art = run_.ensure<platform::SymbolTable>();
    for (const auto& item : items) {
        if (!item || !listedIn(type, *item, target)) continue;
        auto ui = art.createSprite("sel_cardslot");
        if (!ui) {
            platform::logWarning("card picker: the tile art (sel_cardslot) is not loaded; the list stays empty");
            break;
        }
        // The index counts tiles made, not items visited, so filtered items leave no holes. With
        // the default 120 by 160 tile, index 7 is column 2, row 1, at x = 137 * 2 = 274 and y =
        // 182.
        const int i = static_cast<int>(tiles_.size());
        ui->setName("card_" + item->Guid());
        ui->setX((GAP_X + tileW_) * (i % COLUMNS));
        ui->setY((GAP_Y + tileH_) * (i / COLUMNS));
        if (content_) content_->addChild(ui);
        auto tile = std::make_unique<CardBagItem>(ui, i, type);
        tile->onCheck = [this](CardBagItem& t) { check(t); };
        tile->onMinus = [this](CardBagItem& t) { minus(t); };
        if (type == FEED) {
            // Units already in the proxy's selection come back with their count, so rebuilding the
            // list loses no feed choice.
            const auto* entry = proxy_.hasSelItem(*item);
            tile->updateData(item, entry ? entry->count : 0);
            if (entry) tile->setIsSelect(true);
        } else {
            const bool chosen = !target.empty() && item->Guid() == target;
            tile->updateData(item, chosen ? 1 : 0);
            if (chosen) tile->setIsSelect(true);
        }
        tiles_.push_back(std::move(tile));
    }
    if (type == DEFLATION && tiles_.empty()) show(panel_, "nocardlow_mc", true);
    if (scoller_) {
        scoller_->updateViewArea();
        scoller_->setPosition(0);
    }
}

void CardBagPanel::check(CardBagItem& tile) {
    if (scoller_ && scoller_->isChange()) return;
    const auto& item = tile.item();
    if (!item) return;
    // A used-up stack is ignored silently, and this comes before the unit limit so that such a tap
    // opens no message.
    if (type == FEED && tile.itemNum() >= item->Stack()) return;
    if (type == FEED && proxy_.curSelNum() >= MAX_UNITS) {
        mathext::openMessageBox(BOX_TOO_MANY, mathext::BoxParams{MAX_UNITS}, false);
        return;
    }
    if (type == ADVANCE) {
        auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
        if (card && card->fighter && card->fighter->quality >= TOP_QUALITY) {
            mathext::openWarning(WARNING_TOP_QUALITY);
            return;
        }
    }
    // The sum includes the unit about to be added, and reaching the cap exactly is allowed: with a
    // cap of 1000 and 900 gathered, a unit worth 100 passes and one worth 101 is refused.
    if (type == FEED && proxy_.addGetExp() + feedValue(*item) > proxy_.upMaxNeedExp()) {
        mathext::openWarning(WARNING_ABOVE_CAP);
        return;
    }
    if (!tile.isSelect()) tile.setIsSelect(true);
    tile.setCount(tile.itemNum() + 1);
    selected(tile);
    if (advance_) advance_();
}

void CardBagPanel::minus(CardBagItem& tile) {
    const int n = tile.itemNum() - 1;
    // Taking back the last unit goes through deselection, which sets the count to 0 and hides the
    // button before selected() looks at the tile.
    if (n <= 0)
        tile.setIsSelect(false);
    else
        tile.setCount(n);
    selected(tile);
}

void CardBagPanel::selected(CardBagItem& tile) {
    const auto& item = tile.item();
    auto& list = proxy_.selection();
    // Outside feed mode the choice travels in the notification, so the feed list is emptied and
    // its experience total reset.
    if (type != FEED) {
        list.clear();
        if (tile.isSelect())
            utils::Module::SendNotification(CardUpgradeProxy::CONST_CLOSE_CARDBAG,
                                            com::makeRecord({{"curCard", item}, {"isSelect", true}}));
        addExp = 0;
        return;
    }
    // Experience cards keep one entry per guid whose count follows the tile: three taps make one
    // entry with count 3, and three minus taps lower it to 2, then 1, then erase it. Other items
    // are added when selected and removed when not.
    if (dynamic_cast<GameLogic::ExpCard*>(item.get())) {
        bool found = false;
        for (auto it = list.begin(); it != list.end();) {
            if (it->guid() == item->Guid()) {
                found = true;
                if (tile.itemNum() == 0) {
                    // erase() returns the following element, so the loop continues without
                    // advancing; stepping as well would skip an entry.
                    it = list.erase(it);
                    continue;
                }
                it->count = tile.itemNum();
            }
            ++it;
        }
        if (!found && tile.itemNum() > 0) list.emplace_back(item, tile.itemNum());
    } else if (tile.isSelect()) {
        list.emplace_back(item, tile.itemNum());
    } else {
        proxy_.spliceItem(*item);
    }
    // Recomputed from the whole list after the edit, so it cannot drift from the selection.
    addExp = proxy_.addGetExp();
}

void CardBagPanel::ok() {
    utils::Module::SendNotification(CardUpgradeProxy::CONST_CLOSE_CARDBAG,
                                    com::makeRecord({{"list", proxy_.selectList}}));
    if (advance_) advance_();
}

// Runs once, whether called directly or from the destructor. Tiles go before the scroller and the
// base popup's release, and the proxy's selection is dropped so that the next picker starts empty.
void CardBagPanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    clearTiles();
    if (scoller_) scoller_->destroy();
    scoller_.reset();
    if (okBtn_) okBtn_->destroy();
    okBtn_.reset();
    proxy_.selection().clear();
    proxy_.selectList.reset();
    GameLogic::PopupView::release();
}

}  // namespace cardUpgrade
