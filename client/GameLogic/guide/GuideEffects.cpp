/*
 * Places, animates and removes three kinds of pointer art over a guide target. The constructors
 * fetch the art once; show() puts it on a parent and starts its motion, and hide() stops the
 * motion and takes the art off, ready for another show(). The frame and map effects move by an
 * ENTER_FRAME listener, the drag hand by a tween that restarts itself. These callbacks capture a
 * bare `this`, so hide() must run before the object dies, which the destructors see to.
 */
#include "client/GameLogic/guide/GuideEffects.h"

#include <algorithm>
#include <cmath>

#include "client/Const.h"
#include "client/GameLogic/guide/GuideArtKit.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace guide {

namespace {

double screenWidth() { return static_cast<double>(client::Const::StageWidth.get()); }
double screenHeight() { return static_cast<double>(client::Const::StageHeight.get()); }

std::shared_ptr<platform::DisplayObject> makePointerArt(platform::SymbolTable& symbols, const char* symbol) {
    auto art = makeArt(symbols, symbol);
    if (art) ignoreMouse(*art);
    return art;
}

// Null when the symbol is missing or is not a movie clip, so users of the hand test for it. The
// clip is parked on frame 1 because its frames serve as poses, not as a running animation.
std::shared_ptr<platform::MovieClip> makeHand(platform::SymbolTable& symbols) {
    auto art = makePointerArt(symbols, GuideArt::HAND);
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(art);
    if (clip) clip->gotoAndStop(1);
    return clip;
}

// Sets the caption's text; returns the number of lines it takes.
int setCaption(const std::shared_ptr<platform::DisplayObject>& box, const std::string& html) {
    auto text = captionText(box);
    if (!text) return 1;
    text->setHtmlText(html);
    return std::max(1, text->numLines());
}

}  // namespace

// Only looks the field up, giving null when the child is absent or is not a text field;
// setCaption() does the writing.
std::shared_ptr<platform::TextField> captionText(const std::shared_ptr<platform::DisplayObject>& box) {
    return std::dynamic_pointer_cast<platform::TextField>(childNamed(box, "textTf"));
}

// ------------------------------------------------------------------ frame effect

GuideKuangEff::GuideKuangEff(platform::SymbolTable& art)
    : frame_(makePointerArt(art, GuideArt::FRAME)),
      ring_(makePointerArt(art, GuideArt::RING)),
      caption_(makePointerArt(art, GuideArt::CAPTION)),
      hand_(makeHand(art)) {}

GuideKuangEff::~GuideKuangEff() { hide(); }

void GuideKuangEff::show(platform::DisplayObjectContainer& parent, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height, const std::string& caption) {
    // An earlier show may have been hidden while the hand was in its other pose.
    if (hand_) hand_->gotoAndStop(1);
    putOnTop(parent, frame_);
    putOnTop(parent, ring_);
    putOnTop(parent, hand_);
    if (caption.empty())
        detach(caption_);
    else
        putOnTop(parent, caption_);

    if (frame_) {
        // The frame keeps to the screen, so that all its edges show round a
        // target at the screen's edge too.
        const double left = std::max(0.0, x - 12.0), top = std::max(0.0, y - 12.0);
        // The edges are clamped one by one, so the frame shrinks instead of shifting: x 5 and
        // width 100 give left 0 and right 117, a frame 117 wide instead of 124.
        const double right = std::min(screenWidth(), x + width + 12.0);
        const double bottom = std::min(screenHeight(), y + height + 12.0);
        frame_->setPosition(left, top);
        frame_->setWidth(std::max(1.0, right - left));
        frame_->setHeight(std::max(1.0, bottom - top));
    }
    const double cx = x + width * 0.5;
    const double cy = y + height * 0.5;
    if (ring_) {
        ring_->setPosition(cx, cy);
        ring_->setRotation(0);
    }
    angle_ = 0;
    double handW = 0, handH = 0;
    if (hand_) {
        // The turn of an earlier show is undone before measuring, so that handW and handH are
        // those of the upright hand.
        hand_->setRotation(0);
        hand_->setPosition(cx, cy);
        handW = hand_->width();
        handH = hand_->height();
        // Near the right or bottom edge the hand is turned to stay in view. The bottom test comes
        // second, so in the bottom right corner -60 wins over 90.
        if (cx + handW >= screenWidth()) hand_->setRotation(90);
        if (cy + handH >= screenHeight()) hand_->setRotation(-60);
    }
    if (!caption.empty() && caption_) {
        const int lines = setCaption(caption_, caption);
        const double boxW = caption_->width();
        const double boxH = caption_->height();
        double bx = cx - boxW * 0.5;
        double by = cy + handH;
        // No room below the hand: the box goes above the target instead. On a screen 640 high, a
        // target at y 560 with height 60 and a hand 80 high gives by = 590 + 80 = 670, so the box
        // moves to 560 - boxH.
        if (by + boxH >= screenHeight()) by = y - boxH;
        // The box stays inside the screen: a target near the right edge keeps
        // the whole caption readable.
        if (bx + boxW > screenWidth()) bx = screenWidth() - boxW - 5;
        // Tested after the right edge, so a box wider than the screen still starts at 5 and shows
        // its beginning.
        if (bx < 0) bx = 5;
        caption_->setPosition(bx, by);
        // Each line beyond the first lifts the text by 10: three lines put it at 25 - 20 = 5.
        if (auto text = captionText(caption_)) text->setY(CAPTION_TEXT_Y - (lines - 1) * 10);
    }
    // A repeated show() without hide() keeps the one listener; a second would turn the ring twice
    // per frame.
    if (ring_ && !frameId_)
        frameId_ = ring_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void GuideKuangEff::onFrame() {
    if (!ring_) return;
    angle_ += 15;
    ring_->setRotation(angle_ % 360);
    // The angle taken in -180..180 is a whole multiple of 150 three times a
    // turn (150, -150, 0): the hand changes its pose each time.
    int a = angle_ % 360;
    if (a > 180) a -= 360;
    // At 15 degrees a frame, a turn takes 24 frames and the pose changes on the 10th (150), the
    // 14th (210, taken as -150) and the 24th (360, taken as 0).
    if (a % 150 == 0 && hand_) hand_->gotoAndStop(hand_->currentFrame() == 1 ? 2 : 1);
}

void GuideKuangEff::hide() {
    // The id is cleared along with the listener, since show() adds a new one only when it is 0.
    if (ring_ && frameId_) ring_->removeEventListener(frameId_);
    frameId_ = 0;
    if (hand_) hand_->stop();
    detach(frame_);
    detach(ring_);
    detach(hand_);
    detach(caption_);
}

void GuideKuangEff::destroy() {
    // Must come before the resets: removing the listener needs ring_.
    hide();
    frame_.reset();
    ring_.reset();
    hand_.reset();
    caption_.reset();
}

// ------------------------------------------------------------------ stage-map arrow

GuideMapEff::GuideMapEff(platform::SymbolTable& art) : clip_(makePointerArt(art, GuideArt::MAP_ARROW)) {
    // The arrow's resting height is read once, before any bobbing, and every later position is
    // computed from it, so no drift builds up.
    arrow_ = childNamed(clip_, "jiaotou");
    if (arrow_) arrowY_ = arrow_->y();
}

GuideMapEff::~GuideMapEff() { hide(); }

void GuideMapEff::show(platform::DisplayObjectContainer& parent, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height) {
    if (!clip_) return;
    putOnTop(parent, clip_);
    clip_->setPosition(x + width * 0.5, y + height * 0.8);
    offset_ = 0;
    up_ = true;
    if (arrow_) arrow_->setY(arrowY_);
    if (!frameId_)
        frameId_ = clip_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void GuideMapEff::onFrame() {
    // Moves 2 a frame, so the arrow takes 15 frames to rise 30 and 15 to come back. The offset is
    // subtracted because y grows downwards.
    offset_ += up_ ? 2 : -2;
    if (offset_ >= BOB_HEIGHT)
        up_ = false;
    else if (offset_ <= 0)
        up_ = true;
    if (arrow_) arrow_->setY(arrowY_ - offset_);
}

void GuideMapEff::hide() {
    if (clip_ && frameId_) clip_->removeEventListener(frameId_);
    frameId_ = 0;
    detach(clip_);
}

void GuideMapEff::destory() {
    hide();
    clip_.reset();
    arrow_.reset();
}

// ------------------------------------------------------------------ drag hand

GuideMoveItemEff::GuideMoveItemEff(platform::SymbolTable& art)
    : hand_(makeHand(art)), caption_(makePointerArt(art, GuideArt::CAPTION)) {}

GuideMoveItemEff::~GuideMoveItemEff() { hide(); }

void GuideMoveItemEff::show(platform::DisplayObjectContainer& parent, const platform::Rectangle& from,
                            const platform::Rectangle& to, const std::string& caption) {
    // Without the hand there is nothing to move, and the caption is left out as well; move()
    // relies on this test and uses hand_ unchecked.
    if (!hand_) return;
    putOnTop(parent, hand_);
    from_ = {from.x + from.width * 0.5, from.y + from.height * 0.5};
    to_ = {to.x + to.width * 0.5, to.y + to.height * 0.5};
    shown_ = true;
    move();
    if (caption.empty() || !caption_) return;
    putOnTop(parent, caption_);
    setCaption(caption_, caption);
    const double handH = hand_->height();
    double by = from_.y + handH;
    if (by + caption_->height() >= screenHeight()) by = from_.y - handH;
    double bx = from_.x - caption_->width() * 0.5;
    if (bx + caption_->width() > screenWidth()) bx = screenWidth() - caption_->width() - 5;
    caption_->setPosition(std::max(0.0, bx), by);
}

void GuideMoveItemEff::move() {
    // show() may be called while a tween still runs; two tweens would pull the hand to different
    // places.
    if (tween_) tween_->kill();
    hand_->setPosition(from_.x, from_.y);
    // At the resting place the show starts again (without a caption) until hidden.
    tween_ = platform::Tween::to(hand_, MOVE_SECONDS, platform::TweenVars().x(to_.x).y(to_.y).onComplete([this] {
        if (shown_) move();
    }));
}

void GuideMoveItemEff::hide() {
    // Cleared before the tween is killed, so a completion callback cannot start another round on a
    // hidden hand.
    shown_ = false;
    if (tween_) tween_->kill();
    tween_.reset();
    detach(hand_);
    detach(caption_);
}

void GuideMoveItemEff::destroy() {
    hide();
    hand_.reset();
    caption_.reset();
}

}  // namespace guide
