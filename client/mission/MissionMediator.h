#pragma once
// MissionMediator: the task screen. It draws the three lists the shared data
// store keeps, refreshes on "protocol_updatetask", claims a finished task
// (4428, the spinner up until the server's task pushes), and on
// "event_mission_goto" performs the go-to of the trace text and closes. Every
// close sends "event_mission_close" and the level-up notice.
#include <memory>

#include "client/basic/TypedMediator.h"
#include "client/mission/MissionGoto.h"
#include "client/utils/records/SharedRecords.h"

namespace client {
class TutorialPort;
}

namespace mission {

class MissionView;

class MissionMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "MissionMediator";
    static constexpr std::string_view ART = "mission_ui";
    static constexpr std::string_view TILE_ART = "mission_tile";
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;
    static constexpr int LOGGED_TASKS = 5;

    MissionMediator(com::RecordPtr body, client::TutorialPort* tutorial);

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<MissionView> screen() const;
    // The finished counts of the three tabs (step 1 of the screen).
    struct Counts {
        int mainNum = 0, branchNum = 0, dailyNum = 0;
    };
    Counts counts() const;
    // Where the go-to leads (the module framework by default; tests give their own).
    void setModules(GotoModules* modules) { modules_ = modules; }

private:
    void addHandlers();
    void refresh();
    void claim(const utils::TaskVo& task, bool mainLine);
    void goTo(const TraceText& trace, bool mainLine);
    void playCue(std::string_view cue);

    client::TutorialPort* tutorial_ = nullptr;
    RunModules runModules_;
    GotoModules* modules_ = nullptr;
};

}  // namespace mission
