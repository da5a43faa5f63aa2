#pragma once
// MessageBoxWarnView: a warning over the main movie's symbol share_warning
// (text field "contentTf"), scaled 1.5. It rises from the middle of the screen
// by half its height in 0.5 s, stays 1 s (two ticks of a 500 ms timer) and
// fades out in 0.5 s, then releases itself. It takes no touches: taps go to
// whatever lies below it.
#include <any>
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

class MessageBoxWarnView : public platform::Sprite {
public:
    static constexpr double SCALE = 1.5;
    static constexpr double TICK_MS = 500;

    // Made from `art` (the run's symbol table).
    explicit MessageBoxWarnView(platform::SymbolTable& art);
    ~MessageBoxWarnView() override;

    // body: com::RecordPtr {id, params, notice, ...}.
    void updateDatas(const std::any& data);
    void play();
    void release();

    int id() const { return id_; }
    int closeCount() const { return closeCount_; }
    std::shared_ptr<platform::TextField> contentTf() const { return contentTf_; }
    // Set by the service: takes the view out of its map and container.
    std::function<void()> onRelease;

private:
    void onTick();

    int id_ = 0;
    int closeCount_ = 2;
    std::string notice_;
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::TextField> contentTf_;
    platform::EventLoop* loop_ = nullptr;
    platform::TimerId timer_ = 0;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
