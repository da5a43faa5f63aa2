#pragma once
// FighterSweepMediator: the sweep popup. Opened with {raidInfo: the stage's
// section record, param: {round, autoSell}}, it asks the server to sweep the
// stage (4852) and lists the rewards of each fight as the replies (4853)
// arrive. The end marker writes the attempts used today into the current
// chapter's record of the stage and tells the campaign screen
// (CONST_RESET_FIGHTTIMES). It keeps its command and proxy when it closes.
#include <memory>
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace GameLogic {
struct RaidSectionInfo;
}  // namespace GameLogic

namespace fighterSweep {

class FighterSweepView;
struct ReturnFighterSweepInfoSrvPtl;

class FighterSweepMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "FighterSweepMediator";

    explicit FighterSweepMediator(com::RecordPtr body);
    ~FighterSweepMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;

    std::shared_ptr<FighterSweepView> sweepView() const;
    const std::shared_ptr<GameLogic::RaidSectionInfo>& raidInfo() const { return raidInfo_; }
    // The section record the end marker updated (none until then).
    const std::shared_ptr<GameLogic::RaidSectionInfo>& updatedInfo() const { return updated_; }

private:
    // One sweep round, read by the router (a faulty body never reaches it).
    void onSweepInfo(ReturnFighterSweepInfoSrvPtl& msg);
    void listen(bool on);

    std::shared_ptr<GameLogic::RaidSectionInfo> raidInfo_;
    std::shared_ptr<GameLogic::RaidSectionInfo> updated_;
    bool listening_ = false;
};

}  // namespace fighterSweep
