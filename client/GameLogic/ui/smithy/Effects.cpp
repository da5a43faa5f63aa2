/*
 * Gets an effect clip ready, plays it through once and takes it down. playOnce puts a script on
 * the last frame that hides the clip and removes itself; dropEffect removes that same script to
 * end a run early.
 */
#include "client/GameLogic/ui/smithy/Effects.h"

#include "platform/movie/MovieClip.h"

namespace GameLogic {

void prepareEffect(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->gotoAndStop(1);
    clip->setVisible(false);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void playOnce(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->setBlendMode(platform::BlendMode::Add);
    clip->setVisible(true);
    // The clip holds this script, so a strong pointer inside it would keep the clip alive in a
    // cycle.
    std::weak_ptr<platform::MovieClip> weak = clip;
    clip->addFrameScript(clip->totalFrames(), [weak] {
        auto c = weak.lock();
        if (!c) return;
        c->stop();
        c->setVisible(false);
        c->addFrameScript(c->totalFrames(), nullptr);
    });
    clip->gotoAndPlay(1);
    if (clip->totalFrames() <= 1) {  // a still picture: nothing to play
        clip->stop();
        clip->setVisible(false);
    }
}

void dropEffect(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->addFrameScript(clip->totalFrames(), nullptr);
    clip->stop();
    clip->setVisible(false);
}

}  // namespace GameLogic
