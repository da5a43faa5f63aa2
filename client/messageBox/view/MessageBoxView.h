#pragma once
// MessageBoxView: the confirm box over the main movie's symbol MessageBox_UI
// ("contentTf", "btn1" OK, "btn2" cancel, "btn3" cancel of the exit box, "bg",
// "check" with "checkBtn", "reconnect" with "shenglue"). As a module view it
// lays a dim mask under its art, so nothing below takes touches while it is up.
//
// Forms by the row's index: 501 the exit box (OK and "btn3"); 299 and 300
// the reconnecting notices (no buttons, confirm themselves after 3000 ms);
// every other index the ordinary form, with the tick box for 2105 and 2106.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "client/basic/BasicView.h"
#include "client/com/utils/Record.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class TextField;
class MovieClip;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class McWaveAni;
}

namespace messageBox {

class MessageBoxView : public basic::BasicView {
public:
    static constexpr int EXIT_BOX = 501;
    static constexpr int RECONNECT_TIMEOUT_BOX = 299;
    static constexpr int RECONNECT_CLOSED_BOX = 300;
    static constexpr double AUTO_CONFIRM_MS = 3000;
    static constexpr double OK_X_EXIT = 266;
    static constexpr double OK_X = 180;

    using OkCall = std::function<void(int boxId)>;
    using CancelCall = std::function<void()>;
    using CheckCall = std::function<void(bool ticked, int index)>;

    MessageBoxView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art);
    ~MessageBoxView() override;

    void initialize() override;
    // body: com::RecordPtr of "MessageBoxOpen" with the row's fields filled in.
    void updateDatas(const std::any& data) override;
    void updateContentTf(const std::string& notice, const std::any& params);
    // To the top of its container, centred, then up 50 px into place while
    // fading in over 0.3 s.
    void openView();
    // Runs the service's release callback, then gives everything back.
    void release();
    void onCloseViewHandler() override;
    // A box on top takes the back key: its cancel button ("btn3" of the exit
    // box, "btn2" of the others) when it shows one; a box without one stays.
    bool onBackKey() override;

    int id() const { return id_; }
    bool ticked() const { return ticked_; }
    bool released() const { return released_; }
    // Set by the service: takes the box out of its map and container.
    std::function<void()> onRelease;

    // The button over "btn1", "btn2" or "btn3" (n = 1..3); nullptr when the art lacks it.
    zek::TouchButton* button(int n) const;
    std::shared_ptr<platform::TextField> contentTf() const { return contentTf_; }
    double restY() const { return restY_; }

    void confirm();
    void cancel();
    void toggleCheck();

private:
    void setUpdateDelay(double delayMs);
    void stopTimers();

    int id_ = 0;
    std::string notice_;
    com::RecordPtr data_;
    OkCall okCall_;
    CancelCall cancelCall_;
    CheckCall checkCall_;
    std::function<void()> updateCall_;
    double updateDelay_ = 0;
    bool ticked_ = false;
    bool released_ = false;
    double restY_ = 0;

    std::shared_ptr<platform::TextField> contentTf_;
    std::shared_ptr<platform::DisplayObject> bg_;
    std::shared_ptr<platform::DisplayObjectContainer> check_;
    std::shared_ptr<platform::DisplayObjectContainer> reconnect_;
    std::shared_ptr<zek::TouchButton> buttons_[3];
    std::shared_ptr<platform::DisplayObjectContainer> buttonArt_[3];
    std::unique_ptr<GameLogic::McWaveAni> dots_;
    platform::EventLoop* loop_ = nullptr;
    platform::TimerId updateTimer_ = 0;
    platform::TimerId autoConfirm_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
