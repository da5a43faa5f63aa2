#pragma once
// ChatView: the chat window over "liaotianMc": the tab strip (tabs 0 and 1;
// "tab_2" to "tab_4" stay hidden), the last 20 lines of the chosen tab's
// channel, the input (25 characters at most, its prompt the art's text) with
// its send button, the channel label and the hidden private-partner panel.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/utils/records/SharedRecords.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class TabList;
}

namespace chat {

class ChatItem;
class ChatList;
class ChatProxy;
class FriendChatUi;

class ChatView : public basic::BasicView {
public:
    static constexpr int CHATMSG_LEN = 20;

    ChatView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
             std::shared_ptr<ChatProxy> proxy, std::function<std::string()> ownName);
    ~ChatView() override;

    void initialize() override;
    // Selects tab `tab`, shows its label and draws the last 20 lines of `lines`
    // (none: an empty area).
    void showChanelMsg(int tab, const std::vector<std::shared_ptr<utils::ChatData>>* lines);
    // A sender's name was pressed: the window has no name menu.
    void showMenu(const utils::PersonVO& person);
    // Saves the input into the proxy and lets go of every piece.
    void releaseView();

    std::string inputText() const;
    void clearInput();
    std::string partnerName() const;
    const std::string& prompt() const { return prompt_; }
    const std::vector<std::unique_ptr<ChatItem>>& rows() const { return rows_; }
    const std::shared_ptr<platform::TextField>& input() const { return input_; }
    int tabIndex() const { return tabIndex_; }
    bool menuNoted() const { return menuNoted_; }

private:
    void onTabChange();
    void onSend();
    void onTyped(platform::Event& e);
    void onLink(const std::shared_ptr<utils::ChatData>& d, ChatItem& row, const std::string& link);

    std::shared_ptr<ChatProxy> proxy_;
    std::function<std::string()> ownName_;
    std::string prompt_;
    int tabIndex_ = 0;
    bool menuNoted_ = false;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::shared_ptr<zek::TouchButton> sendBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> inputGroup_;
    std::shared_ptr<platform::TextField> input_;
    std::unique_ptr<ChatList> list_;
    std::shared_ptr<platform::MovieClip> label_;
    std::shared_ptr<platform::DisplayObjectContainer> partnerPanel_;
    std::unique_ptr<FriendChatUi> partner_;
    std::vector<std::unique_ptr<ChatItem>> rows_;
    bool released_ = false;
};

}  // namespace chat
