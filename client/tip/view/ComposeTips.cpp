/*
 * Adds to an item tip the picture pairs that show what the item turns into, with the matching
 * buttons. Both tips let BaseTip build the common part, read the product ids and counts from the
 * item, create the product through ItemFactory and hand both items to a pair. For fragments, a tap
 * on the product opens a second tip inside the first, built from the product's config row.
 * release() takes the listeners, pairs and inner tip down before the base part.
 */
#include "client/tip/view/ComposeTips.h"

#include "client/Const.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/EquipTip.h"
#include "client/tip/view/TipGroupContainer.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/FighterCfg.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace tip {

using GameLogic::ItemFactory;

namespace {

// An id of 0 means that the item has no product.
struct Product {
    int id = 0;
    int number = 0;
};

// Tries the item kinds in turn; a null item fails each cast and yields id 0.
Product productOf(const GameLogic::Item* item) {
    if (auto* s = dynamic_cast<const GameLogic::SuipianItem*>(item)) return {s->productId, s->productNumber};
    if (auto* e = dynamic_cast<const GameLogic::ExpCard*>(item)) return {e->productId, e->productNumber};
    if (auto* c = dynamic_cast<const GameLogic::CardComposeItem*>(item)) return {c->productId, c->productNumber};
    return {};
}

// Returns null when the symbol cannot be created, and callers check for that. The art is moved
// left by the group's left margin before it is added.
std::unique_ptr<ComposeTipGroup> makePair(TipGroupContainer& group, const std::string& symbol, bool hideCaption) {
    auto art = group.art().createSprite(symbol);
    if (!art) return nullptr;
    if (hideCaption)
        if (auto desc = art->getChildByName("desc")) desc->setVisible(false);
    art->setX(-group.margingLeft);
    group.addFixed(art);
    return std::make_unique<ComposeTipGroup>(art);
}

}  // namespace

SuipianTip::~SuipianTip() = default;

void SuipianTip::initialize() {
    BaseTip::initialize();
    const Product p = productOf(_baseItem.get());
    if (p.id != 0) {
        if (auto product = ItemFactory::CreateItemById(p.id)) {
            pair_ = makePair(getGroup("composeItem"), "share_composeGroup01", !previewsProduct());
            if (pair_) {
                pair_->updateData(_baseItem, product, p.number, 0);
                if (previewsProduct() && pair_->item2()) {
                    // Key number 7 sets this listener apart from others of the same owner, while
                    // removeEventListenersOf(this) in release() still finds it.
                    pair_->item2()->labelContainer()->addEventListener(platform::MouseEvent::CLICK,
                                                                       platform::ListenerKey(this, 7),
                                                                       [this](platform::Event&) { onProductTap(); });
                }
            }
            updateLayout();
            // Depends on the product and the source, not on the pair's art, so the button appears
            // even when the pair could not be made.
            if (_fromType == 0) addComposeBtn();
        }
    }
    canSell();
    if (_fromType == 0) {
        addBtnShow();
        addBtnSell();
    }
    updateStageSize();
    // Taken after the layout is finished; onProductTap() measures the shift for a card preview
    // from this position.
    if (ui()) rememberedX_ = ui()->x();
}

void SuipianTip::onProductTap() {
    // An open preview blocks further taps, so the tip is shifted and gains a child only once.
    if (productTip_ || released() || !pair_) return;
    const Product p = productOf(_baseItem.get());
    auto cfg = utils::CommonUtils::GetItemCfg(p.id);
    if (!cfg || !ui()) return;
    const bool narrow = utils::Module::stageWidth() <= 960;
    const bool tall = utils::Module::stageHeight() > 640;
    // The product exists only as a config row here, so a card and its fighter are put together
    // from that row for CardTip to read.
    if (cfg->type == 16) {
        auto card = std::make_shared<GameLogic::FighterCard>();
        card->setItemID(cfg->id);
        card->WriteByCfg(*cfg);
        auto f = std::make_shared<GameLogic::Fighter>();
        f->level = cfg->level;
        f->id = cfg->fighterId;
        // Without a fighter row, just the level and id are set and the other values keep their
        // defaults.
        if (const auto& r = cfg->fighter) {
            f->starlv = r->starLv;
            f->appr = r->appr;
            f->hp = r->hp;
            f->charkra = r->chakera;
            f->setAttack(r->attack);
            f->defense = r->defense;
            f->speed = r->speed;
            f->hit = r->hit;
            f->crush = r->crush;
            f->rxClass = r->rxClass;
            f->miss = r->miss;
            f->critical = r->critical;
            f->type = r->type;
        }
        card->fighter = f;
        auto tipView = basic::BasicView::create<CardTip>(tips_, card, -1, -1, true, true);
        productTip_ = tipView;
        if (narrow)
            tipView->setX(80 * client::Const::SCALExy - 20);
        else {
            tipView->setX(-30);
            tipView->setY(tipView->y() - 20);
        }
        // Comes last because a tall stage replaces the y chosen above: at height 700 the preview
        // sits at -20 whatever the width.
        if (tall) tipView->setY(-20);
        // Index 0 puts the preview behind the tip's other children.
        ui()->addChildAt(tipView, 0);
        // Makes room for the preview: a width of 400 moves the tip 400 / 2 - 80 = 120 to the left
        // of the remembered x.
        ui()->setX(rememberedX_ - (tipView->width() / 2 - 80));
    } else if (cfg->type == 1) {
        auto equip = std::make_shared<GameLogic::EquipItem>();
        equip->WriteByCfg(*cfg);
        equip->setItemID(cfg->id);
        // Gives the new item empty strengthening and suit objects, since EquipTip follows the suit
        // pointer without a null check when the item is in a suit.
        equip->strengthprops = std::make_shared<GameLogic::ItemStrengthProp>();
        equip->suit = std::make_shared<GameLogic::EquipSuit>();
        equip->equipLevel = cfg->useLv;
        equip->setStack(1);
        auto tipView = basic::BasicView::create<EquipTip>(tips_, equip, -1, -1, true);
        productTip_ = tipView;
        tipView->setX(narrow ? 80 * client::Const::SCALExy : -15);
        tipView->setY(tall ? -20 : -45);
        ui()->addChildAt(tipView, 0);
        ui()->setX(ui()->x() - (tipView->width() / 2 - 15));
    }
}

void SuipianTip::release() {
    if (released()) return;
    if (pair_) {
        // The listener captures this, so it comes off before the pair is released.
        if (pair_->item2()) pair_->item2()->labelContainer()->removeEventListenersOf(this);
        pair_->release();
    }
    if (productTip_) productTip_->release();
    productTip_.reset();
    BaseTip::release();
}

ComposeItemTip::~ComposeItemTip() = default;

void ComposeItemTip::initialize() {
    BaseTip::initialize();
    auto* item = dynamic_cast<GameLogic::CardComposeItem*>(_baseItem.get());
    // The level decides which halves appear: 1 allows combining only, 2 to 7 both, 8 and above
    // splitting only. With no config row it counts as 0.
    const int level = _cfg ? _cfg->level : 0;
    if (item && item->productId != 0 && level < 8) {
        if (auto product = ItemFactory::CreateItemById(item->productId)) {
            compose_ = makePair(getGroup("composeItem"), "share_composeGroup01", true);
            if (compose_) compose_->updateData(_baseItem, product, item->productNumber, 1);
            updateLayout();
            if (_fromType == 0) addComposeBtn();
        }
    }
    if (item && item->splitId != 0 && level > 1) {
        if (auto lower = ItemFactory::CreateItemById(item->splitId)) {
            split_ = makePair(getGroup("composeItem2"), "share_composeGroup02", false);
            // The roles are swapped against the first pair: the lower item stands on the left and
            // this item is the result, with splitNumber as the count.
            if (split_) split_->updateData(lower, _baseItem, item->splitNumber, 1);
            updateLayout();
            if (_fromType == 0) addSplitBtn();
        }
    }
    if (_fromType == 0) addBtnShow();
    updateStageSize();
}

void ComposeItemTip::release() {
    if (released()) return;
    if (compose_) compose_->release();
    if (split_) split_->release();
    BaseTip::release();
}

}  // namespace tip
