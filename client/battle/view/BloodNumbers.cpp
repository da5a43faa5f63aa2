/*
 * Shows a hit's numbers one after another as pictures that fly up and fade. PlayBloodNumbers steps
 * through its list on a timer; for each entry it builds an HpNumberView, puts it on the layer and
 * gives it to a BloodNumberPlayer, which starts its tweens at once. When the tweens end, the
 * player calls back, the picture leaves the display immediately, and the player itself is released
 * in a later turn of the loop. Cancelling works at either level and never calls back.
 */
#include "client/battle/view/BloodNumbers.h"

#include <string>

#include "client/battle/view/BattleBitmapSets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"

namespace battle {

HpNumberView::HpNumberView(const BloodData& data, const NumberBitmapdata& digits) {
    const int w = digits.numAddWidth;
    const int h = digits.numAddHeight;
    // The sign character only reserves the first cell; its glyph is picked separately. With num
    // 125 and cells 20 wide, "-125" makes a picture 80 wide with the sign at 0 and the digits at
    // 20, 40 and 60.
    const std::string text = std::string(data.isAdd ? "+" : "-") + std::to_string(data.num);
    // These defaults are the plain loss. A gain is tested first, so type 1 gets its own digits
    // only when it is a loss, while type 9 uses the c set both ways with a different sign.
    const NumberBitmapdata::Digits* list = &digits.bmd_nList;
    std::shared_ptr<platform::BitmapData> sign = digits.bmd_nSubtract;
    if (data.isAdd) {
        list = data.type == 9 ? &digits.bmd_cList : &digits.bmd_bList;
        sign = data.type == 9 ? digits.bmd_cPlus : digits.bmd_plus;
    } else if (data.type == 9) {
        list = &digits.bmd_cList;
        sign = digits.bmd_cSubtract;
    } else if (data.type == 1) {
        list = &digits.bmd_aList;
        sign = digits.bmd_subtract;
    }
    // Without a cell size the view stays an empty sprite and picture_ stays null, which destroy()
    // allows for.
    if (w <= 0 || h <= 0) return;
    picture_ = platform::BitmapData::create(static_cast<int>(text.size()) * w, h, true, 0x00000000u);
    const platform::Rectangle cell{0, 0, static_cast<double>(w), static_cast<double>(h)};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = i == 0 ? sign : (*list)[static_cast<std::size_t>(text[i] - '0')];
        // A glyph missing from the set leaves its cell transparent, and the others keep their
        // places.
        if (glyph) picture_->copyPixels(*glyph, cell, {static_cast<double>(i) * w, 0});
    }
    bitmap_ = std::make_shared<platform::Bitmap>(picture_, platform::PixelSnapping::Auto, true);
    // The picture is centred on the sprite's origin, so the number's position means its middle and
    // the scaling tweens grow it evenly around that point.
    bitmap_->setPosition(-picture_->width() / 2.0, -picture_->height() / 2.0);
    addChild(bitmap_);
}

// The bitmap goes before its pixels are disposed of, and both pointers are cleared, so a second
// call does nothing.
void HpNumberView::destroy() {
    if (bitmap_) removeChild(*bitmap_);
    bitmap_.reset();
    if (picture_) picture_->dispose();
    picture_.reset();
}

BloodNumberPlayer::BloodNumberPlayer(std::shared_ptr<platform::DisplayObject> view, std::function<void()> done,
                                     int type)
    : view_(std::move(view)), done_(std::move(done)) {
    using platform::Tween;
    using platform::TweenVars;
    auto v = view_;
    view_->setScale(1);
    view_->setAlpha(1);
    // The rise is measured from where the view stands now, so the view must be placed before its
    // player is made, as showNext() does.
    const double y = view_->y();
    if (type == 10) {
        Tween::to(v, 0.5,
                  TweenVars().y(y - 40).alpha(0).delay(0.43).onStart([this] { startBlur(); }).onComplete([this] {
                      finish();
                  }));
    } else if (type == 1) {
        // In twenty-fourths of a second, a critical number grows to double size by 3, shrinks to
        // 1.2 by 6, rests until 15, then rises 150 and fades until 20.
        Tween::to(v, 3.0 / 24, TweenVars().scale(2).alpha(0.96));
        Tween::to(v, 3.0 / 24, TweenVars().scale(1.2).alpha(0.91).delay(3.0 / 24));
        Tween::to(v, 5.0 / 24, TweenVars().y(y - 150).alpha(0.2).delay(15.0 / 24).onComplete([this] { finish(); }));
    } else if (type == 9) {
        Tween::to(v, 20.0 / 24, TweenVars().y(y - 170).scale(1.2).alpha(0.2).onComplete([this] { finish(); }));
    } else {
        // This pop to 1.2 comes after one twenty-fourth of a second and is undone by onStart below
        // after two. It holds the view and not the player, so it does not depend on the player's
        // life.
        Tween::delayedCall(1.0 / 24, [v] {
            v->setScale(1.2);
            v->setAlpha(0.96);
        });
        Tween::to(v, 18.0 / 24,
                  TweenVars()
                      .y(y - 170)
                      .alpha(0.2)
                      .delay(2.0 / 24)
                      .onStart([v] {
                          v->setScale(1);
                          v->setAlpha(1);
                      })
                      .onComplete([this] { finish(); }));
    }
}

void BloodNumberPlayer::startBlur() {
    auto* loop = platform::EventLoop::currentOrNull();
    // A second listener would make the blur grow twice as fast; without a current loop the number
    // simply rises unblurred.
    if (!loop || blurListener_) return;
    blurListener_ = loop->addFrameListener([this] {
        blur_ += 5;
        view_->setFilters({std::make_shared<platform::BlurFilter>(0, blur_)});
    });
}

// The listener and the tween callbacks use this object, so they must be stopped before it dies;
// the destructor relies on this. Clearing the id makes repeated calls harmless.
void BloodNumberPlayer::cancel() {
    if (blurListener_)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->removeFrameListener(blurListener_);
    blurListener_ = 0;
    if (view_) platform::Tween::killTweensOf(view_.get());
    ended_ = true;
}

void BloodNumberPlayer::finish() {
    if (ended_) return;
    // This also sets ended_, so no second end can be reported.
    cancel();
    view_->setFilters({});
    // The callback is moved to a local first, so it outlives done_ whatever it does to the player,
    // and nothing here touches a member after it.
    if (auto done = std::move(done_)) done();
}

PlayBloodNumbers::PlayBloodNumbers(std::vector<BloodData> list, std::weak_ptr<platform::DisplayObjectContainer> layer,
                                   std::shared_ptr<const NumberBitmapdata> digits)
    : list_(std::move(list)), layer_(std::move(layer)), digits_(digits) {
    if (list_.empty()) return;
    showNext();
    // A single number needs no timer. With three entries, entry 0 shows now, entry 1 at 200 ms and
    // entry 2 at 400 ms, and that last tick clears the timer.
    if (list_.size() > 1)
        if (auto* loop = platform::EventLoop::currentOrNull())
            timer_ = loop->setInterval(200, [this] {
                showNext();
                if (next_ >= list_.size()) {
                    if (auto* l = platform::EventLoop::currentOrNull()) l->clearTimer(timer_);
                    timer_ = 0;
                }
            });
}

void PlayBloodNumbers::showNext() {
    if (next_ >= list_.size()) return;
    // The entry is used up before the layer is looked at, so finished() can still become true when
    // the layer has gone.
    const BloodData data = list_[next_++];
    auto layer = layer_.lock();
    auto digits = digits_.lock();
    if (!layer || !digits) return;
    auto fly = std::make_unique<Flying>();
    fly->view = std::make_shared<HpNumberView>(data, *digits);
    fly->view->setPosition(data.initX, data.initY);
    layer->addChild(fly->view);
    // The address stays valid while flying_ grows, because the vector holds pointers to the
    // entries and not the entries themselves.
    Flying* raw = fly.get();
    fly->player = std::make_unique<BloodNumberPlayer>(
        fly->view,
        [this, raw] {
            // Released after the tween step that called us has returned.
            raw->view->destroy();
            if (auto* parent = raw->view->parent()) parent->removeChild(*raw->view);
            if (auto* loop = platform::EventLoop::currentOrNull())
                loop->post([this, raw, alive = alive_.watch()] {
                    // The sequence may be destroyed between the post and this call. If it was only
                    // cancelled, flying_ is empty and the search finds nothing.
                    if (alive.expired()) return;
                    for (auto it = flying_.begin(); it != flying_.end(); ++it)
                        if (it->get() == raw) {
                            flying_.erase(it);
                            break;
                        }
                });
        },
        data.type);
    flying_.push_back(std::move(fly));
}

void PlayBloodNumbers::cancel() {
    if (timer_)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(timer_);
    timer_ = 0;
    // Marking the list as used up stops showNext() and lets finished() report true.
    next_ = list_.size();
    for (auto& f : flying_) {
        // The player stops first, so no tween is left working on a view whose picture is gone.
        f->player->cancel();
        if (auto* parent = f->view->parent()) parent->removeChild(*f->view);
        f->view->destroy();
    }
    flying_.clear();
}

}  // namespace battle
