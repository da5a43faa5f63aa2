#include "client/runtime/moduleManager/ModuleCatalog.h"

#include <algorithm>
#include <array>

namespace runtime {

namespace {

constexpr std::optional<int> kNoId = std::nullopt;

// module, command, id, art, picture
constexpr std::array<ModuleRow, 63> kRows = {{
    {"NormalRaidModule", "NormalRaidCommand", 6, "ui/dialog/normalRaid/normalRaid", true},
    {"FighterSweepModule", "FighterSweepCommand", kNoId, "ui/dialog/RaidMap/fightersweep", false},
    {"MainUIModule", "MainUICommand", kNoId, "ui/dialog/mainui/mainui", true},
    {"LoginModule", "LoginCommand", kNoId, "ui/dialog/login/login", false},
    {"UpgradeModule", "UpgradeCommand", kNoId, "", false},
    {"FullStarModule", "FullStarCommand", kNoId, "ui/dialog/RaidMap/fullStar", false},
    {"PartnerDetailModule", "PartnerDetailCommand", 4, "ui/dialog/partnerDetail/partnerDetail", false},
    {"SmithyModule", "SmithyCommand", 5, "ui/dialog/tiejiang/tiejiang", false},
    {"ArenaModule", "ArenaCommand", 10, "ui/dialog/arena/Arena", false},
    {"AsgardModule", "AsgardCommand", 15, "ui/dialog/asgard/Asgard", true},
    {"MineModule", "MineCommand", kNoId, "ui/dialog/yinkuang/Mine", true},
    {"MailModule", "MailCommand", kNoId, "ui/dialog/mail/mail", false},
    {"MallModule", "MallCommand", kNoId, "ui/dialog/shangcheng/shoppingmall", false},
    {"FortuneCatModule", "FortuneCatCommand", kNoId, "ui/dialog/FortuneCat/FortuneCat", false},
    {"PetModule", "PetCommand", 12, "ui/dialog/pet/newPetui", false},
    {"FriendModule", "FriendCommand", 8, "ui/dialog/haoyou/haoyou", false},
    {"HireModule", "HireCommand", kNoId, "ui/dialog/zhenwei/buzhen", false},
    {"SkillModule", "SkillCommand", kNoId, "ui/dialog/jineng/jineng", false},
    {"MissionModule", "MissionCommand", 16, "ui/dialog/mission/mission", false},
    {"RoleBagModule", "RoleBagCommand", kNoId, "ui/dialog/rolebag/roleBag", false},
    {"ChatModule", "ChatCommand", kNoId, "ui/dialog/liaotian/liaotian", false},
    {"FightResultModule", "FightResultCommand", kNoId, "ui/dialog/fightresult/fightresult", false},
    {"ChuangJian1Module", "ChuangJian1Command", kNoId, "ui/dialog/chuangjian/create", true},
    {"BattleModule", "BattleCommand", kNoId, "ui/dialog/fightmainui/Battle", false},
    {"FankuiModule", "FankuiCommand", kNoId, "ui/dialog/fankui/fankui2", false},
    {"LaMianGuanModule", "LaMianGuanCommand", kNoId, "ui/dialog/lamianguan/lamianguan", false},
    {"SevenLoginModule", "SevenLoginCommand", kNoId, "ui/dialog/sevenLogin/SevenLogin", false},
    {"LiBaoModule", "LiBaoCommand", kNoId, "ui/dialog/libao/libao", false},
    {"HelpModule", "HelpCommand", kNoId, "ui/dialog/help/help", false},
    {"TrainingRoomModule", "TrainingRoomCommand", kNoId, "ui/dialog/trainingRoom/training", false},
    {"LostTowerModule", "LostTowerCommand", 17, "ui/dialog/lostTower/lostTower", true},
    {"StrategyModule", "StrategyCommand", kNoId, "ui/dialog/strategy/strategy", false},
    {"HelperModule", "HelperCommand", kNoId, "ui/dialog/helper/helper", false},
    {"ChooseServersModule", "ChooseServersCommand", kNoId, "ui/dialog/xuanfu/chooseservers", false},
    {"VIPModule", "VIPCommand", kNoId, "ui/dialog/vip/vip", false},
    {"SetupModule", "SetupCommand", kNoId, "ui/dialog/setup/setup", false},
    {"ClawCardModule", "ClawCardCommand", 21, "ui/dialog/claw/drawcard", false},
    {"WorldBossModule", "WorldBossCommand", kNoId, "ui/dialog/worldboss/worldboss", true},
    {"ActivityModule", "ActivityCommand", kNoId, "ui/dialog/activity/activity", false},
    {"BillboardModule", "BillboardCommand", kNoId, "ui/dialog/billboard/billboard", false},
    {"IncomeModule", "IncomeCommand", kNoId, "ui/dialog/income/income", false},
    {"OpActivityModule", "OpActivityCommand", kNoId, "ui/dialog/huodong/OpActivity", false},
    {"GonggaoModule", "GonggaoCommand", kNoId, "ui/dialog/gonggao/gonggao", false},
    {"BenefitModule", "BenefitCommand", kNoId, "", false},
    {"CardUpgradeModule", "CardUpgradeCommand", kNoId, "ui/dialog/cardUpgrad/cardUpgrade", false},
    {"SarvekRoadModule", "SarvekRoadCommand", kNoId, "ui/dialog/sarvekRoad/sarvekRoad", false},
    {"TrialModule", "TrialCommand", kNoId, "ui/dialog/TrialLand/trialLand", false},
    {"GuildModule", "GuildCommand", kNoId, "ui/dialog/guild/guild", false},
    {"DirectoryModule", "DirectoryCommand", kNoId, "ui/dialog/directory/directory", false},
    {"GuildRaidModule", "GuildRaidCommand", kNoId, "ui/dialog/guildRaid/GuildRaid", false},
    {"BigWheelModule", "BigWheelCommand", kNoId, "ui/dialog/bigWheel/dazhuanpan", false},
    {"GoldFangModule", "GoldFangCommand", kNoId, "ui/dialog/goldFang/goldProof", false},
    {"LifeSoulModule", "LifeSoulCommand", kNoId, "ui/dialog/lifeSoul/lifeSoul", false},
    {"TeamInviteModule", "TeamInviteCommand", kNoId, "ui/dialog/teamRaid/teamInvite", false},
    {"TeamRaidModule", "TeamRaidCommand", kNoId, "ui/dialog/teamRaid/teamRaid", false},
    {"FestivalShopModule", "FestivalShopCommand", kNoId, "ui/dialog/festivalMall/FestivalMall", false},
    {"LotteryActivityModule", "LotteryActivityCommand", kNoId, "ui/dialog/lotteryActivity/LotteryActivity", false},
    {"RaidMapModule", "", kNoId, "ui/dialog/RaidMap/RaidMap", false},
    {"TeamCopyModule", "", kNoId, "ui/dialog/teamcopy/zuduifuben", true},
    {"ReelDetailModule", "", kNoId, "ui/dialog/reelDetail/reelDetail", false},
    {"RandomShopModule", "", kNoId, "ui/dialog/shangcheng/randomshop", false},
    {"CardExchangeModule", "", kNoId, "ui/dialog/duihuan/exchange", false},
    {"RecharqeModule", "", kNoId, "ui/dialog/recharqe/recharqe", false},
}};

}  // namespace

std::span<const ModuleRow> ModuleCatalog::rows() { return kRows; }

const ModuleRow* ModuleCatalog::byCommand(std::string_view command) {
    if (command.empty()) return nullptr;
    const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const ModuleRow& r) { return r.command == command; });
    return it == kRows.end() ? nullptr : &*it;
}

const ModuleRow* ModuleCatalog::byModule(std::string_view module) {
    const auto it = std::find_if(kRows.begin(), kRows.end(), [&](const ModuleRow& r) { return r.module == module; });
    return it == kRows.end() ? nullptr : &*it;
}

}  // namespace runtime
