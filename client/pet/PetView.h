#pragma once
// PetView: the pet house's frame over "pet_mainui": the tab strip "tablist"
// of three tabs (feeding, compose, transform), the gold and coin texts, the
// close and help buttons. It builds a tab's panel the first time the tab is
// shown and keeps it while the house is open, forwards the mediator's
// refreshes to the panels and is the house's guide component ("通靈屋").
#include <memory>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"

namespace platform {
class TextField;
}
namespace GameLogic {
class TabList;
}

namespace pet {

class PetMediator;
class PetFeedPanel;
class PetUpgradePanel;
class PetTransPanel;
struct ReciveContractInfo;

class PetView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int CONTRACT_NUM = 9;
    static constexpr int SKILL_NUM = 12;
    static constexpr int HELP_INDEX = 13;

    PetView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetView() override;

    void initialize() override;
    void onQuestionBtnHandler() override;
    void onCloseViewHandler() override;

    void updatePetCar();
    void updateCoinAndGold();
    void updateLockNum();
    void updateContractCell(const ReciveContractInfo& info);
    void layoutPanels();
    void release();

    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    std::shared_ptr<PetFeedPanel> _feedPanel;
    std::shared_ptr<PetUpgradePanel> _upgradePanel;
    std::shared_ptr<PetTransPanel> _transPanel;
    GameLogic::TabList* tabs() const { return tabs_.get(); }

private:
    void onTabChange(int index);
    PetMediator& mediator_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::shared_ptr<platform::TextField> goldTf_, moneyTf_;
    std::string instanceName_ = "通靈屋";
    bool released_ = false;
};

}  // namespace pet
