#pragma once
// ClimbTowerAni: the tower map of the climbing tower's screen over its art
// "scroll_map": two backdrop sets that scroll down one floor (213 points) per
// climb and take turns every four floors (845 points a set), the floor labels
// painted on them, the climber (the first on-board fighter's stand and run
// actions, loaded from its battle-action movie) crossing from one side to the
// other, and the auto climb's fight effect in the climber's place.
//
// It reports through two notifications without body: "event_showtowerani"
// when the climber's actions are ready, "event_toweranistop" when a climb's
// scroll has ended. A placement (`setDirection`) that comes before the
// climber's clip exists is kept and applied once the clip is there.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/mvc/Notification.h"

namespace platform {
class Bitmap;
class MovieClip;
class Event;
}  // namespace platform

namespace com {
class BmdClip;
class LoadPackage;
}  // namespace com

namespace lostTower {

// Writes `value` on a row of three digit clips (frames 1-9 the digits, 10 the
// 0): the first three decimal digits from the left at x 0, 21, 42 (two at 10,
// 31, one at 21); the clips without a digit hidden. 0 or less hides all three
// (on frame 1) where `blankZero` (the map's labels); otherwise 0 is one digit.
// The clips keep the digits they have shown (MovieClip::keepFrameChildren).
void writeFloorDigits(const std::array<std::shared_ptr<platform::MovieClip>, 3>& clips, std::int32_t value,
                      bool blankZero = true);
// The digit clips "num_0" to "num_2" of a label.
std::array<std::shared_ptr<platform::MovieClip>, 3> digitClipsOf(const platform::DisplayObjectContainer* label);

class ClimbTowerAni {
public:
    static constexpr std::string_view EVENT_TOWERANI_STOP = "event_toweranistop";
    static constexpr double SET_HEIGHT = 845;
    static constexpr double FLOOR_HEIGHT = 213;
    static constexpr double LEFT_X = 0;
    static constexpr double RIGHT_X = -164;
    static constexpr double EFFECT_LEFT_X = 475;
    static constexpr double EFFECT_RIGHT_X = 274;
    static constexpr std::string_view ACTION_PREFIX = "BattleResPackage_creatureAction";

    explicit ClimbTowerAni(std::shared_ptr<platform::DisplayObjectContainer> map);
    ~ClimbTowerAni();
    ClimbTowerAni(const ClimbTowerAni&) = delete;
    ClimbTowerAni& operator=(const ClimbTowerAni&) = delete;

    void addFighterRes(std::int32_t appr);
    void resetFighterRes(std::int32_t appr);
    void resetAni();
    void showStandAni();
    void playRun();
    void setDirection(std::int32_t floor);
    void playEffect(bool on);
    const std::shared_ptr<com::BmdClip>& fightEff() const { return fightEff_; }
    const std::shared_ptr<com::BmdClip>& actionMc() const { return actionMc_; }
    // A new clip of a loaded action (0 plain, 1 reversed, 2 forward then
    // backward), null when the action is not loaded.
    std::shared_ptr<com::BmdClip> getCreaturActionMc(std::int32_t creature, int action, int playType) const;
    void destroy();

    // What the screen and its tests read.
    std::int32_t floorIndex() const { return floorIndex_; }
    bool onRight() const { return right_; }
    double facing() const { return facing_; }
    double setAY() const;
    double setBY() const;
    bool setAVisible() const;
    bool setBVisible() const;
    bool effectOn() const { return effectOn_; }
    // The value a label of set A (0-3) or set B (4-7) shows, 0 when blank.
    std::int32_t labelValue(int label) const { return labelValues_[static_cast<std::size_t>(label)]; }
    // Whether a label's plate is drawn (a label without a number has none).
    bool plateShown(int label) const;
    bool hasActions() const { return !actions_.empty(); }

private:
    struct Set {
        std::vector<std::shared_ptr<platform::DisplayObject>> layers;
        double y = 0;
        bool visible = true;
    };
    void loadActions(std::int32_t appr);
    void setLabels(int first, std::int32_t from);
    void setLabel(int label, std::int32_t value);
    void showLabel(int label, bool on);
    void moveSet(Set& s, double y, bool animated, std::function<void()> done = {});
    void placeSet(Set& s, double y, bool visible);
    void wrap(Set& s, int firstLabel);
    std::shared_ptr<com::BmdClip> actionClip(int action, int fps) const;
    void replaceClip(std::shared_ptr<com::BmdClip> clip);
    void notify(std::string_view name);
    // The end of a climb, sent from the frame that ends it.
    void notifyStopped();
    void applyDirection(std::int32_t floor);

    std::shared_ptr<platform::DisplayObjectContainer> map_;
    std::shared_ptr<platform::DisplayObjectContainer> avatar_;
    std::shared_ptr<platform::DisplayObject> mask_;
    std::array<Set, 2> sets_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 8> labels_;
    std::array<std::int32_t, 8> labelValues_{};
    std::vector<std::shared_ptr<platform::Bitmap>> copies_;
    std::int32_t appr_ = 0;
    std::map<std::string, std::shared_ptr<com::BmdClip>> actions_;
    std::vector<std::string> requested_;
    std::shared_ptr<com::BmdClip> actionMc_;
    std::shared_ptr<com::BmdClip> fightEff_;
    double effectY_ = 0;
    bool effectOn_ = false;
    bool right_ = false;
    double facing_ = -1;
    std::int32_t floorIndex_ = -1;
    std::optional<std::int32_t> pendingFloor_;
    std::shared_ptr<com::LoadPackage> queue_;
    // Made once: the end of every climb sends this one.
    platform::Notification stopped_{std::string(EVENT_TOWERANI_STOP)};
    platform::LifeGuard alive_;
};

}  // namespace lostTower
