/*
 * Shows one report's beast over its cloud and bobs the pair. A new report redraws both pictures
 * and puts the current float position back on them, and floatStep moves that position on; a click
 * is passed on as the item's own CLICK.
 */
#include "client/asgard/view/AsgardBeastItem.h"

#include <cmath>

#include "platform/display/MouseEvent.h"

namespace asgard {

AsgardBeastItem::AsgardBeastItem(Maker make, CultivationReport report, double position)
    : make_(std::move(make)), report_(std::move(report)) {
    draw();
    setPosition(position);
    addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        platform::Event e(CLICK);
        dispatchEvent(e);
    });
}

void AsgardBeastItem::setReport(CultivationReport report) {
    report_ = std::move(report);
    draw();
    setPosition(position_);
}

void AsgardBeastItem::draw() {
    removeChildren();
    beast_.reset();
    cloud_.reset();
    if (report_.appr <= 0) return;
    if (!make_) return;
    beast_ = make_("a_beast_" + std::to_string(report_.appr));
    cloud_ = make_("Asgard_gh_a_beast_cloud");
    if (cloud_) addChild(cloud_);
    if (beast_) addChild(beast_);
    if (cloud_) {
        // The resting y is kept apart from the bob, so repeated offsets never pile up.
        cloudY_ = height() - cloud_->height() + 10;
        cloud_->setY(cloudY_);
    }
}

// At p = 0 this gives 3, at 0.5 it gives 1 (1.5 truncated) and at 1 it gives -3.
int AsgardBeastItem::bob(double p) {
    const double m = p < 0 ? -(p * p) : p * p;
    return static_cast<int>(std::trunc(6 * (1 - m) - 3));
}

void AsgardBeastItem::setPosition(double p) {
    position_ = p;
    const double m = p < 0 ? -(p * p) : p * p;
    const double d = 6 * (1 - m) - 3;
    if (beast_) beast_->setY(static_cast<int>(std::trunc(d)));
    if (cloud_) cloud_->setY(static_cast<int>(std::trunc(cloudY_ + d)));
}

// The bounds are tested before the step, and 0.1 is inexact: ten steps from 0 reach
// 0.9999999999999999, so an eleventh goes to about 1.1 before the direction turns.
void AsgardBeastItem::floatStep() {
    if (position_ >= 1) step_ = -STEP;
    if (position_ <= 0) step_ = STEP;
    setPosition(position_ + step_);
}

}  // namespace asgard
