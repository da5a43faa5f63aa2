#pragma once
// GuideManager: the tutorial's step runner and the owner of the guide mask,
// one object of the run (a service of its loop). It keeps the ordered step
// rows, lets every screen that hosts steps register under its guide name,
// hands each step to its screen, tells its owner of every finished step and
// of the end, and draws the dim mask with clear windows and a pointer over a
// screen. The feature guides run their own steps through the same mask,
// pointers and dialogue box.
//
// A screen may have its own steps (its lesson, `setScreenSteps`): when it
// registers while the tutorial runs, its lesson runs on it once per
// installation, between the tutorial's steps: `nextStep` walks the lesson,
// `currentStepData` is the lesson's step, and when the lesson ends (its last
// step finished, or the first `nextStep` after its screen went away) the
// tutorial's current step is shown again where it was. Lesson steps are not
// reported as the tutorial's.
//
// Screens of other features hold no reference to it: they reach it through
// the tutorial's port (client/ports/TutorialPort.h, NoviceGuid::TutorialSteps
// over this runner); registered screens are held weakly, so a screen that
// goes away without unregistering is simply no longer there.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/guide/GuideDramaPanel.h"
#include "client/GameLogic/guide/GuideEffects.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
class SymbolTable;
}  // namespace platform

namespace guide {

class GuideManager {
public:
    static constexpr std::string_view SERVICE_NAME = "guide manager";
    static constexpr std::string_view DEFAULT_MASK = "hotgirl";
    // The mask covers three times the design stage from the parent's origin.
    static constexpr double MASK_WIDTH = 3 * 1136.0;
    static constexpr double MASK_HEIGHT = 3 * 640.0;

    // Its pointers, masks and dialogue panel are made from `art` (the run's
    // symbol table).
    explicit GuideManager(platform::SymbolTable& art);
    ~GuideManager();
    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    // The default parent of masks (the guide layer).
    std::weak_ptr<platform::DisplayObjectContainer> stage;
    std::function<void(const GuideStep& row, int index)> onStepFinish;
    std::function<void()> onGuideFinish;

    // Installs the step list, once until it is uninstalled.
    void setUp(std::vector<GuideStepPtr> rows);
    // The lesson of the screen of that guide name (none: the screen has none).
    void setScreenSteps(const std::string& instanceName, std::vector<GuideStepPtr> rows);
    // The guide name of the screen whose lesson runs, or none.
    std::optional<std::string> lessonScreen() const;
    // The first registration of a name wins until it is unregistered.
    void registerComponent(const std::shared_ptr<IGuideComponent>& component);
    void unregister(const IGuideComponent& component);
    void start(int first = 0);
    // -1: the step after the current one.
    void nextStep(int index = -1);
    void resume() {}

    // Dims `parent` (else `stage`) except the clear windows, and draws the
    // pointer of `kind` above it: 0 frame with caption, 1 stage-map arrow,
    // 2 drag hand from the first window to the second, other kinds none.
    void showScreenMask(std::optional<platform::Rectangle> window, double alpha = 0.5, std::uint32_t colour = 0,
                        platform::DisplayObjectContainer* parent = nullptr, std::string_view name = DEFAULT_MASK,
                        std::optional<platform::Rectangle> second = std::nullopt, int kind = 0,
                        const std::string& caption = {});
    // Takes the named mask away and hides all three pointers.
    void hideScreenMask(std::string_view name = DEFAULT_MASK);
    bool hasScreenMask(std::string_view name = DEFAULT_MASK) const;

    bool isSetUp() const { return setUp_; }
    int currentStep() const { return current_; }
    int nextStepIndex() const { return next_; }
    // The row at the current index, or nullptr.
    const GuideStep* currentStepData() const;
    // The guide name of the screen that must show the next step, or none.
    std::optional<std::string> nextStepInstance() const;
    std::size_t rowCount() const { return rows_.size(); }

    GuideDramaPanel& drama() { return drama_; }
    platform::SymbolTable& art() const { return art_; }
    // The mask of that name, or nullptr when none was made.
    std::shared_ptr<platform::Sprite> mask(std::string_view name = DEFAULT_MASK) const;
    GuideKuangEff* frameEffect() const { return kuang_.get(); }
    GuideMapEff* mapEffect() const { return map_.get(); }
    GuideMoveItemEff* dragEffect() const { return move_.get(); }

private:
    struct Lesson {
        std::string name;
        std::vector<GuideStepPtr> rows;
        std::size_t current = 0;
        std::weak_ptr<IGuideComponent> screen;
        bool detached = false;  // its screen went away
    };
    void startLesson(const std::string& name, const std::shared_ptr<IGuideComponent>& screen);
    void stepLesson();
    void endLesson();
    void finish(int k);
    void clearStep(int k);
    void uninstall();
    std::shared_ptr<IGuideComponent> slot(int i) const;
    std::string captionFor(const std::string& given) const;

    platform::SymbolTable& art_;
    std::vector<std::string> names_;
    std::vector<GuideStepPtr> rows_;
    bool everLoaded_ = false;
    std::optional<std::vector<std::weak_ptr<IGuideComponent>>> queue_;
    std::map<std::string, std::weak_ptr<IGuideComponent>, std::less<>> members_;
    std::map<std::string, std::vector<GuideStepPtr>, std::less<>> lessons_;
    std::set<std::string, std::less<>> lessonsRun_;  // in this installation
    std::optional<Lesson> lesson_;
    bool setUp_ = false;
    int current_ = -1;
    int next_ = 0;
    std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>> masks_;
    std::unique_ptr<GuideKuangEff> kuang_;
    std::unique_ptr<GuideMapEff> map_;
    std::unique_ptr<GuideMoveItemEff> move_;
    GuideDramaPanel drama_;
};

}  // namespace guide
