/*
 * Receives the guild raid's server replies and passes them on inside the client. A chapter list or
 * chapter state is stored first and then announced by a notification without content, so receivers
 * read the data from the proxy. A refused fight is logged and handed to the onRefused callback
 * instead.
 */
#include "client/guildRaid/GuildRaidProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/guildRaid/GuildRaidFeature.h"
#include "platform/core/Log.h"

namespace guildRaid {

using GameLogic::SocketConnection;
using utils::Module;

std::int32_t chapterOfPoint(const std::vector<ChaptersInfo>& chapters, std::int32_t point) {
    // Passed chapters are skipped even if their section matches. With chapter 1 passed at section
    // 5 and chapter 2 unfinished at section 12, point 12 gives 2 and point 5 gives 0.
    for (const auto& c : chapters)
        if (!c.pass && c.section == point) return c.id;
    return 0;
}

GuildRaidProxy::~GuildRaidProxy() { listen(false); }

void GuildRaidProxy::listen(bool on) {
    // The flag makes repeated calls harmless: the destructor calls listen(false) again after
    // onRemove(), and nothing is removed twice.
    if (on == listening_) return;
    listening_ = on;
    using RaidProxy = GuildRaidProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<GuildTeamChapterInfo>(f, {this, &RaidProxy::onChapters});
        SocketConnection::addCmdListener<GuildTeamFightInfoSrvPtl>(f, {this, &RaidProxy::onFightInfo});
        SocketConnection::addCmdListener<GuildTeamFightFailedSrvPtl>(f, {this, &RaidProxy::onFightFailed});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &RaidProxy::onChapters);
        SocketConnection::removeCmdListener(this, &RaidProxy::onFightInfo);
        SocketConnection::removeCmdListener(this, &RaidProxy::onFightFailed);
    }
}

void GuildRaidProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void GuildRaidProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void GuildRaidProxy::onChapters(GuildTeamChapterInfo& msg) {
    // The vector is moved out of the message, so it must not be read from msg afterwards.
    chapterVec = std::move(msg.chapterVec);
    Module::SendNotification(OPEN_GUILD_ENTER_PANEL);
}

void GuildRaidProxy::onFightInfo(GuildTeamFightInfoSrvPtl& msg) {
    // Each state is a new object, so code still holding the earlier pointer keeps the old state
    // unchanged.
    guildRaidInfo = std::make_shared<GuildRaidInfo>(std::move(msg.info));
    Module::SendNotification(UPDATE_GUILDRAID_CHAPTER);
}

void GuildRaidProxy::onFightFailed(GuildTeamFightFailedSrvPtl& msg) {
    platform::logInfo("guild raid: the fight at point " + std::to_string(msg.id) + " was refused (reason " +
                      std::to_string(msg.why) + ")");
    if (onRefused) onRefused(msg);
}

}  // namespace guildRaid
