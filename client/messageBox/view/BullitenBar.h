#pragma once
// BullitenBar: the announcement marquee over the main movie's symbol
// announcement (clip "txtmc" with the HTML field "labelText"). Texts scroll from
// the middle of the bar to the left, one every 15 s; with nothing left the bar
// fades out. While a battle runs it leaves the tips layer at once and waits;
// after the battle the queue goes on with the next text. It takes no touches.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/LifeGuard.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class SymbolTable;
class TextField;
}  // namespace platform

namespace messageBox {

class BullitenBar : public platform::Sprite {
public:
    static constexpr double TIMERGAP = 15000;
    static constexpr double DESIGN_WIDTH = 1136;
    static constexpr double TOP = 125;

    // fighting: whether a battle runs (checked each frame while the bar works).
    // Made from `art` (the run's symbol table).
    explicit BullitenBar(platform::SymbolTable& art, std::function<bool()> fighting = {});
    ~BullitenBar() override;

    void pushMsg(const std::string& text);
    void show();
    void hide();

    bool onLayer() const;
    bool running() const { return timer_ != 0; }
    const std::deque<std::string>& queue() const { return queue_; }
    std::shared_ptr<platform::TextField> labelText() const { return label_; }

private:
    void startTimer();
    void stopTimer();
    void tick();
    void display(const std::string& text);
    void frameCheck();

    std::function<bool()> fighting_;
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::TextField> label_;
    double restX_ = 0;
    double barWidth_ = 0;
    std::deque<std::string> queue_;
    platform::EventLoop* loop_ = nullptr;
    platform::TimerId timer_ = 0;
    platform::FrameListenerId frame_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
