#pragma once
// SkillView: the skill screen over "skill_ui". For the team slot chosen on its
// three tabs it shows the grid of the skill table's skills 1 to 40 (four rows,
// a column per skill type: learned ones coloured with their level, the others
// grey), the fighter's open talent columns ("tl1".."tl10") and exclusive
// skills ("zhuanshuMc"), and the row of skill slots ("item_0", ...). The
// player drags a learned skill into a slot or out of one (the mediator
// handles the drop), touches a locked slot to open it, resets the team
// slot's skills, taps any skill for its tooltip and opens the fighter's card
// tip with its recommendations. It is a tutorial screen ("技能").
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class MovieClip;
}
namespace zek {
class TouchButton;
}
namespace utils {
class CardMatLinkCfg;
class SkillCfg;
class SkillInfo;
}  // namespace utils
namespace GameLogic {
class CardGetNaviPanel;
}  // namespace GameLogic
namespace shareDataModule {
struct SkillInfoInZhenwei;
}
namespace client {
class SoundPort;
}

namespace Skill {

class SkillCao;
class SkillIcon;
class SkillProxy;

class SkillView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int TABS = 3;
    static constexpr int TALENTS = 10;
    static constexpr int GRID_ROWS = 4;
    static constexpr int GRID_SKILL_MAX = 40;
    static constexpr int RESET_LEVEL = 10;
    static constexpr int RESET_HIDDEN_ABOVE = 40;
    static constexpr int RESET_GOLD = 10;
    static constexpr int ITEM_UNLOCK_NAMED = 5059;
    static constexpr int ITEM_UNLOCK = 5002;
    static constexpr int ITEM_RESET = 5004;
    static constexpr double RECOMMEND_Y_ALONE = 489;
    static constexpr double RECOMMEND_Y = 459;

    // The cues of a skill dropped into a slot and of a tab touched.
    static constexpr std::string_view DROP_SOUND = "skill_touch_end";
    static constexpr std::string_view TAB_SOUND = "bag_turn_page_mp3";

    // `sound`: the run's sound port (none: the screen plays no cue).
    SkillView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
              SkillProxy& proxy, client::SoundPort* sound = nullptr);
    ~SkillView() override;

    void initialize() override;
    void updateDatas(const std::any& body) override;
    void updateSkillIcon();
    void updateTelentGroup();
    void updateSkillCao();
    void updateZhenwei();
    void playEff(const SkillCao& slot);
    void skillCaoUp(SkillCao& slot);
    void openTips(const utils::CardMatLinkCfg& cfg);
    void setEnable(bool able);
    bool enabled() const { return enabled_; }

    // The tab setter: selects team slot `i` (nothing when it is selected).
    void currIndex(int i);
    int currentTab() const { return currTab_; }
    // A touch on tab i: selects it and asks for its skills.
    void touchTab(int i);
    void onReset();
    void onRecommend();
    void onQuestionBtnHandler() override;

    // guide::IGuideComponent
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    const std::vector<std::unique_ptr<SkillCao>>& skillCao() const { return skillCao_; }
    const std::vector<std::unique_ptr<SkillIcon>>& skillIcon() const { return skillIcon_; }
    const std::vector<int>& talentHas() const { return talentHasVec_; }
    const std::unique_ptr<GameLogic::CardGetNaviPanel>& cardTipsPanel() const { return cardTipsPanel_; }
    // The record of the shown team slot (none before its 4373).
    std::shared_ptr<shareDataModule::SkillInfoInZhenwei> record() const;
    bool goldResetConfirmed() const { return loop_; }
    // The mediator's side of the unlocking flow: it remembers the slot asked
    // to open and sends 4375 for it on the box's OK.
    std::function<void(int pos)> rememberUnlock;
    std::function<void()> unlockOK;
    void releaseView();

private:
    void buildGrid();
    void buildTabs();
    void tooltip(const std::shared_ptr<utils::SkillCfg>& cfg, std::any data, bool tianfu, bool zhuanjing);
    void startDrag(const std::shared_ptr<platform::DisplayObjectContainer>& picture, std::any data);
    void sendReset();
    void showExclusive();

    SkillProxy& proxy_;
    client::SoundPort* sound_;
    std::vector<std::unique_ptr<SkillIcon>> skillIcon_;
    std::vector<std::unique_ptr<SkillCao>> skillCao_;
    std::array<std::shared_ptr<platform::MovieClip>, TABS> tabVec_{};
    std::array<bool, TABS> tabOpen_{};
    std::array<std::unique_ptr<GameLogic::NumberBitmapRanger>, TABS> qualityLevels_{};
    std::array<std::shared_ptr<platform::DisplayObject>, TALENTS> talents_{};
    std::vector<int> talentHasVec_;
    std::shared_ptr<zek::TouchButton> resetBtn_, recommendBtn_;
    std::shared_ptr<platform::MovieClip> dragEff_;
    std::shared_ptr<platform::DisplayObjectContainer> zhuanshu_;
    std::unique_ptr<GameLogic::CardGetNaviPanel> cardTipsPanel_;
    int currTab_ = -1;
    bool loop_ = false;
    bool enabled_ = true;
    bool released_ = false;
    double distanceX_ = 0;
    std::string instanceName_ = "技能";
    platform::LifeGuard alive_;
};

}  // namespace Skill
