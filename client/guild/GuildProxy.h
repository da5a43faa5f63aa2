#pragma once
// GuildProxy: what the guild keeps for the run from its first opening on. It
// reads the guild's replies, keeps the guild details (7028, extended by 7040)
// and the applications (7034), and sends each reply on as one notification
// for the mediator (none of them touches the spinner). Every 5233 of the
// expedition road is answered with 5247. On "game_logout" it forgets the
// guild it held (with the war's state), and so do the shared store's
// guild-war report lists.
#include <memory>
#include <string_view>
#include <vector>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/BasicProxy.h"
#include "client/guild/GuildWarRules.h"
#include "client/guild/net/GuildMessages.h"
#include "client/guild/net/GuildWarMessages.h"

namespace guild {

class GuildProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "GuildProxy";

    // Asked by the screens and panels.
    static constexpr std::string_view CONST_SHOW_MANAGEVIEW = "const_show_manageview";
    static constexpr std::string_view CONST_SHOW_GUILDNOTICE = "const_show_guildnotice";
    static constexpr std::string_view CONST_SHOW_GUILDSETUP = "const_show_guildsetup";
    static constexpr std::string_view CONST_SHOW_GUILDSKILLINFO = "const_show_guildskillinfo";
    static constexpr std::string_view CONST_SHOW_GUILDSIGNIN = "const_show_guildsignin";
    static constexpr std::string_view CONST_SHOW_GUILDBATTLE = "const_show_guildbattle";
    static constexpr std::string_view CONST_SHOW_MEMBERMANAGE = "const_show_membermanage";
    static constexpr std::string_view CONST_SHOW_MONSHICON = "const_show_monshicon";
    static constexpr std::string_view CONST_SELECT_MONSHICON = "const_select_monshicon";
    // The server's replies.
    static constexpr std::string_view PROTOCOL_GUILDINFO = "protocol_guild_info";
    static constexpr std::string_view PROTOCOL_GUILDLIST = "protocol_guild_list";
    static constexpr std::string_view PROTOCOL_GUILDAPPLYLIST = "protocol_guild_applylist";
    static constexpr std::string_view PROTOCOL_UPDATE_GALIST = "protocol_update_galist";
    static constexpr std::string_view PROTOCOL_APPLYED_STATE = "protocol_applyed_state";
    static constexpr std::string_view PROTOCOL_UPDATE_MEMBER = "protocol_member_update";
    static constexpr std::string_view PROTOCOL_NOTICE_CHANGE = "protocol_NoticeChanged";
    static constexpr std::string_view PROTOCOL_EXIT_GUILD = "protocol_exit_guild";
    static constexpr std::string_view PROTOCOL_SHOW_GUILDSKILL = "protocol_show_guildskill";
    static constexpr std::string_view PROTOCOL_BEWORSHIPINFO = "protocol_beworshipinfo";
    // The war's: the state (body: the GuildBattleInfo), the last war's
    // reports (body: the fights) and the member ranking (body: {rankInfo, type 1}).
    static constexpr std::string_view PROTOCOL_GUILDBATTLSIGNUPINFO = "protocol_guildbattlsignupinfo";
    static constexpr std::string_view PROTOCOL_GUILDPASTREPORT = "protocol_guildpastreport";
    static constexpr std::string_view PROTOCOL_SHOW_GUILDRANK = "protocol_show_guildrank";

    // The change types of PROTOCOL_UPDATE_MEMBER.
    enum MemberChange { BECAME_LEADER = 1, PROMOTED = 2, DEMOTED = 3, REMOVED = 4 };
    // The types of PROTOCOL_APPLYED_STATE.
    enum ApplyState { APPLIED = 1, WITHDRAWN = 2 };

    GuildProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~GuildProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ReturnGuildInfoSrvPtl> guildInfo;  // the details; absent until the first 7028
    std::vector<GuildApplyPlayer> applies;
    std::shared_ptr<GuildBattleInfo> guildBattleInfo;  // the last 5250
    std::vector<GuildGroup> rankVec;                   // the top places of the last 5251
    war::ReplayMemory replayed;                        // the own fights replayed by themselves
    GameLogic::CooldownTimer cdTimer;                  // "gs_refresh_shop" and the war's countdown
    GameLogic::CooldownTimer rushTimer;                // the war's live-report redraw

    // Forgets the guild (details and applications).
    void forget();

    void onInfo(ReturnGuildInfoSrvPtl& msg);
    void onAddSoldier(ReturnAddSoldierSrvPtl& msg);
    void onList(GuildListSrvPtl& msg);
    void onApplyList(ReturnGuildApplyListSrvPtl& msg);
    void onPermit(PermitApplyResSrvPtl& msg);
    void onRefuse(RefuseApplySrvPtl& msg);
    void onApplied(ApplyGuildSrvPtl& msg);
    void onWithdrawn(CancelApplyGuildResSrvPtl& msg);
    void onLeader(ReturnChangeGuildMasterSrvPtl& msg);
    void onPromoted(PromoteOfficerResSrvPtl& msg);
    void onDemoted(RemoveOfficerResSrvPtl& msg);
    void onRemoved(RemoveMemberSrvPtl& msg);
    void onNotice(NoticeChangedResSrvPtl& msg);
    void onExit(ExitGuildAckSrvPtl& msg);
    void onSkills(GuildSkillInfoSrvPtl& msg);
    void onBeWorship(GuildBeWorshipInfoSrvPtl& msg);
    void onExpedition(ReturnUpdateExpeditionMyInfoSrvPtl& msg);
    void onExpeditionArrived();
    void onWarState(GuildSignUpInfoSrvPtl& msg);
    void onPastReport(GuildBattlePastReportInfoSrvPtl& msg);
    void onMemberRank(GuildGroupMemberRankInfoSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace guild
