/*
 * Supplies the guild raid's proxy and mediator and connects them to what the run offers. The
 * battle flow, the role bar and the campaign data are looked up here and passed on as pointers or
 * small functions, so the screens never search the run themselves. The same battle flow serves
 * both ends of a fight: the mediator hands it to the challenge popup, and the proxy's refusal
 * callback uses it to undo the entry.
 */
#include "client/guildRaid/GuildRaidCommand.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/guildRaid/GuildRaidMediator.h"
#include "client/guildRaid/GuildRaidProxy.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace guildRaid {

std::shared_ptr<basic::BasicProxy> GuildRaidCommand::createProxy() {
    // A second opening gets no new proxy, so the chapter list and chapter state already received
    // stay in use.
    if (utils::Module::HasProxy(GuildRaidProxy::NAME)) return nullptr;
    auto proxy = std::make_shared<GuildRaidProxy>();
    auto* ports = run_.find<platform::Ports>();
    // has() is asked before find(), and flow stays null in a run without the port, so each use has
    // to test it.
    auto* flow = ports && ports->has<client::BattleFlowPort>() ? ports->find<client::BattleFlowPort>() : nullptr;
    // A refused fight: the battle's entry is undone (loading picture and
    // spinner hidden), the raid opens again on the fought chapter and the
    // server's reason is shown as its warning.
    std::weak_ptr<GuildRaidProxy> weak = proxy;
    // The callback is stored in the proxy itself, so it holds the proxy weakly; a shared pointer
    // would form a cycle that keeps it alive for good.
    proxy->onRefused = [flow, weak](const GuildTeamFightFailedSrvPtl& msg) {
        if (flow) flow->failedEnterBattle();
        auto p = weak.lock();
        // A result of 0 means no unfinished chapter is at that point; the module then opens
        // without a record and shows the list.
        const std::int32_t chapter = p ? chapterOfPoint(p->chapterVec, msg.id) : 0;
        utils::Module::OpenModule(utils::ModuleDefined::GuildRaidModule,
                                  chapter ? com::makeRecord({{"chapterId", chapter}}) : nullptr);
        GameLogic::mathext::openWarning(msg.why);
    };
    return proxy;
}

std::shared_ptr<basic::BasicMediator> GuildRaidCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    auto* flow = ports && ports->has<client::BattleFlowPort>() ? ports->find<client::BattleFlowPort>() : nullptr;
    auto* roleBars = ports && ports->has<client::RoleBarPort>() ? ports->find<client::RoleBarPort>() : nullptr;
    auto* campaign = run_.find<GameLogic::NormalRaidManager>();
    RaidTables tables;
    tables.sections = [](std::int32_t chapter) {
        const auto* rows = utils::ConfigResManager::instance().getGuildChapterById(chapter);
        return rows ? rules::sortedSections(*rows) : rules::Rows{};
    };
    tables.campaignChapter = [campaign](std::int32_t stage) {
        auto info = campaign ? campaign->getRaidInfoById(stage, 0) : nullptr;
        return info ? info->chapterName : std::string();
    };
    return std::make_shared<GuildRaidMediator>(std::move(body), std::move(tables), roleBars, flow);
}

}  // namespace guildRaid
