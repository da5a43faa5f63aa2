#pragma once
// ActivityTile: one entry tile of the activity hub over its clip: the badge
// "type_mc" (frame 1 or 2, pulsing between scale 0.9 and 1.1 while shown), the
// lock mark "unlock_mc", the limit mark "limit_mc" and the killed mark
// "yijishaMc" (both optional), the background "bg" and the guide target
// "guidMc". A locked tile takes no touches and wears a grey copy of its
// background over it. A press on the clip is reported through onClick.
#include <functional>
#include <memory>

#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Tween;
}  // namespace platform

namespace activity {

class ActivityTile {
public:
    static constexpr double PULSE_LOW = 0.9;
    static constexpr double PULSE_HIGH = 1.1;
    static constexpr double PULSE_SECONDS = 0.5;

    explicit ActivityTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> onClick);
    ~ActivityTile();
    ActivityTile(const ActivityTile&) = delete;
    ActivityTile& operator=(const ActivityTile&) = delete;

    bool isLock() const { return isLock_; }
    void setIsLock(bool lock);
    int type() const { return type_; }
    void setType(int type);
    void showYijisha(bool on);
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<platform::DisplayObject>& guidMc() const { return guid_; }
    const std::shared_ptr<platform::MovieClip>& badge() const { return badge_; }
    bool pulsing() const { return pulsing_; }
    // The grey copy laid over the background while locked (nullptr otherwise).
    const std::shared_ptr<platform::Bitmap>& greyCopy() const { return grey_; }

private:
    void pulse(bool up);
    void stopPulse();

    platform::LifeGuard alive_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::MovieClip> badge_;
    std::shared_ptr<platform::DisplayObject> lock_, limit_, killed_, bg_, guid_;
    std::shared_ptr<platform::Bitmap> grey_;
    std::function<void()> onClick_;
    platform::ListenerId clickId_ = 0;
    bool isLock_ = false;
    int type_ = 0;
    bool pulsing_ = false;
    bool destroyed_ = false;
};

}  // namespace activity
