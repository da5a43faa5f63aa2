#pragma once
// Floating battle numbers: the record of one number (BloodData), its picture
// composed from the digit set (HpNumberView), its animation by kind
// (BloodNumberPlayer) and the sequencer that shows a hit's numbers 200 ms
// apart (PlayBloodNumbers). Whoever starts a sequence owns it: cancel() stops
// its timer and its numbers in flight and takes them off the display.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace battle {

class NumberBitmapdata;

struct BloodData {
    std::uint32_t num = 0;  // a negative amount wraps modulo 2^32
    bool isAdd = false;
    std::int32_t type = 0;  // 0 damage, 1 critical, 9 energy, 10 healing
    std::int32_t initX = 0;
    std::int32_t initY = 0;
};

class HpNumberView : public platform::Sprite {
public:
    HpNumberView(const BloodData& data, const NumberBitmapdata& digits);
    void destroy();
    const std::shared_ptr<platform::BitmapData>& picture() const { return picture_; }

private:
    std::shared_ptr<platform::BitmapData> picture_;
    std::shared_ptr<platform::Bitmap> bitmap_;
};

// Animates one number; calls `done` once, at the end.
class BloodNumberPlayer {
public:
    BloodNumberPlayer(std::shared_ptr<platform::DisplayObject> view, std::function<void()> done, int type = 0);
    ~BloodNumberPlayer() { cancel(); }
    // Stops the animation without calling back.
    void cancel();

private:
    void finish();
    void startBlur();

    std::shared_ptr<platform::DisplayObject> view_;
    std::function<void()> done_;
    platform::FrameListenerId blurListener_ = 0;
    double blur_ = 0;
    bool ended_ = false;
};

class PlayBloodNumbers {
public:
    // Shows entry 0 now and the others 200 ms apart on `layer` (nothing when
    // the layer or the digit set is gone by an entry's turn).
    PlayBloodNumbers(std::vector<BloodData> list, std::weak_ptr<platform::DisplayObjectContainer> layer,
                     std::shared_ptr<const NumberBitmapdata> digits);
    ~PlayBloodNumbers() { cancel(); }
    PlayBloodNumbers(const PlayBloodNumbers&) = delete;
    PlayBloodNumbers& operator=(const PlayBloodNumbers&) = delete;

    void cancel();
    // True when every number has been shown and has ended.
    bool finished() const { return next_ >= list_.size() && flying_.empty(); }

private:
    void showNext();

    std::vector<BloodData> list_;
    std::weak_ptr<platform::DisplayObjectContainer> layer_;
    std::weak_ptr<const NumberBitmapdata> digits_;
    std::size_t next_ = 0;
    platform::TimerId timer_ = 0;
    struct Flying {
        std::shared_ptr<HpNumberView> view;
        std::unique_ptr<BloodNumberPlayer> player;
    };
    std::vector<std::unique_ptr<Flying>> flying_;
    platform::LifeGuard alive_;
};

}  // namespace battle
