/*
 * Queues announcement texts and scrolls them one at a time across a bar on the tips layer. pushMsg
 * fills the queue and starts an interval timer and a frame listener; the timer's tick takes the
 * next text, or fades the bar out when none is left. The frame listener hides the bar during a
 * battle and brings it back afterwards. The bar must be owned by a shared_ptr, because showing and
 * fading use shared_from_this.
 */
#include "client/messageBox/view/BullitenBar.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/BasicView.h"
#include "platform/core/Log.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace messageBox {

BullitenBar::BullitenBar(platform::SymbolTable& art, std::function<bool()> fighting) : fighting_(std::move(fighting)) {
    loop_ = platform::EventLoop::currentOrNull();
    art_ = art.createSprite("announcement");
    if (art_) {
        addChild(art_);
        if (auto txt = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("txtmc")))
            label_ = std::dynamic_pointer_cast<platform::TextField>(txt->getChildByName("labelText"));
        barWidth_ = art_->width();
    } else {
        platform::logWarning("BullitenBar: the main movie has no announcement symbol; the marquee is not drawn");
    }
    if (label_) {
        label_->setSelectable(false);
        // Half the field's width is added before display widens the field: x 100 and width 400
        // give a start at 300.
        restX_ = label_->x() + label_->width() / 2;
    }
    setMouseEnabled(false);
    setMouseChildren(false);
}

BullitenBar::~BullitenBar() {
    // Revoked first, so a callback still pending finds its watch expired and does not touch the
    // bar.
    alive_.revoke();
    stopTimer();
    if (frame_ && loop_) loop_->removeFrameListener(frame_);
}

bool BullitenBar::onLayer() const {
    auto layer = GameLogic::LayerManager::tipsLayer();
    return layer && parent() == layer.get();
}

void BullitenBar::startTimer() {
    // A running timer is kept, so a new text does not shift the moment of the next change.
    if (timer_ || !loop_) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    timer_ = loop_->setInterval(TIMERGAP, [this, alive] {
        if (!alive.expired()) tick();
    });
}

void BullitenBar::stopTimer() {
    if (timer_ && loop_) loop_->clearTimer(timer_);
    timer_ = 0;
}

void BullitenBar::pushMsg(const std::string& text) {
    if (!text.empty()) queue_.push_back(text);
    startTimer();
    // Off the layer the text starts at once; on the layer it waits in the queue for the next tick.
    if (!onLayer()) {
        show();
        tick();
    }
    if (!frame_ && loop_) {
        platform::LifeGuard::Watch alive = alive_.watch();
        frame_ = loop_->addFrameListener([this, alive] {
            if (!alive.expired()) frameCheck();
        });
    }
}

void BullitenBar::show() {
    if (onLayer()) return;
    auto layer = GameLogic::LayerManager::tipsLayer();
    if (!layer) return;
    // Stops an older fade, which would otherwise work against the new one.
    platform::Tween::killTweensOf(this);
    layer->addChild(shared_from_this());
    setX((basic::BasicView::visibleWidth() - barWidth_) / 2);
    setY(TOP);
    setAlpha(0);
    if (platform::TweenManager::currentOrNull())
        platform::Tween::to(std::static_pointer_cast<BullitenBar>(shared_from_this()), 0.5,
                            platform::TweenVars().alpha(1));
    else
        setAlpha(1);
}

void BullitenBar::hide() {
    if (parent()) parent()->removeChild(*this);
}

void BullitenBar::tick() {
    if (!queue_.empty()) {
        std::string text = std::move(queue_.front());
        queue_.pop_front();
        display(text);
        return;
    }
    // Comes one full interval after the last text started, so that text has finished its scroll
    // before the bar fades.
    stopTimer();
    if (frame_ && loop_) loop_->removeFrameListener(frame_);
    frame_ = 0;
    platform::Tween::killTweensOf(this);
    platform::LifeGuard::Watch alive = alive_.watch();
    auto gone = [this, alive] {
        if (!alive.expired()) hide();
    };
    if (platform::TweenManager::currentOrNull())
        platform::Tween::to(std::static_pointer_cast<BullitenBar>(shared_from_this()), 0.5,
                            platform::TweenVars().alpha(0).onComplete(gone));
    else
        gone();
}

void BullitenBar::display(const std::string& text) {
    if (!label_) return;
    platform::Tween::killTweensOf(label_.get());
    label_->setHtmlText(text);
    label_->setX(restX_);
    label_->setWidth(DESIGN_WIDTH);
    // The text ends its own width left of the start: from 300, a text 800 wide stops at -500. The
    // time is fixed, so longer texts move faster.
    const double end = restX_ - label_->textWidth();
    if (platform::TweenManager::currentOrNull())
        platform::Tween::to(label_, TIMERGAP / 1000, platform::TweenVars().x(end));
    else
        label_->setX(end);
}

void BullitenBar::frameCheck() {
    const bool battle = fighting_ && fighting_();
    if (battle) {
        if (onLayer()) {
            hide();
            stopTimer();
            platform::Tween::killTweensOf(this);
            // Alpha 0 marks the bar as waiting for the test below; the fade is killed first so
            // that it cannot raise alpha again.
            setAlpha(0);
        }
        return;
    }
    // Resumes after a battle, and also picks up a text pushed during the fade-out, when the bar
    // was still on its layer and pushMsg did not show it.
    if (alpha() == 0 && !queue_.empty() && !onLayer()) {
        startTimer();
        show();
        tick();
    }
}

}  // namespace messageBox
