/*
 * Builds and drives on-screen debug panels and a small memory and frame-rate meter. Socket events
 * and direct calls end in appendText, which writes to the text field whether or not the panel is
 * on show; stage gestures flip hide_ and call updateView, which detaches the sprite or calls the
 * subclass's show. Listeners capture this, so they must be removed before the object dies, which
 * is why the socket and stage panels call destroy from their destructors. The meter stands apart:
 * its frame handler counts frames, samples about once a second and then rebuilds its text.
 */
#include "client/GameLogic/utils/debug/DebugUi.h"

#include <cmath>
#include <cstdio>

#include "client/Const.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/GameLogic/net/SocketHeadInfo.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {
platform::TextFormat logFormat(std::uint32_t color) {
    platform::TextFormat f;
    f.font = "Arial";
    f.size = DebugUi::DEBUG_FONT_SIZE;
    f.color = color;
    return f;
}
}  // namespace

DebugUi::DebugUi(std::string_view typeNote) {
    const double w = client::Const::StageWidth.get();
    bgSp_ = std::make_shared<platform::Sprite>();
    bgSp_->setPosition(10, 50);
    bgSp_->graphics().beginFill(0, 0.75);
    bgSp_->graphics().drawRect(0, 0, w, 400);
    bgSp_->graphics().endFill();
    debugInfoTf_ = std::make_shared<platform::TextField>();
    debugInfoTf_->setPosition(5, 5);
    debugInfoTf_->setSize(w - 10, 390);
    debugInfoTf_->setMultiline(true);
    debugInfoTf_->setWordWrap(false);
    debugInfoTf_->setSelectable(false);
    debugInfoTf_->setDefaultTextFormat(logFormat(DEFAULT_COLOR));
    bgSp_->addChild(debugInfoTf_);
    toggle_ = std::make_shared<platform::TextField>();
    toggle_->setSize(100, 30);
    toggle_->setPosition(w - 150, 5);
    toggle_->setSelectable(false);
    toggle_->setBorder(true);
    toggle_->setBorderColor(DEFAULT_COLOR);
    toggle_->setDefaultTextFormat(logFormat(DEFAULT_COLOR));
    bgSp_->addChild(toggle_);
    // The title goes in without a stamp because created_ is set only at the end of this
    // constructor, so a time here would be measured from 0.
    appendText("调试信息面板类型：" + std::string(typeNote), 0, false);
    toggle_->setText("自动卷屏");
    autoScroll_ = true;
    debugInfoTf_->setMouseEnabled(false);
    // The panel starts hidden, so updateView does not reach show here. During this constructor a
    // call to show would run the empty base version, not the subclass's.
    hide_ = true;
    updateView();
    toggleId_ = toggle_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { toggleScroll(); });
    created_ = nowMs();
}

DebugUi::~DebugUi() {
    // scrollToggle() hands out shared ownership, so the text field can outlive the panel while its
    // click listener still points at this.
    if (toggle_ && toggleId_) toggle_->removeEventListener(toggleId_);
}

// Without a current event loop the time is 0, so no hold or gap can be measured and the gestures
// that show a panel do not fire.
double DebugUi::nowMs() const {
    auto* loop = platform::EventLoop::currentOrNull();
    return loop ? loop->getTimer() : 0;
}

// Manual mode lets the field take mouse input and notes the line it stood at; appendText then
// leaves the scroll position alone. Switching back does not jump at once: the next append moves to
// the end.
void DebugUi::toggleScroll() {
    autoScroll_ = !autoScroll_;
    if (autoScroll_) {
        debugInfoTf_->setMouseEnabled(false);
        toggle_->setText("自动卷屏");
    } else {
        debugInfoTf_->setMouseEnabled(true);
        stopScrollV_ = debugInfoTf_->scrollV();
        toggle_->setText("手动卷屏");
    }
}

void DebugUi::appendText(const std::string& text, std::uint32_t color, bool addTime) {
    // After destroy() the field is gone, and late log calls end here.
    if (!debugInfoTf_) return;
    std::string line = text;
    // The stamp is the time since construction in seconds: 1500 ms gives [1.500]. It is added
    // before the split below, so it sits on the last line and shares its colour.
    if (addTime) {
        char stamp[48];
        std::snprintf(stamp, sizeof stamp, "  [%.3f]", (nowMs() - created_) / 1000.0);
        line += stamp;
    }
    // A text that holds breaks colours only its last line: write the part
    // before the last break first, then the line that gets the colour.
    const auto nl = line.rfind('\n');
    if (nl != std::string::npos) {
        debugInfoTf_->appendText(line.substr(0, nl + 1));
        line = line.substr(nl + 1);
    }
    const int start = static_cast<int>(debugInfoTf_->length());
    debugInfoTf_->appendText(line + "\n");
    // Colour 0 means the default format, so black cannot be asked for. The range leaves out the
    // line break: if the field held 10 characters, adding abc and a break makes 14, and 10 to 13
    // is coloured. An unstamped text that ends in a break leaves an empty last line, which the end
    // > start test skips.
    if (color > 0) {
        const int end = static_cast<int>(debugInfoTf_->length()) - 1;
        if (end > start) debugInfoTf_->setTextFormat(logFormat(color), start, end);
    }
    if (autoScroll_) debugInfoTf_->setScrollV(debugInfoTf_->maxScrollV());
}

// setHide() only stores the flag, so this has to be called after it for the change to appear.
void DebugUi::updateView() {
    if (!bgSp_) return;
    if (hide_)
        DisplayUtils::removeForParent(bgSp_.get());
    else
        show();
}

// The listener goes first, while toggle_ still exists. Drawing and texts are cleared before the
// resets because holders of the shared pointers from the accessors keep the objects alive.
void DebugUi::destroy() {
    if (toggle_ && toggleId_) toggle_->removeEventListener(toggleId_);
    toggleId_ = 0;
    for (auto* o : {static_cast<platform::DisplayObject*>(toggle_.get()),
                    static_cast<platform::DisplayObject*>(debugInfoTf_.get()),
                    static_cast<platform::DisplayObject*>(bgSp_.get())})
        DisplayUtils::removeForParent(o);
    if (bgSp_) bgSp_->graphics().clear();
    if (debugInfoTf_) debugInfoTf_->setText("");
    if (toggle_) toggle_->setText("");
    bgSp_.reset();
    debugInfoTf_.reset();
    toggle_.reset();
}

StageDebugger::StageDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                             platform::Stage* stage)
    : DebugUi(typeNote), layer_(std::move(debugLayer)), stage_(stage) {
    // The weak reference later tells whether the stage still exists, which the raw stage_ cannot.
    if (stage_) stageRef_ = stage_->self();
}

void StageDebugger::show() {
    if (layer_ && bgSp_) layer_->addChild(bgSp_);
}

// ------------------------------------------------------------------ socket log

SocketDebugger::SocketDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                               platform::Stage* stage, platform::EventDispatcher* socket)
    : StageDebugger(typeNote, std::move(debugLayer), stage), socket_(socket) {
    if (socket_) {
        // Both socket listeners hold a copy of this helper, and with it this. Events that are not
        // a SocketDebugEvent are ignored.
        auto line = [this](const char* head, platform::Event& e, std::uint32_t color) {
            auto* d = dynamic_cast<SocketDebugEvent*>(&e);
            if (!d) return;
            appendText(std::string(head) + "\t协议号：" + GameLogic::SocketHeadInfo::hexId(d->cmdID) + "\t数据长度：" +
                           std::to_string(d->dataLength),
                       color);
        };
        sendId_ = socket_->addEventListener(SocketDebugEvent::SEND,
                                            [line](platform::Event& e) { line("[Send]:", e, 0xFF0000); });
        dataId_ = socket_->addEventListener(SocketDebugEvent::DATA,
                                            [line](platform::Event& e) { line("[Receive]:", e, 0x00FF00); });
    }
    if (stage_) {
        downId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::Event&) { lastPress_ = nowMs(); });
        upId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
            // The hold must exceed 10000 ms: after a press at 2000, a release at 12000 does
            // nothing and one at 12001 toggles the panel.
            if (nowMs() - lastPress_ > DEBUG_TOUCH_TIME) {
                hide_ = !hide_;
                updateView();
            }
        });
    }
}

// In a destructor the virtual call resolves to this class's version. It has to run here, since the
// base destructor removes only the toggle's listener.
SocketDebugger::~SocketDebugger() { destroy(); }

// Nulling socket_ and stage_ lets a second call, as from the destructor after an explicit
// destroy(), skip the listener removals. The stage is checked through stageRef_, but socket_ has
// no such check, so the dispatcher must live until this has run.
void SocketDebugger::destroy() {
    if (socket_) {
        socket_->removeEventListener(sendId_);
        socket_->removeEventListener(dataId_);
        socket_ = nullptr;
    }
    if (stage_ && !stageRef_.expired()) {
        stage_->removeEventListener(downId_);
        stage_->removeEventListener(upId_);
    }
    stage_ = nullptr;
    DebugUi::destroy();
}

NormalDebugger::NormalDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                               platform::Stage* stage)
    : StageDebugger(typeNote, std::move(debugLayer), stage) {
    if (stage_)
        upId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
            const double now = nowMs();
            const double gap = now - lastRelease_;
            // Each release restarts the measure, toggled or not: releases at 1000, 4000 and 7000
            // ms have two gaps of 3000 and toggle twice. The first release never toggles, because
            // lastRelease_ starts so far back that the gap exceeds 5000.
            if (gap > 2000 && gap < 5000) {
                hide_ = !hide_;
                updateView();
            }
            lastRelease_ = now;
        });
}

NormalDebugger::~NormalDebugger() { destroy(); }

void NormalDebugger::destroy() {
    if (stage_ && !stageRef_.expired()) stage_->removeEventListener(upId_);
    stage_ = nullptr;
    DebugUi::destroy();
}

// ------------------------------------------------------------------ meter

SystemStatsViewer::SystemStatsViewer(platform::DisplayObjectContainer& parent) {
    view_ = std::make_shared<platform::Sprite>();
    parent.addChild(view_);
    view_->setMouseEnabled(false);
    view_->setMouseChildren(false);
    view_->setAlpha(0.76);
    view_->setPosition(0, 150);
    view_->graphics().beginFill(0, 1);
    view_->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    view_->graphics().endFill();
    text_ = std::make_shared<platform::TextField>();
    text_->setSize(WIDTH, HEIGHT);
    text_->setSelectable(false);
    text_->setMouseEnabled(false);
    view_->addChild(text_);
    // Each sample takes one column, so the graph holds the last 73. It starts transparent and sits
    // at the bottom of the box, at y = 60 - 35 = 25.
    graph_ = platform::BitmapData::create(WIDTH, HEIGHT_BMD, true, 0);
    graphBmp_ = std::make_shared<platform::Bitmap>(graph_);
    graphBmp_->setY(HEIGHT - HEIGHT_BMD);
    view_->addChild(graphBmp_);
    mems_ = "MEM:";
    maxs_ = "MAX:";
    fps_ = "FPS:";
    frameId_ = view_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

SystemStatsViewer::~SystemStatsViewer() {
    // The sprite is not detached from its parent here and may live on, so the frame listener that
    // captures this has to go.
    if (view_ && frameId_) view_->removeEventListener(frameId_);
}

void SystemStatsViewer::sample(std::uint64_t bytes, double nowMs) {
    // The factor is about 1 / 1048576 and turns bytes into megabytes: 104857600 gives 100.
    mem_ = std::lround(static_cast<double>(bytes) * 9.54e-7);
    peak_ = std::max(peak_, mem_);
    // Shifts the picture one column left. The copy does not touch the last column, so that is
    // cleared before the new pixels go in.
    graph_->copyPixels(*graph_, platform::Rectangle(1, 0, WIDTH - 1, HEIGHT_BMD), {0, 0});
    graph_->fillRect(platform::Rectangle(WIDTH - 1, 0, 1, HEIGHT_BMD), 0);
    // The full height stands for 800 MB: 100 MB gives 35 - trunc(4.375), row 31.
    const int memRow = HEIGHT_BMD - static_cast<int>(HEIGHT_BMD * mem_ / 800.0);
    const int peakRow = HEIGHT_BMD - static_cast<int>(HEIGHT_BMD * peak_ / 800.0);
    graph_->setPixel32(WIDTH - 1, memRow, 0xFF00FFFF);
    // Drawn second, so the peak colour covers the memory pixel when both fall on the same row.
    graph_->setPixel32(WIDTH - 1, peakRow, 0xFFFF00FF);
    mems_ = "MEM: " + std::to_string(mem_);
    maxs_ = "MAX: " + std::to_string(peak_);
    // Off the stage there is no frame rate to read: the earlier FPS text stays, while the frame
    // count restarts all the same.
    if (auto* stage = view_->stage())
        fps_ = "FPS: " + std::to_string(frames_) + " / " + std::to_string(static_cast<int>(stage->frameRate()));
    frames_ = 0;
    lastSample_ = nowMs;
    textDirty_ = true;
}

void SystemStatsViewer::onFrame() {
    auto* loop = platform::EventLoop::currentOrNull();
    const double now = loop ? loop->getTimer() : 0;
    // Sampling comes before the count at the end, so the current frame belongs to the next
    // interval.
    if (now - lastSample_ > 1000) sample(GC::privateMemory(), now);
    // textDirty_ starts true, so the first frame already shows the bare labels. The MEM and MAX
    // colours match their pixels in the graph.
    if (textDirty_) {
        // The text changes once a second: it is rebuilt only then.
        text_->setHtmlText("<font face='_sans' size='11' color='#00FFFF'>" + mems_ +
                           "</font><br/><font face='_sans' size='11' color='#FF00FF'>" + maxs_ +
                           "</font><br/><font face='_sans' size='11' color='#FFFF00'>" + fps_ + "</font>");
        textDirty_ = false;
    }
    ++frames_;
}

}  // namespace GameLogic
