/*
 * Shows an integer with a row of digit clips, one frame per digit. The constructor records the
 * home position of the container and of each clip, and later moves are computed from those homes,
 * so repeated calls don't drift. setNumber fills slots from the left; rightAlign or alignRight may
 * follow it, since both depend on which clips it left showing.
 */
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

NumberBitmapRanger::NumberBitmapRanger(std::shared_ptr<platform::DisplayObjectContainer> container, std::string prefix)
    : container_(std::move(container)), prefix_(std::move(prefix)) {
    if (!container_) return;
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    start_ = {container_->x(), container_->y()};
    for (int i = 0; i < container_->numChildren(); ++i) {
        auto clip = container_->getChild<platform::MovieClip>(prefix_ + std::to_string(i));
        // Numbers without a clip are skipped, so slots_ has no gaps and its indexes may differ
        // from the clip names.
        if (!clip) continue;
        clip->stop();
        slots_.push_back({clip, {clip->x(), clip->y()}});
    }
}

void NumberBitmapRanger::setNumber(int v) {
    if (container_) container_->setPosition(start_.x, start_.y);
    const std::string text = std::to_string(v);
    shown_.clear();
    for (auto& s : slots_) s.clip->setVisible(false);
    const std::size_t n = std::min(slots_.size(), text.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A minus sign uses up its slot but leaves it hidden: -45 in four slots shows 4 and 5 in
        // slots 1 and 2.
        if (text[i] == '-') continue;
        auto& s = slots_[i];
        s.clip->setVisible(true);
        s.clip->setPosition(s.at.x, s.at.y);
        // Frames count from 1, so digit 0 is frame 1 and digit 7 is frame 8.
        s.clip->gotoAndStop(text[i] - '0' + 1);
        shown_.push_back(s.clip);
    }
    number_ = v;
}

void NumberBitmapRanger::rightAlign() {
    std::size_t slot = slots_.size();
    // Walks back from the last digit: 45 in four slots puts 5 at slot 3's home and 4 at slot 2's.
    for (std::size_t i = shown_.size(); i-- > 0 && slot > 0;) {
        --slot;
        shown_[i]->setPosition(slots_[slot].at.x, slots_[slot].at.y);
    }
}

void NumberBitmapRanger::alignRight() {
    if (!container_ || slots_.empty()) return;
    int hidden = 0;
    for (const auto& s : slots_)
        if (!s.clip->visible()) ++hidden;
    // With every clip hidden the count would index past the end, so it stops at the last slot.
    // With homes at 0, 20, 40 and 60 and two hidden, the container moves 40 from its start.
    hidden = std::min(hidden, static_cast<int>(slots_.size()) - 1);
    const auto& at = slots_[static_cast<std::size_t>(hidden)].at;
    container_->setPosition(start_.x + at.x, start_.y + at.y);
}

bool NumberBitmapRanger::visible() const { return container_ && container_->visible(); }
void NumberBitmapRanger::setVisible(bool v) {
    if (container_) container_->setVisible(v);
}

void NumberBitmapRanger::reset() {
    for (auto& s : slots_) s.clip->setPosition(s.at.x, s.at.y);
}

void NumberBitmapRanger::destroy() {
    // Must run before slots_ is cleared, as it needs the recorded homes.
    reset();
    if (container_) {
        container_->setPosition(start_.x, start_.y);
        container_->removeChildren();
    }
    slots_.clear();
    shown_.clear();
}

}  // namespace GameLogic
