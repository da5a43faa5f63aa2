#pragma once
// GuildRaidMediator: the guild raid's screens. Opened, it shows the chapter
// list at once (empty) and asks for the chapters (5169, with the spinner);
// opened after a raid battle with {chapterId}, it opens that chapter's map as
// soon as the chapters arrive. It keeps at most one map view (which asks for
// its chapter's state, 5243), one damage ranking and one challenge popup,
// each released by its close button or with the module. Closing keeps the
// command and the proxy.
#include <memory>
#include <string_view>

#include "client/basic/TypedMediator.h"
#include "client/guildRaid/GuildRaidViews.h"
#include "client/guildRaid/view/RaidArt.h"

namespace client {
class BattleFlowPort;
class RoleBarPort;
}  // namespace client

namespace guildRaid {

class GuildRaidProxy;

class GuildRaidMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "GuildRaidMediator";

    GuildRaidMediator(com::RecordPtr body, RaidTables tables, client::RoleBarPort* roleBars = nullptr,
                      client::BattleFlowPort* flow = nullptr);
    ~GuildRaidMediator() override;

    void onRegister() override;
    void onRemove() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    void closeMediator() override;

    std::shared_ptr<GuildRaidEnterView> panel() const;
    const std::shared_ptr<GuildRaidView>& raidView() const { return raid_; }
    const std::shared_ptr<RecountPanel>& recountPanel() const { return recount_; }
    const std::shared_ptr<GuildRaidChallengeView>& challengeView() const { return challenge_; }

    void openRaidView(std::int32_t chapterId);
    void closeRaidPanel();
    void closeRecountPanel();
    void closeChallengePanel();

private:
    void addHandlers();
    std::shared_ptr<GuildRaidProxy> raidProxy() const;
    std::shared_ptr<platform::DisplayObjectContainer> symbol(std::string_view name) const;
    template <class V>
    void release(std::shared_ptr<V>& v);
    bool leader() const;

    RaidTables tables_;
    client::RoleBarPort* roleBars_;
    client::BattleFlowPort* flow_;
    art::Maker make_;
    std::int32_t chapterId_ = 0;  // the chapter to open once the list arrives
    std::shared_ptr<GuildRaidView> raid_;
    std::shared_ptr<RecountPanel> recount_;
    std::shared_ptr<GuildRaidChallengeView> challenge_;
};

}  // namespace guildRaid
