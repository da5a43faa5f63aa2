/*
 * Gathers the names and numbers that identify the client's modules, notifications and functions as
 * compile-time constants, so that other code can refer to them without retyping a literal. Nothing
 * runs here and there is no state to share. The groups of part names, notification names, ids and
 * display texts are independent: no code here maps one to another, so a function with entries in
 * several groups is kept in step by hand. Literal copies elsewhere, such as the marquee list in
 * MarqueeScreens.h, do not follow a change made here.
 */
#pragma once
// The constant table of the client: module and module-part names, the notification
// names that several modules share, numeric module ids and function display names.
// A module part's constant has its own name as its value (SmithyModule =
// "SmithyModule"); two constants are spelled differently from their values.
#include <string_view>

namespace utils {

// Serves only as a scope: each member is static, so no object is needed. Static constexpr members
// are implicitly inline from C++17 on, which string_view requires anyway, so many source files can
// include this header without a separate definition. Each view covers a whole string literal,
// which lives as long as the program and ends in a null character. The constants are initialized
// at compile time, so static initializers in other source files can read them too.
struct ModuleDefined {
    // Module part names, one row per module stem.
    static constexpr std::string_view NetManagerModule = "NetManagerModule";
    // A full row runs Module, Command, Proxy, Mediator. Some stems lack a part, and then the
    // constant is absent too, so naming it fails to compile, while a name joined at run time from
    // stem and suffix would go unnoticed.
    static constexpr std::string_view NetManagerCommand = "NetManagerCommand";
    static constexpr std::string_view NetManagerProxy = "NetManagerProxy";
    static constexpr std::string_view NetManagerMediator = "NetManagerMediator";

    static constexpr std::string_view LoginModule = "LoginModule";
    static constexpr std::string_view LoginCommand = "LoginCommand";
    static constexpr std::string_view LoginProxy = "LoginProxy";
    static constexpr std::string_view LoginMediator = "LoginMediator";

    // The digit belongs to the stem and appears in the four values as well.
    static constexpr std::string_view ChuangJian1Module = "ChuangJian1Module";
    static constexpr std::string_view ChuangJian1Command = "ChuangJian1Command";
    static constexpr std::string_view ChuangJian1Proxy = "ChuangJian1Proxy";
    static constexpr std::string_view ChuangJian1Mediator = "ChuangJian1Mediator";

    static constexpr std::string_view MainUIModule = "MainUIModule";
    static constexpr std::string_view MainUICommand = "MainUICommand";
    static constexpr std::string_view MainUIProxy = "MainUIProxy";
    // CANSHOW_PAOMADENG_MODULES repeats this text as its own literal. If the value changes here
    // alone, the marquee list no longer matches this screen.
    static constexpr std::string_view MainUIMediator = "MainUIMediator";

    static constexpr std::string_view BattleModule = "BattleModule";
    static constexpr std::string_view BattleCommand = "BattleCommand";
    // DISPOSE_BATTLE_PNG begins with the same word, but as part of its own literal, so renaming
    // this part leaves that notification's text as it was.
    static constexpr std::string_view BattleProxy = "BattleProxy";
    static constexpr std::string_view BattleMediator = "BattleMediator";

    static constexpr std::string_view FightResultModule = "FightResultModule";
    static constexpr std::string_view FightResultCommand = "FightResultCommand";
    static constexpr std::string_view FightResultProxy = "FightResultProxy";
    // The FightResultNext and FightResultReplay notifications share this stem. The function has a
    // display text, FIGHTRESULT_InsName, but no number in the id group.
    static constexpr std::string_view FightResultMediator = "FightResultMediator";

    static constexpr std::string_view SkillModule = "SkillModule";
    static constexpr std::string_view SkillCommand = "SkillCommand";
    static constexpr std::string_view SkillProxy = "SkillProxy";
    static constexpr std::string_view SkillMediator = "SkillMediator";

    static constexpr std::string_view DingShiHuoDongModule = "DingShiHuoDongModule";
    static constexpr std::string_view DingShiHuoDongCommand = "DingShiHuoDongCommand";
    static constexpr std::string_view DingShiHuoDongProxy = "DingShiHuoDongProxy";
    static constexpr std::string_view DingShiHuoDongMediator = "DingShiHuoDongMediator";

    static constexpr std::string_view NormalRaidModule = "NormalRaidModule";
    static constexpr std::string_view NormalRaidCommand = "NormalRaidCommand";
    static constexpr std::string_view NormalRaidProxy = "NormalRaidProxy";
    // Also one of the literals in the marquee list, so both places have to change together.
    static constexpr std::string_view NormalRaidMediator = "NormalRaidMediator";

    static constexpr std::string_view RoleBagModule = "RoleBagModule";
    static constexpr std::string_view RoleBagCommand = "RoleBagCommand";
    static constexpr std::string_view RoleBagProxy = "RoleBagProxy";
    static constexpr std::string_view RoleBagMediator = "RoleBagMediator";

    static constexpr std::string_view MessageBoxModule = "MessageBoxModule";
    static constexpr std::string_view MessageBoxCommand = "MessageBoxCommand";
    static constexpr std::string_view MessageBoxProxy = "MessageBoxProxy";
    // Names the part itself; the MessageBox notifications further down are separate strings. This
    // screen is not in the marquee list.
    static constexpr std::string_view MessageBoxMediator = "MessageBoxMediator";

    // Identifier and value share the spelling Recurit, as does the RecuritInfo class that ItemCfg
    // uses. Correcting only one of them would break the rule that a part's constant equals its
    // value.
    static constexpr std::string_view RecuritModule = "RecuritModule";
    static constexpr std::string_view RecuritCommand = "RecuritCommand";
    static constexpr std::string_view RecuritProxy = "RecuritProxy";
    static constexpr std::string_view RecuritMediator = "RecuritMediator";

    static constexpr std::string_view TipModule = "TipModule";
    static constexpr std::string_view TipCommand = "TipCommand";
    static constexpr std::string_view TipProxy = "TipProxy";
    static constexpr std::string_view TipMediator = "TipMediator";

    static constexpr std::string_view SectionAwardModule = "SectionAwardModule";
    static constexpr std::string_view SectionAwardCommand = "SectionAwardCommand";
    // One of the two spelling exceptions: the identifier says Midiator, the value says Mediator.
    // Code that turns the identifier into text, for example with a stringizing macro, would get a
    // name different from the one stored here. This stem has no Proxy constant.
    static constexpr std::string_view SectionAwardMidiator = "SectionAwardMediator";

    static constexpr std::string_view FighterSweepModule = "FighterSweepModule";
    static constexpr std::string_view FighterSweepCommand = "FighterSweepCommand";
    static constexpr std::string_view FighterSweepProxy = "FighterSweepProxy";
    static constexpr std::string_view FighterSweepMediator = "FighterSweepMediator";

    // Upgrade, UpgradePlayer and CardUpgrade are three separate stems. Compare complete names,
    // because a search for the shared word finds all of them.
    static constexpr std::string_view UpgradeModule = "UpgradeModule";
    static constexpr std::string_view UpgradeCommand = "UpgradeCommand";
    // The other spelling exception: the value is UpgradeMediator. As with SectionAward, there is
    // no Proxy constant in the row.
    static constexpr std::string_view UpgradeMidiator = "UpgradeMediator";

    static constexpr std::string_view FullStarModule = "FullStarModule";
    static constexpr std::string_view FullStarCommand = "FullStarCommand";
    // This row has three parts, without a Proxy.
    static constexpr std::string_view FullStarMediator = "FullStarMediator";

    static constexpr std::string_view PartnerDetailModule = "PartnerDetailModule";
    static constexpr std::string_view PartnerDetailCommand = "PartnerDetailCommand";
    static constexpr std::string_view PartnerDetailProxy = "PartnerDetailProxy";
    static constexpr std::string_view PartnerDetailMediator = "PartnerDetailMediator";

    static constexpr std::string_view DragModule = "DragModule";
    static constexpr std::string_view DragCommand = "DragCommand";
    static constexpr std::string_view DragProxy = "DragProxy";
    // StartDrag and StopDrag, in the notification group, are messages and not parts of this row.
    static constexpr std::string_view DragMediator = "DragMediator";

    // Its number is UpgradePlayerModuleID, 4. The plain Upgrade stem and CardUpgrade have no id
    // constant.
    static constexpr std::string_view UpgradePlayerModule = "UpgradePlayerModule";
    static constexpr std::string_view UpgradePlayerCommand = "UpgradePlayerCommand";
    static constexpr std::string_view UpgradePlayerProxy = "UpgradePlayerProxy";
    static constexpr std::string_view UpgradePlayerMediator = "UpgradePlayerMediator";

    static constexpr std::string_view ArenaModule = "ArenaModule";
    static constexpr std::string_view ArenaCommand = "ArenaCommand";
    static constexpr std::string_view ArenaProxy = "ArenaProxy";
    static constexpr std::string_view ArenaMediator = "ArenaMediator";

    // Mall, FestivalShop and RandomShop each have their own row and their own id: 11, 37 and 19.
    static constexpr std::string_view MallModule = "MallModule";
    static constexpr std::string_view MallCommand = "MallCommand";
    static constexpr std::string_view MallProxy = "MallProxy";
    static constexpr std::string_view MallMediator = "MallMediator";

    static constexpr std::string_view FestivalShopModule = "FestivalShopModule";
    static constexpr std::string_view FestivalShopCommand = "FestivalShopCommand";
    static constexpr std::string_view FestivalShopProxy = "FestivalShopProxy";
    static constexpr std::string_view FestivalShopMediator = "FestivalShopMediator";

    // Besides SmithyModuleID, 5, the id group holds three numbers with SMITH in their names, 2003
    // to 2005. Those have display texts but no part names of their own.
    static constexpr std::string_view SmithyModule = "SmithyModule";
    static constexpr std::string_view SmithyCommand = "SmithyCommand";
    static constexpr std::string_view SmithyProxy = "SmithyProxy";
    static constexpr std::string_view SmithyMediator = "SmithyMediator";

    // Team is also the beginning of TeamCopy, TeamRaid and TeamInvite. A test on the prefix alone
    // would accept all four stems, so compare the whole name.
    static constexpr std::string_view TeamModule = "TeamModule";
    static constexpr std::string_view TeamCommand = "TeamCommand";
    static constexpr std::string_view TeamProxy = "TeamProxy";
    static constexpr std::string_view TeamMediator = "TeamMediator";

    // Has id 7, while TeamRaid has 51; plain Team and TeamInvite have no id constant.
    static constexpr std::string_view TeamCopyModule = "TeamCopyModule";
    static constexpr std::string_view TeamCopyCommand = "TeamCopyCommand";
    static constexpr std::string_view TeamCopyProxy = "TeamCopyProxy";
    static constexpr std::string_view TeamCopyMediator = "TeamCopyMediator";

    static constexpr std::string_view ChatModule = "ChatModule";
    static constexpr std::string_view ChatCommand = "ChatCommand";
    static constexpr std::string_view ChatProxy = "ChatProxy";
    static constexpr std::string_view ChatMediator = "ChatMediator";

    // The stem is spelled NoviceGuid in identifiers and values alike, so text searches have to use
    // that form.
    static constexpr std::string_view NoviceGuidModule = "NoviceGuidModule";
    static constexpr std::string_view NoviceGuidCommand = "NoviceGuidCommand";
    static constexpr std::string_view NoviceGuidProxy = "NoviceGuidProxy";
    static constexpr std::string_view NoviceGuidMediator = "NoviceGuidMediator";

    static constexpr std::string_view FriendModule = "FriendModule";
    static constexpr std::string_view FriendCommand = "FriendCommand";
    static constexpr std::string_view FriendProxy = "FriendProxy";
    static constexpr std::string_view FriendMediator = "FriendMediator";

    static constexpr std::string_view ReelDetailModule = "ReelDetailModule";
    static constexpr std::string_view ReelDetailCommand = "ReelDetailCommand";
    // No Proxy constant exists for this stem.
    static constexpr std::string_view ReelDetailMediator = "ReelDetailMediator";

    static constexpr std::string_view NotifyCenterModule = "NotifyCenterModule";
    static constexpr std::string_view NotifyCenterCommand = "NotifyCenterCommand";
    // Like ReelDetail, this row goes straight from Command to Mediator.
    static constexpr std::string_view NotifyCenterMediator = "NotifyCenterMediator";

    // Controler has a single l before the e, in the values too. String comparison is exact, so a
    // literal with the usual spelling would not match.
    static constexpr std::string_view FunctionControlerModule = "FunctionControlerModule";
    static constexpr std::string_view FunctionControlerCommand = "FunctionControlerCommand";
    static constexpr std::string_view FunctionControlerProxy = "FunctionControlerProxy";
    static constexpr std::string_view FunctionControlerMediator = "FunctionControlerMediator";

    static constexpr std::string_view MailModule = "MailModule";
    static constexpr std::string_view MailCommand = "MailCommand";
    static constexpr std::string_view MailProxy = "MailProxy";
    static constexpr std::string_view MailMediator = "MailMediator";

    static constexpr std::string_view MainStoryModule = "MainStoryModule";
    static constexpr std::string_view MainStoryCommand = "MainStoryCommand";
    static constexpr std::string_view MainStoryProxy = "MainStoryProxy";
    static constexpr std::string_view MainStoryMediator = "MainStoryMediator";

    static constexpr std::string_view MissionModule = "MissionModule";
    static constexpr std::string_view MissionCommand = "MissionCommand";
    static constexpr std::string_view MissionProxy = "MissionProxy";
    static constexpr std::string_view MissionMediator = "MissionMediator";

    static constexpr std::string_view VillageModule = "VillageModule";
    static constexpr std::string_view VillageCommand = "VillageCommand";
    static constexpr std::string_view VillageProxy = "VillageProxy";
    static constexpr std::string_view VillageMediator = "VillageMediator";

    static constexpr std::string_view FortuneCatModule = "FortuneCatModule";
    static constexpr std::string_view FortuneCatCommand = "FortuneCatCommand";
    static constexpr std::string_view FortuneCatProxy = "FortuneCatProxy";
    static constexpr std::string_view FortuneCatMediator = "FortuneCatMediator";

    static constexpr std::string_view LiBaoModule = "LiBaoModule";
    static constexpr std::string_view LiBaoCommand = "LiBaoCommand";
    static constexpr std::string_view LiBaoProxy = "LiBaoProxy";
    static constexpr std::string_view LiBaoMediator = "LiBaoMediator";

    static constexpr std::string_view FankuiModule = "FankuiModule";
    static constexpr std::string_view FankuiCommand = "FankuiCommand";
    static constexpr std::string_view FankuiProxy = "FankuiProxy";
    static constexpr std::string_view FankuiMediator = "FankuiMediator";

    static constexpr std::string_view RaidMapModule = "RaidMapModule";
    static constexpr std::string_view RaidMapCommand = "RaidMapCommand";
    // The missing Proxy constant says nothing about the id: RaidMapModuleID exists and is 13.
    static constexpr std::string_view RaidMapMediator = "RaidMapMediator";

    static constexpr std::string_view PetModule = "PetModule";
    static constexpr std::string_view PetCommand = "PetCommand";
    static constexpr std::string_view PetProxy = "PetProxy";
    static constexpr std::string_view PetMediator = "PetMediator";

    // The capitals differ from the id constant, which is LamianguanModuleID. Both C++ names and
    // these values are case sensitive, so neither form can stand in for the other.
    static constexpr std::string_view LaMianGuanModule = "LaMianGuanModule";
    static constexpr std::string_view LaMianGuanCommand = "LaMianGuanCommand";
    static constexpr std::string_view LaMianGuanProxy = "LaMianGuanProxy";
    static constexpr std::string_view LaMianGuanMediator = "LaMianGuanMediator";

    static constexpr std::string_view MineModule = "MineModule";
    static constexpr std::string_view MineCommand = "MineCommand";
    static constexpr std::string_view MineProxy = "MineProxy";
    // Repeated as a literal in the marquee list. No id constant carries this stem alone; the
    // closest name is SilverMineModuleID, 18, and nothing in this table ties the two together.
    static constexpr std::string_view MineMediator = "MineMediator";

    static constexpr std::string_view ShareDataModule = "ShareDataModule";
    static constexpr std::string_view ShareDataCommand = "ShareDataCommand";
    static constexpr std::string_view ShareDataProxy = "ShareDataProxy";
    static constexpr std::string_view ShareDataMediator = "ShareDataMediator";

    static constexpr std::string_view MinerAtlasModule = "MinerAtlasModule";
    // This is the one stem with a Proxy but no Command constant; every other stem has a Command.
    static constexpr std::string_view MinerAtlasProxy = "MinerAtlasProxy";
    static constexpr std::string_view MinerAtlasMediator = "MinerAtlasMediator";

    static constexpr std::string_view HireModule = "HireModule";
    static constexpr std::string_view HireCommand = "HireCommand";
    static constexpr std::string_view HireProxy = "HireProxy";
    static constexpr std::string_view HireMediator = "HireMediator";

    static constexpr std::string_view CardExchangeModule = "CardExchangeModule";
    static constexpr std::string_view CardExchangeCommand = "CardExchangeCommand";
    static constexpr std::string_view CardExchangeProxy = "CardExchangeProxy";
    static constexpr std::string_view CardExchangeMediator = "CardExchangeMediator";

    // Help and Helper are different stems, one character group apart. Help has three parts and
    // Helper has all four.
    static constexpr std::string_view HelpModule = "HelpModule";
    static constexpr std::string_view HelpCommand = "HelpCommand";
    static constexpr std::string_view HelpMediator = "HelpMediator";

    static constexpr std::string_view IncomeModule = "IncomeModule";
    static constexpr std::string_view IncomeCommand = "IncomeCommand";
    // No Proxy constant here either, as with Help above.
    static constexpr std::string_view IncomeMediator = "IncomeMediator";

    static constexpr std::string_view OpActivityModule = "OpActivityModule";
    static constexpr std::string_view OpActivityCommand = "OpActivityCommand";
    static constexpr std::string_view OpActivityProxy = "OpActivityProxy";
    static constexpr std::string_view OpActivityMediator = "OpActivityMediator";

    static constexpr std::string_view HelperModule = "HelperModule";
    static constexpr std::string_view HelperCommand = "HelperCommand";
    static constexpr std::string_view HelperProxy = "HelperProxy";
    static constexpr std::string_view HelperMediator = "HelperMediator";

    // The stem is in capitals in the values as well, so VipModule would not compare equal.
    static constexpr std::string_view VIPModule = "VIPModule";
    static constexpr std::string_view VIPCommand = "VIPCommand";
    static constexpr std::string_view VIPProxy = "VIPProxy";
    static constexpr std::string_view VIPMediator = "VIPMediator";

    static constexpr std::string_view AsgardModule = "AsgardModule";
    static constexpr std::string_view AsgardCommand = "AsgardCommand";
    static constexpr std::string_view AsgardProxy = "AsgardProxy";
    // Its text is also in the marquee list, and the two have to stay identical.
    static constexpr std::string_view AsgardMediator = "AsgardMediator";

    static constexpr std::string_view TrainingRoomModule = "TrainingRoomModule";
    static constexpr std::string_view TrainingRoomCommand = "TrainingRoomCommand";
    // A row without a Proxy, although the function has both an id, 20, and a display text.
    static constexpr std::string_view TrainingRoomMediator = "TrainingRoomMediator";

    static constexpr std::string_view LostTowerModule = "LostTowerModule";
    static constexpr std::string_view LostTowerCommand = "LostTowerCommand";
    static constexpr std::string_view LostTowerProxy = "LostTowerProxy";
    // The last of the five names, in this table's order, that the marquee list repeats as
    // literals. The others are the mediators of MainUI, NormalRaid, Mine and Asgard.
    static constexpr std::string_view LostTowerMediator = "LostTowerMediator";

    static constexpr std::string_view RandomShopModule = "RandomShopModule";
    static constexpr std::string_view RandomShopCommand = "RandomShopCommand";
    static constexpr std::string_view RandomShopProxy = "RandomShopProxy";
    static constexpr std::string_view RandomShopMediator = "RandomShopMediator";

    // From here through Billboard, five rows in a row have no Proxy constant.
    static constexpr std::string_view StrategyModule = "StrategyModule";
    static constexpr std::string_view StrategyCommand = "StrategyCommand";
    static constexpr std::string_view StrategyMediator = "StrategyMediator";

    static constexpr std::string_view ChooseServersModule = "ChooseServersModule";
    static constexpr std::string_view ChooseServersCommand = "ChooseServersCommand";
    static constexpr std::string_view ChooseServersMediator = "ChooseServersMediator";

    static constexpr std::string_view SetupModule = "SetupModule";
    static constexpr std::string_view SetupCommand = "SetupCommand";
    static constexpr std::string_view SetupMediator = "SetupMediator";

    // Activity is also the ending of OpActivity and LotteryActivity, so a suffix test such as
    // "ends with ActivityModule" would match three different modules.
    static constexpr std::string_view ActivityModule = "ActivityModule";
    static constexpr std::string_view ActivityCommand = "ActivityCommand";
    static constexpr std::string_view ActivityMediator = "ActivityMediator";

    static constexpr std::string_view BillboardModule = "BillboardModule";
    static constexpr std::string_view BillboardCommand = "BillboardCommand";
    // Has an id, 31, but no display text in the last group.
    static constexpr std::string_view BillboardMediator = "BillboardMediator";

    static constexpr std::string_view ClawCardModule = "ClawCardModule";
    static constexpr std::string_view ClawCardCommand = "ClawCardCommand";
    static constexpr std::string_view ClawCardProxy = "ClawCardProxy";
    static constexpr std::string_view ClawCardMediator = "ClawCardMediator";

    static constexpr std::string_view WorldBossModule = "WorldBossModule";
    static constexpr std::string_view WorldBossCommand = "WorldBossCommand";
    static constexpr std::string_view WorldBossProxy = "WorldBossProxy";
    static constexpr std::string_view WorldBossMediator = "WorldBossMediator";

    // Separate from Pet, which has id 12. PetTrans has id 23 without part names, and PetRoom has
    // part names without an id.
    static constexpr std::string_view PetRoomModule = "PetRoomModule";
    static constexpr std::string_view PetRoomCommand = "PetRoomCommand";
    static constexpr std::string_view PetRoomProxy = "PetRoomProxy";
    static constexpr std::string_view PetRoomMediator = "PetRoomMediator";

    // Spelled with a q in both identifier and value. Code that writes the name as a literal has to
    // use the same letter.
    static constexpr std::string_view RecharqeModule = "RecharqeModule";
    static constexpr std::string_view RecharqeCommand = "RecharqeCommand";
    static constexpr std::string_view RecharqeProxy = "RecharqeProxy";
    static constexpr std::string_view RecharqeMediator = "RecharqeMediator";

    // MessageBoxGonggaoOpen contains this word but belongs to the MessageBox family of
    // notifications, not to this row.
    static constexpr std::string_view GonggaoModule = "GonggaoModule";
    static constexpr std::string_view GonggaoCommand = "GonggaoCommand";
    static constexpr std::string_view GonggaoProxy = "GonggaoProxy";
    static constexpr std::string_view GonggaoMediator = "GonggaoMediator";

    static constexpr std::string_view BenefitModule = "BenefitModule";
    static constexpr std::string_view BenefitCommand = "BenefitCommand";
    static constexpr std::string_view BenefitProxy = "BenefitProxy";
    static constexpr std::string_view BenefitMediator = "BenefitMediator";

    static constexpr std::string_view CardUpgradeModule = "CardUpgradeModule";
    static constexpr std::string_view CardUpgradeCommand = "CardUpgradeCommand";
    static constexpr std::string_view CardUpgradeProxy = "CardUpgradeProxy";
    static constexpr std::string_view CardUpgradeMediator = "CardUpgradeMediator";

    // The related constants change their form from group to group: SarvekRoadModuleID is 50, and
    // the display text is SARVEKROAD_InsName.
    static constexpr std::string_view SarvekRoadModule = "SarvekRoadModule";
    static constexpr std::string_view SarvekRoadCommand = "SarvekRoadCommand";
    static constexpr std::string_view SarvekRoadProxy = "SarvekRoadProxy";
    static constexpr std::string_view SarvekRoadMediator = "SarvekRoadMediator";

    static constexpr std::string_view SevenLoginModule = "SevenLoginModule";
    static constexpr std::string_view SevenLoginCommand = "SevenLoginCommand";
    static constexpr std::string_view SevenLoginProxy = "SevenLoginProxy";
    static constexpr std::string_view SevenLoginMediator = "SevenLoginMediator";

    static constexpr std::string_view TrialModule = "TrialModule";
    static constexpr std::string_view TrialCommand = "TrialCommand";
    static constexpr std::string_view TrialProxy = "TrialProxy";
    static constexpr std::string_view TrialMediator = "TrialMediator";

    static constexpr std::string_view GuildModule = "GuildModule";
    static constexpr std::string_view GuildCommand = "GuildCommand";
    static constexpr std::string_view GuildProxy = "GuildProxy";
    static constexpr std::string_view GuildMediator = "GuildMediator";

    static constexpr std::string_view DirectoryModule = "DirectoryModule";
    static constexpr std::string_view DirectoryCommand = "DirectoryCommand";
    // No Proxy constant, and neither an id nor a display text for this stem.
    static constexpr std::string_view DirectoryMediator = "DirectoryMediator";

    // GuildModuleID, 33, goes with the Guild name; GuildRaid has no id constant of its own.
    static constexpr std::string_view GuildRaidModule = "GuildRaidModule";
    static constexpr std::string_view GuildRaidCommand = "GuildRaidCommand";
    static constexpr std::string_view GuildRaidProxy = "GuildRaidProxy";
    static constexpr std::string_view GuildRaidMediator = "GuildRaidMediator";

    static constexpr std::string_view BigWheelModule = "BigWheelModule";
    static constexpr std::string_view BigWheelCommand = "BigWheelCommand";
    static constexpr std::string_view BigWheelProxy = "BigWheelProxy";
    static constexpr std::string_view BigWheelMediator = "BigWheelMediator";

    static constexpr std::string_view GoldFangModule = "GoldFangModule";
    static constexpr std::string_view GoldFangCommand = "GoldFangCommand";
    static constexpr std::string_view GoldFangProxy = "GoldFangProxy";
    static constexpr std::string_view GoldFangMediator = "GoldFangMediator";

    static constexpr std::string_view LifeSoulModule = "LifeSoulModule";
    static constexpr std::string_view LifeSoulCommand = "LifeSoulCommand";
    static constexpr std::string_view LifeSoulProxy = "LifeSoulProxy";
    static constexpr std::string_view LifeSoulMediator = "LifeSoulMediator";

    // The matching number is TeamRaidID, without the word Module that most id constants carry, so
    // a search for TeamRaidModuleID finds nothing.
    static constexpr std::string_view TeamRaidModule = "TeamRaidModule";
    static constexpr std::string_view TeamRaidCommand = "TeamRaidCommand";
    static constexpr std::string_view TeamRaidProxy = "TeamRaidProxy";
    static constexpr std::string_view TeamRaidMediator = "TeamRaidMediator";

    static constexpr std::string_view TeamInviteModule = "TeamInviteModule";
    static constexpr std::string_view TeamInviteCommand = "TeamInviteCommand";
    static constexpr std::string_view TeamInviteProxy = "TeamInviteProxy";
    static constexpr std::string_view TeamInviteMediator = "TeamInviteMediator";

    static constexpr std::string_view LotteryActivityModule = "LotteryActivityModule";
    static constexpr std::string_view LotteryActivityCommand = "LotteryActivityCommand";
    static constexpr std::string_view LotteryActivityProxy = "LotteryActivityProxy";
    // A new row goes after this one. Give each constant its own name as its value, and add an id
    // and a display text below if the function needs them, since nothing here derives one from
    // another.
    static constexpr std::string_view LotteryActivityMediator = "LotteryActivityMediator";

    // Shared notification names.
    static constexpr std::string_view INIT_SOCKETMODULE = "ModuleManagerProxy_initSocket";
    // Many values in this group differ from their identifiers. Here the value starts with
    // ModuleManagerProxy_, so use the constant rather than typing its name as text.
    static constexpr std::string_view DESTROY_SOCKETMODULE = "ModuleManagerProxy_destroySocket";
    static constexpr std::string_view OPEN_SOCKET_CLOSE = "ModuleManagerProxy_openSocketClose";
    // The value is spelled NetMananger, unlike the NetManager part names above. Sender and
    // receiver match only if both use exactly this text, which the shared constant ensures.
    static constexpr std::string_view SEND_PROTOCOL = "NetMananger_SEND_PROTOCOL";
    static constexpr std::string_view DISPOSE_BATTLE_PNG = "BattleProxy_dispose_battle_png";
    static constexpr std::string_view FightResultNext = "FightResultNext";
    // Differs from FightResultNext only in its last word; neither value is a prefix of the other,
    // and neither equals a FightResult part name.
    static constexpr std::string_view FightResultReplay = "FightResultReplay";
    // The notifications with this prefix come mostly as Open and Close pairs: plain, Shop, Warn,
    // Text and Bulletin. MessageBoxOpen and MessageBoxShopOpen are different strings, so a Close
    // constant has to come from the same pair as its Open.
    static constexpr std::string_view MessageBoxOpen = "MessageBoxOpen";
    static constexpr std::string_view MessageBoxClose = "MessageBoxClose";
    static constexpr std::string_view MessageBoxShopOpen = "MessageBoxShopOpen";
    static constexpr std::string_view MessageBoxShopClose = "MessageBoxShopClose";
    // Stands alone, with no Open or Close variant of its own.
    static constexpr std::string_view MessageBoxUpdate = "MessageBoxUpdate";
    static constexpr std::string_view MessageBoxWarnOpen = "MessageBoxWarnOpen";
    static constexpr std::string_view MessageBoxWarnClose = "MessageBoxWarnClose";
    static constexpr std::string_view MessageBoxTextOpen = "MessageBoxTextOpen";
    static constexpr std::string_view MessageBoxTextClose = "MessageBoxTextClose";
    // This one has no matching Close constant, while the Bulletin name just below has both.
    static constexpr std::string_view MessageBoxGonggaoOpen = "MessageBoxGonggaoOpen";
    static constexpr std::string_view MessageBoxBulletinOpen = "MessageBoxBulletinOpen";
    static constexpr std::string_view MessageBoxBulletinClose = "MessageBoxBulletinClose";
    static constexpr std::string_view StartDrag = "StartDrag";
    static constexpr std::string_view StopDrag = "StopDrag";
    static constexpr std::string_view MallPayLogin = "MallPayLogin";
    // The value is in lower case, unlike the identifier. An identifier copied as text would not
    // match it.
    static constexpr std::string_view MAINUI_CHAT_CLICK = "mainui_chat_click";
    // The value carries a friend_ prefix that the identifier does not show, so a search for the
    // text in other code has to start from the value.
    static constexpr std::string_view PROTOCOL_CHECK_PERSON = "friend_protocolCheckPerson";
    static constexpr std::string_view NativeLaunchGame = "NativeLaunchGame";
    static constexpr std::string_view NativeCloseGame = "NativeCloseGame";
    static constexpr std::string_view LoginFB = "LoginFB";
    static constexpr std::string_view InitSDK = "InitSDK";
    static constexpr std::string_view returnLogin = "returnLogin";
    static constexpr std::string_view LoginSelect = "LoginSelect";
    static constexpr std::string_view FestivalRequest = "FestivalRequest";
    // The value starts with a small d, in contrast to the identifier. The three drop names after
    // it are written the same way on both sides.
    static constexpr std::string_view DelayDrop = "delayDrop";
    static constexpr std::string_view creatDropItem = "creatDropItem";
    static constexpr std::string_view delDropItem = "delDropItem";
    static constexpr std::string_view showDropItem = "showDropItem";

    // Module ids (the game's function numbers).
    static constexpr int MainUIModuleID = 0;
    // The numbers are written out instead of being counted by an enum, so adding or moving a line
    // leaves the others unchanged. The compiler does not check them for duplicates; look through
    // the whole group before choosing a new one.
    static constexpr int RoleBagModuleID = 1;
    static constexpr int SkillModuleID = 2;
    static constexpr int CardBookModuleID = 3;
    static constexpr int UpgradePlayerModuleID = 4;
    static constexpr int SmithyModuleID = 5;
    static constexpr int NormalRaidModuleID = 6;
    static constexpr int TeamCopyModuleID = 7;
    static constexpr int FriendModuleID = 8;
    static constexpr int ChatModuleID = 9;
    static constexpr int ArenaModuleID = 10;
    static constexpr int MallModuleID = 11;
    static constexpr int PetModuleID = 12;
    static constexpr int RaidMapModuleID = 13;
    static constexpr int HireModuleID = 14;
    static constexpr int AsgardModuleID = 15;
    static constexpr int MissionModuleID = 16;
    static constexpr int LostTowerModuleID = 17;
    // Has a display text but no part names under the SilverMine stem.
    static constexpr int SilverMineModuleID = 18;
    static constexpr int RandomShopModuleID = 19;
    static constexpr int TrainingRoomModuleID = 20;
    static constexpr int ClawCardModuleID = 21;
    static constexpr int WorldBossModuleID = 22;
    // Currently equal to MaxModuleID, so a switch that used both as case labels would not compile.
    static constexpr int PetTransModuleID = 23;
    // Upper end of the unbroken run 0 to 23, not the largest id in the table. A loop from 0
    // through this value covers 24 ids, and an array indexed by them needs 24 slots. Ids from 30
    // on lie outside it, so they have to be handled separately. If the run grows, this value has
    // to grow with it.
    static constexpr int MaxModuleID = 23;
    // The second run starts here and goes to 38. The numbers 24 to 29 have no constant, so do not
    // assume that an id plus one is also valid.
    static constexpr int LamianguanModuleID = 30;
    static constexpr int BillboardModuleID = 31;
    static constexpr int TrialModuleID = 32;
    static constexpr int GuildModuleID = 33;
    static constexpr int BigWheelModuleID = 34;
    static constexpr int GoldFangModuleID = 35;
    static constexpr int LifeSoulModuleID = 36;
    static constexpr int FestivalShopModuleID = 37;
    static constexpr int LotteryActivityModuleID = 38;
    // After another gap, 39 to 49, this short run covers 50 to 53.
    static constexpr int SarvekRoadModuleID = 50;
    static constexpr int TeamRaidID = 51;
    // This id and CASTING_ID have neither part names nor display texts in the table.
    static constexpr int GODCAST_ID = 52;
    static constexpr int CASTING_ID = 53;
    // The ids from here on are sparse: 200 and 201, then 2000 and above. A map or a switch suits
    // them better than an array indexed by id.
    static constexpr int RICHANG_ACTIVITY_ID = 200;
    static constexpr int FortuneCatModuleID = 201;
    static constexpr int ZHENWEI_2 = 2000;
    static constexpr int ZHENWEI_3 = 2001;
    // The number 2002 has no constant, so the step from ZHENWEI_3 to this id is two.
    static constexpr int XILIAN_SMITH_ID = 2003;
    static constexpr int FENJIE_SMITH_ID = 2004;
    static constexpr int XIANGQIAN_SMITH_ID = 2005;

    // Display names of the functions.
    static constexpr std::string_view MainUIModuleInsName = "主城";
    // Views count char units, not characters: in UTF-8 the two-character 主城 has size() 6. Cutting
    // such a text at an arbitrary byte can split a character.
    static constexpr std::string_view RoleBagModuleInsName = "背包";
    static constexpr std::string_view SkillModuleInsName = "技能";
    // The text is 忍者学院, which does not follow from the identifier. When looking for the source of
    // a text seen on screen, search for the text and not for a translation of the name.
    static constexpr std::string_view CardBookModuleInsName = "忍者学院";
    static constexpr std::string_view SmithyModuleInsName = "鐵匠鋪";
    static constexpr std::string_view NormalRaidModuleInsName = "副本";
    static constexpr std::string_view TeamCopyModuleInsName = "組隊副本";
    static constexpr std::string_view ArenaModuleInsName = "競技場";
    static constexpr std::string_view MallModuleInsName = "商店";
    static constexpr std::string_view PetModuleInsName = "通靈屋";
    // Shares its wording with ZHENWEI_2_InsName and ZHENWEI_3_InsName, which add the digits 2 and
    // 3. An exact comparison keeps the three apart, a prefix test does not.
    static constexpr std::string_view HireModuleInsName = "陣位";
    static constexpr std::string_view AsgardModuleInsName = "妙木山";
    // Written in simplified characters, whereas texts such as 競技場 are in traditional ones. The two
    // forms are different characters, so comparisons need the exact form stored here.
    static constexpr std::string_view MissionModuleInsName = "任务";
    static constexpr std::string_view LostTowerModuleInsName = "失落之塔";
    static constexpr std::string_view SilverMineModuleInsName = "礦洞";
    // The text speaks of a hot spring, while the identifier and the id constant say TrainingRoom.
    static constexpr std::string_view TrainingRoomModuleInsName = "木葉溫泉";
    static constexpr std::string_view ClawCardModuleInsName = "名忍堂";
    static constexpr std::string_view WorldBossModuleInsName = "世界boss";
    static constexpr std::string_view PetTransModuleInsName = "轉化屋";
    // From here the naming pattern varies: some constants drop the word Module, and some are in
    // capitals. The id belonging to this text is TrialModuleID, 32.
    static constexpr std::string_view TRIAL_InsName = "試煉之地";
    static constexpr std::string_view Guild_InsName = "家族";
    static constexpr std::string_view BigWheel_InsName = "大轉盤抽獎";
    static constexpr std::string_view GoldFang_InsName = "煉金坊";
    static constexpr std::string_view LifeSoul_InsName = "命魂";
    static constexpr std::string_view FestivalShopModuleInsName = "节日商店";
    static constexpr std::string_view LotteryActivity_InsName = "抽奖";
    static constexpr std::string_view SARVEKROAD_InsName = "苍岚之路";
    static constexpr std::string_view RICHANG_ACTIVITY_InsName = "日常";
    static constexpr std::string_view FortuneCatModuleInsName = "招財貓";
    static constexpr std::string_view ZHENWEI_2_InsName = "陣位2";
    static constexpr std::string_view ZHENWEI_3_InsName = "陣位3";
    // The three texts with this prefix are spelled SIMITH, while their ids are spelled SMITH and
    // put the word in the middle, as in XILIAN_SMITH_ID. Pairing them by building one name from
    // the other does not work.
    static constexpr std::string_view SIMITH_XILIAN_InsName = "裝備洗練";
    static constexpr std::string_view SIMITH_FENJIE_InsName = "裝備分解";
    // Belongs by name to XIANGQIAN_SMITH_ID, 2005. The text itself speaks of combining gems.
    static constexpr std::string_view SIMITH_XIANGQIAN_InsName = "寶石合成";
    static constexpr std::string_view UpgradePlayerModuleInsName = "";
    static constexpr std::string_view FriendModuleInsName = "好友";
    // Despite the ModuleID in its name, this is a text like its neighbours; the number is
    // ChatModuleID, 9.
    static constexpr std::string_view ChatModuleIDInsName = "";
    static constexpr std::string_view RaidMapModuleInsName = "";
    static constexpr std::string_view RandomShopModuleInsName = "";
    // The only display text here whose function has no id constant, so a lookup that starts from
    // an id cannot reach it.
    static constexpr std::string_view FIGHTRESULT_InsName = "战斗结算";
};

}  // namespace utils
