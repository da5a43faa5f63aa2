/*
 * Holds the table of modules as compile-time data and answers look-ups by command or by module
 * name with a linear search. The result is a pointer into the table or nullptr, so callers neither
 * own nor free it, and it stays valid for the whole program. The command table builds its list of
 * names from the rows and takes module ids from them; the module manager takes a module's art and
 * its loading picture flag. Nothing changes the table at run time, so look-ups need no set-up and
 * no order of calls.
 */
#include "client/runtime/moduleManager/ModuleCatalog.h"

#include <algorithm>
#include <array>

#include "client/utils/ModuleDefined.h"

namespace runtime {

namespace {

// Marks a row whose command maps no module id when it is registered. An empty optional keeps that
// case apart from a real id, for which a reserved number such as 0 or -1 could be mistaken.
constexpr std::optional<int> kNoId = std::nullopt;
using M = utils::ModuleDefined;

// module, command, id, art, picture; the names and ids are the constants of
// the client's constant table, so each is written once. The rows of the
// modules declared with their folders (velmora_module, cmake/VelmoraModules.cmake)
// follow, collected by the build.
constexpr auto kRows = std::to_array<ModuleRow>({
    {M::NormalRaidModule, M::NormalRaidCommand, M::NormalRaidModuleID, "ui/dialog/normalRaid/normalRaid", true},
    {M::FighterSweepModule, M::FighterSweepCommand, kNoId, "ui/dialog/RaidMap/fightersweep", false},
    {M::MainUIModule, M::MainUICommand, kNoId, "ui/dialog/mainui/mainui", true},
    {M::LoginModule, M::LoginCommand, kNoId, "ui/dialog/login/login", false},
    {M::UpgradeModule, M::UpgradeCommand, kNoId, "", false},
    {M::FullStarModule, M::FullStarCommand, kNoId, "ui/dialog/RaidMap/fullStar", false},
    {M::PartnerDetailModule, M::PartnerDetailCommand, M::UpgradePlayerModuleID, "ui/dialog/partnerDetail/partnerDetail",
     false},
    {M::SmithyModule, M::SmithyCommand, M::SmithyModuleID, "ui/dialog/tiejiang/tiejiang", false},
    {M::ArenaModule, M::ArenaCommand, M::ArenaModuleID, "ui/dialog/arena/Arena", false},
    {M::AsgardModule, M::AsgardCommand, M::AsgardModuleID, "ui/dialog/asgard/Asgard", true},
    {M::MineModule, M::MineCommand, kNoId, "ui/dialog/yinkuang/Mine", true},
    {M::MailModule, M::MailCommand, kNoId, "ui/dialog/mail/mail", false},
    {M::MallModule, M::MallCommand, M::MallModuleID, "ui/dialog/shangcheng/shoppingmall", false},
    {M::FortuneCatModule, M::FortuneCatCommand, kNoId, "ui/dialog/FortuneCat/FortuneCat", false},
    {M::PetModule, M::PetCommand, M::PetModuleID, "ui/dialog/pet/newPetui", false},
    {M::FriendModule, M::FriendCommand, M::FriendModuleID, "ui/dialog/haoyou/haoyou", false},
    {M::HireModule, M::HireCommand, kNoId, "ui/dialog/zhenwei/buzhen", false},
    {M::SkillModule, M::SkillCommand, kNoId, "ui/dialog/jineng/jineng", false},
    {M::MissionModule, M::MissionCommand, M::MissionModuleID, "ui/dialog/mission/mission", false},
    {M::RoleBagModule, M::RoleBagCommand, kNoId, "ui/dialog/rolebag/roleBag", false},
    {M::ChatModule, M::ChatCommand, kNoId, "ui/dialog/liaotian/liaotian", false},
    {M::FightResultModule, M::FightResultCommand, kNoId, "ui/dialog/fightresult/fightresult", false},
    {M::ChuangJian1Module, M::ChuangJian1Command, kNoId, "ui/dialog/chuangjian/create", true},
    {M::BattleModule, M::BattleCommand, kNoId, "ui/dialog/fightmainui/Battle", false},
    {M::FankuiModule, M::FankuiCommand, kNoId, "ui/dialog/fankui/fankui2", false},
    {M::LaMianGuanModule, M::LaMianGuanCommand, kNoId, "ui/dialog/lamianguan/lamianguan", false},
    {M::SevenLoginModule, M::SevenLoginCommand, kNoId, "ui/dialog/sevenLogin/SevenLogin", false},
    {M::LiBaoModule, M::LiBaoCommand, kNoId, "ui/dialog/libao/libao", false},
    {M::HelpModule, M::HelpCommand, kNoId, "ui/dialog/help/help", false},
    {M::TrainingRoomModule, M::TrainingRoomCommand, kNoId, "ui/dialog/trainingRoom/training", false},
    {M::LostTowerModule, M::LostTowerCommand, M::LostTowerModuleID, "ui/dialog/lostTower/lostTower", true},
    {M::StrategyModule, M::StrategyCommand, kNoId, "ui/dialog/strategy/strategy", false},
    {M::HelperModule, M::HelperCommand, kNoId, "ui/dialog/helper/helper", false},
    {M::ChooseServersModule, M::ChooseServersCommand, kNoId, "ui/dialog/xuanfu/chooseservers", false},
    {M::VIPModule, M::VIPCommand, kNoId, "ui/dialog/vip/vip", false},
    {M::SetupModule, M::SetupCommand, kNoId, "ui/dialog/setup/setup", false},
    {M::ClawCardModule, M::ClawCardCommand, M::ClawCardModuleID, "ui/dialog/claw/drawcard", false},
    {M::WorldBossModule, M::WorldBossCommand, kNoId, "ui/dialog/worldboss/worldboss", true},
    {M::ActivityModule, M::ActivityCommand, kNoId, "ui/dialog/activity/activity", false},
    {M::BillboardModule, M::BillboardCommand, kNoId, "ui/dialog/billboard/billboard", false},
    {M::IncomeModule, M::IncomeCommand, kNoId, "ui/dialog/income/income", false},
    {M::OpActivityModule, M::OpActivityCommand, kNoId, "ui/dialog/huodong/OpActivity", false},
    {M::GonggaoModule, M::GonggaoCommand, kNoId, "ui/dialog/gonggao/gonggao", false},
    {M::BenefitModule, M::BenefitCommand, kNoId, "ui/dialog/benefit/benefit", false},
    {M::CardUpgradeModule, M::CardUpgradeCommand, kNoId, "ui/dialog/cardUpgrad/cardUpgrade", false},
    {M::SarvekRoadModule, M::SarvekRoadCommand, M::SarvekRoadModuleID, "ui/dialog/sarvekRoad/sarvekRoad", false},
    {M::TrialModule, M::TrialCommand, M::TrialModuleID, "ui/dialog/TrialLand/trialLand", false},
    {M::GuildModule, M::GuildCommand, kNoId, "ui/dialog/guild/guild", false},
    {M::DirectoryModule, M::DirectoryCommand, kNoId, "ui/dialog/directory/directory", false},
    {M::GuildRaidModule, M::GuildRaidCommand, kNoId, "ui/dialog/guildRaid/GuildRaid", false},
    {M::BigWheelModule, M::BigWheelCommand, kNoId, "ui/dialog/bigWheel/dazhuanpan", false},
    {M::GoldFangModule, M::GoldFangCommand, kNoId, "ui/dialog/goldFang/goldProof", false},
    {M::LifeSoulModule, M::LifeSoulCommand, kNoId, "ui/dialog/lifeSoul/lifeSoul", false},
    {M::TeamInviteModule, M::TeamInviteCommand, kNoId, "ui/dialog/teamRaid/teamInvite", false},
    {M::TeamRaidModule, M::TeamRaidCommand, kNoId, "ui/dialog/teamRaid/teamRaid", false},
    {M::FestivalShopModule, M::FestivalShopCommand, M::FestivalShopModuleID, "ui/dialog/festivalMall/FestivalMall",
     false},
    {M::LotteryActivityModule, M::LotteryActivityCommand, M::LotteryActivityModuleID,
     "ui/dialog/lotteryActivity/LotteryActivity", false},
    {M::RaidMapModule, "", kNoId, "ui/dialog/RaidMap/RaidMap", false},
    {M::TeamCopyModule, "", kNoId, "ui/dialog/teamcopy/zuduifuben", true},
    {M::ReelDetailModule, "", kNoId, "ui/dialog/reelDetail/reelDetail", false},
    {M::RandomShopModule, "", kNoId, "ui/dialog/shangcheng/randomshop", false},
    {M::CardExchangeModule, "", kNoId, "ui/dialog/duihuan/exchange", false},
    {M::RecharqeModule, "", kNoId, "ui/dialog/recharqe/recharqe", false},
#include "client/runtime/moduleManager/DeclaredRows.inc"
});

}  // namespace

// The span covers the rows written above and then those of the included file, because the include
// stands at the end of the initialiser and its text becomes part of the array. The array's size is
// deduced, so a new row needs no count changed. The table is constexpr, so it is also ready for
// code that runs before main.
std::span<const ModuleRow> ModuleCatalog::rows() { return kRows; }

// Gives the first row with exactly this command, upper and lower case being distinct. If two rows
// shared a command, the later one would never be found here, though rows() would still list it.
const ModuleRow* ModuleCatalog::byCommand(std::string_view command) {
    // Rows opened through another module's command carry an empty one. Without this test an empty
    // name would match the first of them, the RaidMapModule row, and a caller would take it for a
    // module with a command of its own.
    if (command.empty()) return nullptr;
    // string_view compares the characters, not the addresses, so a name built at run time finds
    // its row just as the constant does.
    const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const ModuleRow& r) { return r.command == command; });
    // The iterator is turned into a plain pointer to the element in the table; the end position
    // has no element, so it has to become nullptr before anything is dereferenced.
    return it == kRows.end() ? nullptr : &*it;
}

// Unlike byCommand, this also finds the rows without a command, which is how a module such as
// TeamCopyModule gets its art and its loading picture although the command look-up does not know
// it.
const ModuleRow* ModuleCatalog::byModule(std::string_view module) {
    // The first match wins here too, so a module name should stand in one row: a second row's art,
    // id and picture flag would have no effect on this look-up.
    const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const ModuleRow& r) { return r.module == module; });
    return it == kRows.end() ? nullptr : &*it;
}

}  // namespace runtime
