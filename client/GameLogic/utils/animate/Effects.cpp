/*
 * Drives small animations on display objects the caller supplies. The wave, the selection arrows
 * and the light rays register an ENTER_FRAME listener and move their parts in step(). Their
 * frameId_ is 0 while no listener is registered, so play() can be called repeatedly without
 * doubling the speed. The panel fade runs on a tween instead, and the sprite sheet advances only
 * when its owner calls update(). The callbacks capture this, so listeners are removed and the
 * tween is killed before the effect goes away.
 */
#include "client/GameLogic/utils/animate/Effects.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

// ------------------------------------------------------------------ McWaveAni

McWaveAni::McWaveAni(std::shared_ptr<platform::DisplayObjectContainer> container) : container_(std::move(container)) {
    if (!container_) return;
    // The child list is copied once, so children added to the container later do not hop. The
    // first child's y serves as the resting height of every child.
    children_ = container_->children();
    angles_.assign(children_.size(), 0.5);
    if (!children_.empty()) centre_ = children_.front()->y();
}

McWaveAni::~McWaveAni() { stop(); }

void McWaveAni::play() {
    if (!container_ || frameId_) return;
    frameId_ = container_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
}

void McWaveAni::stop() {
    if (container_ && frameId_) container_->removeEventListener(frameId_);
    frameId_ = 0;
}

bool McWaveAni::visible() const { return container_ && container_->visible(); }
void McWaveAni::setVisible(bool v) {
    if (container_) container_->setVisible(v);
}

// Each child runs through a sine from angle 0.5 in steps of 0.8, and only offsets below 1 move it.
// The first four frames (4.8, 9.6, 8.6, 2.4) just wait, the next four place it at about -5.3,
// -9.8, -8.3 and -1.8 from centre_, and the ninth (5.8) puts it back and passes the turn on.
void McWaveAni::step() {
    if (children_.empty()) return;
    if (pause_ > 0) {
        if (--pause_ == 0) index_ = 0;
        return;
    }
    const double offset = std::sin(angles_[index_]) * 10;
    angles_[index_] += 0.8;
    if (offset < 1) {
        jumping_ = true;
        children_[index_]->setY(centre_ + offset);
        return;
    }
    // jumping_ tells the wait before a hop from its end, since the offset is 1 or more in both.
    if (jumping_) {
        ++index_;
        jumping_ = false;
        if (index_ < children_.size()) children_[index_]->setY(centre_);
    }
    // After the last child, 30 frames of rest follow. The angles restart at 0.5 so that the next
    // round has the same timing, and index_ returns to a valid child.
    if (index_ >= children_.size()) {
        pause_ = 30;
        index_ = 0;
        for (auto& a : angles_) a = 0.5;
    }
}

void McWaveAni::destroy() {
    stop();
    children_.clear();
    angles_.clear();
    container_.reset();
}

// ------------------------------------------------------------------ FadeEffect

FadeEffect::~FadeEffect() { release(); }

// Gives the position at which the panel, scaled by _scale, shares its centre with the full-size
// rectangle _or. With _or at (100, 100), 200 x 100, and _scale 0.5, that is (150, 125). Without
// _or the panel's present position is kept.
platform::Point FadeEffect::centred() const {
    if (!_or) return {ui ? ui->x() : 0, ui ? ui->y() : 0};
    return {_or->x + (1 - _scale) * _or->width * 0.5, _or->y + (1 - _scale) * _or->height * 0.5};
}

void FadeEffect::defaultShowEffect() {
    if (!ui) return;
    // The default settings, scale 1 and duration 0, leave nothing to animate, so the panel appears
    // and onShowEnd runs before this method returns.
    if (_scale == 1 && _duration == 0) {
        ui->setVisible(true);
        ui->setScale(1);
        if (_or) ui->setPosition(_or->x, _or->y);
        if (onShowEnd) onShowEnd();
        return;
    }
    ui->setVisible(true);
    ui->setScale(_scale);
    const platform::Point at = centred();
    ui->setPosition(at.x, at.y);
    auto vars = platform::TweenVars().scale(1).ease(platform::ease::sineIn);
    if (_or) vars.x(_or->x).y(_or->y);
    vars.onComplete([this] {
        if (tween_) tween_->kill();
        tween_.reset();
        if (onShowEnd) {
            // Calling a copy keeps the function alive even if it replaces onShowEnd or destroys
            // this effect while it runs.
            auto fn = onShowEnd;
            fn();
        }
    });
    tween_ = platform::Tween::to(ui, _duration, std::move(vars));
}

void FadeEffect::defaultHideEffect() {
    if (!ui) return;
    const platform::Point at = centred();
    auto vars = platform::TweenVars().scale(_scale).x(at.x).y(at.y).ease(platform::ease::sineOut);
    vars.onComplete([this] {
        if (tween_) tween_->kill();
        tween_.reset();
        // The panel stays visible while it shrinks and is hidden before onHideEnd runs, so that
        // callback finds it already hidden.
        if (ui) ui->setVisible(false);
        if (onHideEnd) {
            auto fn = onHideEnd;
            fn();
        }
    });
    tween_ = platform::Tween::to(ui, _duration, std::move(vars));
}

// Ends a running tween without calling onShowEnd or onHideEnd here. With ui empty, later show and
// hide calls return at once.
void FadeEffect::release() {
    if (tween_) tween_->kill();
    tween_.reset();
    ui.reset();
}

// ------------------------------------------------------------------ SelectEffect

SelectEffect::SelectEffect(std::shared_ptr<platform::MovieClip> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    clip_->setMouseEnabled(false);
    clip_->setMouseChildren(false);
    up_ = clip_->getChildByName("up");
    down_ = clip_->getChildByName("down");
    left_ = clip_->getChildByName("left");
    right_ = clip_->getChildByName("right");
    // The arrows' rest positions are kept because step() places them relative to these, which
    // prevents drift over many cycles.
    if (up_) upY_ = up_->y();
    if (down_) downY_ = down_->y();
    if (left_) leftX_ = left_->x();
    if (right_) rightX_ = right_->x();
}

SelectEffect::~SelectEffect() {
    if (clip_ && frameId_) clip_->removeEventListener(frameId_);
}

void SelectEffect::play() {
    if (!clip_ || frameId_) return;
    frameId_ = clip_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
}

// distance_ runs from 0 up to DISTANCE and back, 20 frames in all. At distance 3 the upper arrow
// stands 3 below its rest position and the lower one 3 above, with left and right moving inward
// likewise.
void SelectEffect::step() {
    distance_ += closing_ ? 1 : -1;
    if (distance_ >= DISTANCE) closing_ = false;
    if (distance_ <= 0) closing_ = true;
    if (up_) up_->setY(upY_ + distance_);
    if (down_) down_->setY(downY_ - distance_);
    if (left_) left_->setX(leftX_ + distance_);
    if (right_) right_->setX(rightX_ - distance_);
}

// Hiding also stops the per-frame work but keeps distance_, so a marker shown again goes on from
// where it was.
void SelectEffect::setVisible(bool v) {
    if (!clip_) return;
    if (!v) {
        if (frameId_) clip_->removeEventListener(frameId_);
        frameId_ = 0;
        clip_->stop();
        clip_->setVisible(false);
        return;
    }
    clip_->setVisible(true);
    clip_->play();
    play();
}

void SelectEffect::destroy() {
    if (clip_ && frameId_) clip_->removeEventListener(frameId_);
    frameId_ = 0;
    if (clip_) clip_->stop();
    clip_.reset();
}

// ------------------------------------------------------------------ CommonLightEffect

CommonLightEffect::CommonLightEffect(std::shared_ptr<platform::MovieClip> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    // Child 1 becomes the slow layer and child 0 the fast one. A clip with a single child has only
    // the fast layer.
    if (clip_->numChildren() > 1) layerA_ = clip_->getChildAt(1);
    if (clip_->numChildren() > 0) layerB_ = clip_->getChildAt(0);
    play();
}

CommonLightEffect::~CommonLightEffect() { stop(); }

void CommonLightEffect::play() {
    if (!clip_ || frameId_) return;
    frameId_ = clip_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
}

void CommonLightEffect::stop() {
    if (clip_ && frameId_) clip_->removeEventListener(frameId_);
    frameId_ = 0;
}

// The slow layer turns 3 degrees a frame (120 frames a turn), the fast one 12 (30 frames). An
// angle of 360 is drawn once, then restarts from 0, so the next frame shows 3 or 12.
void CommonLightEffect::step() {
    if (a_ >= 360) a_ = 0;
    a_ += 360.0 / 30 / 4;
    if (layerA_) layerA_->setRotation(a_);
    if (b_ >= 360) b_ = 0;
    b_ += 360.0 / 30;
    if (layerB_) layerB_->setRotation(b_);
}

void CommonLightEffect::destroy() {
    stop();
    if (clip_) clip_->removeChildren();
    clip_.reset();
    layerA_.reset();
    layerB_.reset();
}

// ------------------------------------------------------------------ TextureAliterEffect

TextureAliterEffect::TextureAliterEffect(std::shared_ptr<platform::DisplayObjectContainer> clip, int rate,
                                         int totalFrames)
    : rate_(rate < 1 ? 1 : rate) {
    if (!clip) return;
    _masker = clip->getChildByName("masker");
    _texture = clip->getChildByName("textureMc");
    if (!_masker || !_texture) return;
    const double w = _masker->width(), h = _masker->height();
    _chipSize = {0, 0, w, h};
    // The parent's scroll rectangle does the clipping to one cell, so the masker itself only
    // supplies the size and can be hidden.
    if (auto* holder = _masker->parent()) holder->setScrollRect(platform::Rectangle(0, 0, w, h));
    _masker->setVisible(false);
    _or = {_texture->x(), _texture->y(), _texture->width(), _texture->height()};
    // Only whole cells count: a 256 x 128 texture behind a 64 x 64 masker gives 4 columns, 2 rows
    // and, with a negative totalFrames, 8 frames. A masker without width or height gives 0 rather
    // than a division by zero.
    _col = w > 0 ? static_cast<int>(std::floor(_or.width / w)) : 0;
    _row = h > 0 ? static_cast<int>(std::floor(_or.height / h)) : 0;
    _maxFrame = totalFrames < 0 ? _col * _row : totalFrames;
}

void TextureAliterEffect::update() {
    if (!_texture) return;
    ++frame_;
    // With totalFrames 5, rate 1 and a 4 by 2 sheet, the sixth call lands here. The counters are
    // reset before END is dispatched, so a listener already sees frame 0.
    if (frame_ > _maxFrame) {
        column_ = rowIndex_ = frame_ = 0;
        _texture->setPosition(0, 0);
        platform::Event e(END);
        dispatchEvent(e);
        return;
    }
    if (frame_ % rate_ != 0) return;
    ++column_;
    if (column_ >= _col) {
        if (_col >= 1) ++rowIndex_;
        column_ = 0;
    }
    if (rowIndex_ >= _row) {
        rowIndex_ = 0;
        if (_row >= 1) column_ = frame_ = 0;
    }
    // The sheet moves opposite to the cell wanted: column 2, row 1 of 64 x 64 cells puts it at
    // (-128, -64).
    _texture->setPosition(-column_ * _chipSize.width, -rowIndex_ * _chipSize.height);
}

void TextureAliterEffect::release() {
    _texture.reset();
    _masker.reset();
    _chipSize = {};
}

}  // namespace GameLogic
