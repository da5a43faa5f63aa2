#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

constexpr int CREATURE_PICTURE = 99006;

std::shared_ptr<ReelInfo> slotAt(const FriendTipsPopupWindow::LineUp& lineUp, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < lineUp.size() ? lineUp[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

std::string FriendTipsPopupWindow::glowForReputation(int rp, const std::vector<int>& bounds) {
    if (bounds.size() < 3 || rp < bounds[0]) return {};
    if (rp < bounds[1]) return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_ONE);
    if (rp < bounds[2]) return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_TWO);
    return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_THREE);
}

FriendTipsPopupWindow::FriendTipsPopupWindow(std::shared_ptr<platform::DisplayObjectContainer> art)
    : art_(std::move(art)) {
    if (!art_) return;
    roleSp_ = art_->getChild<platform::DisplayObjectContainer>("roleSp");
    if (auto info = art_->getChild<platform::DisplayObjectContainer>("info_mc"))
        sheet_ = std::make_unique<AttributePanel>(info, FROM_TYPE_GEAR, FROM_TYPE_PET);
    tabs_ = std::make_unique<TabList>(art_->getChild<platform::DisplayObjectContainer>("tablist"));
    tabs_->addEventListener(TabList::CHANGE_TAB, [this](platform::Event&) { showTab(tabs_->currIndex()); });
    if (auto close = art_->getChildByName("CloseBtn"))
        close->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { remove(); });
}

FriendTipsPopupWindow::~FriendTipsPopupWindow() { destroy(); }

void FriendTipsPopupWindow::updateData(LineUp lineUp, const std::string& name, int level,
                                       std::vector<recruit::JibanSlot> bonds, int viewerLevel) {
    lineUp_ = std::move(lineUp);
    bonds_ = std::move(bonds);
    viewerLevel_ = viewerLevel;
    if (tabs_ && tabs_->currIndex() != 0) tabs_->setCurrIndex(0);
    if (tabs_) {
        for (std::size_t i = 0; i < 3 && i < tabs_->tabArray.size(); ++i) {
            const auto& tab = tabs_->tabArray[i];
            const auto reel = slotAt(lineUp_, static_cast<int>(i));
            const bool filled = reel && reel->hasFighter;
            tab->setMouseEnabled(filled);
            if (auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon")) {
                icon->setVisible(filled && reel->cardItem);
                if (filled && reel->cardItem)
                    ItemLabel(icon, 1).setItemVo(std::static_pointer_cast<Item>(reel->cardItem));
            }
        }
    }
    if (auto tf = art_ ? art_->getChild<platform::TextField>("nameTf") : nullptr)
        tf->setText(name + " Lv." + std::to_string(level));
    showTab(0);
}

void FriendTipsPopupWindow::showTab(int tab) {
    tab_ = tab;
    if (!sheet_) return;
    if (tab < BONDS_TAB) {
        const auto reel = slotAt(lineUp_, tab);
        sheet_->updateAttributeInfo(reel, tab);
        if (roleSp_) {
            IconServices::clear(*roleSp_);
            if (reel && reel->hasFighter && reel->fighter)
                IconServices::creature(reel->fighter->appr, CREATURE_PICTURE, *roleSp_);
            roleSp_->setVisible(true);
        }
        return;
    }
    if (auto* jiban = sheet_->jiban()) {
        jiban->updateJiban(bonds_, viewerLevel_, &lineUp_);
        jiban->updateCheckZhenwei(lineUp_);
    }
    sheet_->gotoTypeAt(AttributePanel::CONST_ATTRINFO);
    if (roleSp_) roleSp_->setVisible(false);
}

void FriendTipsPopupWindow::jingjieInfo(int rp, const std::vector<int>& bounds, const MakeGlow& makeGlow) {
    if (!sheet_) return;
    const std::string symbol = glowForReputation(rp, bounds);
    const int level =
        symbol.empty()                                                       ? 0
        : symbol == AttributePanel::glowSymbol(AttributePanel::CHENGHAO_ONE) ? AttributePanel::CHENGHAO_ONE
        : symbol == AttributePanel::glowSymbol(AttributePanel::CHENGHAO_TWO) ? AttributePanel::CHENGHAO_TWO
                                                                             : AttributePanel::CHENGHAO_THREE;
    sheet_->jingjieInfo(level, makeGlow);
}

void FriendTipsPopupWindow::setParent(platform::DisplayObjectContainer& parent) {
    if (!art_) return;
    parent.addChild(art_);
    art_->setVisible(true);
}

bool FriendTipsPopupWindow::visible() const { return art_ && art_->parent() && art_->visible(); }

void FriendTipsPopupWindow::remove() {
    if (art_) art_->setVisible(false);
}

void FriendTipsPopupWindow::destroy() {
    if (sheet_) sheet_->release();
    sheet_.reset();
    tabs_.reset();
    if (roleSp_) IconServices::clear(*roleSp_);
    if (art_ && art_->parent()) art_->parent()->removeChild(*art_);
    lineUp_.clear();
    bonds_.clear();
}

}  // namespace GameLogic
