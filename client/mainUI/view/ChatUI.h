#pragma once
// The chat bar at the bottom edge of the town: the last chat line that
// arrived, lit (with the new-message effect) until the player opens the chat.
// The waiting line is the shared store's lastChat.
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform {
class SymbolTable;
class Event;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace utils {
struct ChatData;
}

namespace mainUI {

class ChatUI : public platform::Sprite {
public:
    static constexpr int SHOW_ITEM_TEXT = 80000;
    static constexpr std::string_view OWN_NAME_COLOR = "#ff0000";
    static constexpr std::string_view NAME_COLOR = "#026dff";
    static constexpr std::string_view SHOW_ITEM_LINK = "shwoItem";

    // Call init() right after construction. Without art of its own it is made
    // from `symbols` (the run's symbol table), as its effect is.
    explicit ChatUI(platform::SymbolTable& symbols, std::shared_ptr<platform::DisplayObjectContainer> art = nullptr);
    ~ChatUI() override;
    void init();

    void updateMsg(const utils::ChatData& record);
    void show();
    void hide();
    void update();
    std::optional<platform::Rectangle> getBoundRect() const;
    void setEnable(bool able);
    void updateMessage(const std::string& html);
    void release();

    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<platform::TextField>& lastTf() const { return lastTf_; }
    const std::shared_ptr<platform::MovieClip>& effect() const { return effect_; }
    bool lit() const;
    // The line a record shows (HTML), or nullopt when it leaves the line as it was.
    static std::optional<std::string> lineOf(const utils::ChatData& record);

private:
    void openChat(platform::Event&);
    void newMessage(bool on);
    void makeEffect();

    platform::SymbolTable& symbols_;
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::MovieClip> bg_;
    std::shared_ptr<platform::TextField> lastTf_;
    std::shared_ptr<platform::DisplayObject> lastBg_;
    std::shared_ptr<zek::TouchButton> button_;
    std::shared_ptr<platform::MovieClip> effect_;
};

}  // namespace mainUI
