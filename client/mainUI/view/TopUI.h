#pragma once
// The top bar of the town: the quick-raid button (opens the campaign at the
// player's position) and its turning glow. A plain object around its art.
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace client {
class TutorialPort;
}  // namespace client

namespace mainUI {

class TopUI {
public:
    // `tutorial`: the run's tutorial, which the quick-raid tap moves on.
    TopUI(std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort* tutorial);
    ~TopUI();
    TopUI(const TopUI&) = delete;
    TopUI& operator=(const TopUI&) = delete;

    // First call only: the origin at the right edge of the visible width.
    void update();
    void updateRaidInfo() {}
    bool enable() const { return enabled_; }
    void setEnable(bool on);
    void regMoveEvent();
    void unregMoveEvent();
    void startAlpha();
    void stopAlpha();
    void release();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& quickRaidBtn() const { return quickRaidBtn_; }
    // The guide marker beside the quick-raid button.
    std::shared_ptr<platform::DisplayObject> guidMc() const;
    int angle() const { return angle_; }
    bool moving() const { return moving_; }

private:
    void onFrame(platform::Event&);
    void onClick(platform::Event&);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    client::TutorialPort* tutorial_;
    std::shared_ptr<platform::DisplayObjectContainer> raidBox_;
    std::shared_ptr<zek::TouchButton> quickRaidBtn_;
    std::shared_ptr<platform::DisplayObject> effect_;
    int angle_ = 0;
    bool enabled_ = true;
    bool firstUpdate_ = true;
    bool moving_ = false;
};

}  // namespace mainUI
