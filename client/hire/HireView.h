#pragma once
// HireView: the formation screen over "zhenweiMc": three panels ("zhen0" to
// "zhen2") for team slots 1 to 3 and the title clip "title_mc". A card
// dragged from one granted team slot onto another swaps them (4368); in
// tower or dungeon mode a tap on a filled slot that does not sortie makes it
// sortie (4370); the add frame of an empty granted slot leads to the bag.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"

namespace platform {
class Sprite;
class Stage;
}  // namespace platform

namespace client {
class TutorialPort;
}

namespace guide {
class GuideManager;
}

namespace hire {

class ZhenweiPanel;

class HireView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int PANELS = 3;
    static constexpr int WARNING_NOT_GRANTED = 3500;

    HireView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~HireView() override;

    void initialize() override;
    void updateReelPanel();

    // The pointer on the stage (the screen listens to the stage's events).
    void press(double x, double y);
    void move(double x, double y);
    void releaseAt(double x, double y);
    void tapPanel(int index);
    void tapCard(int index);

    // The guide hooks: the screen hosts the tutorial's steps of "陣位" while
    // the tutorial runs (registerGuide, at each opening) and its feature
    // guide's otherwise. `tutorial` takes the registration, `runner` shows
    // the steps: a "剧情" step puts the guide's talk panel up with its text,
    // the screen dimmed around it; other steps show nothing.
    static constexpr std::string_view GUIDE_NAME = "陣位";
    void useGuides(client::TutorialPort* tutorial, std::shared_ptr<guide::GuideManager> runner);
    void registerGuide();
    void unregisterGuide();
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    static bool towerMode();
    static bool dungeonMode();
    ZhenweiPanel* panel(int i) const { return panels_[static_cast<std::size_t>(i)].get(); }
    bool dragging() const { return dragFrom_ >= 0; }

private:
    int grantedCount() const;
    int panelAt(double x, double y) const;
    void listenStage(bool on);
    void endDrag();

    std::array<std::unique_ptr<ZhenweiPanel>, PANELS> panels_;
    std::shared_ptr<platform::Sprite> dragIcon_;
    platform::Stage* stage_ = nullptr;
    std::uint64_t downId_ = 0, moveId_ = 0, upId_ = 0;
    int dragFrom_ = -1;
    client::TutorialPort* tutorial_ = nullptr;
    std::shared_ptr<guide::GuideManager> runner_;
    bool inTutorial_ = false;
    std::string instanceName_{GUIDE_NAME};
};

}  // namespace hire
