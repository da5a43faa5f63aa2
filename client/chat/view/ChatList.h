#pragma once
// ChatList: the chat window's line area ("chatInfoArea"). Its placeholders
// (all but "scrollbar" and "maskArea") are removed and a vertical scroll view
// (friction 0.5) moves a fresh content holder under the mask.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace platform

namespace utils {
struct ChatData;
}

namespace zek {
class ScrollView;
}

namespace chat {

class ChatItem;

class ChatList {
public:
    static constexpr double ITEM_X = 5;
    static constexpr double ITEM_Y = 5;
    static constexpr double CAP_Y = 2;
    static constexpr double FRICTION = 0.5;

    explicit ChatList(std::shared_ptr<platform::DisplayObjectContainer> area);
    ~ChatList();
    ChatList(const ChatList&) = delete;
    ChatList& operator=(const ChatList&) = delete;

    // Makes the scroll view once the area is on a stage.
    void attach(platform::Stage* stage);
    // Places the first `shown` rows one under the other in the holder (row 0
    // at y 5, each next one 2 below the previous row's lines of 34) and takes
    // the others out; then scrolls to the newest line.
    void layout(const std::vector<std::unique_ptr<ChatItem>>& rows, std::size_t shown);
    // Draws the last rows.size() lines of `lines` (none: an empty area), oldest
    // at the top, and lays them out. Rows keep their drawing while they show
    // the same line: a line arriving under full rows moves the top row to the
    // bottom for it, so only that row is drawn again.
    void draw(std::vector<std::unique_ptr<ChatItem>>& rows, const std::vector<std::shared_ptr<utils::ChatData>>* lines,
              const std::string& ownName);
    void destroy();

    const std::shared_ptr<platform::Sprite>& contents() const { return contents_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> area_;
    std::shared_ptr<platform::DisplayObject> masker_;
    std::shared_ptr<platform::Sprite> contents_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::string drawnFor_;  // the own name the rows were drawn with
};

}  // namespace chat
