/*
 * Registers the core commands of a run and fills the two id maps, all from one constructor. The
 * feature descriptors go into the run's command table first; each step then asks factory() for its
 * maker, which prefers that table and falls back to the two commands built in here. A step that
 * gets an empty factory is logged and passed over, so the later steps and both maps are still
 * done.
 */
#include "client/boot/ModulesRegist.h"

#include <map>
#include <memory>
#include <string>

#include "client/NetManager/NetManagerCommand.h"
#include "client/basic/CommandFactories.h"
#include "client/basic/Module.h"
#include "client/boot/Features.h"
#include "client/com/load/ZipManager.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace client {

using utils::Module;
using utils::ModuleDefined;
using D = utils::ModuleDefined;

namespace {

// A factory of commands of the run.
template <class C>
platform::CommandFactory make(platform::Services& run) {
    // Each call builds a new command. The run is captured by reference, so the factory is usable
    // only while the run lives.
    return [&run] { return std::unique_ptr<platform::Command>(std::make_unique<C>(run)); };
}

// The framework's core commands, used when the run's table has no entry of
// their name (the feature modules' are in the table from their descriptors).
platform::CommandFactory builtIn(platform::Services& run, std::string_view command) {
    if (command == D::NetManagerCommand) return make<NetManager::NetManagerCommand>(run);
    if (command == D::ShareDataCommand) return make<shareDataModule::ShareDataCommand>(run);
    // Other names get an empty factory, which the constructor reads as a module that is left out.
    return {};
}

// Serves both tables below: `module` holds a module name in kIds and a display name in
// kDisplayNames. An id's name need not match its module's, as CardBookModuleID stands for
// CardUpgradeModule.
struct IdEntry {
    int id;
    std::string_view module;
};

// The module-id map of the start-up (step 8), in its order; then the modules
// declared with their folders (velmora_module, cmake/VelmoraModules.cmake).
const IdEntry kIds[] = {
    {D::SkillModuleID, D::SkillModule},
    {D::ChatModuleID, D::ChatModule},
    {D::NormalRaidModuleID, D::NormalRaidModule},
    {D::RaidMapModuleID, D::RaidMapModule},
    {D::RoleBagModuleID, D::RoleBagModule},
    {D::CardBookModuleID, D::CardUpgradeModule},
    {D::UpgradePlayerModuleID, D::PartnerDetailModule},
    {D::SmithyModuleID, D::SmithyModule},
    {D::ArenaModuleID, D::ArenaModule},
    {D::FriendModuleID, D::FriendModule},
    {D::PetModuleID, D::PetModule},
    {D::MallModuleID, D::MallModule},
    {D::FestivalShopModuleID, D::FestivalShopModule},
    {D::LostTowerModuleID, D::LostTowerModule},
    {D::ClawCardModuleID, D::ClawCardModule},
    {D::MissionModuleID, D::MissionModule},
    {D::SarvekRoadModuleID, D::SarvekRoadModule},
    {D::TrialModuleID, D::TrialModule},
    {D::LotteryActivityModuleID, D::LotteryActivityModule},
#include "client/boot/DeclaredIds.inc"
};

// The display-name map (step 9), in its order; then the declared modules'.
const IdEntry kDisplayNames[] = {
    {D::MainUIModuleID, D::MainUIModuleInsName},
    {D::RoleBagModuleID, D::RoleBagModuleInsName},
    {D::SkillModuleID, D::SkillModuleInsName},
    {D::CardBookModuleID, D::CardBookModuleInsName},
    {D::SmithyModuleID, D::SmithyModuleInsName},
    {D::NormalRaidModuleID, D::NormalRaidModuleInsName},
    {D::TeamCopyModuleID, D::TeamCopyModuleInsName},
    {D::ArenaModuleID, D::ArenaModuleInsName},
    {D::MallModuleID, D::MallModuleInsName},
    {D::FestivalShopModuleID, D::FestivalShopModuleInsName},
    {D::PetModuleID, D::PetModuleInsName},
    {D::AsgardModuleID, D::AsgardModuleInsName},
    {D::MissionModuleID, D::MissionModuleInsName},
    {D::LostTowerModuleID, D::LostTowerModuleInsName},
    {D::SilverMineModuleID, D::SilverMineModuleInsName},
    {D::TrainingRoomModuleID, D::TrainingRoomModuleInsName},
    {D::ClawCardModuleID, D::ClawCardModuleInsName},
    {D::WorldBossModuleID, D::WorldBossModuleInsName},
    {D::RICHANG_ACTIVITY_ID, D::RICHANG_ACTIVITY_InsName},
    {D::FortuneCatModuleID, D::FortuneCatModuleInsName},
    {D::PetTransModuleID, D::PetTransModuleInsName},
    {D::HireModuleID, D::HireModuleInsName},
    {D::ZHENWEI_2, D::ZHENWEI_2_InsName},
    {D::ZHENWEI_3, D::ZHENWEI_3_InsName},
    {D::FENJIE_SMITH_ID, D::SIMITH_FENJIE_InsName},
    {D::XILIAN_SMITH_ID, D::SIMITH_XILIAN_InsName},
    {D::XIANGQIAN_SMITH_ID, D::SIMITH_XIANGQIAN_InsName},
    {D::SarvekRoadModuleID, D::SARVEKROAD_InsName},
    {D::TrialModuleID, D::TRIAL_InsName},
    {D::GuildModuleID, D::Guild_InsName},
    {D::BigWheelModuleID, D::BigWheel_InsName},
    {D::GoldFangModuleID, D::GoldFang_InsName},
    {D::LifeSoulModuleID, D::LifeSoul_InsName},
    {D::LotteryActivityModuleID, D::LotteryActivity_InsName},
#include "client/boot/DeclaredDisplayNames.inc"
};

}  // namespace

// The list is built on the first call and then shared by reference, so callers see the same steps
// for the life of the process.
const std::vector<ModulesRegist::Step>& ModulesRegist::steps() {
    static const std::vector<Step> all = {
        {D::NetManagerCommand, Module::CREATE}, {D::ShareDataCommand, Module::PROXY},
        {D::MessageBoxCommand, Module::CREATE}, {D::TipCommand, Module::CREATE},
        {D::UpgradeCommand, Module::CREATE},    {D::DragCommand, Module::CREATE},
        {D::MainStoryCommand, Module::PROXY},
    };
    return all;
}

void ModulesRegist::setFactory(std::string_view command, platform::CommandFactory factory) {
    runtime::ModuleCommandTable::setFactory(command, std::move(factory));
}

platform::CommandFactory ModulesRegist::factory(platform::Services& run, std::string_view command) {
    // A run without a table is accepted here: the search then goes straight to the built-in
    // commands.
    const auto* table = run.lookup<basic::CommandFactories>();
    if (table) {
        const auto it = table->byName.find(command);
        // Returned even when the factory is empty, because such an entry must hide the built-in
        // one. With NetManagerCommand set to an empty factory the search ends here and builtIn is
        // not asked.
        if (it != table->byName.end()) return it->second;
    }
    return builtIn(run, command);
}

ModulesRegist::ModulesRegist(platform::Services& run) {
    // The feature modules' commands (the core ones among them), opened by
    // name now or later, and the proxies they register with them.
    installFeatureCommands(run);
    // Relies on the feature commands being in the table already. builtIn knows just the first two
    // steps, so without them MessageBoxCommand and those after it would come back empty and be
    // skipped.
    for (const Step& step : steps()) {
        platform::CommandFactory make = factory(run, step.command);
        if (!make) {
            Module::LoggerError(std::string(step.command) + " is not part of this build; not registered");
            // The level-up popup's opening is what loads the archives; without
            // it the archives are still loaded here, at the same point.
            if (step.command == D::UpgradeCommand) com::ZipManager::Instance().loadZips();
            continue;
        }
        Module::RegisterCommand(step.command, std::move(make), step.type);
    }

    utils::ModuleID& ids = Module::moduleID();
    for (const IdEntry& e : kIds) ids.setModuleNameIDMap(e.id, std::string(e.module));

    auto& names = utils::ModuleID::IDToInstanceName();
    // Assignment replaces, so if an id stands twice in the table the later row wins, and a
    // declared module can take over the name of a listed one. Entries already in the map whose ids
    // have no row here stay as they were.
    for (const IdEntry& e : kDisplayNames) names[e.id] = std::string(e.module);
}

}  // namespace client
