// The character sheet's numbers: the attribute texts with their derived
// parts, the sheet slot of each gear place and the realm glows.
#include <gtest/gtest.h>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"

namespace {

using GameLogic::AttributePanel;

TEST(AttributePanelTest, DerivedPartsOfTheAttributes) {
    struct Case {
        int speed, defense;
        const char* speedPart;
        const char* defencePart;
    } cases[] = {{100, 6000, " (10.0s/", " (54.0%"}, {300, 4000, " (9.1s/", " (40.0%"}};
    for (const auto& c : cases) {
        GameLogic::Fighter f;
        f.speed = c.speed;
        f.defense = c.defense;
        f.minattack = 320;
        f.critical = 1234.9;
        const auto texts = AttributePanel::attributeTexts(f);
        EXPECT_EQ(texts[2], "320-320") << "both ends are the fighter's attack";
        EXPECT_NE(texts[3].find(c.speedPart), std::string::npos) << texts[3];
        EXPECT_EQ(texts[3].rfind(std::to_string(c.speed) + "<font color=\"#0000ff\">", 0), 0u) << texts[3];
        EXPECT_NE(texts[4].find(c.defencePart), std::string::npos) << texts[4];
        EXPECT_EQ(texts[5].rfind("1234<font", 0), 0u) << "ratings show whole: " << texts[5];
    }
    GameLogic::Fighter still;
    EXPECT_NE(AttributePanel::attributeTexts(still)[3].find(" (0.0s/"), std::string::npos)
        << "speed 0 has no round time: " << AttributePanel::attributeTexts(still)[3];
    const auto empty = AttributePanel::emptyAttributeTexts();
    EXPECT_EQ(empty[0], "0");
    EXPECT_EQ(empty[2], "0-0");
}

TEST(AttributePanelTest, GearPlacesAndRealmGlows) {
    const int places[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    const int slots[] = {0, 1, 2, 3, -1, -1, 4, 5, -1};
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(AttributePanel::slotOfPlace(places[i]), slots[i]) << places[i];
    EXPECT_EQ(AttributePanel::glowSymbol(22), "");
    EXPECT_EQ(AttributePanel::glowSymbol(23), "chenghao_effect");
    EXPECT_EQ(AttributePanel::glowSymbol(24), "chenghao_effect_1");
    EXPECT_EQ(AttributePanel::glowSymbol(25), "chenghao_effect_2");
    EXPECT_EQ(AttributePanel::glowSymbol(26), "");
}

}  // namespace
