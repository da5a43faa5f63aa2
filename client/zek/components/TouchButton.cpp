/*
 * Gives a piece of art press, release and click events with a scale animation. A transparent hit
 * area takes the press; the release is heard on the stage, kept in tempEvent_, and starts the
 * way-back animation. When that ends, upStep() sends MOUSE_UP and CLICK, provided the tempClick
 * flag, shared by the buttons of one run, is still set. Listeners may destroy the button, so code
 * that goes on after a dispatch first checks a watch on alive_.
 */
#include "client/zek/components/TouchButton.h"

#include <cmath>

#include "client/com/sound/SoundPlayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Services.h"
#include "platform/tween/Tween.h"

namespace zek {
// The touch state every button of one run shares, kept by its services.
struct TouchButton::RunState {
    static constexpr std::string_view SERVICE_NAME = "touch buttons";
    // Set by a press; cleared when a button takes its click, or through setTempClick().
    bool tempClick = false;
};

std::shared_ptr<TouchButton::RunState> TouchButton::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using TouchState = TouchButton::RunState;

}  // namespace

// Reading does not create the state: where there is none, the answer is false.
bool TouchButton::tempClick() {
    const TouchState* state = platform::lookupService<TouchState>();
    return state && state->tempClick;
}

// Writing creates the state on first use. Without services the value is dropped, and then no CLICK
// follows a release.
void TouchButton::setTempClick(bool value) {
    if (auto* services = platform::Services::currentOrNull()) services->ensure<TouchState>().tempClick = value;
}

namespace {
// Adds 45 to red, green and blue and leaves alpha alone, so the art gets lighter.
const platform::ColorTransform kDuck(1, 1, 1, 1, 45, 45, 45, 0);
const platform::ColorTransform kNormal;
}  // namespace

// Chooses what the animation scales: bitmaps made from the first child when caching, that child
// itself when not, or the whole skin if it has no children. A null skin gets no hit area and so
// takes no presses.
TouchButton::TouchButton(std::shared_ptr<platform::DisplayObjectContainer> art, std::nullptr_t, bool cache)
    : skin(std::move(art)), cachable_(cache) {
    if (!skin) return;
    pStage_ = skin->stage();
    if (skin->numChildren() > 0) {
        oldTarget_ = skin->getChildAt(0);
        readRect(*oldTarget_);
        if (cachable_) {
            capture();
        } else {
            playTarget_ = oldTarget_;
            // The art may already be scaled, so the animation's factors multiply this scale
            // instead of replacing it.
            _oxs = oldTarget_->scaleX();
            _oys = oldTarget_->scaleY();
        }
    } else {
        _or = {skin->x(), skin->y(), skin->width(), skin->height()};
        playTarget_ = skin;
    }
    makeHitArea();
}

// Works on the live art without caching. The mouse is turned off for the children other than the
// hit area, so they do not take the press from it.
std::shared_ptr<TouchButton> TouchButton::overArt(std::shared_ptr<platform::DisplayObjectContainer> art) {
    auto button = std::make_shared<TouchButton>(art, nullptr, false);
    for (int i = 0; art && i < art->numChildren(); ++i) {
        const auto& c = art->getChildAt(i);
        if (c == button->hitArea()) continue;
        if (auto* io = c->asInteractive()) io->setMouseEnabled(false);
        if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c)) box->setMouseChildren(false);
    }
    return button;
}

TouchButton::~TouchButton() {
    // Revoked first, so that callbacks holding a watch see it expired before the members go.
    alive_.revoke();
    if (!destroyed_) destroy();
}

void TouchButton::readRect(const platform::DisplayObject& from) {
    _or = {from.x(), from.y(), from.width(), from.height()};
}

// The weights add up to 1, so the gray level fits in one byte; alpha is kept. Opaque red
// 0xFFFF0000 gives 0.3 * 255 = 76.5, cut to 76, and becomes 0xFF4C4C4C. No source, or a disposed
// one, gives null.
std::shared_ptr<platform::BitmapData> TouchButton::changeGray(const platform::BitmapData* src) {
    if (!src || src->disposed()) return nullptr;
    auto out = platform::BitmapData::create(src->width(), src->height(), true, 0);
    for (int y = 0; y < src->height(); ++y) {
        for (int x = 0; x < src->width(); ++x) {
            const std::uint32_t p = src->getPixel32(x, y);
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const auto v = static_cast<std::uint32_t>(0.3 * r + 0.59 * g + 0.11 * b);
            out->setPixel32(x, y, (p & 0xFF000000u) | (v << 16) | (v << 8) | v);
        }
    }
    return out;
}

void TouchButton::capture() {
    const int w = static_cast<int>(_or.width), h = static_cast<int>(_or.height);
    std::shared_ptr<platform::BitmapData> colour;
    // A side under 1 or over 8191 pixels gets no pixel data. The two bitmaps are still made,
    // empty, so later code can show and hide them.
    if (w >= 1 && h >= 1 && w <= 8191 && h <= 8191) {
        colour = platform::BitmapData::create(w, h, true, 0);
        colour->draw(*oldTarget_);
    }
    bitmapTexture = std::make_shared<platform::Bitmap>(colour, platform::PixelSnapping::Auto, true);
    skin->addChildAt(bitmapTexture, 0);
    texture = changeGray(colour.get());
    TextureBmp = std::make_shared<platform::Bitmap>(texture, platform::PixelSnapping::Auto, true);
    // Both bitmaps go in at index 0, so from the bottom the order is gray, coloured, old art.
    skin->addChildAt(TextureBmp, 0);
    bitmapTexture->setPosition(oldTarget_->x(), oldTarget_->y());
    TextureBmp->setPosition(oldTarget_->x(), oldTarget_->y());
    // The old art stays in the skin, hidden, so that updateRect() and destroy() can bring it back.
    oldTarget_->setVisible(false);
    TextureBmp->setVisible(false);
    playTarget_ = bitmapTexture;
    _oxs = _oys = 1;
}

void TouchButton::makeHitArea() {
    if (hitArea_) return;
    // Where a child is animated, the hit area is its sibling and keeps its size while the art
    // shrinks, so the edge does not slip from under the pointer during a press.
    hitArea_ = std::make_shared<platform::Sprite>();
    hitArea_->setName("touchButtonHitArea");
    hitArea_->graphics().beginFill(0, 0);
    hitArea_->graphics().drawRect(0, 0, _or.width, _or.height);
    hitArea_->graphics().endFill();
    // The rest rectangle of a childless skin is the skin's own place in its
    // parent; inside the skin its hit area starts at the origin.
    if (playTarget_ == skin)
        hitArea_->setPosition(0, 0);
    else
        hitArea_->setPosition(_or.x, _or.y);
    const int n = skin->numChildren();
    skin->addChildAt(hitArea_, n > 0 ? n - 1 : 0);
    hitArea_->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &TouchButton::onPress);
}

// Undoes a half-finished tween at one stroke, so that playBegin() measures the target at rest.
void TouchButton::resetTarget() {
    if (!playTarget_) return;
    playTarget_->setScaleX(_oxs);
    playTarget_->setScaleY(_oys);
    playTarget_->setPosition(_or.x, _or.y);
}

void TouchButton::playBegin(double duration) {
    if (!playTarget_) return;
    if (duration == -1) duration = _durationBegin;
    if (_tween) {
        _tween->kill();
        resetTarget();
    }
    const double m = (_end + _begin) / 2;
    const auto& t = *playTarget_;
    // Moves the corner so that the art shrinks about its centre. At rest, with _begin 0.9, _end 1
    // and a width of 200, m is 0.95 and x moves right by 200 * 0.05 = 10, half of the 20 pixels
    // lost.
    const double x = t.x() + t.width() * (t.scaleX() / _oxs - m);
    const double y = t.y() + t.height() * (t.scaleY() / _oys - m);
    _tween = platform::Tween::to(playTarget_, duration,
                                 platform::TweenVars().scaleX(_begin * _oxs).scaleY(_begin * _oys).x(x).y(y));
}

// Runs two tweens in a row, first to _tran, then to _end at the rest position. With _tran 1.1,
// _end 1 and a width of 200 the first goes 10 pixels left, which keeps the centre in place. A
// duration of -1 stands for the default and applies to the first tween only.
void TouchButton::playEnd(double duration) {
    if (!playTarget_) return;
    if (duration == -1) duration = _durationTran;
    if (_tween) _tween->kill();
    platform::LifeGuard::Watch alive = alive_.watch();
    // setEnabled() may switch playTarget_ to the other bitmap meanwhile; the copy keeps both
    // tweens on one object.
    auto target = playTarget_;
    _tween = platform::Tween::to(target, duration,
                                 platform::TweenVars()
                                     .scaleX(_tran * _oxs)
                                     .scaleY(_tran * _oys)
                                     .x(_or.x - _or.width * (_tran - _end) / 2)
                                     .y(_or.y - _or.height * (_tran - _end) / 2)
                                     .onComplete([this, alive, target] {
                                         // The watch is asked first, because destroyed_ must not
                                         // be read from a dead button.
                                         if (alive.expired() || destroyed_) return;
                                         _tween = platform::Tween::to(target, _durationEnd,
                                                                      platform::TweenVars()
                                                                          .scaleX(_end * _oxs)
                                                                          .scaleY(_end * _oys)
                                                                          .x(_or.x)
                                                                          .y(_or.y)
                                                                          .onComplete([this, alive] {
                                                                              if (alive.expired() || destroyed_) return;
                                                                              // Cleared before upStep(), so a click listener can
                                                                              // call updateRect(), which does nothing while a
                                                                              // tween is set.
                                                                              _tween.reset();
                                                                              upStep();
                                                                          }));
                                     }));
}

// Without a stored release, as when the pointer only left the area, nothing is sent. Flag and
// event are taken before sending, so a listener that leads back here cannot get a second click
// from the same release.
void TouchButton::upStep() {
    if (!tempEvent_ || !tempClick()) return;
    setTempClick(false);
    platform::MouseEvent saved = *tempEvent_;
    tempEvent_.reset();
    platform::LifeGuard::Watch alive = alive_.watch();
    send(platform::MouseEvent::MOUSE_UP, saved);
    if (alive.expired() || destroyed_) return;
    send(platform::MouseEvent::CLICK, saved);
}

// The button itself dispatches the event, without bubbling, and the skin goes along as the related
// object. The stage coordinates are not constructor arguments, so they are copied afterwards.
void TouchButton::send(std::string_view type, const platform::MouseEvent& cause) {
    platform::MouseEvent e(std::string(type), false, false, cause.localX, cause.localY, skin.get(), cause.ctrlKey,
                           cause.altKey, cause.shiftKey, cause.buttonDown);
    e.stageX = cause.stageX;
    e.stageY = cause.stageY;
    dispatchEvent(e);
}

void TouchButton::onPress(platform::MouseEvent& e) {
    playBegin();
    platform::Stage* stage = hitArea_ ? hitArea_->stage() : nullptr;
    // Off the stage the release could not be heard, so only the animation plays and no event is
    // sent.
    if (!stage) return;
    pStage_ = stage;
    stageRef_ = stage->self();
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &TouchButton::onRelease);
    hitArea_->addEventListener(platform::MouseEvent::MOUSE_OUT, this, &TouchButton::onOut);
    hitArea_->addEventListener(platform::MouseEvent::MOUSE_OVER, this, &TouchButton::onOver);
    platform::LifeGuard::Watch alive = alive_.watch();
    send(platform::MouseEvent::MOUSE_DOWN, e);
    if (alive.expired()) return;
    // Set after the MOUSE_DOWN listeners have run, so clearing the flag in one of them has no
    // effect. Cleared between here and the release, it holds back RELEASE, MOUSE_UP and CLICK.
    setTempClick(true);
}

// Leaving the area during a press plays the way back and returning shrinks the art again; neither
// ends the press.
void TouchButton::onOut(platform::MouseEvent&) { playEnd(); }
void TouchButton::onOver(platform::MouseEvent&) { playBegin(); }

void TouchButton::stopStageListening() {
    // pStage_ is a raw pointer and may be used only while stageRef_ is alive.
    if (!stageRef_.expired() && pStage_)
        pStage_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &TouchButton::onRelease);
    if (hitArea_) {
        hitArea_->removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &TouchButton::onOut);
        hitArea_->removeEventListener(platform::MouseEvent::MOUSE_OVER, this, &TouchButton::onOver);
    }
}

void TouchButton::onRelease(platform::MouseEvent& e) {
    stopStageListening();
    if (!hitArea_) return;
    const platform::Point local = hitArea_->globalToLocal({e.stageX, e.stageY});
    // A release a little outside still counts: with a radius of 10, a button 200 pixels wide
    // accepts x from -10 up to 210.
    const platform::Rectangle margin(-OUT_BOUND_RADIUS, -OUT_BOUND_RADIUS, _or.width + 2 * OUT_BOUND_RADIUS,
                                     _or.height + 2 * OUT_BOUND_RADIUS);
    platform::LifeGuard::Watch alive = alive_.watch();
    if (!margin.contains(local)) {
        send(platform::MouseEvent::RELEASE_OUTSIDE, e);
        return;
    }
    // Stored before playEnd(), whose last step reads it. RELEASE goes out at once, MOUSE_UP and
    // CLICK only after the animation.
    tempEvent_ = e;
    playEnd();
    if (tempClick()) {
        send(RELEASE, e);
        if (alive.expired()) return;
    }
    com::SoundPlayer::playBtnClickSound();
}

void TouchButton::updateRect() {
    // During a tween the art is not at its rest scale and place, and measuring it would store
    // wrong values in _or, so the call is ignored.
    if (_tween || !skin || destroyed_) return;
    if (cachable_) {
        if (bitmapTexture) skin->removeChild(*bitmapTexture);
        if (TextureBmp) skin->removeChild(*TextureBmp);
        if (texture) texture->dispose();
        if (bitmapTexture && bitmapTexture->bitmapData()) bitmapTexture->bitmapData()->dispose();
        bitmapTexture.reset();
        TextureBmp.reset();
        texture.reset();
        if (oldTarget_) oldTarget_->setVisible(true);
        if (skin->numChildren() == 0) return;
        oldTarget_ = skin->getChildAt(0);
        readRect(*oldTarget_);
        capture();
        // capture() leaves the coloured bitmap in play, so the look of a disabled button has to be
        // put back.
        bitmapTexture->setVisible(enabled_);
        TextureBmp->setVisible(!enabled_);
        playTarget_ = enabled_ ? bitmapTexture : TextureBmp;
        return;
    }
    if (skin->numChildren() > 0 && skin->getChildAt(0) != hitArea_) {
        playTarget_ = skin->getChildAt(0);
        readRect(*playTarget_);
    } else {
        playTarget_ = skin;
        readRect(*skin);
    }
}

// A button without a skin, or one already destroyed, counts as hidden.
bool TouchButton::visible() const { return skin && skin->visible(); }
void TouchButton::setVisible(bool v) {
    if (skin) skin->setVisible(v);
}

// Disabling stops new presses only: a press under way keeps its stage listener and still gets its
// release. A cached button swaps its bitmaps, an uncached one changes the skin's colours.
void TouchButton::setEnabled(bool on) {
    if (destroyed_ || !skin) return;
    enabled_ = on;
    if (on) {
        if (hitArea_) hitArea_->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &TouchButton::onPress);
        if (cachable_ && bitmapTexture) {
            bitmapTexture->setVisible(true);
            TextureBmp->setVisible(false);
            playTarget_ = bitmapTexture;
        } else if (!cachable_) {
            skin->setColorTransform(kNormal);
        }
    } else {
        if (cachable_ && bitmapTexture) {
            TextureBmp->setVisible(true);
            bitmapTexture->setVisible(false);
            playTarget_ = TextureBmp;
        } else if (!cachable_) {
            skin->setColorTransform(kDuck);
        }
        if (hitArea_) hitArea_->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &TouchButton::onPress);
    }
}

// Changes the colours without touching enabled_ or the press listener. On an uncached button the
// next setEnabled() replaces the result.
void TouchButton::changeDisplayToDark(bool dark) {
    if (skin) skin->setColorTransform(dark ? kDuck : kNormal);
}

// Shuts the mouse out at the skin and leaves enabled_ alone, so undoing it does not enable a
// disabled button.
void TouchButton::cancelMouseInGuide(bool cancel) {
    if (!skin) return;
    skin->setMouseEnabled(!cancel);
    skin->setMouseChildren(!cancel);
}

void TouchButton::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Has to come first, since it needs hitArea_ to remove the over and out listeners.
    stopStageListening();
    if (hitArea_) {
        hitArea_->graphics().clear();
        hitArea_->removeAllEventListeners();
        if (auto* p = hitArea_->parent()) p->removeChild(*hitArea_);
        hitArea_.reset();
    }
    for (auto* bmp : {&bitmapTexture, &TextureBmp}) {
        if (!*bmp) continue;
        if (auto* p = (*bmp)->parent()) p->removeChild(**bmp);
        if ((*bmp)->bitmapData()) (*bmp)->bitmapData()->dispose();
        bmp->reset();
    }
    // Its pixels were disposed through TextureBmp in the loop above, so only the reference is left
    // to drop.
    texture.reset();
    if (oldTarget_) oldTarget_->setVisible(true);
    if (_tween) _tween->kill();
    _tween.reset();
    skin.reset();
    playTarget_.reset();
    oldTarget_.reset();
    _or = {};
    tempEvent_.reset();
}

}  // namespace zek
