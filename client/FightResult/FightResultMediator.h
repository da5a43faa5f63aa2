#pragma once
// FightResultMediator: decides, at each opening step, whether the result
// panel shows now, a story plays first (a campaign stage's end story, or the
// story after the first battle), or nothing is shown because the battle is
// gone; and runs the replay and the exit.
#include <memory>
#include <string>
#include <vector>

#include "client/FightResult/ResultPorts.h"
#include "client/basic/BasicMediator.h"

namespace FightResult {

class FightResultView;

class FightResultMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view FightResultReplay = "FightResultReplay";
    static constexpr std::string_view CONST_DRAMA_END = "const_drama_end";
    static constexpr std::string_view CONST_BATTLE_END = "const_battle_end";
    static constexpr std::string_view CLOSE_SKILL_TIP = "TipProxy_TIP_CLOSE_SKILL";
    static constexpr int BATTLE_IN_INITIALBATTEL = 4;
    static constexpr int FIRST_BATTLE_STORY = 998;

    FightResultMediator(com::RecordPtr body, ResultPorts ports);

    std::vector<std::string> listNotificationInterests() const override;
    void onRegister() override;
    void onRemove() override;
    void handleNotification(platform::Notification& n) override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    // The exit button of either panel.
    void exitHandler();
    bool result() const { return _result; }
    std::shared_ptr<FightResultView> resultView() const;

private:
    void showPanel();
    void openStory(int id);
    bool inInitialBattle() const { return ports_.story && ports_.story->inInitialBattle(); }

    ResultPorts ports_;
    bool _result = false;
    bool firstStoryAsked_ = false;
    bool closing_ = false;
};

}  // namespace FightResult
