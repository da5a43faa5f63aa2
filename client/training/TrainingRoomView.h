#pragma once
// TrainingRoomView: the hot-spring pool over "trainingroom_ui": the start and
// collect buttons (the collect button has a grey copy shown while there is
// nothing to collect), the time left "timeleftTf", the experience gathered
// "expTf" with its bar "expBar", the rising per-minute gain "float_mc" (five
// digit clips "num_0".."num_4": frames 1-9 the digits, 10 the 0), the full
// marker "iscomplete_mc" and the bathing animation "training_mc".
//
// It shows each pool state the store announces and, between states, steps
// with the store's countdown "SPA_CD_TIMER": at each whole minute of the time
// left it adds the per-minute gain, never beyond the ceiling (the next state
// from the server replaces what it added).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Bitmap;
class Event;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {
class McWaveAni;
}

namespace client {
class TutorialPort;
}

namespace zek {
class TouchButton;
}

namespace training {

struct PoolState {
    bool started = false;
    std::int32_t minuteExp = 0;
    std::int32_t leftTime = 0;
    std::int32_t exp = 0;
    std::int32_t maxExp = 0;
};

struct PoolActions {
    std::function<void()> start;    // the start button
    std::function<void()> collect;  // the collect button
};

class TrainingRoomView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr std::string_view GUIDE_NAME = "木葉溫泉";
    static constexpr int DIGITS = 5;
    static constexpr int ZERO_FRAME = 10;
    static constexpr double FLOAT_SECONDS = 0.6;
    static constexpr double FLOAT_RISE = 20;

    TrainingRoomView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui, PoolActions actions,
                     client::TutorialPort* tutorial);
    ~TrainingRoomView() override;

    void initialize() override;
    void onCloseViewHandler() override;
    void updateTrainInfo(const PoolState& state);
    void release();

    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override;
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    // What the screen shows (for its tests).
    std::int32_t exp() const { return exp_; }
    const std::shared_ptr<zek::TouchButton>& startButton() const { return startBtn_; }
    const std::shared_ptr<zek::TouchButton>& receiveButton() const { return receiveBtn_; }
    const std::shared_ptr<platform::Bitmap>& greyReceive() const { return greyReceive_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& floatMc() const { return float_; }
    const std::shared_ptr<platform::MovieClip>& digit(int i) const { return nums_.at(static_cast<std::size_t>(i)); }
    bool waving() const { return waving_; }

private:
    void onTick(platform::Event& e);
    void showTime(double seconds);
    void showDigits(std::int32_t value);
    void showFill();
    void showCollect();
    void showFull();
    void wave(bool on);
    void playGain();

    PoolActions actions_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{GUIDE_NAME};
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> startBtn_, receiveBtn_;
    std::shared_ptr<platform::DisplayObject> startSkin_, receiveSkin_;
    std::shared_ptr<platform::Bitmap> greyReceive_;
    std::shared_ptr<platform::TextField> timeTf_, expTf_;
    std::shared_ptr<platform::DisplayObject> bar_, complete_;
    std::shared_ptr<platform::DisplayObjectContainer> training_;
    std::shared_ptr<platform::DisplayObjectContainer> float_;
    std::array<std::shared_ptr<platform::MovieClip>, DIGITS> nums_{};
    std::unique_ptr<GameLogic::McWaveAni> waveAni_;
    bool waving_ = false;
    double floatY_ = 0;
    std::int32_t leftTime_ = 0, exp_ = 0, minuteExp_ = 0, maxExp_ = 0;
    bool listening_ = false;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace training
