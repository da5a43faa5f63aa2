#pragma once
// FriendTipsPopupWindow: another player's team, read-only, over the art
// symbol "Hire_FriendTips": "nameTf" (name and level), the tabs "tablist"
// (three team slots with their card icons, then the bonds tab), the chosen
// fighter's picture "roleSp" and the sheet "info_mc" (attributes, gear, pet,
// card level, the bonds page, the realm glow), as on the bag's character
// sheet. A click on a gear slot asks for a read-only tip (origin 12, the pet
// 7). Each screen that lists other players keeps one and refills it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/recruit/JibanMessages.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

class AttributePanel;
class ReelInfo;
class TabList;

class FriendTipsPopupWindow {
public:
    static constexpr int FROM_TYPE_GEAR = 12;
    static constexpr int FROM_TYPE_PET = 7;
    static constexpr int BONDS_TAB = 3;
    using LineUp = std::vector<std::shared_ptr<ReelInfo>>;
    using MakeGlow = std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>;

    // The glow of a reputation between the advance bounds of realm rows 23,
    // 24 and 25 ("" below the first, or without the rows).
    static std::string glowForReputation(int rp, const std::vector<int>& bounds);

    explicit FriendTipsPopupWindow(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~FriendTipsPopupWindow();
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
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    void setParent(platform::DisplayObjectContainer& parent);
    bool visible() const;
    void remove();
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_, roleSp_;
    std::unique_ptr<TabList> tabs_;
    std::unique_ptr<AttributePanel> sheet_;
    LineUp lineUp_;
    std::vector<recruit::JibanSlot> bonds_;
    int viewerLevel_ = 0;
    int tab_ = 0;
};

}  // namespace GameLogic
