#pragma once
// FriendChatUi: the private-partner panel ("friendui"), which the chat window
// keeps hidden. Its "friend" field names the recipient of guild sends; its
// list button shows the latest partners ("friendcla" rows, 50 apart), a press
// on one puts its name into the field.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/utils/records/SharedRecords.h"

namespace platform {
class DisplayObjectContainer;
class SymbolTable;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace chat {

class FriendChatUi {
public:
    static constexpr double SINGLE_ITEM_HEIGHT = 50;
    static constexpr double ITEM_Y = 1;

    FriendChatUi(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> panel,
                 std::function<std::vector<utils::PersonVO>()> partners);
    ~FriendChatUi();
    FriendChatUi(const FriendChatUi&) = delete;
    FriendChatUi& operator=(const FriendChatUi&) = delete;

    std::string curFriendName() const;
    std::string curInputTxt() const;
    void initChatFriend(const std::string& name);
    void destroy();

private:
    void showList();

    platform::SymbolTable& art_;
    std::shared_ptr<platform::DisplayObjectContainer> panel_;
    std::function<std::vector<utils::PersonVO>()> partners_;
    std::shared_ptr<platform::TextField> input_, friend_;
    std::shared_ptr<platform::DisplayObjectContainer> list_, area_;
    std::shared_ptr<zek::TouchButton> listBtn_;
    std::vector<std::shared_ptr<zek::TouchButton>> rows_;
};

}  // namespace chat
