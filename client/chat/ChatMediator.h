#pragma once
// ChatMediator: builds the chat window on the module's layer, shows the tab
// the proxy kept, redraws it on every new line, sends what the send button
// asks for and acts on the links a line made: a sender's name (no menu), a
// shown item (its tip), a recruiting call (joins the room unless the team
// dungeon is open or another recruiting link's join still waits for its
// answer). Command and proxy stay when it goes.
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}

namespace GameLogic {
class FriendTipsPopupWindow;
class WriteMailView;
}  // namespace GameLogic

namespace chat {

class ChatProxy;
class ChatView;

class ChatMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "ChatMediator";
    static constexpr int ITEM_TIP_FROM_CHAT = 7;

    ChatMediator(platform::Services& run, std::shared_ptr<ChatProxy> proxy, com::RecordPtr body);
    ~ChatMediator() override;

    void onRegister() override;
    void onRemove() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    // The send button: the rules of ChatRules with the player's level.
    void send();
    std::shared_ptr<ChatView> screen() const;
    GameLogic::WriteMailView* writer() const { return writer_.get(); }
    GameLogic::FriendTipsPopupWindow* playerTips() const { return playerTips_.get(); }

private:
    void showTab();
    void onLink(const com::RecordPtr& click);
    std::string ownName() const;

    platform::Services& run_;
    std::shared_ptr<ChatProxy> proxy_;
    std::unique_ptr<GameLogic::WriteMailView> writer_;
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> playerTips_;
    // When the last recruiting link's join went out (the loop's clock), -1 before.
    double linkJoinSentMs_ = -1;
};

}  // namespace chat
