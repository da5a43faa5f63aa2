#pragma once
// FriendTipsPopupWindow: another player's team, read-only, over the art
// symbol "Hire_FriendTips": "nameTf" (name and level), the tabs "tablist"
// (three team slots with their card icons, then the bonds tab), the chosen
// fighter's picture "roleSp" and the sheet "info_mc" (attributes, gear, pet,
// card level, the bonds page, the realm glow), as on the bag's character
// sheet. A click on a gear slot asks for a read-only tip (origin 12, the pet
// 7). It is a PopupView: centred over a half-transparent mask that swallows
// touches, hidden by "CloseBtn".
//
// How a screen shows another player's team. It sends 4438 with the player's
// guid (`shareDataModule::ReqCheckPersonPropertyCntPtl`) and shows the
// spinner; the shared data answers with "friend_protocolCheckPerson"
// (`utils::ModuleDefined::PROTOCOL_CHECK_PERSON`, {reel: the answer 4439}).
// The screen keeps one popup and, on that notification, calls
//
//   auto* popup = GameLogic::FriendTipsPopupWindow::showAnswer(
//       friendTips_,                                  // std::unique_ptr<FriendTipsPopupWindow>
//       [&] { return picker->getSprite("Hire_FriendTips"); },
//       n, viewerLevel, *view->parent());
//   if (popup) popup->jingjieInfo(rp, bounds, makeGlow);  // the leaderboard only
//
// which makes the popup on first use, refills a visible one in place (tab 0
// again) and shows it. The screen's movie carries the symbol:
// tools/bagart/make_bag_art.py's `friend_tips_symbols()` gives it and what it
// uses. The screen calls `destroy()` (or drops the popup) when it is released.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "client/GameLogic/ui/compent/PopupView.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Notification;
}  // namespace platform

namespace shareDataModule {
struct ReturnCheckPersonPropertySrvPtl;
}

namespace GameLogic {

class AttributePanel;
class ReelInfo;
class TabList;

class FriendTipsPopupWindow : public PopupView {
public:
    static constexpr int FROM_TYPE_GEAR = 12;
    static constexpr int FROM_TYPE_PET = 7;
    static constexpr int BONDS_TAB = 3;
    using LineUp = std::vector<std::shared_ptr<ReelInfo>>;
    using MakeGlow = std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>;
    using MakeArt = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;

    // The answer 4439 a "friend_protocolCheckPerson" notification carries, or null.
    static std::shared_ptr<shareDataModule::ReturnCheckPersonPropertySrvPtl> answerOf(platform::Notification& n);
    // Shows the answer on `parent` (see above); null when there is no answer
    // or no art (one warning line).
    static FriendTipsPopupWindow* showAnswer(std::unique_ptr<FriendTipsPopupWindow>& popup, const MakeArt& makeArt,
                                             const shareDataModule::ReturnCheckPersonPropertySrvPtl& answer,
                                             int viewerLevel, platform::DisplayObjectContainer& parent);
    static FriendTipsPopupWindow* showAnswer(std::unique_ptr<FriendTipsPopupWindow>& popup, const MakeArt& makeArt,
                                             platform::Notification& n, int viewerLevel,
                                             platform::DisplayObjectContainer& parent);

    // The glow of a reputation between the advance bounds of realm rows 23,
    // 24 and 25 ("" below the first, or without the rows).
    static std::string glowForReputation(int rp, const std::vector<int>& bounds);

    explicit FriendTipsPopupWindow(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~FriendTipsPopupWindow() override;
    FriendTipsPopupWindow(const FriendTipsPopupWindow&) = delete;
    FriendTipsPopupWindow& operator=(const FriendTipsPopupWindow&) = delete;

    // Fills the popup and shows team slot 1 (tab 0); bond slots open by the
    // viewer's level.
    void updateData(LineUp lineUp, const std::string& name, int level, std::vector<recruit::JibanSlot> bonds,
                    int viewerLevel);
    void jingjieInfo(int rp, const std::vector<int>& bounds, const MakeGlow& makeGlow);
    void showTab(int tab);
    int tab() const { return tab_; }
    AttributePanel* sheet() const { return sheet_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return ui(); }
    // Centred over its mask on `parent` (PopupView::setParent); `visible`,
    // `remove` (its close button) as a PopupView.
    using PopupView::setParent;
    // Frees the labels, tabs and pictures, then the popup itself.
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> roleSp_;
    std::unique_ptr<TabList> tabs_;
    std::unique_ptr<AttributePanel> sheet_;
    LineUp lineUp_;
    std::vector<recruit::JibanSlot> bonds_;
    int viewerLevel_ = 0;
    int tab_ = 0;
};

}  // namespace GameLogic
