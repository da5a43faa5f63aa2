#pragma once
// TeamInviteMediator: the team invitation inbox. Opened, it lays its view on
// its layer, shows the spinner and asks for the invitations (5303); each list
// replaces the rows, each refusal's answer takes its invitation off. A join
// keeps the invitation's dungeon and section and disables every join until
// the server answers (5289) or LoadingBar::TIME_OUT passes; a successful join
// opens the team dungeon on that room, asks for its map and closes the inbox.
#include <cstdint>
#include <memory>

#include "client/basic/TypedMediator.h"

namespace shareDataModule {
struct JoinDuplicateTeamAckSrvPtl;
class TeamJoinWait;
}  // namespace shareDataModule

namespace teamInvite {

class TeamInviteView;

class TeamInviteMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "TeamInviteMediator";

    explicit TeamInviteMediator(com::RecordPtr body);
    ~TeamInviteMediator() override;

    void onRegister() override;
    void onRemove() override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<TeamInviteView> screen() const;
    std::int32_t duplicate() const { return _duplicate; }
    std::int32_t section() const { return _section; }
    void onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg);

private:
    void addHandlers();
    void listen(bool on);
    void setJoinPending(bool on);

    std::int32_t _duplicate = 0, _section = 0;
    std::unique_ptr<shareDataModule::TeamJoinWait> joinWait_;
    bool listening_ = false;
};

}  // namespace teamInvite
