#pragma once
// FriendMenu: a friend's menu over "friend_menu", a popup with its dimming
// mask: view the friend's team ("checkBtn", 4438), a friendly duel
// ("fightBtn", battle kind 3), write a mail ("messageBtn") and delete the
// friend at once ("delBtn", 6925).
#include <memory>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/utils/records/SharedRecords.h"

namespace zek {
class TouchButton;
}

namespace friends {

class FriendMenu : public GameLogic::PopupView {
public:
    static constexpr int BATTLE_IN_HAOYOUQIECUO = 3;
    static constexpr int DUEL_TYPE = 1;

    explicit FriendMenu(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~FriendMenu() override;

    void setVo(std::shared_ptr<utils::PersonVO> person) { vo_ = std::move(person); }
    const std::shared_ptr<utils::PersonVO>& vo() const { return vo_; }
    // setParent(layer) (PopupView's) puts the menu and its mask on the layer,
    // centred, without the pop-in.
    bool showing() const;
    void release() override;

private:
    void onCheck();
    void onFight();
    void onMessage();
    void onDelete();

    std::shared_ptr<utils::PersonVO> vo_;
    std::shared_ptr<zek::TouchButton> checkBtn_, fightBtn_, messageBtn_, delBtn_;
};

}  // namespace friends
