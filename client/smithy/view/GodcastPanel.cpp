/*
 * Draws what one god-cast step costs and gains, and sends the request for it.
 * disposeGodcostPreview starts over with a chosen item and fills the before column, while
 * updateGodCast writes the after column without clearing the rest. Both put the item into
 * equipLabel_ through isGodcastLimit, and equip() reads it back from there for the later steps.
 * fillMaterials leaves its verdict in unEnough_ and canDo_, which onGodcast tests before it sends
 * anything. ui_ is set until destroy() and its absence marks a destroyed panel.
 */
#include "client/smithy/view/GodcastPanel.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/smithy/Effects.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/view/PropertyText.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ForgeCfg.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Materials of this item type are counted through the shared bag data, the others through the
// smithy proxy.
constexpr int kGem = 9;

std::shared_ptr<Share> godcastSharedData() {
    return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME));
}

// Yields 0 without a player or base info, so a step that costs silver then counts as unaffordable.
std::int64_t silver() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->silver : 0;
}

// Growth of one attribute in a list (0 without a positive entry).
double growthOf(const std::vector<GameLogic::PlusProperty>& list, int type) {
    // An entry of the right type with a base of 0 or less does not end the search; a later
    // positive one can still match.
    for (const auto& p : list)
        if (p.type == type && p.base > 0) return p.base;
    return 0;
}

}  // namespace

GodcastPanel::GodcastPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy)
    : GameLogic::SmithyBasicWindow(std::move(art)), proxy_(proxy) {
    auto& a = *ui_;
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("godcastBtn"))
        godCastBtn_ = std::make_shared<zek::TouchButton>(skin);
    for (int i = 0; i < CONST_GODCAST_NUM; ++i) {
        auto slot = a.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // Art without this child gets an empty sprite under the same name, so each of the three
        // slots has a container for its label and its listener.
        if (!slot) {
            slot = std::make_shared<platform::Sprite>();
            slot->setName("slot_" + std::to_string(i));
            a.addChild(slot);
        }
        slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
        // The index is captured by value, so each slot reports its own number. The id is kept
        // because destroy() needs it to detach the listener.
        slotIds_[static_cast<std::size_t>(i)] =
            slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { onMaterial(i); });
    }
    if (auto t = a.getChild<platform::TextField>("nameTf"))
        t->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (auto t = a.getChild<platform::TextField>("costTf")) t->setText("x 0");
    completeEffect_ = a.getChild<platform::MovieClip>("complete_effect");
    castEffect_ = a.getChild<platform::MovieClip>("cast_effect");
    GameLogic::prepareEffect(completeEffect_);
    GameLogic::prepareEffect(castEffect_);
    // Comes after the button is made, since registerListener skips a missing button.
    registerListener();
}

// Harmless after an explicit destroy(), which has already cleared ui_ and makes this second call
// return at once.
GodcastPanel::~GodcastPanel() { GodcastPanel::destroy(); }

void GodcastPanel::registerListener() {
    GameLogic::SmithyBasicWindow::registerListener();
    // The test of btnId_ keeps a repeated call from attaching a second listener, which would send
    // two requests for one press.
    if (godCastBtn_ && !btnId_)
        btnId_ = godCastBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onGodcast(); });
}

void GodcastPanel::removeListener() {
    if (godCastBtn_ && btnId_) godCastBtn_->removeEventListener(btnId_);
    // Zeroing the id lets registerListener attach the button again.
    btnId_ = 0;
    GameLogic::SmithyBasicWindow::removeListener();
}

std::shared_ptr<GameLogic::EquipItem> GodcastPanel::equip() const {
    // Null when there is no label, when the label is empty or when its item is not an equipment;
    // callers have to test it.
    return equipLabel_ ? std::dynamic_pointer_cast<GameLogic::EquipItem>(equipLabel_->item()) : nullptr;
}

std::string GodcastPanel::text(const std::string& field) const {
    auto t = ui_ ? ui_->getChild<platform::TextField>(field) : nullptr;
    return t ? t->text() : std::string();
}

// Blanks both growth columns, the counts and the material slots. It uses ui_ untested, so it may
// run only before destroy().
void GodcastPanel::clearAll() {
    for (int i = 0; i < CONST_GODCAST_NUM; ++i) {
        const std::string n = std::to_string(i);
        for (const std::string& f : {"bnameTf" + n, "bnumTf" + n, "anameTf" + n, "anumTf" + n, "numTf_" + n})
            if (auto t = ui_->getChild<platform::TextField>(f)) t->setText("");
        slots_[static_cast<std::size_t>(i)]->reset();
    }
    if (auto t = ui_->getChild<platform::TextField>("costTf")) t->setText("x 0");
}

// Writes one column of growth rows. Rows it does not reach keep their old text, so a fresh preview
// has to call clearAll first.
void GodcastPanel::growthRows(bool after, const GameLogic::EquipItem& item) {
    auto& tables = utils::ConfigResManager::instance();
    auto cfg = tables.getItemCfgById(item.ItemID());
    if (!cfg) return;
    const auto* rows = tables.getEquipGodCast(item.ItemID());
    const int g = item.godCast;
    // Row g − 1 belongs to the last step taken: count 3 reads index 2. Count 0, or a count beyond
    // the table, adds no bonus.
    const utils::GodCastCfg* bonus = rows && g > 0 && static_cast<std::size_t>(g) <= rows->size()
                                         ? (*rows)[static_cast<std::size_t>(g - 1)].get()
                                         : nullptr;
    int row = 0;
    // The order of the codes is the order on screen. A type without growth of its own is skipped
    // without using up a row: with growth for 34 and 30 only, 30 lands in row 1.
    for (int type : {34, 36, 30}) {
        if (row >= CONST_GODCAST_NUM) break;
        const double own = growthOf(cfg->strengthprops, type);
        if (own <= 0) continue;
        // The bonus is added only to growth the item already has: 3 of its own and 0.5 from the
        // row show as 3.5.
        const double value = own + (bonus ? growthOf(bonus->baseprops, type) : 0);
        const auto [name, sign] = tables.getUnsignedAttributes(type);
        // Blanks at the end of the name are cut so that text 86010 follows it directly.
        std::string plain = name;
        while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t')) plain.pop_back();
        const std::string n = std::to_string(row);
        if (auto t = ui_->getChild<platform::TextField>((after ? "anameTf" : "bnameTf") + n))
            t->setText(plain + tables.getUiTips(86010));
        if (auto t = ui_->getChild<platform::TextField>((after ? "anumTf" : "bnumTf") + n))
            t->setText(sign + decimalText(value));
        ++row;
    }
}

// Shows the needs of one step and judges them. Both flags start out true and are only lowered
// here, so a caller that wants canDo_ false must set it after this call.
void GodcastPanel::fillMaterials(const utils::GodCastCfg& row) {
    // unEnough_ is true while the silver covers the cost, and canDo_ while every material is held
    // in full.
    unEnough_ = canDo_ = true;
    auto share = godcastSharedData();
    const auto self = equip();
    for (int i = 0; i < CONST_GODCAST_NUM; ++i) {
        auto& slot = slots_[static_cast<std::size_t>(i)];
        auto count = ui_->getChild<platform::TextField>("numTf_" + std::to_string(i));
        const bool has =
            static_cast<std::size_t>(i) < row.costData.size() && row.costData[static_cast<std::size_t>(i)].id > 0;
        // A missing entry or an id of 0 or less is an empty slot: it asks for nothing and leaves
        // canDo_ alone.
        if (!has) {
            slot->reset();
            if (count) count->setText("");
            continue;
        }
        const auto& m = row.costData[static_cast<std::size_t>(i)];
        auto item = GameLogic::ItemFactory::CreateItemById(m.id, m.num);
        slot->setItemVo(item);
        // The proxy also gets the Guid of the equipment on the panel, or an empty string when
        // there is none. Gem counts without shared data are 0.
        const int owned = item && item->Type() == kGem ? (share ? share->getRolBagItemNumAt(m.id) : 0)
                                                       : proxy_.getRolBagEquipItem(m.id, self ? self->Guid() : "");
        // Holding exactly the needed number is enough. With 2 held of 5 the slot reads 2/5, the 2
        // in red, and canDo_ drops.
        if (owned < m.num) canDo_ = false;
        if (count)
            count->setHtmlText(
                mathext::addColorToName(std::to_string(owned), owned < m.num ? "#FF0000" : "#FFF2D3").html + "/" +
                std::to_string(m.num));
    }
    if (auto t = ui_->getChild<platform::TextField>("costTf")) t->setText("x " + std::to_string(row.costNum));
    if (silver() < row.costNum) unEnough_ = false;
}

// More than a test: it also places the item in the label and writes its name, so both callers run
// it even when the table has no further row. No item or no label counts as capped.
bool GodcastPanel::isGodcastLimit(const std::shared_ptr<GameLogic::EquipItem>& item) {
    if (!item || !equipLabel_) return true;
    equipLabel_->setItemVo(item);
    if (auto t = ui_->getChild<platform::TextField>("nameTf")) {
        // Read after setItemVo, because the colour of the name follows the frame the label shows
        // for this item. Without the clip, 0 is passed.
        auto frame = equipLabel_->labelContainer()->getChild<platform::MovieClip>("di_mc");
        const std::string colour = utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0);
        t->setHtmlText(mathext::addBoldToName(mathext::addColorToName(item->Name(), colour)).html);
    }
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(item->ItemID());
    // Without a config row the cap is 0, so a count of 0 already reaches it.
    return item->godCast >= (cfg ? cfg->godCastLimit : 0);
}

// Returns false only when the item is refused, that is, no equipment or no god-cast rows. An item
// at its cap is accepted and returns true, with the button off.
bool GodcastPanel::disposeGodcostPreview(const GameLogic::ItemPtr& item) {
    unEnough_ = canDo_ = true;
    clearAll();
    auto e = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
    rows_ = e ? utils::ConfigResManager::instance().getEquipGodCast(e->ItemID()) : nullptr;
    if (!e || !rows_ || rows_->empty()) {
        if (equipLabel_) equipLabel_->reset();
        mathext::openWarning(7602);
        canDo_ = false;
        return false;
    }
    // The count itself is the index of the next step: at count 2 the costs come from index 2,
    // while growthRows takes the bonus from index 1. The size test guards that access when the cap
    // exceeds the table.
    if (!isGodcastLimit(e) && static_cast<std::size_t>(e->godCast) < rows_->size()) {
        fillMaterials(*(*rows_)[static_cast<std::size_t>(e->godCast)]);
        growthRows(false, *e);
        if (godCastBtn_) godCastBtn_->setEnabled(true);
    } else {
        if (godCastBtn_) godCastBtn_->setEnabled(false);
        // Makes onGodcast refuse with a warning even if it is called while the button is off.
        canDo_ = false;
    }
    return true;
}

// Shows the equipment as it now stands. Anything but an equipment is ignored and leaves the panel
// as it was.
void GodcastPanel::updateGodCast(const GameLogic::ItemPtr& item) {
    auto e = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
    if (!e) return;
    rows_ = utils::ConfigResManager::instance().getEquipGodCast(e->ItemID());
    // Called outside the condition below, so label and name are refreshed even when rows_ is null.
    const bool capped = isGodcastLimit(e);
    // Written at the cap too, so the gain of the last possible step is still shown.
    growthRows(true, *e);
    if (!capped && rows_ && static_cast<std::size_t>(e->godCast) < rows_->size()) {
        fillMaterials(*(*rows_)[static_cast<std::size_t>(e->godCast)]);
        if (godCastBtn_) godCastBtn_->setEnabled(true);
    } else {
        if (godCastBtn_) godCastBtn_->setEnabled(false);
        canDo_ = false;
    }
}

void GodcastPanel::onGodcast() {
    auto e = equip();
    if (!e) return;
    if (!unEnough_) {
        mathext::openWarning(4);
        return;
    }
    if (!canDo_) {
        mathext::openWarning(7600);
        return;
    }
    // The last result becomes the starting point of the new step: 3.5 in the after column moves to
    // the before column. Rows with an empty after name are skipped, which keeps the previewed
    // values on the first cast.
    for (int i = 0; i < CONST_GODCAST_NUM; ++i) {
        const std::string n = std::to_string(i);
        auto an = ui_->getChild<platform::TextField>("anameTf" + n);
        if (!an || an->text().empty()) continue;
        if (auto bn = ui_->getChild<platform::TextField>("bnameTf" + n)) bn->setText(an->text());
        auto av = ui_->getChild<platform::TextField>("anumTf" + n);
        if (auto bv = ui_->getChild<platform::TextField>("bnumTf" + n); bv && av) bv->setText(av->text());
    }
    utils::LoadingBar::show();
    GameLogic::smithy::ReqCastEquipmentCntPtl request(e->Guid());
    GameLogic::SocketConnection::sendBin(request);
}

// The index must be 0 to 2 and is not checked. An empty slot sends nothing.
void GodcastPanel::onMaterial(int index) {
    const auto& item = slots_[static_cast<std::size_t>(index)]->item();
    if (item) Module::SendNotification(Share::CONST_CLICK_BAGGRID, com::makeRecord({{"item", item}, {"fromType", 11}}));
}

void GodcastPanel::playCompleteEffect() { GameLogic::playOnce(completeEffect_); }

void GodcastPanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    // The base reset runs even on a destroyed panel; the lines below need ui_.
    if (!ui_) return;
    if (auto t = ui_->getChild<platform::TextField>("nameTf"))
        t->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (godCastBtn_) godCastBtn_->setEnabled(false);
    clearAll();
    // rows_ only borrows the table's list, so dropping the pointer frees nothing.
    rows_ = nullptr;
}

void GodcastPanel::destroy() {
    if (!ui_) return;
    // Has to come before the button is released, since removeListener detaches through it.
    removeListener();
    GameLogic::SmithyBasicWindow::destroy();
    if (godCastBtn_) godCastBtn_->destroy();
    godCastBtn_.reset();
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) {
            // The listeners capture this, so they are detached here, while the label still has its
            // container.
            if (slotIds_[i]) slots_[i]->labelContainer()->removeEventListener(slotIds_[i]);
            slots_[i]->relase();
        }
    GameLogic::dropEffect(completeEffect_);
    GameLogic::dropEffect(castEffect_);
    ui_->removeChildren();
    // Released last, because the steps above still use it; from here on destroy() and reset()
    // return early.
    ui_.reset();
}

}  // namespace smithy
