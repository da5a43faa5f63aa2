#pragma once
// The town map: a wide near layer with the town's buildings over a far
// backdrop that follows at a tenth of the scroll share. Both layers are shown
// through clip windows of the visible stage; dragging moves the windows with a
// lag, a quick release flings, the ends spring back. A tap on a building that
// did not count as a drag sends MAINUI_CLICK with the building's name.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class EventLoop;
class MouseEvent;
class Tween;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace client {
class TutorialPort;
}  // namespace client

namespace mainUI {

class MainUIProxy;

class MapUI : public platform::Sprite {
public:
    static constexpr int GAP = 100;
    static constexpr int HALF_GAP = 50;
    static constexpr double LONG_PRESS_MS = 2000;
    static constexpr int MOVE_THRESHOLD = 20;
    // A building a feature declared: the clip's instance name in the near
    // layer and the feature that declared it (named when the art lacks it).
    struct Building {
        std::string_view name;
        std::string_view feature;
    };

    // Call init() right after construction (it needs shared_from_this).
    // `buildings`: the buildings that get a press area, in their order;
    // `tutorial`: the run's tutorial, which holds the map still while it
    // runs or masks and which a building's tap moves on; `loop`: the run's
    // loop, whose clock times a long press.
    MapUI(std::shared_ptr<platform::DisplayObjectContainer> far, std::shared_ptr<platform::DisplayObjectContainer> near,
          std::vector<Building> buildings, client::TutorialPort* tutorial, platform::EventLoop& loop);
    ~MapUI() override;
    void init();

    bool enable() const { return enabled_; }
    void setEnable(bool on);
    void regMoveEvent();
    void unregMoveEvent();
    void regEvents();
    void unregEvents();
    void scrollToBotton(std::string_view name);
    void updateUI();
    void updatePlayer() {}
    void updateUIStatu() {}
    void release();

    // The near layer, where guides find the buildings by name.
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return near_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& farLayer() const { return far_; }
    const platform::Rectangle& nearRect() const { return nearRect_; }
    const platform::Rectangle& farRect() const { return farRect_; }
    int nearWidth() const { return w_; }
    int farWidth() const { return farW_; }
    bool moving() const { return moving_; }
    // The building clip of a name, or nullptr.
    std::shared_ptr<platform::DisplayObjectContainer> building(std::string_view name) const;
    // The red dot "hongdian" inside the building's "lockMc", or nullptr.
    std::shared_ptr<platform::DisplayObject> buildingDot(std::string_view name) const;
    const std::vector<std::shared_ptr<zek::TouchButton>>& buttons() const { return tbs_; }

private:
    // The tutorial runs or shows its mask: the map does not move.
    bool heldByTutorial() const;
    void onPress(platform::MouseEvent& e);
    void onStageMove(platform::MouseEvent& e);
    void onStageUp(platform::MouseEvent& e);
    void onWheel(platform::MouseEvent& e);
    void onFrame(platform::Event& e);
    void onNearClick(platform::Event& e);
    void onGateFrame(platform::Event& e);
    void onBuildingPress(const std::shared_ptr<platform::DisplayObjectContainer>& clip);
    void onBuildingRelease(const std::string& name);
    void walkerStep();
    void fling();
    void springTo(double x);
    void stopSpring();
    void stageListening(bool on);

    std::shared_ptr<platform::DisplayObjectContainer> far_, near_;
    std::vector<Building> buildings_;
    client::TutorialPort* tutorial_;
    platform::EventLoop& loop_;
    std::shared_ptr<MainUIProxy> proxy_;
    platform::Rectangle nearRect_, farRect_;
    int w_ = 0, farW_ = 0;
    int edgeX_ = HALF_GAP;
    int initX_ = 0, reachX_ = 0, moveX_ = 0, easeX_ = 0;
    double downT_ = 0;
    bool isPress_ = false, startDrag_ = false, isMoved_ = false, isSlid_ = false, isEase_ = false;
    bool enabled_ = true, released_ = false, moving_ = false, events_ = false;
    platform::DisplayObjectContainer* stageRef_ = nullptr;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> btnmcs_;
    std::vector<std::shared_ptr<zek::TouchButton>> tbs_;
    struct Pressed {
        std::weak_ptr<platform::DisplayObjectContainer> clip;
        double x = 0, y = 0;
    };
    std::optional<Pressed> curClickBtn_;
    std::shared_ptr<platform::DisplayObject> walker_, gateEff_, lamianMc_;
    int rot_ = 0;
    std::shared_ptr<platform::Tween> spring_;
    // The spring-back's animated value (the tween moves it, each update applies it).
    std::shared_ptr<double> springX_ = std::make_shared<double>(0);
};

}  // namespace mainUI
