#pragma once
// SlidePage: a row of equally sized pages shown through a window; a quick
// swipe (800 ms or less) turns one page, a slow drag settles on the nearest.
// It takes the place of the window clip in the screen's art. While the
// tutorial it is given runs, a press turns no page; while its mask is up, no
// gesture moves the pages.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace client {
class TutorialPort;
}  // namespace client
namespace platform {
class Tween;
}  // namespace platform

namespace zek {

struct SlidePageEvent {
    static constexpr std::string_view SLIDE = "zekslidepage_slide";
};

class SlidePage : public platform::Sprite {
public:
    // `tutorial`: the run's tutorial, from the screen that makes the pages
    // (none: no tutorial holds them).
    static std::shared_ptr<SlidePage> create(const std::shared_ptr<platform::DisplayObject>& windowClip,
                                             std::string_view direction = "scroll_horizontal",
                                             const client::TutorialPort* tutorial = nullptr);
    SlidePage() = default;
    ~SlidePage() override;

    void addPage(const std::shared_ptr<platform::DisplayObject>& page);
    int index() const;
    void setIndex(int value);
    void destory();

    int totalPage = 0;
    double resumeTime = 0.5;
    int dst() const { return dst_; }
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    double pageWidth() const { return pageW_; }

private:
    void init(const std::shared_ptr<platform::DisplayObject>& windowClip, std::string_view direction);
    bool horizontal() const { return direction_ != "scroll_vertical"; }
    bool guideBlocks() const;
    bool maskUp() const;
    static bool fromUnderstood(const platform::Event& e);
    void onPress(platform::MouseEvent& e);
    void onMove(platform::MouseEvent& e);
    void onEnd(platform::MouseEvent& e);
    void endGesture();
    void turn();
    void snap();
    void animateTo(double offset, double seconds);
    double nowMs() const;

    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Sprite> window_;
    std::string direction_ = "scroll_horizontal";
    int dst_ = 800;
    double pageW_ = 0, pageH_ = 0;
    const client::TutorialPort* tutorial_ = nullptr;
    std::shared_ptr<platform::Tween> tw1_;
    platform::Point startPos_;
    double startTime_ = 0;
    int startPage_ = 0;
    bool startMove_ = false;
    bool following_ = false;
    double followOffset_ = 0;
    platform::Point lastStage_;
};

}  // namespace zek
