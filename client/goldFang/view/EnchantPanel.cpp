/*
 * Shows what enchanting a gem would change and cost, and sends the request for it.
 * updateEchantPreview drives the tab: it stores the gem, reads the item and enchant tables, fills
 * the before and after fields, counts the two materials in the shared bag data and sets the
 * enchant button by that count. onEnchant and onMaterial work from the stored gem_ and materials_,
 * so they do nothing until a preview has filled them. reset goes back to the empty title, and
 * destroy detaches what the constructor attached.
 */
#include "client/goldFang/view/EnchantPanel.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ForgeCfg.h"
#include "client/utils/ItemCfg.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace goldFang {

using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// The children that showPreview switches together. nameTf is among them, so code that hides the
// preview but still wants a title must show that field again.
constexpr const char* kPreview[] = {"nameTf",     "addMc1",    "addMc2",     "rankT_0", "rankT_1",    "equip_slot",
                                    "dyTf1",      "dyTf2",     "bnumTf1",    "anumTf1", "fumoNumTf",  "bnameTf2",
                                    "bnameTf22",  "bnumTf2",   "anumTf2",    "slot_0",  "slot_1",     "hasNumTf1",
                                    "needNumTf1", "hasNumTf2", "needNumTf2", "costTf",  "BefumoNumTf"};

// Gives null when the proxy is missing or of another type; the preview then counts no materials as
// held.
std::shared_ptr<Share> enchantSharedData() {
    return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME));
}

// The enchant row of a type at a level, or none.
std::shared_ptr<utils::GemFumoVo> rowOf(int type, int level) {
    // The match is on the row's own type and level, not on the dictionary key, so a lookup is a
    // linear scan. Null rows are skipped.
    for (const auto& [key, row] : utils::ConfigResManager::instance().genFumoDict())
        if (row && row->fmType == type && row->index == level) return row;
    return nullptr;
}

}  // namespace

EnchantPanel::EnchantPanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : GameLogic::SmithyBasicWindow(std::move(art)) {
    auto& a = *ui_;
    (void)utils::ConfigResManager::instance().genFumoDict();
    resMc_ = a.getChildByName("resMc");
    if (resMc_) resMc_->setVisible(false);
    // The title has to be read from the art before a gem's name overwrites it; reset puts it back.
    if (auto name = field("nameTf")) emptyTitle_ = name->text();
    if (auto cost = field("costTf")) cost->setText("0");
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("ruleBtn"))
        ruleBtn_ = std::make_shared<zek::TouchButton>(skin);
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("fumoBtn"))
        fumoBtn_ = std::make_shared<zek::TouchButton>(skin);
    if (fumoBtn_) fumoBtn_->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        rank_[static_cast<std::size_t>(i)] = a.getChild<platform::MovieClip>("rankT_" + std::to_string(i));
        if (rank_[static_cast<std::size_t>(i)]) rank_[static_cast<std::size_t>(i)]->gotoAndStop(1);
        materialSlots_[static_cast<std::size_t>(i)] =
            a.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (auto slot = materialSlots_[static_cast<std::size_t>(i)]) {
            if (auto di = slot->getChild<platform::MovieClip>("di_mc")) di->gotoAndStop(4);
            // The listener captures this and the slot's index; the id is kept so that destroy can
            // detach it.
            materialIds_[static_cast<std::size_t>(i)] =
                slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { onMaterial(i); });
        }
    }
    for (const char* name : {"bnumTf1", "anumTf1", "bnumTf2", "anumTf2"})
        if (auto t = field(name)) t->setText("0");
    if (auto t = field("fumoNumTf")) t->setText("(+0)");
    if (ruleBtn_)
        ruleId_ = ruleBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            Module::SendNotification(GoldFangProxy::EVENT_ECHANG_RULE);
        });
    if (fumoBtn_)
        fumoId_ = fumoBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onEnchant(); });
    // Hides the preview until a gem arrives, whatever visibility the art came with.
    showPreview(false);
}

// A destructor does not dispatch to a more derived override, and the qualified call makes plain
// that this class's version runs.
EnchantPanel::~EnchantPanel() { EnchantPanel::destroy(); }

// Looks the field up by name at each use and gives null when the art lacks it, so callers test the
// result.
std::shared_ptr<platform::TextField> EnchantPanel::field(const std::string& name) const {
    return ui_ ? ui_->getChild<platform::TextField>(name) : nullptr;
}

void EnchantPanel::showPreview(bool on) {
    for (const char* name : kPreview)
        if (auto o = ui_->getChildByName(name)) o->setVisible(on);
}

// One child can stand for the whole group because showPreview switches them together, and rankT_0
// is not among the fields hidden again for an unenchanted gem.
bool EnchantPanel::previewShown() const {
    auto o = ui_ ? ui_->getChildByName("rankT_0") : nullptr;
    return o && o->visible();
}

// Two levels are at work: gemLevel from the item table selects the next item, and gemEnchantLevel
// from the gem selects the enchant rows. An item that is not a GemItem is shown as type 0 at level
// 0. A null item leaves the panel as it was.
void EnchantPanel::updateEchantPreview(const GameLogic::ItemPtr& item) {
    auto gem = std::dynamic_pointer_cast<GameLogic::GemItem>(item);
    if (!item || !equipLabel_) return;
    gem_ = item;
    equipLabel_->setItemVo(item);
    auto& tables = utils::ConfigResManager::instance();
    auto cfg = tables.getItemCfgById(item->ItemID());
    // Relies on consecutive ids: the gem one level up is taken to have the next id, so gem 500 is
    // compared with 501. At the top level the gem is compared with itself.
    auto nextCfg = cfg && cfg->gemLevel < kTopLevel ? tables.getItemCfgById(item->ItemID() + 1) : cfg;
    if (auto t = field("nameTf")) t->setText(item->Name());
    showPreview(true);
    const std::string attr = cfg ? utils::CommonUtils::GetAttributesText(cfg->gemType1) : std::string();
    for (const char* name : {"dyTf1", "dyTf2"})
        if (auto t = field(name)) t->setText(attr);
    const int level = gem ? gem->gemEnchantLevel : 0, type = gem ? gem->type : 0;
    if (level >= 0 && level <= kTopLevel) {
        // Frames count from 1, so frame 1 stands for level 0. A gem at level 3 shows frame 4 as
        // its present rank and frame 5 as the next.
        if (rank_[0]) rank_[0]->gotoAndStop(level + 1);
        if (rank_[1]) rank_[1]->gotoAndStop(level + 2);
    }
    auto now = rowOf(type, level);
    auto next = level < kTopLevel ? rowOf(type, level + 1) : nullptr;
    // The price stands in the row of the level being reached: going from 3 to 4 is paid by row 4.
    // At the top level there is no next row, so the current one is used.
    auto costs = level < kTopLevel ? next : now;
    const int addNow = now ? now->atAdd : 0, fumoNow = now ? now->atFumo : 0;
    const int addNext = next ? next->atAdd : 0, fumoNext = next ? next->atFumo : 0;
    const int base = cfg ? cfg->gemValue1 : 0, baseNext = nextCfg ? nextCfg->gemValue1 : 0;
    auto set = [this](const char* name, const std::string& text) {
        if (auto t = field(name)) t->setText(text);
    };
    auto show = [this](const char* name, bool on) {
        if (auto o = ui_->getChildByName(name)) o->setVisible(on);
    };
    set("bnumTf1", std::to_string(base));
    set("anumTf1", std::to_string(baseNext));
    // An unenchanted gem has no present bonus, so three fields that showPreview(true) has just
    // shown are hidden again. This has to stay after that call.
    if (level == 0) {
        for (const char* name : {"bnameTf2", "bnumTf2", "BefumoNumTf"}) show(name, false);
        set("bnumTf2", "0");
    } else {
        for (const char* name : {"bnameTf2", "bnumTf2", "BefumoNumTf"}) show(name, true);
        set("BefumoNumTf", "(+" + std::to_string(addNow) + ")");
        set("bnumTf2", attr + std::to_string(fumoNow));
    }
    // At the top level the next row is null and its values are 0, so the after fields repeat the
    // current bonus. Below it, with atAdd 6 in row 3 and 8 in row 4, a level 3 gem shows "(+6)"
    // before and "(+8)" after.
    if (level >= kTopLevel) {
        set("fumoNumTf", "(+" + std::to_string(addNow) + ")");
        set("anumTf2", attr + std::to_string(fumoNow));
    } else {
        set("fumoNumTf", "(+" + std::to_string(addNext) + ")");
        set("anumTf2", attr + std::to_string(fumoNext));
    }
    set("costTf", std::to_string(costs ? costs->costNum1 : 0));
    const int ids[2] = {costs ? costs->costTy2 : 0, costs ? costs->costTy3 : 0};
    const int need[2] = {costs ? costs->costNum2 : 0, costs ? costs->costNum3 : 0};
    auto share = enchantSharedData();
    bool enough = true;
    for (std::size_t i = 0; i < 2; ++i) {
        // An id of 0 means the slot has no material. held then stays 0, which still counts as
        // enough when the amount needed is 0.
        materials_[i] = ids[i] > 0 ? GameLogic::ItemFactory::CreateItemById(ids[i]) : nullptr;
        int held = 0;
        // Clearing comes first, even when no new material follows, or the previous gem's icon
        // would stay in the slot.
        if (materialSlots_[i]) GameLogic::IconServices::clear(*materialSlots_[i]);
        if (materials_[i]) {
            if (materialSlots_[i]) GameLogic::IconServices::icon(materials_[i]->Icon(), *materialSlots_[i]);
            held = share ? share->getRolBagItemNumAt(ids[i]) : 0;
        }
        const std::string n = std::to_string(i + 1);
        set(("hasNumTf" + n).c_str(), std::to_string(need[i]));
        // By content, hasNumTf carries the amount needed and needNumTf the amount held. Needing 5
        // with 3 in the bag gives "5" and "/3" in red; with 5 or more held the second part is
        // green.
        if (auto t = field("needNumTf" + n)) {
            t->setText("/" + std::to_string(held));
            t->setTextColor(held >= need[i] ? 0x00FF33 : 0xFF0000);
        }
        // One short material is enough to disable the button, however many of the other are held.
        if (held < need[i]) enough = false;
    }
    if (fumoBtn_) fumoBtn_->setEnabled(enough);
}

// gem_ is set by the preview and dropped by reset, so a click without a gem on show sends nothing.
// Only the gem's Guid is sent; the materials are not named in the request.
void EnchantPanel::onEnchant() {
    if (!gem_) return;
    GameLogic::smithy::ReqEchantCntPtl request(gem_->Guid());
    GameLogic::SocketConnection::sendBin(request);
}

// The index is used unchecked and must be 0 or 1, which is what the constructor's listeners pass.
// A slot without a material ignores the click.
void EnchantPanel::onMaterial(int index) {
    const auto& item = materials_[static_cast<std::size_t>(index)];
    if (item) Module::SendNotification(Share::CONST_CLICK_BAGGRID, com::makeRecord({{"item", item}, {"fromType", 11}}));
}

void EnchantPanel::showEffect() {
    if (!resMc_) return;
    resMc_->setVisible(true);
    std::weak_ptr<platform::DisplayObject> weak = resMc_;
    // The first run starts where the art placed resMc_. Its end parks the object at y 207, so
    // later runs travel the 47 units from there to 160. The callback holds a weak pointer and does
    // nothing if the object is gone.
    platform::Tween::to(resMc_, 2, platform::TweenVars().x(375).y(160).onComplete([weak] {
        if (auto r = weak.lock()) {
            r->setPosition(375, 207);
            r->setVisible(false);
        }
    }));
}

// Dropping gem_ and disabling the button go together, so no request can be made for a gem that is
// no longer shown.
void EnchantPanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    if (!ui_) return;
    gem_.reset();
    showPreview(false);
    // Has to follow showPreview(false), which hides nameTf along with the rest of the preview.
    if (auto t = field("nameTf")) {
        t->setText(emptyTitle_);
        t->setVisible(true);
    }
    if (fumoBtn_) fumoBtn_->setEnabled(false);
}

void EnchantPanel::destroy() {
    if (destroyed_ || !ui_) return;
    destroyed_ = true;
    // The tween is stopped first, or it would go on moving resMc_ while the panel is torn down and
    // afterwards.
    if (resMc_) platform::Tween::killTweensOf(resMc_.get());
    GameLogic::SmithyBasicWindow::destroy();
    // The buttons and material slots are held by pointers of this panel, so they can still be
    // detached after the base class has done its own cleanup.
    if (ruleBtn_ && ruleId_) ruleBtn_->removeEventListener(ruleId_);
    if (fumoBtn_ && fumoId_) fumoBtn_->removeEventListener(fumoId_);
    for (std::size_t i = 0; i < 2; ++i)
        if (materialSlots_[i] && materialIds_[i]) {
            materialSlots_[i]->removeEventListener(materialIds_[i]);
            GameLogic::IconServices::clear(*materialSlots_[i]);
        }
    if (fumoBtn_) fumoBtn_->destroy();
    if (ruleBtn_) ruleBtn_->destroy();
}

std::string EnchantPanel::text(const std::string& name) const {
    auto t = field(name);
    return t ? t->text() : std::string();
}

// Gives 0 for a missing clip, which cannot be mistaken for a real frame since those start at 1. i
// must be 0 or 1.
int EnchantPanel::rankFrame(int i) const {
    const auto& r = rank_[static_cast<std::size_t>(i)];
    return r ? r->currentFrame() : 0;
}

}  // namespace goldFang
