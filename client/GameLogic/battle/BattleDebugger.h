#pragma once
// The battle scene's debug console (debug mode only): every playback step as a
// line when it is appended, its status word and colour following the step
// (waiting, prepared, playing, done), and the log lines of the scene's parts.
// A press on the battle stage held longer than 3 s shows or hides it on the
// battle's debug layer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/GameLogic/utils/debug/DebugUi.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class EventLoop;
}

namespace battle {

class BattleDebugger : public GameLogic::StageDebugger {
public:
    static constexpr double DEBUG_TOUCH_TIME = 3000;
    static constexpr std::uint32_t PREPARE_COLOR = 0xFFFF33;
    static constexpr std::uint32_t PLAYING_COLOR = 0x33FF33;
    static constexpr std::uint32_t RED_DONE_COLOR = 0xFFCCCC;
    static constexpr std::uint32_t BLUE_DONE_COLOR = 0xCCCCFF;

    // One step line: its line in the text (from 0) and the step it shows.
    struct LineData {
        int line = 0;
        StepPtr actionData;
    };

    // `debugLayer` and `stage` are the battle layers' (the console shows on the
    // first and listens to presses on the second; either may be null).
    BattleDebugger(std::string_view typeNote, bool selfIsRed,
                   std::shared_ptr<platform::DisplayObjectContainer> debugLayer, platform::Stage* stage);
    ~BattleDebugger() override;
    void destroy() override;

    // A log line (colour 0: the default colour), with the time since creation.
    void appendText(const std::string& text, std::uint32_t color = 0, bool addTime = true);
    // The line of step `index`; `stageAppr` is the appearance of the step's
    // side on stage (0 for none), shown on a change step's line.
    void appendActionData(int index, const StepPtr& step, int stageAppr = 0);
    void updateLineState(int index, int state);

    // The text of one line as it reads now (from 0; "" past the end).
    const std::string& lineText(int line) const;
    std::uint32_t lineColor(int line) const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<LineData>& actionLines() const { return actionLines_; }

    // The line a step shows (without the line break).
    static std::string stepLine(int index, const ActionPlayBackData& s, int stageAppr);

private:
    struct Line {
        std::string text;
        std::uint32_t color = 0;
    };
    void write(Line line);
    void scheduleRedraw();
    void redraw();

    std::vector<Line> lines_;
    std::vector<LineData> actionLines_;
    double touchTime_ = 0;
    platform::ListenerId downId_ = 0, upId_ = 0;
    bool redrawPending_ = false;
    platform::LifeGuard alive_;
};

}  // namespace battle
