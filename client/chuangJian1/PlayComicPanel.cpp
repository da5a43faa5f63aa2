/*
 * Shows one page at a time by sliding the strip up behind a fixed window. For page n the strip
 * rests at y = -(n - 1) * 640; playNextComic() moves there over time and gotoTargetPage() at once.
 * Neither checks the page's range, so the caller has to know the last page.
 */
#include "client/chuangJian1/PlayComicPanel.h"

#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"

namespace chuangJian1 {

PlayComicPanel::PlayComicPanel(std::shared_ptr<platform::DisplayObjectContainer> strip) : strip_(std::move(strip)) {
    setName("PlayComicPanel");
    if (strip_) addChild(strip_);
    // The pages show through a 1136 x 640 window centred on the strip's axis.
    auto window = std::make_shared<platform::Shape>();
    window->graphics().beginFill(0xFFFFFF);
    window->graphics().drawRect(-568, 0, 1136, PAGE_HEIGHT);
    window->graphics().endFill();
    // The window belongs to the panel and not to the strip, so it stays put while the strip moves.
    addChild(window);
    setMask(window);
}

// The turn's callback writes isPlay_, and the strip may be held elsewhere and outlive the panel.
PlayComicPanel::~PlayComicPanel() {
    if (strip_) platform::Tween::killTweensOf(static_cast<const void*>(strip_.get()));
}

void PlayComicPanel::playNextComic() {
    if (!strip_ || isPlay_) return;
    isPlay_ = true;
    // The number changes as the turn begins, so pageIdx() already names the target while isPlay()
    // is true. From page 1 the strip goes to y -640.
    ++pageIdx_;
    platform::Tween::to(strip_, TURN_SECONDS,
                        platform::TweenVars().y(-(pageIdx_ - 1) * PAGE_HEIGHT).onComplete([this] { isPlay_ = false; }));
}

void PlayComicPanel::gotoTargetPage(int page) {
    pageIdx_ = page;
    // Stopping a running turn also drops its callback, so the flag is cleared by hand. Page 4 puts
    // the strip at y -1920.
    isPlay_ = false;
    if (strip_) {
        platform::Tween::killTweensOf(static_cast<const void*>(strip_.get()));
        strip_->setY(-(page - 1) * PAGE_HEIGHT);
    }
}

}  // namespace chuangJian1
