#pragma once
// SkillMediator: the skill screen's mediator. It builds the screen on
// "skill_ui" and asks for team slot 0's skills (4372); it redraws on every
// stored 4373 ("ReturnAllSkillInfo_UPDATE", which also hides the spinner and
// advances a running tutorial when slot 0 holds skill 2), handles the drop of
// a dragged skill (4374 on an open slot, the skill taken out of its source
// slot on no slot), hands a locked slot's release to the screen's unlocking
// flow (4375 on its box's OK), stores a level-up result (5217, re-sent by the
// proxy) in the shown team slot's record and passes it to the open tooltip,
// and opens its own material navigation popup on "CardUpgradeProxy_OPEN_TIPS".
#include <memory>

#include "client/basic/BasicMediator.h"
#include "platform/display/Geometry.h"

namespace platform {
class Services;
}
namespace client {
class SoundPort;
}
namespace dragModule {
struct DragData;
}
namespace utils {
class SkillInfo;
}

namespace Skill {

class SkillProxy;
class SkillView;

class SkillMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "SkillMediator";
    static constexpr std::string_view RETURN_ALL_SKILL_INFO_UPDATE = "ReturnAllSkillInfo_UPDATE";
    static constexpr std::string_view CONST_OPEN_TIPS = "CardUpgradeProxy_OPEN_TIPS";
    // The tutorial step during which only slot 0 takes a drop.
    static constexpr int DROP_STEP = 80;
    // The skill whose arrival in slot 0 finishes the tutorial's lesson.
    static constexpr int TUTORIAL_SKILL = 2;
    // The cue of the screen's opening.
    static constexpr std::string_view OPEN_SOUND = "skill_open_mp3";

    SkillMediator(com::RecordPtr body, platform::Services& run);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<SkillView> panel() const;
    SkillProxy* skillProxy() const;
    void onUnlockOK();
    int unlockPos() const { return _unlockPos; }

    // The drop of a dragged skill: its picture's bounds on the stage.
    void dropSkill(const dragModule::DragData& drag, const platform::Rectangle& pictureOnStage);
    void levelUp(const std::shared_ptr<utils::SkillInfo>& info);

private:
    platform::Services& run_;
    client::SoundPort* sound_;
    int _unlockPos = -1;
};

}  // namespace Skill
