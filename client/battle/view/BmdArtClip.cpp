/*
 * Plays a bitmap clip on the scene's info layer with a timer from the scene's loop. play() shows
 * frame 1 and each tick shows the next; show() reports the frame, then its label, then the end,
 * and gives up as soon as a callback has stopped, moved or destroyed the clip.
 */
#include "client/battle/view/BmdArtClip.h"

#include "client/GameLogic/battle/BattleScene.h"
#include "client/com/bmd/BmdClip.h"

namespace battle {

BmdArtClip::BmdArtClip(BattleScene& scene, std::shared_ptr<com::BmdClip> clip, double fps)
    : scene_(scene), clip_(std::move(clip)), fps_(fps > 0 ? fps : 15) {
    clip_->stop();
}

BmdArtClip::~BmdArtClip() { remove(); }

int BmdArtClip::totalFrames() const { return clip_->totalFrames(); }

void BmdArtClip::placeAt(double x, double y, bool mirrored) {
    clip_->setPosition(x, y);
    clip_->setScaleX(mirrored ? -1 : 1);
}

void BmdArtClip::play() {
    stop();
    if (!clip_->parent())
        if (auto& info = scene_.layers().infoLayer()) info->addChild(clip_);
    frame_ = 1;
    // At 15 frames a second a step takes about 66.7 ms, or 33.3 ms in fast play. The speed is read
    // here only, so a change counts from the next play().
    timer_ = scene_.loop().setInterval(1000.0 / fps_ / (scene_.isFastPlay() ? 2 : 1), [this] {
        ++frame_;
        show();
    });
    // The timer must already be set, because show() takes a zero timer as stopped and would skip
    // the label and the end.
    show();
}

void BmdArtClip::stop() {
    if (timer_) scene_.loop().clearTimer(timer_);
    timer_ = 0;
}

void BmdArtClip::remove() {
    stop();
    if (auto* p = clip_->parent()) p->removeChild(*clip_);
}

// A callback may stop, replay or destroy the clip.
void BmdArtClip::show() {
    const int f = frame_;
    clip_->gotoAndStop(f);
    platform::LifeGuard::Watch alive = alive_.watch();
    if (onFrame) onFrame(f);
    if (alive.expired() || frame_ != f || !timer_) return;
    const auto& units = clip_->bmdUntis();
    // Frames count from 1 and units from 0.
    if (f >= 1 && f <= static_cast<int>(units.size()))
        if (const auto& label = units[static_cast<std::size_t>(f - 1)]->label; label && !label->empty() && onLabel)
            onLabel(*label);
    if (alive.expired() || frame_ != f || !timer_) return;
    if (f >= clip_->totalFrames()) {
        // Stopping comes before onEnd so that a replay started there keeps its timer. The last
        // frame stays on display until remove().
        stop();
        if (onEnd) onEnd();
    }
}

}  // namespace battle
