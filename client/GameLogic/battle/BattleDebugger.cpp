/*
 * Keeps a list of text lines with colours beside the debug text field and marks each playback step
 * as waiting, prepared, playing or done. New lines are written to the field directly, while a
 * change of state edits the stored line and schedules a redraw that rebuilds the whole field.
 * actionLines_ links a step's index to its line, so lines_ may only grow until destroy(), or the
 * links would point at the wrong text. A long press on the stage hides or shows the view.
 */
#include "client/GameLogic/battle/BattleDebugger.h"

#include <cstdio>

#include "client/GameLogic/battle/BattleVocabulary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/TextField.h"

namespace battle {

namespace {

// Characters (code points) of a UTF-8 text.
int charCount(const std::string& s) {
    // Text formats are placed by characters, not bytes. UTF-8 continuation bytes are skipped, so
    // "[0] 等待" has 10 bytes but counts as 6.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

platform::TextFormat lineFormat(std::uint32_t color) {
    platform::TextFormat f;
    f.font = "Arial";
    f.size = GameLogic::DebugUi::DEBUG_FONT_SIZE;
    f.color = color;
    return f;
}

const std::string kPrefixEnd = "] ";
const std::string kWaiting = "等待";

}  // namespace

BattleDebugger::BattleDebugger(std::string_view typeNote, bool selfIsRed,
                               std::shared_ptr<platform::DisplayObjectContainer> debugLayer, platform::Stage* stage)
    : StageDebugger(typeNote, std::move(debugLayer), stage) {
    // Enters lines_ without going through write(); redraw() builds the field from lines_, so this
    // line comes first there.
    lines_.push_back({"调试信息面板类型：" + std::string(typeNote), 0});
    appendText(std::string("对战调试信息 ") + (selfIsRed ? "[Self = Red]" : "[Self = Blue]"), 0, false);
    if (stage_) {
        downId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::Event&) { touchTime_ = nowMs(); });
        upId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
            // Measured on release, so a short tap changes nothing.
            if (nowMs() - touchTime_ > DEBUG_TOUCH_TIME) {
                hide_ = !hide_;
                updateView();
            }
        });
    }
}

BattleDebugger::~BattleDebugger() { destroy(); }

void BattleDebugger::destroy() {
    // Revoked first, so that a redraw still waiting in the loop finds its watch expired and leaves
    // the object alone.
    alive_.revoke();
    // The stage may have gone before the debugger. Clearing stage_ afterwards lets the destructor
    // call this a second time without removing the listeners again.
    if (stage_ && !stageRef_.expired()) {
        stage_->removeEventListener(downId_);
        stage_->removeEventListener(upId_);
    }
    stage_ = nullptr;
    downId_ = upId_ = 0;
    for (auto& l : actionLines_) l.actionData.reset();
    actionLines_.clear();
    lines_.clear();
    DebugUi::destroy();
}

void BattleDebugger::write(Line line) {
    // Without a text field the line is not stored either, which keeps lines_ and the field in
    // step.
    if (!debugInfoTf_) return;
    lines_.push_back(line);
    DebugUi::appendText(line.text, line.color, false);
}

void BattleDebugger::appendText(const std::string& text, std::uint32_t color, bool addTime) {
    std::string line = text;
    if (addTime) {
        char stamp[48];
        // Seconds since created_ with three decimals: 12345 ms gives "[12.345]". The stamp is
        // added before the split, so it ends up on the last line.
        std::snprintf(stamp, sizeof stamp, "  [%.3f]", (nowMs() - created_) / 1000.0);
        line += stamp;
    }
    // A text with breaks becomes several lines; only the last takes the colour.
    std::size_t from = 0;
    for (std::size_t nl = line.find('\n'); nl != std::string::npos; nl = line.find('\n', from)) {
        write({line.substr(from, nl - from), 0});
        from = nl + 1;
    }
    write({line.substr(from), color});
}

std::string BattleDebugger::stepLine(int index, const ActionPlayBackData& s, int stageAppr) {
    // The waiting word must directly follow "[index] ", because updateLineState() replaces it by
    // position.
    std::string t = "[" + std::to_string(index) + kPrefixEnd + kWaiting + " | " + (s.isRed ? "Red" : "Blue") + ", " +
                    s.startTriggerType;
    t += ", action:[" + std::to_string(s.actionID) + "]" + ActionID::getActionName(s.actionID).value_or("null");
    if (s.jinshuID != 0) t += ", jinshu:" + s.jinshuName + "[" + std::to_string(s.jinshuID) + "]";
    if (s.skillID != 0) t += ", skill:" + s.skillName + "[" + std::to_string(s.skillID) + "]";
    for (const auto& b : s.addBuffEffIDList)
        t += ", addBuffType:" + std::to_string(b.buffType) + ", buffEffID:" + std::to_string(b.buffEffID);
    for (int type : s.removeBuffTypeList) t += ", removeBuffType:" + std::to_string(type);
    if (s.actionID == ActionID::CHECK_HP_ENERGY) {
        t += ", hp:" + std::to_string(s.hpChange) + ", energy:" + std::to_string(s.energyChange);
    } else if (s.actionID == ActionID::CHANGE_FIGHTER) {
        if (stageAppr != 0) t += ", appr:" + std::to_string(stageAppr);
    } else if (s.actionID == ActionID::BATTLE_END) {
        const int result = s.intData();
        t += result == 0 ? ", 红方胜" : result == 1 ? ", 蓝方胜" : ", 平局";
    }
    return t;
}

void BattleDebugger::appendActionData(int index, const StepPtr& step, int stageAppr) {
    if (!step || !debugInfoTf_) return;
    // Taken before the write, when the size equals the index the new line will get.
    const int line = static_cast<int>(lines_.size());
    write({stepLine(index, *step, stageAppr), 0});
    if (index < 0) return;
    // Indexes skipped by this resize stay without a step, and updateLineState() passes over them.
    if (static_cast<std::size_t>(index) >= actionLines_.size())
        actionLines_.resize(static_cast<std::size_t>(index) + 1);
    actionLines_[static_cast<std::size_t>(index)] = {line, step};
}

void BattleDebugger::updateLineState(int index, int state) {
    if (index < 0 || static_cast<std::size_t>(index) >= actionLines_.size()) return;
    const LineData& rec = actionLines_[static_cast<std::size_t>(index)];
    if (!rec.actionData || rec.line < 0 || rec.line >= static_cast<int>(lines_.size())) return;
    std::string word;
    std::uint32_t color = 0;
    switch (state) {
    case DebugActionLineState::PREPARE:
        word = "准备";
        color = PREPARE_COLOR;
        break;
    case DebugActionLineState::PLAYING:
        word = "播放";
        color = PLAYING_COLOR;
        break;
    case DebugActionLineState::PLAYDONE:
        word = "完成";
        color = rec.actionData->isRed ? RED_DONE_COLOR : BLUE_DONE_COLOR;
        break;
    default: return;
    }
    Line& line = lines_[static_cast<std::size_t>(rec.line)];
    // The prefix length depends on the index: for 12 it is "[12] ", 5 bytes, so the word takes the
    // 6 bytes from offset 5. Equal word lengths let the same spot be replaced again at the next
    // state.
    const std::size_t at = ("[" + std::to_string(index) + kPrefixEnd).size();
    if (line.text.size() < at + kWaiting.size()) return;
    line.text.replace(at, kWaiting.size(), word);  // every status word is two characters of three bytes
    line.color = color;
    scheduleRedraw();
}

// The reference is good only until lines_ changes; an index out of range gives an empty text.
const std::string& BattleDebugger::lineText(int line) const {
    static const std::string kNone;
    return line >= 0 && line < static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(line)].text : kNone;
}

std::uint32_t BattleDebugger::lineColor(int line) const {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return 0;
    const std::uint32_t c = lines_[static_cast<std::size_t>(line)].color;
    // A stored 0 means no colour of its own and is reported as DEFAULT_COLOR, while an index out
    // of range gives 0.
    return c > 0 ? c : DEFAULT_COLOR;
}

// Markings are drawn once per turn of the loop: a battle marks its lines many
// times a second, and each drawing lays the whole text out again.
void BattleDebugger::scheduleRedraw() {
    if (redrawPending_) return;
    auto* loop = platform::EventLoop::currentOrNull();
    // Without a loop nothing could run the posted redraw, so the text is drawn at once.
    if (!loop) {
        redraw();
        return;
    }
    redrawPending_ = true;
    loop->post([this, alive = alive_.watch()] {
        // Must come before any use of a member, since the debugger may be destroyed before the
        // loop gets here.
        if (alive.expired()) return;
        redrawPending_ = false;
        redraw();
    });
}

void BattleDebugger::redraw() {
    if (!debugInfoTf_) return;
    // Read before the text is replaced, so that the view can be put back where it was.
    const int scroll = debugInfoTf_->scrollV();
    std::string all;
    for (const auto& l : lines_) all += l.text + "\n";
    debugInfoTf_->setText(all);
    int start = 0;
    for (const auto& l : lines_) {
        const int n = charCount(l.text);
        if (l.color > 0 && n > 0) debugInfoTf_->setTextFormat(lineFormat(l.color), start, start + n);
        // The extra one is the line break added above: after a first line of 6 characters the
        // second starts at 7. Lines without a colour must be counted too, or later colours would
        // shift.
        start += n + 1;
    }
    debugInfoTf_->setScrollV(autoScroll_ ? scroll : stopScrollV_);
}

}  // namespace battle
