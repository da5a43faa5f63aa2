#pragma once
// The first three tabs of a workshop's bag strip ("tablist2") stand for the
// three team slots: the slot's fighter head with its level ("cardicon",
// "useSp"), or the slot's name ("nameTf") and no touch when the slot is
// closed. `dark` greys them and takes their touch (a tab that lists the bag only).
namespace GameLogic {

class TabList;

void drawTeamTabs(TabList& strip, bool dark);

}  // namespace GameLogic
