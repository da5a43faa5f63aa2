/*
 * Animates a bar whose width stands for progress through a level. init shows a state at once,
 * playTo sets a target, and update moves one frame towards it and redraws through fraction. init
 * comes first, since it supplies the level table and the speed that the steps use.
 */
#include "client/cardUpgrade/view/CardExpBar.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace cardUpgrade {

CardExpBar::CardExpBar(std::shared_ptr<platform::DisplayObject> bar) : bar_(std::move(bar)) {
    // Taken before the first draw changes the width; later draws scale this value.
    if (bar_) fullWidth_ = bar_->width();
}

int CardExpBar::need(int level) const {
    if (!table_) return 0;
    auto it = table_->find(level + 1);
    return it == table_->end() ? 0 : it->second;
}

double CardExpBar::fraction() const {
    if (next_ <= 0) return 1;  // the top of the table: a full bar
    return std::clamp(current_ / next_, 0.0, 1.0);
}

void CardExpBar::draw() {
    if (bar_) bar_->setWidth(fullWidth_ * fraction());
}

void CardExpBar::init(int exp, int level, std::shared_ptr<const std::map<int, int>> table) {
    table_ = std::move(table);
    current_ = exp;
    level_ = targetLevel_ = level;
    targetExp_ = exp;
    next_ = need(level);
    speed_ = next_ > 0 ? static_cast<double>(next_) / _TIME : 0;
    playing_ = false;
    draw();
}

void CardExpBar::playTo(int exp, int level) {
    targetExp_ = exp;
    targetLevel_ = level;
    playing_ = true;
}

void CardExpBar::update() {
    if (!playing_) return;
    if (level_ < targetLevel_) {
        if (next_ <= 0) {
            // No row for the next level: the bar ends here, full.
            level_ = targetLevel_;
            current_ = targetExp_;
        } else {
            current_ += speed_;
            // With a need of 180 the speed is 10: 18 frames reach exactly 180 and the 19th passes
            // it, which raises the level and starts again from 0.
            if (current_ > next_) {
                ++level_;
                next_ = need(level_);
                current_ = 0;
                speed_ = next_ > 0 ? static_cast<double>(next_) / _TIME : 0;
            }
        }
    } else if (current_ < targetExp_) {
        // The cap lands exactly on targetExp_, so the equality test that ends the animation can
        // succeed; a speed of 0 jumps there.
        current_ = speed_ > 0 ? std::min<double>(current_ + speed_, targetExp_) : targetExp_;
    } else if (current_ > targetExp_) {
        current_ = targetExp_;
    }
    draw();
    if (level_ >= targetLevel_ && current_ == targetExp_) playing_ = false;
}

void CardExpBar::reset() {
    if (bar_) bar_->setWidth(0);
    level_ = next_ = targetExp_ = targetLevel_ = 0;
    current_ = speed_ = 0;
    playing_ = false;
}

void CardExpBar::destroy() {
    table_.reset();
    reset();
}

}  // namespace cardUpgrade
