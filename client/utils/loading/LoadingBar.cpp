/*
 * Puts up and takes down two overlays whose state, with their timers and the spinner's frame
 * listener, lives in one service object of the current run. Showing creates that object on demand;
 * hiding and querying only look it up, and do nothing or return a default when there is none. Each
 * overlay's art is built at its first show and kept after a hide, so the next show attaches the
 * same object again. The spinner is turned by the frame listener, while the panel's children are
 * looked up by name whenever they change.
 */
#include "client/utils/loading/LoadingBar.h"

#include <cmath>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/ports/SoundPort.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace utils {
namespace {

// The result is not null, so callers may dereference it; on the empty sprite the later child
// lookups are expected to find nothing.
std::shared_ptr<platform::DisplayObjectContainer> makeSymbol(platform::SymbolTable& art, std::string_view name) {
    std::shared_ptr<platform::DisplayObjectContainer> panel = art.createSprite(name);
    if (!panel) panel = std::make_shared<platform::Sprite>();  // no main movie yet: an empty stand-in
    return panel;
}

void centre(platform::DisplayObject& object) {
    // The stage size is divided by the scale to get unscaled coordinates: a width of 1000 at scale
    // 2 puts x at 250. A scale of zero or less counts as 1, which avoids dividing by it.
    double scale = client::Const::SCALExy > 0 ? client::Const::SCALExy.get() : 1;
    object.setPosition(0.5 * client::Const::StageWidth / scale, 0.5 * client::Const::StageHeight / scale);
}

void stopClips(platform::DisplayObject& object) {
    if (auto* clip = dynamic_cast<platform::MovieClip*>(&object)) clip->stop();
    if (auto* c = object.asContainer())
        for (const auto& child : c->children()) stopClips(*child);
}

void detach(platform::DisplayObject& object) {
    // The parent may hold a reference to the object, so the caller must keep its own one across
    // this call; the stop that follows still uses the object.
    if (auto* p = object.parent()) p->removeChild(object);
    stopClips(object);
}

void raiseBox299() { Module::SendNotification(ModuleDefined::OPEN_SOCKET_CLOSE, com::makeRecord({{"noticeId", 299}})); }

// A one-shot time-out on the current loop, cancelled when it goes.
struct TimeOut {
    platform::EventLoop* loop = nullptr;
    platform::TimerId id = 0;
    TimeOut() = default;
    TimeOut(const TimeOut&) = delete;
    TimeOut& operator=(const TimeOut&) = delete;
    ~TimeOut() { cancel(); }
    void cancel() {
        // The stored loop pointer is only compared, and used only if it is still the current loop;
        // otherwise the id is just forgotten, since that loop may no longer exist.
        if (id && loop && platform::EventLoop::currentOrNull() == loop) loop->clearTimer(id);
        id = 0;
    }
    void arm(double ms, std::function<void()> fn) {
        cancel();
        loop = &platform::EventLoop::current();
        id = loop->setTimeout(ms, [this, fn = std::move(fn)] {
            // Cleared before the callback runs, so a timer that has fired is not cancelled later,
            // and a callback that arms again keeps its new id.
            id = 0;
            fn();
        });
    }
};

// ---------------------------------------------------------------- spinner
struct Spinner {
    std::shared_ptr<platform::DisplayObjectContainer> art;
    double angle1 = 0, angle2 = 0;
    bool visible = false;
    TimeOut timeout;
    platform::EventLoop* frameLoop = nullptr;
    platform::FrameListenerId frameId = 0;
    Spinner() = default;
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;
    // The overlays go with their run: the spinning stops with them.
    ~Spinner() { stopAnimation(); }

    void stopAnimation() {
        // Same rule as in TimeOut: the listener is removed only when its loop is still the current
        // one.
        if (frameId && frameLoop && platform::EventLoop::currentOrNull() == frameLoop)
            frameLoop->removeFrameListener(frameId);
        frameId = 0;
    }
    void step() {
        if (angle1 >= 360) angle1 = 0;
        if (angle2 >= 360) angle2 = 0;
        angle1 += 10;
        if (auto b = art->getChildByName("bkg1")) b->setRotation(angle1);
        angle2 += 15;
        // The second angle grows by 15 a frame, but the picture turns only at multiples of 30: it
        // stays put at 15, moves at 30, stays at 45 and moves at 60, so it jumps every other
        // frame.
        if (std::fmod(angle2, 30) == 0)
            if (auto b = art->getChildByName("bkg2")) b->setRotation(angle2);
    }
};

// ---------------------------------------------------------------- panel
struct Panel {
    std::shared_ptr<platform::DisplayObjectContainer> art;
    std::shared_ptr<platform::DisplayObject> enterBtn;
    bool loop = false;
    bool shown = false;
    bool isDelay = false;
    std::map<int, std::shared_ptr<platform::DisplayObject>> pictures;
    std::vector<int> pictureNumbers = {1, 2};
    TimeOut timeout;
    TimeOut wait;
};

}  // namespace

struct LoadingPanels {
    static constexpr std::string_view SERVICE_NAME = "loading overlays";
    Spinner spinner;
    Panel panel;
};
std::shared_ptr<LoadingPanels> shareLoadingPanels(platform::Services& run) { return run.share<LoadingPanels>(); }

namespace {

// The design's static calls reach their run as the current one, here alone.
platform::Services& run() { return platform::Services::current(); }
// The run's overlays, made on first use, and the art they are made from.
LoadingPanels& panels() { return run().ensure<LoadingPanels>(); }
platform::SymbolTable& art() { return run().ensure<platform::SymbolTable>(); }
Spinner& spinnerState() { return panels().spinner; }
Panel& panelState() { return panels().panel; }
// For the calls that may come outside a run (tear-downs): nothing to take down.
LoadingPanels* panelsOrNull() { return platform::lookupService<LoadingPanels>(); }

// Null outside a run, before the panel's art is made and after dispose, so callers must check the
// result.
std::shared_ptr<platform::DisplayObject> panelChild(std::string_view name) {
    auto* run = panelsOrNull();
    return run && run->panel.art ? run->panel.art->getChildByName(name) : nullptr;
}

void gotoFrame(std::string_view childName, int frame) {
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(panelChild(childName))) clip->gotoAndStop(frame);
}

void waveLetters(bool play) {
    auto letters = panelChild("loadTxtMc");
    if (letters && letters->asContainer())
        platform::callService(&LoadingServices::waveAnimation, *letters->asContainer(), play);
}

// Also runs as the callback of the delayed hide, so it looks the overlays up again instead of
// relying on a captured reference.
void takePanelDown() {
    auto* run = panelsOrNull();
    if (!run) return;
    auto& p = run->panel;
    waveLetters(false);
    if (p.art) detach(*p.art);
    p.shown = false;
    p.loop = false;
}

}  // namespace

// ================================================================ LoadingBar

void LoadingBar::show(bool isTimeout) {
    Spinner& s = spinnerState();
    if (!s.art) s.art = makeSymbol(art(), "__progressBar2");
    if (auto tips = GameLogic::LayerManager::tipsLayer()) tips->addChild(s.art);
    centre(*s.art);
    s.visible = true;
    // A repeated show must not add a second listener, which would turn the spinner twice per
    // frame. The captured reference stays valid because the Spinner removes its listener when
    // destroyed.
    if (!s.frameId) {
        s.frameLoop = &platform::EventLoop::current();
        s.frameId = s.frameLoop->addFrameListener([&s] { s.step(); });
    }
    // Each show restarts the count, and show(false) also disarms a time-out left by an earlier
    // show(true).
    s.timeout.cancel();
    if (isTimeout) s.timeout.arm(TIME_OUT, raiseBox299);
}

void LoadingBar::hide() {
    auto* run = panelsOrNull();
    if (!run) return;
    Spinner& s = run->spinner;
    if (s.art) detach(*s.art);
    s.visible = false;
    s.stopAnimation();
    s.timeout.cancel();
}

bool LoadingBar::visible() {
    auto* run = panelsOrNull();
    return run && run->spinner.visible;
}
std::shared_ptr<platform::DisplayObjectContainer> LoadingBar::spinner() {
    auto* run = panelsOrNull();
    return run ? run->spinner.art : nullptr;
}
double LoadingBar::firstAngle() {
    auto* run = panelsOrNull();
    return run ? run->spinner.angle1 : 0;
}
double LoadingBar::secondAngle() {
    auto* run = panelsOrNull();
    return run ? run->spinner.angle2 : 0;
}

// ================================================================ UiLoadingBar

void UiLoadingBar::show(bool loop, bool isDelay, bool isMove,
                        std::shared_ptr<platform::DisplayObjectContainer> parent) {
    Panel& p = panelState();
    // The panel is the design's class-wide static, shown from every part of
    // the run: like its state, its sound is the current run's.
    if (auto* sound = platform::findPort<client::SoundPort>()) sound->stopBackgroundMusic();
    p.isDelay = isDelay;
    if (!p.art) p.art = makeSymbol(art(), "__progressBar1");
    p.loop = loop;
    // A hide of a looping panel may still be waiting; without this cancel its timer would take
    // down the panel now being shown.
    p.wait.cancel();
    // Must follow the creation of the art, because the child is found through p.art.
    gotoFrame("loadingBkg", isMove ? 2 : 1);
    auto target = parent ? parent : GameLogic::LayerManager::debugLayer();
    if (target) target->addChild(p.art);
    centre(*p.art);
    waveLetters(true);
    randomPic();
    // Brings the tips and letters back after an earlier showEnterGame(true), when the art has an
    // enter button.
    showEnterGame(false);
    p.timeout.cancel();
    p.shown = true;
    // Only a panel on the debug layer gets the time-out; one placed in a given parent stays up
    // without raising the box.
    if (!parent) p.timeout.arm(TIME_OUT, raiseBox299);
}

void UiLoadingBar::hide() {
    auto* run = panelsOrNull();
    if (!run) return;
    Panel& p = run->panel;
    // Cancelled at once even when the take-down is delayed, so the box is not raised during the
    // wait.
    p.timeout.cancel();
    // A panel shown with loop stays for another WAIT_TIME, 1000 ms, and isShow remains true until
    // then. A second hide in that time starts the wait anew.
    if (p.loop)
        p.wait.arm(WAIT_TIME, takePanelDown);
    else
        takePanelDown();
}

bool UiLoadingBar::isShow() {
    auto* run = panelsOrNull();
    return run && run->panel.shown;
}

void UiLoadingBar::changeTips(const std::string& html) {
    // Without a panel the text is dropped, not remembered; a later show sets its own tip through
    // randomPic.
    if (auto tips = std::dynamic_pointer_cast<platform::TextField>(panelChild("tips"))) tips->setHtmlText(html);
}

void UiLoadingBar::randomPic() {
    const int index = static_cast<int>(GameLogic::mathext::getRandom(1, 22));
    const auto* services = platform::findService<LoadingServices>();
    // With no service or no tip function the tip is set to empty text, which replaces the previous
    // tip.
    changeTips(services && services->loadingTipText ? services->loadingTipText(index) : std::string());
}

void UiLoadingBar::showEnterGame(bool show) {
    Panel& p = panelState();
    // The button is looked up once and then cached, so the click listener is added only once per
    // button. Art without a button leaves the method here, with tips, letters and background frame
    // untouched.
    if (!p.enterBtn) {
        p.enterBtn = panelChild("enterBtn");
        if (!p.enterBtn) return;
        p.enterBtn->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            client::ExtensionManager::instance().notify(client::ExtensionManager::RELOGIN_SDKVIEW);
        });
    }
    p.enterBtn->setVisible(show);
    if (auto tips = panelChild("tips")) tips->setVisible(!show);
    if (auto letters = panelChild("loadTxtMc")) letters->setVisible(!show);
    gotoFrame("loadingBkg", show ? 3 : 1);
}

void UiLoadingBar::pushLoadedPic(int number, std::shared_ptr<platform::DisplayObject> picture) {
    // A picture pushed under a number already present replaces the old one, so the count
    // getLoadingPicId works from does not grow.
    panelState().pictures[number] = std::move(picture);
}

// Within a run that has overlays the reference points into their panel, so it must not outlive
// them and it sees the list being emptied; otherwise it is the constant starting list.
const std::vector<int>& UiLoadingBar::LOADING_PICTURES() {
    static const std::vector<int> initial = Panel{}.pictureNumbers;
    auto* run = panelsOrNull();
    return run ? run->panel.pictureNumbers : initial;
}

int UiLoadingBar::getLoadingPicId() {
    auto count = static_cast<int>(panelState().pictures.size());
    // Gives the next picture to load, or 0 when none is left: with the list {1, 2}, no pictures
    // gives 1, one gives 2 and two give 0. This assumes that pictures are pushed in number order.
    return count < static_cast<int>(LOADING_PICTURES().size()) ? count + 1 : 0;
}

void UiLoadingBar::dispose() {
    auto* run = panelsOrNull();
    if (!run) return;
    Panel& p = run->panel;
    for (auto& [n, pic] : p.pictures)
        if (pic) detach(*pic);
    p.pictures.clear();
    // With an empty list getLoadingPicId returns 0 from here on.
    p.pictureNumbers.clear();
    // Has to come before the art is released, since the letters are found through it.
    waveLetters(false);
    if (p.art) {
        detach(*p.art);
        if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(p.art)) sprite->graphics().clear();
    }
    p.art.reset();
    // The cached button belongs to the released art; dropping it makes the next showEnterGame look
    // up the button of the new panel and attach the listener there.
    p.enterBtn.reset();
}

std::shared_ptr<platform::DisplayObjectContainer> UiLoadingBar::panel() {
    auto* run = panelsOrNull();
    return run ? run->panel.art : nullptr;
}
// Reports the flag given to the latest show; the delay in hide depends on loop instead.
bool UiLoadingBar::isDelay() {
    auto* run = panelsOrNull();
    return run && run->panel.isDelay;
}

}  // namespace utils
