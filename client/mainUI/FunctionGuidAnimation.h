/*
 * Builds a set of string constants from one macro, so that a constant's identifier and its text
 * cannot drift apart, and pairs them with a small record of a number and a name.
 */
#pragma once
// The vocabulary of guide target names: each constant holds its own name.
// Screens label the guide targets they publish with these names.
#include <string_view>

namespace mainUI {

struct FunctionGuidAnimation {
// The # operator turns the argument into a string literal: RaidMapBtn_2 holds "RaidMapBtn_2".
// Renaming a constant therefore changes its text too, and code that compares with the old literal
// stops matching. The macro is undefined after the list so that it does not leak into including
// files.
#define VELMORA_GUIDE_NAME(n) static constexpr std::string_view n = #n;
    VELMORA_GUIDE_NAME(userHead)
    VELMORA_GUIDE_NAME(MainSkillBtn)
    VELMORA_GUIDE_NAME(MainUIUpBtn)
    VELMORA_GUIDE_NAME(MainUIRaidBtn)
    VELMORA_GUIDE_NAME(MissionIconBtn)
    VELMORA_GUIDE_NAME(MainUITeamBtn)
    VELMORA_GUIDE_NAME(MainMapUIArenaBtn)
    VELMORA_GUIDE_NAME(MainMapUICardBookBtn)
    VELMORA_GUIDE_NAME(MainMapIzakayaBtn)
    VELMORA_GUIDE_NAME(MainMapmiaokiyamaBtn)
    VELMORA_GUIDE_NAME(MainPetBtn)
    VELMORA_GUIDE_NAME(MainUISmithIcon)
    VELMORA_GUIDE_NAME(ArenaPepoleListItem)
    VELMORA_GUIDE_NAME(ArenaPepoleListChallengeBtn)
    VELMORA_GUIDE_NAME(ArenaUpgradeTab)
    VELMORA_GUIDE_NAME(UpgradeUpBtn)
    VELMORA_GUIDE_NAME(RaidMapBtn_2)
    VELMORA_GUIDE_NAME(RaidMapBtn_3)
    VELMORA_GUIDE_NAME(RaidChapterBtn_1)
    VELMORA_GUIDE_NAME(RaidChapterBtn_5)
    VELMORA_GUIDE_NAME(RaidChapterBtn_10)
    VELMORA_GUIDE_NAME(RaidChapterBtn_15)
    VELMORA_GUIDE_NAME(RaidFightBtn)
    VELMORA_GUIDE_NAME(RaidSkillBtn)
    VELMORA_GUIDE_NAME(RecuriteViewBtn)
    VELMORA_GUIDE_NAME(FighterCard_11)
    VELMORA_GUIDE_NAME(FighterActivateBtn)
    VELMORA_GUIDE_NAME(SkillAvailabeSkillIcon_7)
    VELMORA_GUIDE_NAME(SkillAvailabeSkillIcon_13)
    VELMORA_GUIDE_NAME(EmptySkillCao)
    VELMORA_GUIDE_NAME(baptizeBtn)
    VELMORA_GUIDE_NAME(baptizeSaveBtn)
    VELMORA_GUIDE_NAME(MainMallBtn)
    VELMORA_GUIDE_NAME(MainUIClawCardBtn)
    VELMORA_GUIDE_NAME(MainMineBtn)
    VELMORA_GUIDE_NAME(MainSpaBtn)
    VELMORA_GUIDE_NAME(startTrainBtn)
    VELMORA_GUIDE_NAME(SpaCloseBtn)
    VELMORA_GUIDE_NAME(MainLostTowerBtn)
    VELMORA_GUIDE_NAME(MainUIQuickRaidBtn)
    VELMORA_GUIDE_NAME(RaidCallengeBtn)
    VELMORA_GUIDE_NAME(RoleBaggeItem_7)
    VELMORA_GUIDE_NAME(RoleSlot)
#undef VELMORA_GUIDE_NAME
    static constexpr int FighterCardID_11 = 11;

    int type = 0;
    // A view, not a copy: the text must outlive this object. The constants above qualify, since
    // string literals last for the whole program.
    std::string_view Action;
};

}  // namespace mainUI
