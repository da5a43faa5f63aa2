/*
 * Shows another player's team in a popup: a notification is unpacked into an answer, the popup is
 * made on first use or reused, then filled and put on its parent. updateData stores the line-up,
 * the bonds and the viewer's level, and showTab reads those stored copies whenever a tab is
 * chosen, so they have to be set first. The first three tabs fill the attribute sheet and the
 * creature picture from one slot, and the bonds tab replaces the picture with the bonds page. The
 * sheet, the tabs and the picture holder may be absent, so the methods test for them.
 */
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/mvc/Notification.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

constexpr int FRIEND_CREATURE_PICTURE = 99006;

// An index past the end gives null, so a short line-up reads as empty slots: with two entries,
// index 2 is null. A stored entry may be null as well, so callers test the result either way.
std::shared_ptr<ReelInfo> slotAt(const FriendTipsPopupWindow::LineUp& lineUp, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < lineUp.size() ? lineUp[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// Each bound is the inclusive start of its band, and the bounds have to ascend. With {100, 200,
// 300}, 99 gives an empty string, 100 to 199 the first glow, 200 to 299 the second and 300 or more
// the third. Fewer than three bounds give an empty string before any of them is read.
std::string FriendTipsPopupWindow::glowForReputation(int rp, const std::vector<int>& bounds) {
    if (bounds.size() < 3 || rp < bounds[0]) return {};
    if (rp < bounds[1]) return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_ONE);
    if (rp < bounds[2]) return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_TWO);
    return AttributePanel::glowSymbol(AttributePanel::CHENGHAO_THREE);
}

std::shared_ptr<shareDataModule::ReturnCheckPersonPropertySrvPtl> FriendTipsPopupWindow::answerOf(
    platform::Notification& n) {
    using Answer = shareDataModule::ReturnCheckPersonPropertySrvPtl;
    auto* record = n.bodyAs<com::RecordPtr>();
    if (!record || !*record) return nullptr;
    const auto* answer = (*record)->get<std::shared_ptr<Answer>>("reel");
    // Returns a copy of the stored shared pointer, so the answer stays alive even after the
    // notification is gone.
    return answer ? *answer : nullptr;
}

FriendTipsPopupWindow* FriendTipsPopupWindow::showAnswer(std::unique_ptr<FriendTipsPopupWindow>& popup,
                                                         const MakeArt& makeArt,
                                                         const shareDataModule::ReturnCheckPersonPropertySrvPtl& answer,
                                                         int viewerLevel, platform::DisplayObjectContainer& parent) {
    // When the art cannot be made, popup stays null and the next call tries again.
    if (!popup) {
        auto art = makeArt ? makeArt() : nullptr;
        if (!art) {
            platform::logWarning("another player's team: no art \"Hire_FriendTips\"; nothing shown");
            return nullptr;
        }
        popup = std::make_unique<FriendTipsPopupWindow>(std::move(art));
    }
    std::vector<recruit::JibanSlot> bonds;
    bonds.reserve(answer.fetterVec.size());
    for (const auto& j : answer.fetterVec) bonds.push_back({j.pos, j.limitLv, j.has, j.item});
    const bool shown = popup->visible();
    popup->updateData(answer.reelInfoVec, answer._name, answer._level, std::move(bonds), viewerLevel);
    // A visible popup is refilled in place; a hidden one is shown again.
    if (!shown) popup->setParent(parent);
    return popup.get();
}

FriendTipsPopupWindow* FriendTipsPopupWindow::showAnswer(std::unique_ptr<FriendTipsPopupWindow>& popup,
                                                         const MakeArt& makeArt, platform::Notification& n,
                                                         int viewerLevel, platform::DisplayObjectContainer& parent) {
    // The spinner is hidden before the answer is checked, so it also goes away when the
    // notification holds nothing and the call ends early.
    utils::LoadingBar::hide();
    const auto answer = answerOf(n);
    if (!answer) {
        platform::logWarning("another player's team: the notification holds no answer; nothing shown");
        return nullptr;
    }
    return showAnswer(popup, makeArt, *answer, viewerLevel, parent);
}

FriendTipsPopupWindow::FriendTipsPopupWindow(std::shared_ptr<platform::DisplayObjectContainer> art)
    : PopupView(std::move(art)) {
    const auto& art_ = panel_;
    if (!art_) return;
    roleSp_ = art_->getChild<platform::DisplayObjectContainer>("roleSp");
    if (auto info = art_->getChild<platform::DisplayObjectContainer>("info_mc"))
        sheet_ = std::make_unique<AttributePanel>(info, FROM_TYPE_GEAR, FROM_TYPE_PET);
    tabs_ = std::make_unique<TabList>(art_->getChild<platform::DisplayObjectContainer>("tablist"));
    // The handler captures this, so it must not outlive the popup; destroy() drops the tab list it
    // is registered on.
    tabs_->addEventListener(TabList::CHANGE_TAB, [this](platform::Event&) { showTab(tabs_->currIndex()); });
}

// The screen may have called destroy() already, so its steps have to stand being repeated.
FriendTipsPopupWindow::~FriendTipsPopupWindow() { destroy(); }

void FriendTipsPopupWindow::updateData(LineUp lineUp, const std::string& name, int level,
                                       std::vector<recruit::JibanSlot> bonds, int viewerLevel) {
    // Stored before the tab is switched, because a tab change leads to showTab, which reads these
    // members.
    lineUp_ = std::move(lineUp);
    bonds_ = std::move(bonds);
    viewerLevel_ = viewerLevel;
    if (tabs_) tabs_->setCurrIndex(0);  // selects tab 0 when it is not the selected tab
    if (tabs_) {
        for (std::size_t i = 0; i < 3 && i < tabs_->tabArray.size(); ++i) {
            const auto& tab = tabs_->tabArray[i];
            const auto reel = slotAt(lineUp_, static_cast<int>(i));
            const bool filled = reel && reel->hasFighter;
            // A tab whose slot has no fighter cannot be clicked. The loop ends after three tabs,
            // so the bonds tab stays as it is.
            tab->setMouseEnabled(filled);
            if (auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon")) {
                icon->setVisible(filled && reel->cardItem);
                // The label is a temporary that draws into the icon's own children; its destructor
                // takes nothing off, so the drawing stays.
                if (filled && reel->cardItem)
                    ItemLabel(icon, 1).setItemVo(std::static_pointer_cast<Item>(reel->cardItem));
            }
        }
    }
    if (auto tf = panel_ ? panel_->getChild<platform::TextField>("nameTf") : nullptr)
        tf->setText(name + " Lv." + std::to_string(level));
    // Called outright because selecting tab 0 changes nothing when it is already selected, yet the
    // sheet still has to show the new line-up.
    showTab(0);
}

void FriendTipsPopupWindow::showTab(int tab) {
    tab_ = tab;
    if (!sheet_) return;
    if (tab < BONDS_TAB) {
        const auto reel = slotAt(lineUp_, tab);
        sheet_->updateAttributeInfo(reel, tab);
        if (roleSp_) {
            // Cleared before the slot is tested, so that an empty slot does not keep the picture
            // of the tab shown before.
            IconServices::clear(*roleSp_);
            if (reel && reel->hasFighter && reel->fighter)
                IconServices::creature(reel->fighter->appr, FRIEND_CREATURE_PICTURE, *roleSp_);
            // Undoes the hiding done when the bonds tab was shown.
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

// Finds the level by comparing glow symbols, which keeps the band limits in glowForReputation
// alone; the three symbols have to differ for this to work. With bounds {100, 200, 300}, a
// reputation of 250 gives the second symbol and so CHENGHAO_TWO, and 50 gives level 0.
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

void FriendTipsPopupWindow::destroy() {
    // The sheet is released before it is freed, and the picture is cleared while its holder is
    // still referenced. The base's release() comes last, once the parts that work on its art are
    // gone.
    if (sheet_) sheet_->release();
    sheet_.reset();
    tabs_.reset();
    if (roleSp_) IconServices::clear(*roleSp_);
    roleSp_.reset();
    lineUp_.clear();
    bonds_.clear();
    release();
}

}  // namespace GameLogic
