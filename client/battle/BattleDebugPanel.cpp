/*
 * Builds a text log in a dark box, lets it be toggled by key, dragged and scrolled, and appends
 * coloured, time-stamped lines to it. The constructor makes the sprites and registers listeners
 * that capture this object, and destroy takes those listeners off again before the sprites are let
 * go. The log collects text even while the panel is off the screen, because hiding only detaches
 * the sprite from its parent. After destroy the sprite pointers are null, which the toggles and
 * appendText check first.
 */
#include "client/battle/BattleDebugPanel.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"

namespace battle {

namespace {
platform::TextFormat panelFormat(std::uint32_t color) {
    platform::TextFormat f;
    f.font = "Arial";
    f.size = BattleDebugPanel::FONT_SIZE;
    f.color = color;
    return f;
}
}  // namespace

// Does not add the panel to the tips layer: it starts hidden, and the first toggle by key shows
// it. With a null stage there is no key listener, so the panel stays hidden.
BattleDebugPanel::BattleDebugPanel(platform::Stage* stage, std::shared_ptr<platform::DisplayObjectContainer> tipsLayer,
                                   platform::Services& run, bool selfIsRed)
    : stage_(stage), tips_(std::move(tipsLayer)), run_(run) {
    // The raw stage pointer cannot tell whether the stage still exists; this weak reference is
    // tested before the pointer is used later.
    if (stage_) stageRef_ = stage_->self();
    bgSp_ = std::make_shared<platform::Sprite>();
    bgSp_->setName("battleDebugPanel");
    bgSp_->setPosition(10, 180);
    bgSp_->graphics().beginFill(0x000000, 0.75);
    bgSp_->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    bgSp_->graphics().endFill();
    debugInfoTf_ = std::make_shared<platform::TextField>();
    debugInfoTf_->setPosition(5, 5);
    debugInfoTf_->setSize(WIDTH - 10, HEIGHT - 10);
    debugInfoTf_->setMultiline(true);
    debugInfoTf_->setSelectable(false);
    debugInfoTf_->setWordWrap(false);
    debugInfoTf_->setDefaultTextFormat(panelFormat(DEFAULT_COLOR));
    debugInfoTf_->setMouseEnabled(false);  // while auto-scroll is on
    bgSp_->addChild(debugInfoTf_);
    autoScrollTf_ = std::make_shared<platform::TextField>();
    autoScrollTf_->setSize(55, 18);
    autoScrollTf_->setPosition(WIDTH - 60, 5);
    autoScrollTf_->setBorder(true);
    autoScrollTf_->setBorderColor(DEFAULT_COLOR);
    autoScrollTf_->setSelectable(false);
    autoScrollTf_->setMultiline(false);
    autoScrollTf_->setDefaultTextFormat(panelFormat(DEFAULT_COLOR));
    autoScrollTf_->setText("自动卷屏");
    bgSp_->addChild(autoScrollTf_);
    // The zero point of the time stamps, so it is set before the first line is appended.
    time_ = nowMs();
    appendText(std::string("对战调试信息 ") + (selfIsRed ? "[Self = Red]" : "[Self = Blue]"), 0, false);

    if (stage_)
        keyId_ = stage_->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
            auto* k = dynamic_cast<platform::KeyboardEvent*>(&e);
            if (k && k->ctrlKey && k->keyCode == platform::Keyboard::DOWN) toggleShown();
        });
    downId_ = bgSp_->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) {
        if (!stage_ || stageRef_.expired()) return;
        // Keeps the distance between panel and pointer, so the panel does not jump to the pointer.
        // With the panel at x 10 and the pointer at 50 the offset is -40; moving the pointer to 90
        // puts the panel at 50.
        dragOffsetX_ = bgSp_->x() - stage_->pointerX();
        dragOffsetY_ = bgSp_->y() - stage_->pointerY();
        dragging_ = true;
    });
    upId_ = bgSp_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { dragging_ = false; });
    frameId_ = bgSp_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    clickId_ =
        autoScrollTf_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { toggleScroll(); });
}

BattleDebugPanel::~BattleDebugPanel() { destroy(); }

double BattleDebugPanel::nowMs() const {
    auto* loop = platform::EventLoop::currentOrNull();
    // Without a loop the time is 0 rather than an error.
    return loop ? loop->getTimer() : 0;
}

void BattleDebugPanel::toggleShown() {
    if (!bgSp_) return;
    hide_ = !hide_;
    if (hide_) {
        // A drag must end here, or the panel would still follow the pointer when it is shown
        // again.
        dragging_ = false;
        // Removing it from the parent does not destroy the panel, since bgSp_ still owns it along
        // with its text.
        if (auto* p = bgSp_->parent()) p->removeChild(*bgSp_);
    } else if (tips_) {
        tips_->addChild(bgSp_);
    }
}

void BattleDebugPanel::onFrame() {
    if (!dragging_ || !stage_ || stageRef_.expired()) return;
    bgSp_->setPosition(stage_->pointerX() + dragOffsetX_, stage_->pointerY() + dragOffsetY_);
}

void BattleDebugPanel::toggleScroll() {
    if (!debugInfoTf_) return;
    autoScroll_ = !autoScroll_;
    if (autoScroll_) {
        debugInfoTf_->setMouseEnabled(false);
        autoScrollTf_->setText("自动卷屏");
    } else {
        debugInfoTf_->setMouseEnabled(true);
        stopScrollV_ = debugInfoTf_->scrollV();
        autoScrollTf_->setText("手动卷屏");
    }
    // Looked up at each click, in both directions of the toggle; the scroll mode has already
    // changed when no clipboard is found.
    auto* clipboard = run_.lookup<DebugClipboard>();
    if (clipboard && clipboard->setText)
        clipboard->setText(debugInfoTf_->text());
    else
        platform::logInfo("battle debug panel: no clipboard; the panel's text was not copied");
}

void BattleDebugPanel::appendText(const std::string& text, std::uint32_t color, bool addTime) {
    if (!debugInfoTf_) return;
    std::string line = text;
    if (addTime) {
        char stamp[48];
        // Seconds since the panel was made, with three decimals: a line added 2500 ms after time_
        // ends in "[2.500]".
        std::snprintf(stamp, sizeof stamp, "  [%.3f]", (nowMs() - time_) / 1000.0);
        line += stamp;
    }
    // The length before appending marks where the new line begins. If the text held 10 characters
    // and "abc" is added with its line break, the length becomes 14 and the colour covers 10 up to
    // 13, leaving out the break. An empty line gives end equal to start and is not formatted.
    // Colour 0 means no formatting of its own.
    const int start = static_cast<int>(debugInfoTf_->length());
    debugInfoTf_->appendText(line + "\n");
    if (color > 0) {
        const int end = static_cast<int>(debugInfoTf_->length()) - 1;
        if (end > start) debugInfoTf_->setTextFormat(panelFormat(color), start, end);
    }
    if (autoScroll_) debugInfoTf_->setScrollV(debugInfoTf_->maxScrollV());
}

// Runs once: a second call, such as the destructor's after an explicit one, finds bgSp_ null and
// returns. Others may still hold the sprites through the accessors, so the listeners have to go
// before this object does.
void BattleDebugPanel::destroy() {
    if (!bgSp_) return;
    // The stage may have gone before the panel; then its listener is not touched.
    if (stage_ && !stageRef_.expired() && keyId_) stage_->removeEventListener(keyId_);
    stage_ = nullptr;
    bgSp_->removeEventListener(downId_);
    bgSp_->removeEventListener(upId_);
    bgSp_->removeEventListener(frameId_);
    autoScrollTf_->removeEventListener(clickId_);
    keyId_ = downId_ = upId_ = frameId_ = clickId_ = 0;
    if (auto* p = bgSp_->parent()) p->removeChild(*bgSp_);
    bgSp_->removeChildren();
    bgSp_->graphics().clear();
    debugInfoTf_->setText("");
    autoScrollTf_->setText("");
    bgSp_.reset();
    debugInfoTf_.reset();
    autoScrollTf_.reset();
    tips_.reset();
    dragging_ = false;
}

}  // namespace battle
