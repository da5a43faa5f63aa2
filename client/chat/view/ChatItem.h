#pragma once
// ChatItem: one line of the chat window, drawn as rich text on a "chatmsg"
// row ("msg" holds the whole line; "time", "pindao" and "player" are emptied
// for an empty record). Names and messages of other players are escaped
// before they enter the colour and link markup; the row acts only on the
// links it made itself (a sender name, its own item, a recruiting line's
// join link), so markup that a line brings along is inert.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Event;
class TextField;
}  // namespace platform

namespace utils {
struct ChatData;
}

namespace chat {

class ChatItem {
public:
    static constexpr std::string_view TYPE_CHATNAME = "CHATNAME";
    static constexpr std::string_view TYPE_SHOWITEM = "shwoItem";
    static constexpr std::string_view TYPE_RECRUIT = "TC_ANNOUNCEMENTE_LINK";
    static constexpr int SINGLE_ITEM_HEIGHT = 34;
    static constexpr int NAME_PART_TEXT = 87001;
    static constexpr int RECRUIT_TEXT = 3000;
    static constexpr int RECRUIT_LINK_TEXT = 3004;
    static constexpr int SHOW_ITEM_TEXT = 80000;
    // The time text loses this many characters (its date) in front of the label.
    static constexpr std::size_t TIME_CUT = 11;

    struct Line {
        std::string html;
        std::vector<std::string> links;  // the link texts the row made
    };
    // The markup of a record; `ownName` is the player's own name.
    static Line lineOf(const utils::ChatData& d, std::string_view ownName);
    // The label text of a channel ("" for a channel without one).
    static std::string labelOf(int channel);

    using LinkHandler = std::function<void(const std::shared_ptr<utils::ChatData>&, ChatItem&, const std::string&)>;

    ChatItem(std::shared_ptr<platform::DisplayObjectContainer> instance, int itemIndex, LinkHandler onLink);
    ~ChatItem();
    ChatItem(const ChatItem&) = delete;
    ChatItem& operator=(const ChatItem&) = delete;

    void updateData(const std::shared_ptr<utils::ChatData>& d, std::string_view ownName);
    int getNumLine() const;
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& instance() const { return instance_; }
    const std::shared_ptr<platform::TextField>& msg() const { return msg_; }
    const std::shared_ptr<utils::ChatData>& data() const { return data_; }
    int itemIndex() const { return itemIndex_; }

private:
    void listen(bool on);
    void onLink(platform::Event& e);

    std::shared_ptr<platform::DisplayObjectContainer> instance_;
    std::shared_ptr<platform::TextField> msg_;
    int itemIndex_ = 0;
    LinkHandler handler_;
    std::shared_ptr<utils::ChatData> data_;
    std::vector<std::string> links_;
    bool listening_ = false;
};

}  // namespace chat
