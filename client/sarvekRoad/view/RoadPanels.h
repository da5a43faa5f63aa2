#pragma once
// The pieces of the expedition road's screen that show the stations and their
// rewards:
//   SarvekLevelPanel       the road: fifteen station buttons "level_0-14" and
//                          boxes "box_0-14" on the scrolling content, the
//                          bobbing "float_arrow" and the scroll target
//   SRStationTile          one card of the station panel: hit-point bar
//                          "HpBar" (frames 1-101), fallen mark, icon, marks
//   CheckStationPanel      the station panel ("check_station"): the own team
//                          with the revive and formation buttons, or a
//                          station's guard with the challenge button
//   SarvekCheckAwardPanel  the box preview ("check_award"): two rewards
//   SarvekGetAwardPanel    the reward panel ("get_award"): three rewards
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/sarvekRoad/net/SarvekRoadMessages.h"
#include "client/sarvekRoad/view/RoadActions.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class MovieClip;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CardSlot;
class NumberBitmapRanger;
}  // namespace GameLogic

namespace sarvekRoad {

class SarvekRoadProxy;

// The scroll target of the road for the right edge of the current station's
// box, in content coordinates, on content `contentWidth` wide.
double scrollTarget(double areaPos, double contentWidth);
// The hit-point bar's frame: 1 (empty) to 101 (full); 1 when maxHp is 0.
int hpFrame(std::int32_t hp, std::int32_t maxHp);

class SarvekLevelPanel {
public:
    static constexpr int CONST_NUM = 15;
    static constexpr double CONST_AREA_RANGE = 660;
    static constexpr int BOX_READY = 1, BOX_OPENED = 2, BOX_CLOSED = 3;

    // `isDrag` says whether the touch that just ended dragged the road.
    SarvekLevelPanel(Container content, RoadActions& actions, std::function<bool()> isDrag);
    ~SarvekLevelPanel();
    SarvekLevelPanel(const SarvekLevelPanel&) = delete;
    SarvekLevelPanel& operator=(const SarvekLevelPanel&) = delete;

    void updateData(const std::vector<ExpeditionGuarder>& guarders, std::int32_t currentID, std::int32_t canReceive);
    // Opens station `id`'s box with `effect`, then runs `done`.
    void playOpenBoxEff(std::shared_ptr<platform::MovieClip> effect, const std::vector<ExpeditionGuarder>& guarders,
                        std::int32_t id, std::function<void()> done);
    double areaPos() const { return areaPos_; }
    std::shared_ptr<zek::TouchButton> FirstLevel() const { return levels_[0]; }
    std::shared_ptr<platform::MovieClip> firstBox() const { return boxes_[0]; }
    std::shared_ptr<zek::TouchButton> level(int i) const { return levels_[static_cast<std::size_t>(i)]; }
    std::shared_ptr<platform::MovieClip> box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    const std::shared_ptr<platform::DisplayObject>& arrow() const { return arrow_; }
    bool playing() const { return static_cast<bool>(effect_); }
    void destroy();

private:
    void onFrame();
    void pointArrow(double x, double restY);

    Container content_;
    RoadActions& actions_;
    std::function<bool()> isDrag_;
    std::array<std::shared_ptr<zek::TouchButton>, CONST_NUM> levels_{};
    std::array<std::shared_ptr<platform::MovieClip>, CONST_NUM> boxes_{};
    std::array<platform::ListenerId, CONST_NUM> boxTaps_{};
    std::shared_ptr<platform::DisplayObject> arrow_;
    double bobAngle_ = 0.8, restY_ = 0, areaPos_ = 0;
    int effectStep_ = 18;
    std::shared_ptr<platform::MovieClip> effect_;
    std::function<void()> effectDone_;
    platform::ListenerId frameId_ = 0;  // the arrow's bob and the box effect, on the frames
    platform::LifeGuard alive_;
};

class SRStationTile {
public:
    explicit SRStationTile(Container ui, RoadActions& actions);
    ~SRStationTile();
    SRStationTile(const SRStationTile&) = delete;
    SRStationTile& operator=(const SRStationTile&) = delete;

    void setVo(const ExpeditionCard* card);
    const std::optional<ExpeditionCard>& vo() const { return vo_; }
    void setVisible(bool on);
    void destroy();
    const Container& ui() const { return ui_; }

private:
    Container ui_;
    RoadActions& actions_;
    std::optional<ExpeditionCard> vo_;
    Container icon_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> digits_;
};

class CheckStationPanel : public GameLogic::PopupView {
public:
    CheckStationPanel(Container art, RoadActions& actions, SarvekRoadProxy& proxy);
    ~CheckStationPanel() override;

    // type 1 the own team (index -1), any other type the station at `index`.
    void updateData(int type, int index);
    bool showing() const;
    int type() const { return type_; }
    int index() const { return index_; }
    const std::shared_ptr<zek::TouchButton>& challengeBtn() const { return challenge_; }
    const std::shared_ptr<zek::TouchButton>& kabutoBtn() const { return kabuto_; }
    const std::shared_ptr<zek::TouchButton>& stationBtn() const { return formation_; }
    SRStationTile* tile(int i) const { return tiles_[static_cast<std::size_t>(i)].get(); }
    void destroy();

private:
    void showCards(const std::vector<ExpeditionCard>& cards);
    void onChallenge();
    void onKabuto();

    RoadActions& actions_;
    SarvekRoadProxy& proxy_;
    int type_ = 1, index_ = -1;
    std::optional<ExpeditionGuarder> station_;
    std::array<std::unique_ptr<SRStationTile>, 3> tiles_;
    std::shared_ptr<zek::TouchButton> kabuto_, formation_, challenge_;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

// A popup of `N` reward slots "slot_0.." with their count texts "nameTf_0..".
class RoadAwardPanel : public GameLogic::PopupView {
public:
    RoadAwardPanel(Container art, RoadActions& actions, int slots);
    ~RoadAwardPanel() override;
    void updateAward(const std::vector<ExpeditionAward>& awards);
    bool showing() const;
    void releaseSlots();

protected:
    RoadActions& actions_;
    std::vector<std::unique_ptr<GameLogic::CardSlot>> slots_;
    std::vector<std::shared_ptr<platform::TextField>> counts_;
};

class SarvekCheckAwardPanel : public RoadAwardPanel {
public:
    SarvekCheckAwardPanel(Container art, RoadActions& actions);
    ~SarvekCheckAwardPanel() override;
    void releaseMask();

private:
    platform::ListenerId maskTap_ = 0;
};

class SarvekGetAwardPanel : public RoadAwardPanel {
public:
    SarvekGetAwardPanel(Container art, RoadActions& actions);
    void updateAward(const ExpeditionGuarder& station) { RoadAwardPanel::updateAward(station.randomAwards); }

private:
    art::Buttons ok_;
};

}  // namespace sarvekRoad
