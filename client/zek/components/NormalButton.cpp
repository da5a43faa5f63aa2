/*
 * Turns a press on the art's hit area into a quick shrink and swell of the inner picture and into
 * events for listeners. The constructor checks the art's labels and starts listening; a press then
 * adds a release listener to the stage, and the release removes it and reports the click. Leaving
 * the stage disposes the button for good: the art is dropped, and putting the clip back does not
 * revive it.
 */
#include "client/zek/components/NormalButton.h"

#include <limits>

#include "client/com/sound/SoundPlayer.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace zek {

NormalButton::NormalButton(std::shared_ptr<platform::MovieClip> ui) : ui_(std::move(ui)) {
    if (!ui_) return;
    int top = 0;
    for (const auto& l : ui_->currentLabels())
        if (l.name == FLAG_NORMAL || l.name == FLAG_DISABLE) ++top;
    btn_mc = ui_->getChild<platform::MovieClip>("btn_mc");
    int inner = 0;
    if (btn_mc)
        for (const auto& l : btn_mc->currentLabels())
            if (l.name == FLAG_NORMAL || l.name == FLAG_OVER || l.name == FLAG_SELECT) ++inner;
    usable_ = top >= 2 && btn_mc && inner >= 3;
    // Added before the usable check so that art without the labels is also let go when it leaves
    // the stage.
    ui_->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &NormalButton::onRemoved);
    if (!usable_) return;
    // The rest position, taken before any tween runs; each press starts from it and each release
    // returns to it.
    _or = {btn_mc->x(), btn_mc->y(), btn_mc->width(), btn_mc->height()};
    mc_hitArea = ui_->getChildByName("hitArea_mc");
    // With neither child present no press listener is added, and the button never reacts.
    if (!mc_hitArea) mc_hitArea = ui_->getChildByName("hitArea");
    for (const auto& l : btn_mc->currentLabels()) frameFlag[l.name] = l.frame;
    for (const auto& l : ui_->currentLabels()) frameFlagTop[l.name] = l.frame;
    ui_->gotoAndStop(FLAG_NORMAL);
    btn_mc->gotoAndStop(FLAG_NORMAL);
    regEvents();
    btn_mc->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &NormalButton::onRemoved);
}

NormalButton::~NormalButton() {
    // Revoked first, so an onRelease still running when a listener destroys the button finds its
    // watch expired.
    alive_.revoke();
    dispose();
}

void NormalButton::regEvents() {
    if (mc_hitArea) mc_hitArea->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &NormalButton::onPress);
}

// The removal listener on btn_mc stays, so a disabled button is still disposed when that picture
// leaves the stage.
void NormalButton::unregEvents() {
    if (mc_hitArea) mc_hitArea->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &NormalButton::onPress);
    if (stage_) stage_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &NormalButton::onRelease);
    stage_ = nullptr;
    if (ui_) ui_->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &NormalButton::onRemoved);
}

void NormalButton::sendType(std::string_view type) {
    platform::Event e(type);
    dispatchEvent(e);
}

void NormalButton::onPress(platform::MouseEvent&) {
    if (!btn_mc) return;
    // A press may land in the middle of a tween; without going back to rest first, the offsets
    // below would add up and the picture would drift.
    if (_tween) _tween->kill();
    btn_mc->setScale(1);
    btn_mc->setPosition(_or.x, _or.y);
    // Here s is 1, so a picture 100 wide moves right by 10 while shrinking to 80, which keeps its
    // centre in place.
    const double s = btn_mc->scaleX();
    _tween = platform::Tween::to(btn_mc, 0.03,
                                 platform::TweenVars()
                                     .scale(0.8)
                                     .x(btn_mc->x() + btn_mc->width() * (s - 0.9))
                                     .y(btn_mc->y() + btn_mc->height() * (s - 0.9)));
    if (auto* stage = btn_mc->stage()) {
        // Kept so that unregEvents can take the listener off even after btn_mc has left the stage.
        stage_ = stage;
        stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &NormalButton::onRelease);
    }
    sendType(NormalButtonEvent::PRESSDOWN);
}

void NormalButton::onRelease(platform::MouseEvent&) {
    if (_tween) _tween->kill();
    if (!btn_mc) return;
    const double s = btn_mc->scaleX();
    // Dividing by the scale gives the unscaled size. At scale 0.8 and 10 right of rest, a width of
    // 100 moves left by 20, and the swollen 120 is centred again.
    const double w = s != 0 ? btn_mc->width() / s : 0, h = s != 0 ? btn_mc->height() / s : 0;
    auto mc = btn_mc;
    const platform::Rectangle rest = _or;
    _tween =
        platform::Tween::to(mc, 0.03,
                            platform::TweenVars()
                                .scale(1.2)
                                .x(mc->x() - w * (0.6 - s / 2))
                                .y(mc->y() - h * (0.6 - s / 2))
                                .onComplete([mc, rest] {
                                    // Works on copies of the picture and its rest position, not on
                                    // the button, which may be gone by then.
                                    platform::Tween::to(mc, 0.02, platform::TweenVars().scale(1).x(rest.x).y(rest.y));
                                }));
    if (stage_) stage_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &NormalButton::onRelease);
    stage_ = nullptr;
    // Any listener called below may destroy the button, so the watch is tested before members are
    // used again. Disabling comes before CLICK, which lets a click listener enable the button
    // again.
    platform::LifeGuard::Watch alive = alive_.watch();
    if (autoDisable) disableStep();
    if (alive.expired()) return;
    sendType(NormalButtonEvent::CLICK);
    if (alive.expired()) return;
    sendType(NormalButtonEvent::RELEASEUP);
    com::SoundPlayer::playBtnClickSound();
}

void NormalButton::enableStep() {
    enabled_ = true;
    regEvents();
    if (ui_) ui_->gotoAndStop(FLAG_NORMAL);
    sendType(NormalButtonEvent::ENABLED);
}

void NormalButton::disableStep() {
    enabled_ = false;
    unregEvents();
    if (ui_) ui_->gotoAndStop(FLAG_DISABLE);
    sendType(NormalButtonEvent::DISABLE);
}

// An unchanged value is not filtered out: setting it again sends its event again.
void NormalButton::setEnabled(bool on) {
    if (!usable_ || !ui_) return;
    if (on)
        enableStep();
    else
        disableStep();
}

void NormalButton::onRemoved(platform::Event&) { dispose(); }

void NormalButton::dispose() {
    // Reached from either removal listener and from the destructor; later calls end here.
    if (!ui_ && !btn_mc) return;
    unregEvents();
    if (btn_mc) btn_mc->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &NormalButton::onRemoved);
    if (_tween) _tween->kill();
    _tween.reset();
    frameFlag.clear();
    frameFlagTop.clear();
    ui_.reset();
    btn_mc.reset();
    mc_hitArea.reset();
    usable_ = false;
}

bool NormalButton::buttonMode() const { return ui_ && ui_->buttonMode(); }
void NormalButton::setButtonMode(bool on) {
    if (ui_) ui_->setButtonMode(on);
}
bool NormalButton::visible() const { return ui_ && ui_->visible(); }
void NormalButton::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}
// NaN compares unequal even to itself, so a caller must use isnan to detect a disposed button.
double NormalButton::x() const { return ui_ ? ui_->x() : std::numeric_limits<double>::quiet_NaN(); }
double NormalButton::y() const { return ui_ ? ui_->y() : std::numeric_limits<double>::quiet_NaN(); }
void NormalButton::setX(double v) {
    if (ui_) ui_->setX(v);
}
void NormalButton::setY(double v) {
    if (ui_) ui_->setY(v);
}

}  // namespace zek
