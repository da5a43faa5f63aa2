#pragma once
// Bitmap playback of timeline clips.
//
// The frames of a source clip are captured once per unique name into a cache
// that every BmdClip of that name shares (BmdCache). A capture keeps what each
// frame needs to be drawn again (frame number, label, placement, anchor); the
// frame's bitmap is drawn from the source each time the frame is shown, so a
// playing clip holds one drawn bitmap at a time. Only the battle fog
// (FOG_EFFECT_KEY) draws its frames once at capture time.
//
// Ownership: cache entries and units are shared (std::shared_ptr). Releasing a
// name blanks the units of every live clip of that name (they draw nothing and
// read x = y = 0) but never frees pixels that a clip still shows. A clip may
// remove, destroy or release itself from its own frame handler or callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace platform {
class Services;
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace platform

namespace com {

struct BmdType {
    static constexpr int PLAY_NORMAL = 0;
    static constexpr int PLAY_REVERSE = 1;
    static constexpr int PLAY_RECYCLE = 2;
    static constexpr double CREATURE_SCALE = 1.5;
};

class BmdEvent : public platform::Event {
public:
    static constexpr std::string_view LABEL = "BmdEvent_Label";
    explicit BmdEvent(std::optional<std::string> frameLabel) : platform::Event(LABEL), label(std::move(frameLabel)) {}
    std::optional<std::string> label;
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<BmdEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

// One captured frame.
class BmdUnit {
public:
    static constexpr double UNSET = 2147483647.0;

    // Captures the frame the source stands on now.
    BmdUnit(const std::shared_ptr<platform::MovieClip>& source, int frame, std::optional<std::string> label,
            const std::optional<platform::Point>& initPos, bool preDraw);

    int frame = 0;
    std::optional<std::string> label;
    double x = UNSET;
    double y = UNSET;
    std::optional<platform::Point> pos;

    // The frame's bitmap, and whether it is new and belongs to the caller
    // (false for the pre-drawn bitmap and a source bitmap's own pixels).
    // `shownMirrored`: the clip is shown mirrored, so a frame clip's child
    // "caption" is drawn mirrored and reads the right way on screen.
    struct Drawn {
        std::shared_ptr<platform::BitmapData> data;
        bool owned = false;
    };
    Drawn bitmapData(bool shownMirrored = false) const;
    void release();
    bool released() const { return source_ == nullptr && preDrawn_ == nullptr; }

private:
    std::shared_ptr<platform::MovieClip> source_;
    std::shared_ptr<platform::BitmapData> preDrawn_;
    platform::Rectangle shapeBounds_;  // bounds of a vector frame, measured at capture
};

using BmdUnitList = std::vector<std::shared_ptr<BmdUnit>>;

// The caches are the run's: made on first use, gone with the run's loop.
class BmdCache {
public:
    // Captures every frame of the source under the name. Nothing without a
    // source; platform::RangeError (" ---------BmdCache createBmdClipCache ----------- ")
    // when the name already has an entry (which stays in use).
    static void createBmdClipCache(const std::shared_ptr<platform::MovieClip>& source, const std::string& name,
                                   const std::optional<platform::Point>& initPos = std::nullopt, bool preDraw = false);
    static std::shared_ptr<BmdUnitList> referenceBmdClipCache(const std::string& name);
    static bool hasBmdClipCache(const std::string& name);
    static void releaseBmdClipCache(const std::string& name);

    // The run's frame caches: a member of the run (client::ClientRun); a loop
    // without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    static std::unordered_map<std::string, std::shared_ptr<BmdUnitList>>& entries();
};

class BmdClip : public platform::Sprite {
public:
    static constexpr std::string_view FOG_EFFECT_KEY = "BattleResPackage_effect|fogaction";
    static constexpr int NORMAL_FPS = 30;

    // Use create(): the clip must live in a std::shared_ptr.
    BmdClip();
    ~BmdClip() override;
    static std::shared_ptr<BmdClip> create(const std::shared_ptr<platform::MovieClip>& source, bool play = true,
                                           std::string uniqueName = {},
                                           const std::optional<platform::Point>& initPos = std::nullopt, int rate = 30,
                                           int playType = BmdType::PLAY_NORMAL);

    void play();
    void stop();
    void gotoAndPlay(int n);
    void gotoAndStop(int n);
    void render();

    int totalFrames() const { return static_cast<int>(units_.size()); }
    std::vector<std::pair<std::optional<std::string>, int>> currentLabels() const;
    std::optional<platform::Point> pos() const;
    const std::shared_ptr<platform::Bitmap>& bmp() const { return bmp_; }
    double initX() const;
    double initY() const;
    const BmdUnitList& bmdUntis() const { return units_; }
    void setFrameRate(int rate);
    int frameRate() const { return rate_; }
    bool isPlaying() const { return playing_; }
    int currentIndex() const { return index_; }
    const std::string& uniqueName() const { return name_; }

    std::shared_ptr<BmdClip> clone() const;
    std::shared_ptr<BmdClip> reverse() const;
    std::shared_ptr<BmdClip> cloneAndReverse() const;
    void removeFromParent();
    void destory();
    void release();

    bool isSelfRemove = false;
    bool isSelfDestory = false;
    bool isSelfRelease = false;
    std::function<void(BmdClip&)> callback;

private:
    void init(const std::shared_ptr<platform::MovieClip>& source, bool play, std::string uniqueName,
              const std::optional<platform::Point>& initPos, int rate, int playType);
    std::shared_ptr<BmdClip> copyAs(int playType) const;
    void listen();
    void unlisten();
    void onFrame(platform::Event&);
    void disposeShown();

    std::shared_ptr<platform::Bitmap> bmp_;
    std::string name_;
    BmdUnitList units_;
    bool hasList_ = false;
    int index_ = 0;
    int rate_ = 30;
    int divider_ = 1;
    int ticks_ = 0;
    bool playing_ = false;
    bool listening_ = false;
    bool ownsShown_ = false;  // the bitmap shown was drawn by this clip
};

}  // namespace com
