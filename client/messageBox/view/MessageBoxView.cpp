/*
 * Runs a modal box whose look and behaviour come from one data record. initialize() looks up the
 * art and wires the clicks once; updateDatas() may then be called again to refill the same box,
 * choosing its form by index and setting its timers. Clicks, the back key and the auto-confirm
 * timer run the record's callbacks and then release(). Those callbacks may release or destroy the
 * box themselves, so each path copies the callback and checks a LifeGuard watch before it touches
 * members again.
 */
#include "client/messageBox/view/MessageBoxView.h"

#include "client/GameLogic/utils/animate/Effects.h"
#include "client/messageBox/MessageBoxText.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace messageBox {

namespace {

// Gives null when the parent is null, the child is missing or the child has another type, so
// callers need just one null check.
template <class T>
std::shared_ptr<T> childAs(const std::shared_ptr<platform::DisplayObjectContainer>& parent, std::string_view name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// Gives an empty F when there is no body or get() finds no F under the name. For the callbacks
// that means an empty std::function, which is tested before each call.
template <class F>
F fieldOf(const com::RecordPtr& body, std::string_view name) {
    if (!body) return {};
    if (const F* f = body->get<F>(name)) return *f;
    return {};
}

}  // namespace

MessageBoxView::MessageBoxView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> art)
    : basic::BasicView(std::move(mediator), std::move(art)) {}

MessageBoxView::~MessageBoxView() {
    // Revoked first, so that a listener or timer callback still holding a watch sees it expired
    // and does not use this.
    alive_.revoke();
    stopTimers();
}

void MessageBoxView::initialize() {
    basic::BasicView::initialize();
    // Fetched before the art check, because the auto-confirm and update timers also work for a box
    // without art.
    loop_ = platform::EventLoop::currentOrNull();
    const auto& art = ui();
    if (!art) {
        platform::logWarning("MessageBoxView: the main movie has no MessageBox_UI; the box shows without art");
        return;
    }
    contentTf_ = childAs<platform::TextField>(art, "contentTf");
    // The untouched y is kept as the base for updateContentTf(), so repeated updates do not add
    // their offsets up.
    if (contentTf_) restY_ = contentTf_->y();
    bg_ = art->getChildByName("bg");
    check_ = childAs<platform::DisplayObjectContainer>(art, "check");
    reconnect_ = childAs<platform::DisplayObjectContainer>(art, "reconnect");
    if (reconnect_)
        dots_ =
            std::make_unique<GameLogic::McWaveAni>(childAs<platform::DisplayObjectContainer>(reconnect_, "shenglue"));
    platform::LifeGuard::Watch alive = alive_.watch();
    // Index 0 is "btn1" and confirms; the other two both cancel. A missing button leaves null in
    // both arrays, which later code checks for.
    for (int i = 0; i < 3; ++i) {
        buttonArt_[i] = childAs<platform::DisplayObjectContainer>(art, "btn" + std::to_string(i + 1));
        if (!buttonArt_[i]) continue;
        buttons_[i] = std::make_shared<zek::TouchButton>(buttonArt_[i]);
        buttons_[i]->addEventListener(platform::MouseEvent::CLICK, [this, alive, i](platform::Event&) {
            if (alive.expired() || released_) return;
            if (i == 0)
                confirm();
            else
                cancel();
        });
    }
    if (check_) {
        check_->setVisible(false);
        check_->addEventListener(platform::MouseEvent::CLICK, [this, alive](platform::Event&) {
            if (!alive.expired() && !released_) toggleCheck();
        });
    }
}

// Takes n from 1 but reads the array from 0. The box keeps ownership, and the pointer is no longer
// valid after release() has destroyed the buttons.
zek::TouchButton* MessageBoxView::button(int n) const { return n >= 1 && n <= 3 ? buttons_[n - 1].get() : nullptr; }

void MessageBoxView::updateDatas(const std::any& data) {
    const auto* bodyPtr = std::any_cast<com::RecordPtr>(&data);
    com::RecordPtr body = bodyPtr ? *bodyPtr : nullptr;
    data_ = body;
    notice_ = body ? body->text("notice") : std::string();
    updateContentTf(notice_, rawField(body, "params"));
    id_ = body ? body->value<int>("id", 0) : 0;
    okCall_ = fieldOf<OkCall>(body, "okCall");
    cancelCall_ = fieldOf<CancelCall>(body, "cancelCall");
    checkCall_ = fieldOf<CheckCall>(body, "checkCall");
    updateCall_ = fieldOf<std::function<void()>>(body, "updateCall");
    const double delay = body ? body->value<double>("updateDelay", 0) : 0;

    // Undoes what the reconnecting form hides, since the same box may be refilled with a record of
    // another form.
    if (contentTf_) contentTf_->setVisible(true);
    if (bg_) bg_->setVisible(true);
    if (reconnect_) reconnect_->setVisible(false);
    if (dots_) dots_->stop();

    const int index = body ? body->value<int>("index", 0) : 0;
    auto show = [this](int n, bool on) {
        if (buttons_[n - 1]) buttons_[n - 1]->setVisible(on);
    };
    if (index == EXIT_BOX) {
        show(1, true);
        show(2, false);
        show(3, true);
        if (buttonArt_[0]) buttonArt_[0]->setX(OK_X_EXIT);
    } else if (index == RECONNECT_TIMEOUT_BOX || index == RECONNECT_CLOSED_BOX) {
        if (bg_) bg_->setVisible(false);
        if (contentTf_) contentTf_->setVisible(false);
        for (int n = 1; n <= 3; ++n) show(n, false);
        if (reconnect_) reconnect_->setVisible(true);
        if (dots_) dots_->play();
        // A second request while the first waits keeps the first's moment.
        if (!autoConfirm_ && loop_) {
            platform::LifeGuard::Watch alive = alive_.watch();
            // The callback reads okCall_ and id_ when it fires, so a later updateDatas() decides
            // what gets confirmed even though the moment stays that of the first request.
            // autoConfirm_ is zeroed first because the timer has then been spent.
            autoConfirm_ = loop_->setTimeout(AUTO_CONFIRM_MS, [this, alive] {
                if (alive.expired()) return;
                autoConfirm_ = 0;
                if (okCall_) {
                    // A local copy is called because the callback may lead to release(), which
                    // clears okCall_ while it would still be running.
                    OkCall call = okCall_;
                    call(id_);
                }
                if (!alive.expired() && !released_) release();
            });
        }
    } else {
        show(1, true);
        show(2, true);
        show(3, false);
        if (buttonArt_[0]) buttonArt_[0]->setX(OK_X);
        if (check_ && (index == 2105 || index == 2106)) {
            check_->setVisible(true);
            ticked_ = false;
            // Frame 1 is the unticked picture and must agree with ticked_, which toggleCheck()
            // flips.
            if (auto frames = childAs<platform::MovieClip>(check_, "checkBtn")) frames->gotoAndStop(1);
        }
    }
    // Comes after updateCall_ has been replaced; a delay of 0 or a missing one stops the timer
    // left by an earlier record.
    setUpdateDelay(delay);
}

// The line count is read after the text is set, as it depends on the filled-in notice. Short texts
// are pushed down: with restY_ = 100, one line sits at 130, two at 120, and three or more at 100.
void MessageBoxView::updateContentTf(const std::string& notice, const std::any& params) {
    if (!contentTf_) return;
    contentTf_->setHtmlText(MessageBoxText::fill(notice, params));
    const int lines = contentTf_->numLines();
    contentTf_->setY(lines <= 1 ? restY_ + 30 : lines == 2 ? restY_ + 20 : restY_);
}

void MessageBoxView::openView() {
    // Moves the box only when it is not already the last child, the one drawn on top.
    if (auto* p = parent(); p && p->getChildIndex(*this) != p->numChildren() - 1)
        p->setChildIndex(*this, p->numChildren() - 1);
    setVisible(true);
    updateStageSize();
    const auto& art = ui();
    if (!art) return;
    platform::Tween::killTweensOf(art.get());
    // Read after updateStageSize(), so the rise ends where that layout leaves the art. Without a
    // tween manager the art is put there at once, since nothing would bring its alpha back from 0.
    const double place = art->y();
    art->setY(place + 50);
    art->setAlpha(0);
    if (platform::TweenManager::currentOrNull())
        platform::Tween::to(art, 0.3, platform::TweenVars().y(place).alpha(1));
    else {
        art->setY(place);
        art->setAlpha(1);
    }
}

// The watch is taken before the call: if the callback destroys the box, released_ may no longer be
// read, so expiry is tested first.
void MessageBoxView::confirm() {
    OkCall call = okCall_;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (call) call(id_);
    if (!alive.expired() && !released_) release();
}

void MessageBoxView::cancel() {
    // Both callbacks and the index are copied up front, because the first callback may release the
    // box and thereby clear data_ and checkCall_. The check callback is told false whatever
    // ticked_ says.
    CancelCall call = cancelCall_;
    CheckCall check = checkCall_;
    const int index = data_ ? data_->value<int>("index", 0) : 0;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (call) call();
    if (check) check(false, index);
    if (!alive.expired() && !released_) release();
}

bool MessageBoxView::onBackKey() {
    if (released_) return false;
    // Returns true even when no cancel button is visible, so a reconnecting notice takes the key
    // without closing. A released box returns false and leaves the key to others.
    for (int n : {3, 2}) {
        const auto& b = buttons_[n - 1];
        if (b && b->visible()) {
            cancel();
            return true;
        }
    }
    return true;
}

// Unlike cancel(), this does not run checkCall_.
void MessageBoxView::onCloseViewHandler() {
    CancelCall call = cancelCall_;
    platform::LifeGuard::Watch alive = alive_.watch();
    if (call) call();
    if (!alive.expired() && !released_) release();
}

void MessageBoxView::toggleCheck() {
    ticked_ = !ticked_;
    if (auto frames = childAs<platform::MovieClip>(check_, "checkBtn")) frames->gotoAndStop(ticked_ ? 2 : 1);
    const int index = data_ ? data_->value<int>("index", 0) : 0;
    if (checkCall_) {
        CheckCall call = checkCall_;
        call(ticked_, index);
    }
}

// An unchanged delay keeps the running interval, so refilling the box does not restart its phase.
// The tick looks up updateCall_ each time and therefore uses the newest callback.
void MessageBoxView::setUpdateDelay(double delayMs) {
    if (delayMs <= 0) {
        if (updateTimer_ && loop_) loop_->clearTimer(updateTimer_);
        updateTimer_ = 0;
        updateDelay_ = 0;
        return;
    }
    if (updateTimer_ && delayMs == updateDelay_) return;
    if (updateTimer_ && loop_) loop_->clearTimer(updateTimer_);
    updateDelay_ = delayMs;
    if (!loop_) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    updateTimer_ = loop_->setInterval(delayMs, [this, alive] {
        if (alive.expired() || !updateCall_) return;
        auto call = updateCall_;
        call();
    });
}

void MessageBoxView::stopTimers() {
    if (loop_) {
        if (updateTimer_) loop_->clearTimer(updateTimer_);
        if (autoConfirm_) loop_->clearTimer(autoConfirm_);
    }
    // Zeroed ids make a second call harmless, as when the destructor runs after release().
    updateTimer_ = autoConfirm_ = 0;
}

void MessageBoxView::release() {
    if (released_) return;
    released_ = true;
    // onRelease may drop the last outside reference, so the guard keeps the box alive through the
    // rest of the teardown. released_ is already set, so a nested release() returns at once.
    auto guard = std::static_pointer_cast<MessageBoxView>(shared_from_this());
    if (auto cb = std::move(onRelease)) cb();
    for (auto& b : buttons_) {
        if (b) b->destroy();
        b.reset();
    }
    if (contentTf_) contentTf_->setHtmlText("");
    stopTimers();
    // Dropping the record and the callbacks also frees whatever they captured, which could
    // otherwise hold the box or its owner in memory.
    data_.reset();
    okCall_ = nullptr;
    cancelCall_ = nullptr;
    checkCall_ = nullptr;
    updateCall_ = nullptr;
    if (dots_) {
        dots_->stop();
        dots_->destroy();
        dots_.reset();
    }
    if (ui()) platform::Tween::killTweensOf(ui().get());
    basic::BasicView::release();
}

}  // namespace messageBox
