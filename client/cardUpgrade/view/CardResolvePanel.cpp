/*
 * Builds a selectable grid of resolvable cards and keeps a preview of the yield in step with the
 * choice. updateData rebuilds cards_ and tiles_ in the same order, so one index names a card, its
 * tile and its entry in selection_. Clicks go through toggle to updatePreview, and resolve sends
 * the ids of the chosen cards. The quick-resolve popup keeps its own choice of star levels; its
 * confirm button sends a notification, and oneKeySend turns the chosen levels into ids taken from
 * cards_.
 */
#include "client/cardUpgrade/view/CardResolvePanel.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

// Gives null for a null container, a missing child and a child of another type alike, so callers
// need one test.
template <class T>
std::shared_ptr<T> resolveChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void showResolveChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name, bool on) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setVisible(on);
}

// Anything but a fighter card with its fighter counts as star 0, so it sorts first and matches
// none of the quick-resolve levels 1 to 4.
int starOf(const GameLogic::Item& item) {
    auto* card = dynamic_cast<const GameLogic::FighterCard*>(&item);
    return card && card->fighter ? card->fighter->starlv : 0;
}

// The experience value of an exp card's item row.
int expValue(int itemId) {
    auto cfg = GameLogic::ItemFactory::GetItemById(itemId);
    return cfg ? cfg->exp : 0;
}

}  // namespace

// ------------------------------------------------------------------ quick resolve

OneKeyView::OneKeyView(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> onClose)
    : ui_(std::move(ui)) {
    if (!ui_) return;
    for (int i = 0; i < 4; ++i)
        if (auto o = resolveChild<platform::DisplayObjectContainer>(ui_, "seleted_" + std::to_string(i))) {
            showResolveChild(o, "seleted", false);
            o->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { toggle(i); });
        }
    if (auto b = resolveChild<platform::DisplayObjectContainer>(ui_, "sureBtn")) {
        sure_ = std::make_shared<zek::TouchButton>(b);
        sure_->addEventListener(zek::TouchButton::RELEASE, [](platform::Event&) {
            utils::Module::SendNotification(CardUpgradeProxy::ONE_KEY_RESOLVE);
        });
    }
    if (auto b = resolveChild<platform::DisplayObjectContainer>(ui_, "cancleBtn")) {
        cancel_ = std::make_shared<zek::TouchButton>(b);
        cancel_->addEventListener(zek::TouchButton::RELEASE, [onClose](platform::Event&) {
            if (onClose) onClose();
        });
    }
    if (auto close = ui_->getChildByName("CloseBtn"))
        close->addEventListener(platform::MouseEvent::CLICK, [onClose](platform::Event&) {
            if (onClose) onClose();
        });
}

OneKeyView::~OneKeyView() { release(); }

// selected_ holds the choice and the inner mark mirrors it, so an option can be toggled even where
// its art is absent. An option outside 0 to 3 is ignored.
void OneKeyView::toggle(int option) {
    if (option < 0 || option > 3) return;
    auto& on = selected_[static_cast<std::size_t>(option)];
    on = !on;
    showResolveChild(resolveChild<platform::DisplayObjectContainer>(ui_, "seleted_" + std::to_string(option)),
                     "seleted", on);
}

std::vector<int> OneKeyView::chosen() const {
    std::vector<int> out;
    // Option 0 stands for star 4 and option 3 for star 1: with options 0 and 2 on, the result is
    // 4, 2.
    for (int i = 0; i < 4; ++i)
        if (selected_[static_cast<std::size_t>(i)]) out.push_back(4 - i);
    return out;
}

// Can run twice, as closeOneKeyPanel calls it and the destructor then calls it again: by then the
// buttons and ui_ are null and nothing is left to do.
void OneKeyView::release() {
    for (auto* b : {&sure_, &cancel_})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

// ------------------------------------------------------------------ panel

CardResolvePanel::CardResolvePanel(std::shared_ptr<platform::DisplayObjectContainer> ui, platform::Services& run,
                                   CardUpgradeProxy& proxy, std::shared_ptr<platform::DisplayObjectContainer> layer)
    : ui_(std::move(ui)), run_(run), proxy_(proxy), layer_(std::move(layer)) {
    if (!ui_) return;
    auto area = resolveChild<platform::DisplayObjectContainer>(ui_, "scroll_area");
    content_ = resolveChild<platform::DisplayObjectContainer>(area, "content_mc");
    // The placeholder gives the tile size, so it is measured before removeChildren takes it out.
    // Without it the defaults of 100 by 130 stay.
    if (auto pos = content_ ? content_->getChildByName("pos") : nullptr) {
        tileW_ = pos->width();
        tileH_ = pos->height();
    }
    if (content_) content_->removeChildren();
    // Scrolling is optional: without the mask, or when the constructor throws, scroll_ stays null
    // and the list works without it, which is why later uses test the pointer.
    if (area && content_ && area->getChildByName("maskArea")) try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content_, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("card resolve: no scroller: ") + e.what());
        }
    if (auto b = resolveChild<platform::DisplayObjectContainer>(ui_, "resolveBtn")) {
        resolveBtn_ = std::make_shared<zek::TouchButton>(b);
        resolveBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { resolve(); });
    }
    if (auto b = resolveChild<platform::DisplayObjectContainer>(ui_, "oneKeyBtn")) {
        oneKeyBtn_ = std::make_shared<zek::TouchButton>(b);
        oneKeyBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onOneKeyBtn(); });
    }
    for (int i = 0; i < CONST_NUM; ++i)
        if (auto s = resolveChild<platform::DisplayObjectContainer>(ui_, "slot_" + std::to_string(i))) {
            slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(s, i);
            s->setVisible(false);
        }
    if (auto tf = resolveChild<platform::TextField>(ui_, "numTf")) tf->setText("0");
    showResolveChild(ui_, "noselcard_mc", true);
    showResolveChild(ui_, "nocard_mc", false);
}

CardResolvePanel::~CardResolvePanel() { release(); }

bool CardResolvePanel::visible() const { return ui_ && ui_->visible(); }
void CardResolvePanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

// Rebuilds the whole tab from the proxy's current cards and drops the former choice. A preselect
// other than 0 is an item id, and each tile whose card has that id starts selected.
void CardResolvePanel::updateData(int preselect) {
    if (!ui_) return;
    for (auto& s : slots_)
        if (s) {
            s->reset();
            s->setVisible(false);
        }
    // shown_ has to be cleared along with the slots: updatePreview compares ids with it and would
    // otherwise just update the number on a slot that was emptied.
    shown_ = {};
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
    if (content_) content_->removeChildren();
    selection_.clear();
    if (resolveBtn_) resolveBtn_->setEnabled(false);
    showResolveChild(ui_, "noselcard_mc", true);
    if (scroll_) scroll_->setPosition(0);
    if (auto tf = resolveChild<platform::TextField>(ui_, "numTf")) tf->setText("0");
    cards_ = proxy_.getCanResolveCardItem();
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](const auto& a, const auto& b) { return starOf(*a) < starOf(*b); });
    // The slots, counter and button were already put in their empty state above, so an empty list
    // can stop here.
    if (cards_.empty()) {
        showResolveChild(ui_, "nocard_mc", true);
        return;
    }
    showResolveChild(ui_, "nocard_mc", false);
    auto& art = run_.ensure<platform::SymbolTable>();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto tileArt = art.createSprite("resolve_card");
        // Leaving the loop instead of skipping one card keeps tile i matched to cards_[i].
        if (!tileArt) {
            platform::logWarning("card resolve: the tile art (resolve_card) is not loaded; the list stays empty");
            break;
        }
        const int n = static_cast<int>(i);
        // With the default tile size, tile 7 falls in column 2 of row 1, at x = 104 * 2 = 208 and
        // y = 134 * 1 = 134.
        tileArt->setX((tileW_ + GAP) * (n % COLUMNS));
        tileArt->setY((tileH_ + GAP) * (n / COLUMNS));
        if (content_) content_->addChild(tileArt);
        auto tile = std::make_unique<GameLogic::CardSlot>(tileArt, n);
        tile->setItemVo(cards_[i], {}, false);
        tileArt->addEventListener(platform::MouseEvent::CLICK, [this, n](platform::Event&) {
            if (scroll_ && scroll_->isChange()) return;
            toggle(n);
        });
        tiles_.push_back(std::move(tile));
        if (preselect != 0 && cards_[i]->ItemID() == preselect) {
            tiles_.back()->setIsSelected(true);
            selection_.push_back(n);
        }
    }
    if (scroll_) scroll_->updateViewArea();
    updatePreview();
}

void CardResolvePanel::toggle(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tiles_.size() ||
        !tiles_[static_cast<std::size_t>(index)]->item())
        return;
    auto& tile = *tiles_[static_cast<std::size_t>(index)];
    const bool on = !tile.isSelected();
    tile.setIsSelected(on);
    // Deselecting removes the index and keeps the order of the others; toggling a card off and on
    // again puts it at the end.
    if (on)
        selection_.push_back(index);
    else
        selection_.erase(std::remove(selection_.begin(), selection_.end(), index), selection_.end());
    updatePreview();
}

std::pair<int, int> CardResolvePanel::preview(int slot) const { return shown_[static_cast<std::size_t>(slot)]; }

// Recomputes the button, counter and preview from selection_ as a whole, so no running totals have
// to be kept in step.
void CardResolvePanel::updatePreview() {
    const int n = chosenCount();
    showResolveChild(ui_, "noselcard_mc", n == 0);
    if (resolveBtn_) resolveBtn_->setEnabled(n > 0);
    if (auto tf = resolveChild<platform::TextField>(ui_, "numTf")) tf->setText(std::to_string(n));
    int soul = 0, exp = 0;
    for (int i : selection_) {
        const auto& item = cards_[static_cast<std::size_t>(i)];
        soul += item->resolvesoul;
        auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
        auto cfg = GameLogic::ItemFactory::GetItemById(item->ItemID());
        // The exp that the item row itself carries is taken off the fighter's total: 500 in total
        // with 100 in the row adds 400. A missing fighter or row counts as 0.
        exp += (card && card->fighter ? card->fighter->totalExp : 0) - (cfg ? cfg->exp : 0);
    }
    auto put = [this](int slot, int id, int count) {
        auto& s = slots_[static_cast<std::size_t>(slot)];
        auto& was = shown_[static_cast<std::size_t>(slot)];
        if (!s) return;
        if (count <= 0) {
            s->reset();
            s->setVisible(false);
            was = {0, 0};
            return;
        }
        // When the slot already shows this item just the number changes; a new item is created
        // when the id differs.
        if (was.first == id) {
            s->updateNum(count);
        } else {
            s->setItemVo(GameLogic::ItemFactory::CreateItemById(id, count), {}, true);
        }
        s->setVisible(true);
        was = {id, count};
    };
    put(0, SOUL, soul);
    const std::array<int, 4> ids{CardUpgradeProxy::EXPCARD_S, CardUpgradeProxy::EXPCARD_A, CardUpgradeProxy::EXPCARD_B,
                                 CardUpgradeProxy::EXPCARD_C};
    std::array<int, 4> values{};
    for (std::size_t k = 0; k < 4; ++k) values[k] = expValue(ids[k]);
    const auto counts = resolveSplit(exp, values);
    int slot = 1;
    // Exp cards are packed without gaps: counts of 0, 2, 0, 1 put the A card in slot 1 and the C
    // card in slot 2, and the last loop hides slots 3 and 4.
    for (std::size_t k = 0; k < 4; ++k)
        if (counts[k] > 0) put(slot++, ids[k], counts[k]);
    for (; slot < CONST_NUM; ++slot) put(slot, 0, 0);
}

// Sends the ids in the order chosen. The selection and tiles stay as they are until updateData
// rebuilds them.
void CardResolvePanel::resolve() {
    if (selection_.empty()) return;
    std::vector<std::string> guids;
    for (int i : selection_) guids.push_back(cards_[static_cast<std::size_t>(i)]->Guid());
    utils::LoadingBar::show();
    ReqResolveFightCardCntPtl request(guids);
    GameLogic::SocketConnection::sendBin(request);
}

void CardResolvePanel::onOneKeyBtn() {
    if (oneKey_) return;
    auto art = run_.ensure<platform::SymbolTable>().createSprite("onekeyPanel");
    if (!art) {
        platform::logWarning("card resolve: the quick-resolve art (onekeyPanel) is not loaded");
        return;
    }
    oneKey_ = std::make_unique<OneKeyView>(art, [this] { closeOneKeyPanel(); });
    if (layer_) layer_->addChild(art);
}

void CardResolvePanel::oneKeySend() {
    if (!oneKey_) return;
    std::vector<std::string> guids;
    // Goes through the levels from high to low, so the ids are grouped by star level and follow
    // the order of cards_ within one. The single choices in selection_ play no part.
    for (int star : oneKey_->chosen())
        for (const auto& c : cards_)
            if (starOf(*c) == star) guids.push_back(c->Guid());
    ReqResolveFightCardCntPtl request(guids);
    GameLogic::SocketConnection::sendBin(request);
}

void CardResolvePanel::closeOneKeyPanel() {
    if (oneKey_) oneKey_->release();
    oneKey_.reset();
}

// ui_ marks the panel as live: a second call, such as the destructor's after an explicit release,
// returns at once. The popup goes first because its close callback points to this panel. With
// tiles_ and selection_ empty, later calls of toggle and resolve do nothing.
void CardResolvePanel::release() {
    if (!ui_) return;
    closeOneKeyPanel();
    for (auto& t : tiles_) t->destroy();
    tiles_.clear();
    for (auto& s : slots_)
        if (s) s->destroy();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    for (auto* b : {&resolveBtn_, &oneKeyBtn_})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    selection_.clear();
    cards_.clear();
    ui_->removeChildren();
    ui_.reset();
}

}  // namespace cardUpgrade
