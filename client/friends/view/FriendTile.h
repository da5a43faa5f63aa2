#pragma once
// FriendTile: one person's row of the friends window over "friend_tile": the
// name, "LV." and level, the fight score, the portrait, and the buttons and
// marks of its kind (the tab that shows it: 0 friend, 1 stranger, 2
// application, 3 vigour gift). Its buttons send their requests themselves;
// the results come back through the window.
#include <functional>
#include <memory>

#include "client/utils/records/SharedRecords.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace friends {

class FriendTile {
public:
    static constexpr int KIND_FRIEND = 0;
    static constexpr int KIND_STRANGER = 1;
    static constexpr int KIND_APPLICATION = 2;
    static constexpr int KIND_VIGOUR = 3;
    static constexpr int WARNING_GIVE_LIMIT = 404;
    static constexpr int PORTRAIT = 99000;

    // `atGiveLimit` tells whether the player has given all the gifts the VIP
    // row allows (the present button then warns and sends nothing).
    FriendTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<bool()> atGiveLimit);
    ~FriendTile();
    FriendTile(const FriendTile&) = delete;
    FriendTile& operator=(const FriendTile&) = delete;

    // Shows the person (none empties the texts and keeps the portrait).
    void setVo(std::shared_ptr<utils::PersonVO> person);
    const std::shared_ptr<utils::PersonVO>& vo() const { return vo_; }
    // Sets the kind and redraws the buttons and marks.
    void setType(int kind);
    int type() const { return type_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // Takes the row off the display and keeps it for reuse.
    void removeParent();
    void setVisible(bool on);
    bool visible() const;
    void destroy();

private:
    void onPresent();
    void onFunction();
    void onApply();
    void onAgree();
    void onReject();
    void onReceive();

    std::shared_ptr<platform::DisplayObjectContainer> ui_, avatar_;
    std::shared_ptr<utils::PersonVO> vo_;
    std::function<bool()> atGiveLimit_;
    int type_ = KIND_FRIEND;
    std::shared_ptr<platform::TextField> nameTf_, levelTf_, fightTf_;
    std::shared_ptr<zek::TouchButton> presentBtn_, functionBtn_, applyBtn_, agreeBtn_, rejectBtn_, receiveBtn_;
    std::shared_ptr<platform::DisplayObject> presented_, applyed_;
};

}  // namespace friends
