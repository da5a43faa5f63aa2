#pragma once
// MainStoryMediator: opens the dialogue player on the story layer with the
// drama of its body and decides what follows a drama's end: the stage's fight
// (or the tutorial's second battle, or the initial battle), the way out of the
// first battle, the result screen's panel, or, for a drama with nothing after
// it, the close of the module. It reports every ended drama to the server
// (4451) and to the completed list, and gives way to the campaign when the
// bag-full warning arrives or the fight it asked for is refused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}  // namespace platform

namespace mainStory {

class MainStoryView;
class MainStoryProxy;

class MainStoryMediator : public basic::BasicMediator {
public:
    static constexpr int FIRST_STORY = 998;
    static constexpr int OPENING_STORY = 999;
    static constexpr int OPENING_STAGE = 999;
    static constexpr int SECOND_BATTLE_STAGE = 104;
    static constexpr int SECOND_BATTLE_SEQUENCE = 310;
    static constexpr int LAST_LOGGED_STAGE = 202;
    static constexpr int BAG_FULL_WARNING = 6;
    static constexpr int BATTLE_IN_NORMALFUBEN = 0;
    static constexpr int BATTLE_IN_INITIALBATTEL = 4;
    static constexpr int BATTLE_IN_SECONDBATTLE = 19;

    // A mediator of the run whose services these are: it asks them for the
    // battle flow and the tutorial.
    MainStoryMediator(com::RecordPtr body, platform::Services& run);

    std::vector<std::string> listNotificationInterests() const override;
    void onRegister() override;
    void onRemove() override;
    void handleNotification(platform::Notification& n) override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<MainStoryView> storyView() const;

    // The login-log step written at the end of a drama: "dramaid" + id for a
    // drama opened before a stage up to 202 or without a stage (stage 0).
    static std::optional<std::string> logStepOf(int stageId, int dramaId);

private:
    void dramaEnded();
    void startDrama();
    int dramaId() const;
    bool inBattle() const;

    platform::Services& run_;
    bool closing_ = false;
    // The drama's end asked for a fight; a refusal of it closes the drama.
    bool fightAsked_ = false;
};

}  // namespace mainStory
