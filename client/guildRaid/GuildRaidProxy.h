#pragma once
// GuildRaidProxy: what the guild raid keeps for the run from its first
// opening on: the last chapter list (5170) and the last chapter state (5244),
// each replaced whole, and the refusal of a fight (5242). It stays registered
// when the module closes, so a reply that arrives then is only kept.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/guildRaid/net/GuildRaidMessages.h"

namespace guildRaid {

// The chapter whose current section is `point` (0 when none is).
std::int32_t chapterOfPoint(const std::vector<ChaptersInfo>& chapters, std::int32_t point);

class GuildRaidProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "GuildRaidProxy";
    static constexpr std::string_view OPEN_GUILD_ENTER_PANEL = "open_guild_enter_panel";
    static constexpr std::string_view UPDATE_GUILDRAID_CHAPTER = "update_guildraid_chapter";
    static constexpr std::string_view OPEN_GUILD_RAID_UI = "open_guild_raid_ui";
    static constexpr std::string_view OPEN_RECOUNT_PANEL = "open_recount_panel";
    static constexpr std::string_view OPEN_GUILD_RAID_CHALLENGE_VIEW = "open_guild_raid_challenge_view";

    GuildRaidProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~GuildRaidProxy() override;
    void onRegister() override;
    void onRemove() override;

    std::vector<ChaptersInfo> chapterVec;
    std::shared_ptr<GuildRaidInfo> guildRaidInfo;  // absent until the first 5244

    // What a refused fight does (the command sets it from the run's ports):
    // the chapter and the server's reason.
    std::function<void(const GuildTeamFightFailedSrvPtl&)> onRefused;

    void onChapters(GuildTeamChapterInfo& msg);
    void onFightInfo(GuildTeamFightInfoSrvPtl& msg);
    void onFightFailed(GuildTeamFightFailedSrvPtl& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace guildRaid
