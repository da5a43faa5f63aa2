#pragma once
// The comic: one vertical strip of pages ("comicCla", each page 640 points
// high, origin at the middle of its top edge) seen through a 1136 x 640 mask.
// Pages 1 to 3 open the game; page 4 follows the role creation.
#include <memory>

#include "platform/display/Sprite.h"

namespace chuangJian1 {

class PlayComicPanel : public platform::Sprite {
public:
    static constexpr double PAGE_HEIGHT = 640;
    static constexpr double TURN_SECONDS = 1;

    explicit PlayComicPanel(std::shared_ptr<platform::DisplayObjectContainer> strip);
    ~PlayComicPanel() override;

    // Turns to the next page with a movement; taps wait while it runs.
    void playNextComic();
    // Jumps to a page at once.
    void gotoTargetPage(int page);

    int pageIdx() const { return pageIdx_; }
    bool isPlay() const { return isPlay_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& strip() const { return strip_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> strip_;
    int pageIdx_ = 1;
    bool isPlay_ = false;
};

}  // namespace chuangJian1
