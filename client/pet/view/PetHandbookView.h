#pragma once
// PetHandbookView: the pet handbook ("handbook_ui"), read-only: four tabs
// (species, a page of nine placeholders, normal skills from id 500, exclusive
// skills below 500), one scrolling grid of labels ("itemLabel_handbook") and
// the detail page of the label chosen: a species with its active and passive
// skill, description and picture; a skill with its type, trigger and bonus.
#include <memory>
#include <vector>

#include "client/pet/view/PetPopup.h"
#include "client/utils/FeatureCfg.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class TextField;
}
namespace zek {
class ScrollView;
}
namespace GameLogic {
class TabList;
class DigitPanel;
}  // namespace GameLogic

namespace pet {

class HandBookLabel : public platform::EventDispatcher {
public:
    HandBookLabel(std::shared_ptr<platform::DisplayObjectContainer> clip, const platform::SymbolTable& art);
    ~HandBookLabel() override;
    void setPetVo(std::shared_ptr<utils::Petvo> species);
    void setSkillVo(std::shared_ptr<utils::PetSkillItem> skill);
    bool select() const { return select_; }
    void setSelect(bool on);
    void destory();
    const std::shared_ptr<platform::DisplayObjectContainer>& clip() const { return clip_; }
    const std::shared_ptr<utils::Petvo>& petVo() const { return pet_; }
    const std::shared_ptr<utils::PetSkillItem>& skillVo() const { return skill_; }

private:
    void onTap();
    std::shared_ptr<platform::DisplayObjectContainer> clip_;
    const platform::SymbolTable& art_;
    std::shared_ptr<utils::Petvo> pet_;
    std::shared_ptr<utils::PetSkillItem> skill_;
    std::unique_ptr<GameLogic::DigitPanel> digits_;
    bool select_ = false;
};

class PetHandbookView : public PetPopup {
public:
    static constexpr int SKILL_SPLIT = 500;
    static constexpr int PLACEHOLDERS = 9;

    PetHandbookView(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetHandbookView() override;
    void initialize() override;

    void showTab(int index);
    void showPet(const std::shared_ptr<utils::Petvo>& species, HandBookLabel* label);
    void showSkill(const std::shared_ptr<utils::PetSkillItem>& skill, HandBookLabel* label);
    int tab() const { return tab_; }
    const std::vector<std::unique_ptr<HandBookLabel>>& labels() const { return labels_; }
    GameLogic::TabList* tabs() const { return tabs_.get(); }

private:
    void releaseParts() override;
    void clearGrid();
    void select(HandBookLabel* label);
    void fillSlot(const char* slot, const std::shared_ptr<utils::PetSkillItem>& skill,
                  std::unique_ptr<GameLogic::DigitPanel>& digits);
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::shared_ptr<platform::DisplayObjectContainer> list_;
    double x0_ = 0, y0_ = 0, dx_ = 120, dy_ = 120;
    std::vector<std::shared_ptr<utils::Petvo>> species_;
    std::vector<std::shared_ptr<utils::PetSkillItem>> normal_, exclusive_;
    std::vector<std::unique_ptr<HandBookLabel>> labels_;
    std::unique_ptr<GameLogic::DigitPanel> activeDigits_, passiveDigits_, skillDigits_;
    int tab_ = 0;
};

}  // namespace pet
