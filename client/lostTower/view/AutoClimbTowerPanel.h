#pragma once
// AutoClimbTowerPanel: the auto climb over "autotower_ui": the time left (a
// countdown stepped once a second), the progress (current floor "/" target),
// the start, stop, finish-now and OK buttons, and the run's log of
// "autotower_tile" lines in a list 314 points high.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/lostTower/view/TowerArt.h"

namespace platform {
class Timer;
}

namespace utils {
class CommonAward;
}

namespace GameLogic {
class ItemLabel;
}

namespace lostTower {

struct ReturnAutoClimbTowerStateSrvPtl;

class AutoClimbTowerPanel {
public:
    static constexpr double LOG_HEIGHT = 314;
    struct Actions {
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> makeLine;  // "autotower_tile"
        std::function<void()> start, stop, complete, ok;
    };
    AutoClimbTowerPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions);
    ~AutoClimbTowerPanel();

    void showPanel(std::int32_t curlevel, std::int32_t maxlevel);
    // The start button's own step: the buttons of a running climb, the log emptied.
    void started();
    void updateData(const ReturnAutoClimbTowerStateSrvPtl& state);
    void updateAutoReport(std::int32_t floor, std::int32_t result, const utils::CommonAward& reward);
    void stopAuto();
    void clearContent();
    bool visible() const;
    void setVisible(bool v);
    void enabledBackBtn(bool on);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void release();

    double leftSeconds() const { return left_; }
    std::int32_t floorsLeft() const { return floorsLeft_; }
    bool startedFlag() const { return started_; }
    std::size_t lines() const { return lines_.size(); }
    double contentY() const;
    // The finish-now price: 3 gold per floor left.
    std::int32_t completePrice() const { return floorsLeft_ * 3; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> addLine(bool result);
    void drawTime();
    void onTick();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    Actions actions_;
    art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> start_, stop_, complete_, ok_;
    std::unique_ptr<platform::Timer> timer_;
    double left_ = 0;
    double y_ = 0;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> lines_;
    std::vector<std::unique_ptr<GameLogic::ItemLabel>> slots_;
    bool started_ = false;
    std::int32_t floorsLeft_ = 0;
};

}  // namespace lostTower
