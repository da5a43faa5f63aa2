/*
 * Shows a short text that rises, waits and fades without blocking input. The order is
 * updateDatas(), then play(); the rise ends by starting an interval, onTick() counts closeCount_
 * down, and the fade ends in release(). Without a tween manager the same steps run with the
 * movements skipped. The timer and tween callbacks check a LifeGuard watch, because they may fire
 * after the view is gone.
 */
#include "client/messageBox/view/MessageBoxWarnView.h"

#include "client/basic/BasicView.h"
#include "client/com/utils/Record.h"
#include "client/messageBox/MessageBoxText.h"
#include "platform/core/Log.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace messageBox {

MessageBoxWarnView::MessageBoxWarnView(platform::SymbolTable& art) {
    loop_ = platform::EventLoop::currentOrNull();
    art_ = art.createSprite("share_warning");
    if (art_) {
        art_->setMouseEnabled(false);
        art_->setMouseChildren(false);
        addChild(art_);
        contentTf_ = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("contentTf"));
    } else {
        platform::logWarning("MessageBoxWarnView: the main movie has no share_warning; the warning is not drawn");
    }
    setScaleX(SCALE);
    setScaleY(SCALE);
    setMouseEnabled(false);
    setMouseChildren(false);
}

MessageBoxWarnView::~MessageBoxWarnView() {
    alive_.revoke();
    if (loop_ && timer_) loop_->clearTimer(timer_);
}

void MessageBoxWarnView::updateDatas(const std::any& data) {
    const auto* bodyPtr = std::any_cast<com::RecordPtr>(&data);
    com::RecordPtr body = bodyPtr ? *bodyPtr : nullptr;
    notice_ = body ? body->text("notice") : std::string();
    // contentTf_ is null when the art is missing and again after release(), so the text is then
    // skipped while notice_ and id_ are still stored.
    if (contentTf_) contentTf_->setHtmlText(MessageBoxText::fill(notice_, rawField(body, "params")));
    id_ = body ? body->value<int>("id", 0) : 0;
    closeCount_ = 2;
}

// Can be called again: the old timer and tweens are dropped first, so that two countdowns do not
// run side by side.
void MessageBoxWarnView::play() {
    if (loop_ && timer_) loop_->clearTimer(timer_);
    timer_ = 0;
    platform::Tween::killTweensOf(this);
    const double W = basic::BasicView::visibleWidth() / 2.0;
    const double H = basic::BasicView::visibleHeight() / 2.0;
    setX(W - width() / 2);
    // Starts centred and ends half its height higher. With a visible height of 640 and a view
    // height of 100, y goes from 270 to 220.
    setY(H - height() / 2);
    setAlpha(0);
    auto self = std::static_pointer_cast<MessageBoxWarnView>(shared_from_this());
    platform::LifeGuard::Watch alive = alive_.watch();
    auto risen = [this, alive] {
        if (alive.expired() || released_) return;
        // The count is set again here so that the waiting time starts once the rise is over.
        closeCount_ = 2;
        if (!timer_ && loop_)
            timer_ = loop_->setInterval(TICK_MS, [this, alive] {
                if (!alive.expired()) onTick();
            });
    };
    if (!platform::TweenManager::currentOrNull()) {
        setAlpha(1);
        setY(H - height());
        risen();
        return;
    }
    platform::Tween::to(self, 0.5, platform::TweenVars().alpha(1).y(H - height()).onComplete(risen));
}

void MessageBoxWarnView::onTick() {
    // The first tick takes the count from 2 to 1 and returns; the second reaches 0 and goes on,
    // 1000 ms after the interval began.
    if (--closeCount_ > 0) return;
    if (loop_ && timer_) loop_->clearTimer(timer_);
    // The interval is stopped before the fade, otherwise further ticks would each start another
    // one.
    timer_ = 0;
    platform::LifeGuard::Watch alive = alive_.watch();
    auto done = [this, alive] {
        if (!alive.expired()) release();
    };
    if (!platform::TweenManager::currentOrNull()) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<MessageBoxWarnView>(shared_from_this());
    platform::Tween::to(self, 0.5, platform::TweenVars().alpha(0).onComplete(done));
}

void MessageBoxWarnView::release() {
    if (released_) return;
    released_ = true;
    // Keeps the view alive while onRelease and removeChild() drop references to it. The parent is
    // checked afterwards because the callback may already have taken the view out.
    auto guard = shared_from_this();
    if (auto cb = std::move(onRelease)) cb();
    if (loop_ && timer_) loop_->clearTimer(timer_);
    timer_ = 0;
    platform::Tween::killTweensOf(this);
    if (parent()) parent()->removeChild(*this);
    if (art_) removeChild(*art_);
    art_.reset();
    contentTf_.reset();
}

}  // namespace messageBox
