/*
 * Lists the chosen suit's recipes a page at a time and turns the picked one into a server request.
 * reset() must run before the list shows anything, because the constructor leaves recipes_ null.
 * From there chooseSuit() swaps the recipe list and showPage() fills the slots, recording in pos_
 * which recipe each slot stands for. A press travels through pressSlot(), onUp() and selectSlot(),
 * which sets selected_; updateCasting() then draws that recipe and works out the two flags that
 * onCasting() tests before it sends.
 */
#include "client/smithy/view/CastingPanel.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ForgeCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Gives null when no proxy is registered under the name or when it is of another type, so callers
// test the result.
std::shared_ptr<Share> castingSharedData() {
    return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME));
}

// Finds the named child or adds an empty sprite under that name, so each ItemLabel has a container
// even when the art lacks one.
std::shared_ptr<platform::DisplayObjectContainer> childOf(platform::DisplayObjectContainer& a,
                                                          const std::string& name) {
    auto c = a.getChild<platform::DisplayObjectContainer>(name);
    if (!c) {
        c = std::make_shared<platform::Sprite>();
        c->setName(name);
        a.addChild(c);
    }
    return c;
}

}  // namespace

// Wires whatever the art holds: a missing text field, button or list area is skipped, and null art
// becomes an empty sprite. No recipe is loaded here.
CastingPanel::CastingPanel(std::shared_ptr<platform::DisplayObjectContainer> art, com::LoadPicker* picker)
    : ui_(art ? std::move(art) : std::make_shared<platform::Sprite>()), picker_(picker) {
    auto& a = *ui_;
    auto& tables = utils::ConfigResManager::instance();
    if (auto t = a.getChild<platform::TextField>("costTf")) t->setText("x 0");
    if (auto t = a.getChild<platform::TextField>("nameTf")) t->setText(tables.getUiTips(86009));
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("castingBtn"))
        castingBtn_ = std::make_shared<zek::TouchButton>(skin);
    flip_ = std::make_unique<GameLogic::FlipPage>();
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("flipPage")) flip_->setSkin(skin);
    equipLabel_ = std::make_unique<GameLogic::ItemLabel>(childOf(a, "equip_slot"), 1);
    for (int i = 0; i < CONST_CASTING_NUM; ++i) {
        materials_[static_cast<std::size_t>(i)] =
            std::make_unique<GameLogic::ItemLabel>(childOf(a, "castslot_" + std::to_string(i)), 1);
        // The item is looked up at click time, not captured, because updateCasting() changes what
        // the slot holds; an empty slot sends nothing.
        ids_.push_back(materials_[static_cast<std::size_t>(i)]->labelContainer()->addEventListener(
            platform::MouseEvent::CLICK, [this, i](platform::Event&) {
                if (const auto& item = materials_[static_cast<std::size_t>(i)]->item())
                    Module::SendNotification(Share::CONST_CLICK_BAGGRID,
                                             com::makeRecord({{"item", item}, {"fromType", 11}}));
            }));
    }
    for (int i = 0; i < ROW_COL; ++i) {
        slots_[static_cast<std::size_t>(i)] =
            std::make_unique<GameLogic::ItemLabel>(childOf(a, "slot_" + std::to_string(i)), 1);
        // The slots listen for the press rather than a click, since the choice is made where the
        // pointer is let go.
        slots_[static_cast<std::size_t>(i)]->labelContainer()->addEventListener(
            platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) { pressSlot(i); });
    }
    auto area = a.getChild<platform::DisplayObjectContainer>("list_area");
    auto content = area ? area->getChild<platform::DisplayObjectContainer>("content") : nullptr;
    const auto& suits = tables.getSuitList();
    // Without a content container or a picker no tabs are built, and the panel still works on suit
    // 1.
    for (std::size_t i = 0; content && picker && i < suits.size(); ++i) {
        auto tab = picker->getMovieClip("suit_label");
        // Stopping at the first missing clip keeps suitTabs_ without gaps, which matters because
        // chooseSuit() finds a tab by its index.
        if (!tab) break;
        tab->gotoAndStop(1);
        if (auto name = tab->getChild<platform::TextField>("nameTf")) name->setText(suits[i].name);
        tab->setName(std::to_string(suits[i].id));
        const int id = suits[i].id;
        tab->addEventListener(platform::MouseEvent::CLICK, [this, id](platform::Event&) { chooseSuit(id); });
        // Tabs stand 42 apart starting at y = 2, so the third one (i = 2) sits at 86.
        tab->setPosition(1, 2 + 42.0 * static_cast<double>(i));
        content->addChild(tab);
        suitTabs_.push_back(tab);
    }
    // Scrolling needs the mask as well as the content. If building the scroll view throws a
    // standard exception, the list stays usable but fixed.
    if (area && content && area->getChildByName("maskArea")) {
        try {
            scroll_ = std::make_unique<zek::ScrollView>(area, content, GameLogic::LayerManager::stage());
        } catch (const std::exception& e) {
            platform::logWarning(std::string("forge: the suit list does not scroll: ") + e.what());
        }
    }
    if (castingBtn_)
        btnId_ = castingBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onCasting(); });
    flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) {
        // Ignores a change event that reports the page already on show, so such an event does not
        // refill the slots.
        if (flip_->currPage() == page_) return;
        utils::LoadingBar::show();
        showPage(flip_->currPage());
        utils::LoadingBar::hide();
    });
}

CastingPanel::~CastingPanel() { destroy(); }

bool CastingPanel::visible() const { return ui_ && ui_->visible(); }
void CastingPanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}

// Reads a field by name; a missing field gives an empty string, the same as a blank one.
std::string CastingPanel::text(const std::string& field) const {
    auto t = ui_ ? ui_->getChild<platform::TextField>(field) : nullptr;
    return t ? t->text() : std::string();
}

// Returns to suit 1, page 1 with nothing selected. It also makes the first load of recipes_, which
// chooseSuit(1) could not do because suit_ already starts at 1.
void CastingPanel::reset() {
    if (destroyed_) return;
    if (auto t = ui_->getChild<platform::TextField>("nameTf"))
        t->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (castingBtn_) castingBtn_->setEnabled(false);
    if (auto t = ui_->getChild<platform::TextField>("costTf")) t->setText("x 0");
    for (std::size_t i = 0; i < suitTabs_.size(); ++i) suitTabs_[i]->gotoAndStop(i == 0 ? 2 : 1);
    suit_ = 1;
    for (int i = 0; i < CONST_CASTING_NUM; ++i) {
        materials_[static_cast<std::size_t>(i)]->reset();
        if (auto t = ui_->getChild<platform::TextField>("numTf_" + std::to_string(i))) t->setText("");
    }
    equipLabel_->reset();
    selected_.reset();
    selectedSlot_ = -1;
    // recipes_ is a borrowed pointer to a list this panel does not own; it may be null, and its
    // readers check for that.
    recipes_ = utils::ConfigResManager::instance().getCastList(suit_);
    showPage(1);
}

// Switches the list only: selected_, the equipment slot and the materials keep the earlier recipe
// until another one is picked. Ids below 1 and the current suit are ignored.
void CastingPanel::chooseSuit(int suitId) {
    if (suitId == suit_ || suitId < 1) return;
    suit_ = suitId;
    // Suit id 3 lights the tab at index 2.
    for (std::size_t i = 0; i < suitTabs_.size(); ++i)
        suitTabs_[i]->gotoAndStop(static_cast<int>(i) == suitId - 1 ? 2 : 1);
    recipes_ = utils::ConfigResManager::instance().getCastList(suit_);
    showPage(1);
}

// Rounds up to whole pages with a minimum of one: 13 recipes give 24 / 12 = 2, 12 give 23 / 12 =
// 1, and an empty or null list still gives 1.
int CastingPanel::totalPages() const {
    const std::size_t n = recipes_ ? recipes_->size() : 0;
    return std::max(1, static_cast<int>((n + ROW_COL - 1) / ROW_COL));
}

// Empties all slots, then fills them from the requested page. A page beyond the last falls back to
// page 1; the lower end is not corrected, so page must be at least 1.
void CastingPanel::showPage(int page) {
    page_ = page;
    for (auto& s : slots_) {
        s->removeGlassIcon();
        s->reset();
    }
    // The glass icons were just removed, so no slot may stay marked; otherwise selectSlot() would
    // later treat one of the new page's slots as the highlighted one.
    selectedSlot_ = -1;
    const int total = totalPages();
    flip_->setTotalPage(total);
    flip_->setCurrPage(total < page ? 1 : page);
    if (total < page) page_ = 1;
    for (int i = 0; i < ROW_COL; ++i) {
        // On page 2, slot 3 shows recipe 3 + 12 * 1 = 15.
        const std::size_t at = static_cast<std::size_t>(i + ROW_COL * (page_ - 1));
        pos_[static_cast<std::size_t>(i)] = -1;
        // Slots past the end of the list, or over a null entry, stay empty with pos_ at -1.
        if (!recipes_ || at >= recipes_->size() || !(*recipes_)[at]) continue;
        slots_[static_cast<std::size_t>(i)]->setItemVo((*recipes_)[at]->item);
        pos_[static_cast<std::size_t>(i)] = static_cast<int>(at);
    }
}

std::string CastingPanel::pageText() const { return flip_ && flip_->pageTf ? flip_->pageTf->text() : std::string(); }

// Starts a press on a filled slot and waits for the release on the stage, which is heard wherever
// the pointer ends up. Off the stage there is no release to wait for, so the slot is selected at
// once.
void CastingPanel::pressSlot(int index) {
    if (!slots_[static_cast<std::size_t>(index)]->item()) return;
    auto* stage = ui_->stage();
    if (!stage) {
        selectSlot(index);
        return;
    }
    // A second press before the release replaces the earlier listener, so one release selects one
    // slot.
    if (stage_ && upId_) stage_->removeEventListener(upId_);
    stage_ = stage;
    upId_ = stage->addEventListener(platform::MouseEvent::MOUSE_UP, [this, index](platform::Event&) { onUp(index); });
}

// Ends the press: the stage listener and both of its fields are cleared first, so every exit below
// leaves nothing waiting.
void CastingPanel::onUp(int index) {
    auto* stage = stage_;
    if (stage && upId_) stage->removeEventListener(upId_);
    upId_ = 0;
    stage_ = nullptr;
    if (!stage) return;
    const auto r = equipLabel_->labelContainer()->getBounds(stage);
    const double x = stage->pointerX(), y = stage->pointerY();
    // The right and bottom edges are outside: a slot at x = 100 with width 50 covers 100 up to,
    // but not including, 150.
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return;  // over the equipment slot
    selectSlot(index);
}

// Makes the slot's recipe the current one, or, if its item is already in the equipment slot, sends
// the same item notice as a click on a material.
void CastingPanel::selectSlot(int index) {
    auto& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot->item() || !recipes_) return;
    // Compares pointers, so only the very same item object counts as already chosen, not an equal
    // one.
    if (equipLabel_->item() && equipLabel_->item() == slot->item()) {
        Module::SendNotification(Share::CONST_CLICK_BAGGRID,
                                 com::makeRecord({{"item", slot->item()}, {"fromType", 11}}));
        return;
    }
    // Takes the highlight off the previous slot before selectedSlot_ is overwritten, since that
    // index is the only record of where it was.
    if (selectedSlot_ >= 0) slots_[static_cast<std::size_t>(selectedSlot_)]->removeGlassIcon();
    selectedSlot_ = index;
    const int at = pos_[static_cast<std::size_t>(index)];
    selected_ = at >= 0 && static_cast<std::size_t>(at) < recipes_->size() ? (*recipes_)[static_cast<std::size_t>(at)]
                                                                           : nullptr;
    updateCasting();
    slot->addGlassIcon(picker_ ? picker_->getBitmap("glass_icon") : nullptr);
}

// Redraws the selected recipe and recomputes both flags from the current bag and silver, so it can
// be called again after either changes. Without a selection it does nothing.
void CastingPanel::updateCasting() {
    if (!selected_) return;
    equipLabel_->setItemVo(selected_->item);
    if (auto t = ui_->getChild<platform::TextField>("nameTf"); t && selected_->item) {
        // The name's colour comes from the frame of the equipment slot's "di_mc" clip, so it is
        // read after setItemVo(); without the clip, frame 0 is used.
        auto frame = equipLabel_->labelContainer()->getChild<platform::MovieClip>("di_mc");
        const std::string colour = utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0);
        t->setHtmlText(mathext::addBoldToName(mathext::addColorToName(selected_->item->Name(), colour)).html);
    }
    // Both flags start true and the checks below can only lower them. Despite its name, unEnough_
    // is true when the silver suffices; canDo_ is true when every material does.
    unEnough_ = canDo_ = true;
    if (castingBtn_) castingBtn_->setEnabled(true);
    auto share = castingSharedData();
    for (int i = 0; i < CONST_CASTING_NUM; ++i) {
        auto count = ui_->getChild<platform::TextField>("numTf_" + std::to_string(i));
        auto& slot = materials_[static_cast<std::size_t>(i)];
        // A recipe may list fewer than three materials; the remaining slots are blanked so nothing
        // from the previous recipe stays.
        if (static_cast<std::size_t>(i) >= selected_->costData.size()) {
            slot->reset();
            if (count) count->setText("");
            continue;
        }
        const auto& m = selected_->costData[static_cast<std::size_t>(i)];
        // An id of 0 or less marks an unused entry, which is blanked and does not affect canDo_.
        if (m.id <= 0) {
            slot->reset();
            if (count) count->setText("");
            continue;
        }
        slot->setItemVo(GameLogic::ItemFactory::CreateItemById(m.id, m.num));
        // Without the shared data the count is 0, so a material that needs one or more blocks the
        // casting.
        const int owned = share ? share->getRolBagItemNumAt(m.id) : 0;
        if (owned < m.num) canDo_ = false;
        // Owning 2 of 5 shows a red 2 followed by "/5" and makes canDo_ false; owning 5 or more
        // uses the normal colour.
        if (count)
            count->setHtmlText(
                mathext::addColorToName(std::to_string(owned), owned < m.num ? "#FF0000" : "#FFF2D3").html + "/" +
                std::to_string(m.num));
    }
    if (auto t = ui_->getChild<platform::TextField>("costTf")) t->setText("x " + std::to_string(selected_->costNum));
    auto player = utils::CommonUtils::GetPlayer();
    // A missing player or missing base info counts as too little silver.
    if (!player || !player->baseInfo || player->baseInfo->silver < selected_->costNum) unEnough_ = false;
}

// Acts on the flags left by the last updateCasting(), without counting again.
void CastingPanel::onCasting() {
    if (!unEnough_) {
        mathext::openWarning(4);
        return;
    }
    if (!canDo_) {
        mathext::openWarning(7601);
        return;
    }
    // The flags start true, so they do not prove that a recipe was picked; this test does.
    if (!selected_) return;
    // The bar is still up when this method returns.
    utils::LoadingBar::show();
    GameLogic::smithy::ReqForgeEquipmentCntPtl request(selected_->id);
    GameLogic::SocketConnection::sendBin(request);
}

// Runs once, whether called directly or by the destructor; the flag also turns a later reset()
// into a no-op.
void CastingPanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The stage can outlive the panel, and the listener holds this, so a press still waiting for
    // its release must be cut off here.
    if (stage_ && upId_) stage_->removeEventListener(upId_);
    if (castingBtn_ && btnId_) castingBtn_->removeEventListener(btnId_);
    if (castingBtn_) castingBtn_->destroy();
    if (flip_) flip_->destroy();
    scroll_.reset();
    for (auto& m : materials_)
        if (m) m->relase();
    for (auto& s : slots_)
        if (s) s->relase();
    if (equipLabel_) equipLabel_->relase();
    if (ui_) ui_->removeChildren();
}

}  // namespace smithy
