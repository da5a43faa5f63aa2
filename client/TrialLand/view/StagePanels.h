#pragma once
// The mountain's and the forest's panels: their stage slots (open days,
// rewards, the forest's creature and lock), the difficulty choice shared by
// both (up to six difficulties, locked above the player's level) and the
// tests before a stage fight (vigour, attempts, the forest's cards).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/TrialLand/net/TrialMessages.h"
#include "client/TrialLand/view/TrialActions.h"
#include "client/TrialLand/view/TrialPopup.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Bitmap;
}

namespace TrialLand {

class TrialProxy;

// Battle kinds of the stage fights.
constexpr int BATTLE_IN_TRIALBONEMOUNTAIN = 23;
constexpr int BATTLE_IN_TRIALBONEWET = 24;
// The vigour a stage fight asks for.
constexpr int STAGE_VIGOUR = 5;
constexpr int WARNING_NO_ATTEMPTS = 6003, WARNING_NO_VIGOUR = 6004, BOX_FOREST_CARDS = 5201;

// A grey picture of `what`, laid over it in its parent (none when it has no parent or no size).
std::shared_ptr<platform::Bitmap> greyOver(const std::shared_ptr<platform::DisplayObjectContainer>& what);

// The fighters of the team whose type is the stage's type, in slot order.
Team stageCards(const Team& team, std::int32_t stageType);

class DifficultyItem {
public:
    DifficultyItem(Container ui, std::function<void()> touched);
    ~DifficultyItem();
    void setInfo(const WoodPices* info, int playerLevel);
    void setSelected(bool on);
    const WoodPices* info() const { return info_ ? &*info_ : nullptr; }
    bool selected() const { return selected_; }
    bool locked() const { return locked_; }
    const Container& ui() const { return ui_; }

private:
    void draw();
    Container ui_;
    std::optional<WoodPices> info_;
    int level_ = 0;
    bool selected_ = false;
    bool locked_ = false;
    std::uint64_t touchId_ = 0;
};

class SelectDifficultyPanel {
public:
    SelectDifficultyPanel(Container ui, TrialActions& actions, std::function<void()> goBack);
    ~SelectDifficultyPanel();
    void setInfo(const TrialWoodInfo& stage);
    std::int32_t trialType = 0;
    Team typeVec;
    std::int32_t leftTimes() const { return leftTimes_; }
    void setVisible(bool on);
    bool visible() const;
    void destory();
    DifficultyItem* slot(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }

private:
    void touch(std::size_t i);
    Container ui_;
    TrialActions& actions_;
    std::function<void()> goBack_;
    art::Buttons buttons_;
    std::vector<std::unique_ptr<DifficultyItem>> items_;
    std::optional<TrialWoodInfo> stage_;
    std::int32_t leftTimes_ = 0;
    std::int32_t chosenId_ = 0;
    platform::LifeGuard alive_;
};

// A stage slot of either place.
class StageItem {
public:
    StageItem(Container ui, TrialActions& actions, bool forest,
              const std::vector<std::string>* (*award)(const TrialProxy&, std::int32_t), const TrialProxy& proxy);
    ~StageItem();
    void setInfo(const TrialWoodInfo& info);
    bool open() const { return open_; }
    const Container& ui() const { return ui_; }
    void destory();

private:
    void touch();
    Container ui_;
    TrialActions& actions_;
    bool forest_;
    const std::vector<std::string>* (*award_)(const TrialProxy&, std::int32_t);
    const TrialProxy& proxy_;
    std::optional<TrialWoodInfo> info_;
    bool open_ = false;
    std::uint64_t touchId_ = 0;
    std::shared_ptr<platform::DisplayObject> touchArea_;
    std::shared_ptr<platform::Bitmap> grey_;
    std::vector<Container> icons_;
};

// BoneMountainPanle (trialType 1) and BoneLinPanel (2): a place's stage page
// "homePage" and its difficulty choice "difficulty_selected".
class PlacePanel : public TrialPopup {
public:
    PlacePanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer, TrialActions& actions,
               const TrialProxy& proxy, std::int32_t trialType);
    ~PlacePanel() override;
    void initialize() override;
    // The stage's difficulty choice (the forest's with its card list).
    void updateDifficultyPanel(const TrialWoodInfo& stage, std::int32_t trialType, Team cards = {});
    void goBack();
    SelectDifficultyPanel* choice() const { return choice_.get(); }
    StageItem* stage(std::size_t i) const { return i < stages_.size() ? stages_[i].get() : nullptr; }
    std::int32_t trialType() const { return trialType_; }
    bool onBackKey() override;

protected:
    void releaseParts() override;

private:
    const TrialWood& place() const;
    TrialActions& actions_;
    const TrialProxy& proxy_;
    std::int32_t trialType_;
    art::Buttons buttons_;
    std::vector<std::unique_ptr<StageItem>> stages_;
    std::unique_ptr<SelectDifficultyPanel> choice_;
    std::shared_ptr<RulePanel> rules_;
    platform::LifeGuard alive_;
};

using BoneMountainPanle = PlacePanel;
using BoneLinPanel = PlacePanel;

}  // namespace TrialLand
