/*
 * Fills a scrolled grid with the life souls that can be fed to the main soul and keeps the
 * player's picks in the order they were made. choosePupdate rebuilds the grid from the bag and
 * drops the old picks; taps then go through selectItem and cancelItem, which change a tile's tick
 * and chooseItemVec_ together, so the two stay in step. The main soul is read from the view's
 * devour panel while filling, so it has to be set beforehand. OK and cancel just send
 * notifications and leave the picks and the panel's visibility alone.
 */
#include "client/lifeSoul/view/ChoosePanel.h"

#include <algorithm>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulColors.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/lifeSoul/view/DevourPanel.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace lifeSoul {

using GameLogic::mathext;
using utils::Module;

LifeSoulChooseItem::LifeSoulChooseItem(std::shared_ptr<platform::DisplayObjectContainer> clip, int index)
    : ui_(std::move(clip)) {
    ui_->setName("label_" + std::to_string(index));
    iconMc_ = ui_->getChildByName("iconMc");
    tick_ = ui_->getChildByName("cardSel_mc");
    text_ = ui_->getChild<platform::TextField>("text");
    // Without a container for the icon there is no label_, and the tile still works with its name
    // and tick.
    if (auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(iconMc_))
        label_ = std::make_unique<GameLogic::ItemLabel>(icon, 0, index);
    if (tick_) tick_->setVisible(false);
    if (text_) text_->setText("");
}

LifeSoulChooseItem::~LifeSoulChooseItem() { destory(); }

// A null soul is stored but leaves the label and name as they were. The name comes from the item's
// config when there is one, else from the item itself, and is coloured by the soul's quality.
void LifeSoulChooseItem::update(const GameLogic::ItemPtr& soul) {
    soul_ = soul;
    if (!soul) return;
    if (label_) label_->setItemVo(soul);
    if (text_) {
        auto cfg = utils::CommonUtils::GetItemCfg(soul->ItemID());
        text_->setHtmlText(
            mathext::addColorToName(cfg ? cfg->name : soul->Name(), GameLogic::lifeSoul::soulColor(qualityOf(*soul)))
                .html);
    }
}

bool LifeSoulChooseItem::gouVisible() const { return tick_ && tick_->visible(); }
void LifeSoulChooseItem::setGouVisible(bool v) {
    if (tick_) tick_->setVisible(v);
}
std::string LifeSoulChooseItem::nameHtml() const { return text_ ? text_->htmlText() : std::string(); }

// Runs twice for a tile dropped by clearTiles, once by the explicit call and once from the
// destructor. The second run finds label_ empty and the clip already detached.
void LifeSoulChooseItem::destory() {
    if (label_) label_->relase();
    label_.reset();
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
}

ChoosePanel::ChoosePanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulView& view)
    : ui_(std::move(art)), view_(view) {
    auto& a = *ui_;
    // A button whose skin is missing from the art stays null, so later uses test the pointer. The
    // handler holds a raw this, which is why destroy() takes the buttons down with the panel.
    auto button = [&](const char* name, void (ChoosePanel::*action)()) -> std::shared_ptr<zek::TouchButton> {
        auto skin = a.getChild<platform::DisplayObjectContainer>(name);
        if (!skin) return nullptr;
        auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        b->addEventListener(platform::MouseEvent::CLICK, [this, action](platform::Event&) { (this->*action)(); });
        return b;
    };
    okBtn_ = button("okBtn", &ChoosePanel::onOk);
    cancelBtn_ = button("cancelBtn", &ChoosePanel::onCancel);
    if (auto akey = a.getChildByName("akeyBtn")) akey->setVisible(false);
    emptyTf_ = a.getChildByName("emptyTf");
    if (emptyTf_) emptyTf_->setVisible(false);
    auto scroller = a.getChild<platform::DisplayObjectContainer>("scrollerMc");
    content_ = scroller ? scroller->getChild<platform::DisplayObjectContainer>("contentMc") : nullptr;
    // pos_item is a placeholder: its size becomes the grid's tile size and it is then hidden.
    // Without it the defaults of 80 by 100 from the header stand.
    if (content_)
        if (auto pos = content_->getChildByName("pos_item")) {
            tileW_ = pos->width();
            tileH_ = pos->height();
            pos->setVisible(false);
        }
    // A non-null interactive means content_ was found, and content_ comes from scroller, so
    // scroller needs no test of its own here. If the scroll view throws, scoller stays null and
    // the tiles are still listed, but they do not scroll.
    auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(content_);
    if (interactive && scroller->getChildByName("maskArea")) {
        try {
            scoller = std::make_unique<zek::ScrollView>(scroller, interactive, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL);
            scoller->setPosition(0);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("life souls: the chooser does not scroll: ") + e.what());
        }
    }
    if (!content_) platform::logWarning("life souls: the chooser's art has no scrollerMc/contentMc");
}

ChoosePanel::~ChoosePanel() { destroy(); }

bool ChoosePanel::visible() const { return ui_ && ui_->visible(); }
void ChoosePanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}

void ChoosePanel::clearTiles() {
    for (auto& t : tiles_) t->destory();
    tiles_.clear();
}

void ChoosePanel::choosePupdate(const std::vector<GameLogic::ItemPtr>& bag) {
    if (emptyTf_) emptyTf_->setVisible(false);
    chooseItemVec_.clear();
    list_.clear();
    // Without a main soul list_ stays empty, as there is nothing to feed. The main soul is left
    // out by Guid, so it cannot be offered as its own material.
    auto* devour = view_.devourMc();
    const auto& main = devour ? devour->mainSoul() : nullptr;
    if (main && !bag.empty())
        for (const auto& s : bag)
            if (s && s->Type() == KIND_LIFE_SOUL && s->Guid() != main->Guid()) list_.push_back(s);
    clearTiles();
    // The empty text depends on the bag itself, not on the filtered list_. This test follows
    // clearTiles so that the tiles of an earlier fill are gone in either case.
    if (bag.empty()) {
        if (emptyTf_) emptyTf_->setVisible(true);
        return;
    }
    auto picker = view_.picker();
    for (std::size_t i = 0; i < list_.size() && content_; ++i) {
        std::shared_ptr<platform::DisplayObjectContainer> clip = picker ? picker->getSprite("sel_lifeSoul") : nullptr;
        if (!clip) {
            platform::logWarning("life souls: the art has no sel_lifeSoul; the chooser lists nothing");
            break;
        }
        // The index is both the grid place and the tile's position in tiles_, since a pass either
        // appends one tile or ends the loop. The click handlers rely on that match. With the
        // default tile size, index 7 lands in column 1, row 1, at x = 1 * (80 + 16) = 96 and y = 1
        // * (100 + 18) = 118.
        const int index = static_cast<int>(i);
        clip->setPosition((index % COLUMNS) * (tileW_ + GAP_X), (index / COLUMNS) * (tileH_ + GAP_Y));
        content_->addChild(clip);
        auto tile = std::make_unique<LifeSoulChooseItem>(clip, index);
        tile->update(list_[i]);
        if (tile->icon())
            tile->icon()->addEventListener(platform::MouseEvent::CLICK,
                                           [this, index](platform::Event&) { selectItem(index); });
        if (tile->tick())
            tile->tick()->addEventListener(platform::MouseEvent::CLICK,
                                           [this, index](platform::Event&) { cancelItem(index); });
        tiles_.push_back(std::move(tile));
    }
    if (scoller) scoller->updateViewArea();
}

// A tile that is already ticked is ignored, which keeps duplicates out of chooseItemVec_. Once
// MAX_CHOSEN souls are picked, further taps do nothing until one is unticked.
void ChoosePanel::selectItem(int i) {
    if (i < 0 || i >= static_cast<int>(tiles_.size())) return;
    auto& tile = *tiles_[static_cast<std::size_t>(i)];
    if (tile.gouVisible() || static_cast<int>(chooseItemVec_.size()) >= MAX_CHOSEN) return;
    tile.setGouVisible(true);
    chooseItemVec_.push_back(tile.soul());
}

// Removes the pick by Guid and keeps the order of the others: unticking B in A, B, C leaves A, C.
void ChoosePanel::cancelItem(int i) {
    if (i < 0 || i >= static_cast<int>(tiles_.size())) return;
    auto& tile = *tiles_[static_cast<std::size_t>(i)];
    if (!tile.gouVisible()) return;
    const std::string guid = tile.soul() ? tile.soul()->Guid() : "";
    std::erase_if(chooseItemVec_, [&](const GameLogic::ItemPtr& s) { return s && s->Guid() == guid; });
    tile.setGouVisible(false);
}

void ChoosePanel::onOk() { Module::SendNotification(LifeSoulProxy::OK_CHOOSEPANEL); }
void ChoosePanel::onCancel() { Module::SendNotification(LifeSoulProxy::CLOSE_CHOOSEPANEL); }

// ui_ doubles as the "still alive" mark: it is reset last, so the destructor's call after an
// explicit destroy() returns at once. The tiles and the scroll view go before the panel's art is
// detached.
void ChoosePanel::destroy() {
    if (!ui_) return;
    clearTiles();
    if (scoller) scoller->destroy();
    scoller.reset();
    if (okBtn_) okBtn_->destroy();
    if (cancelBtn_) cancelBtn_->destroy();
    if (ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

}  // namespace lifeSoul
