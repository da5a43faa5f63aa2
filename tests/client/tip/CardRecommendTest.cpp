// The recommendation panel beside the tip of a team slot's card: its place,
// its two pages from the sample recommendation tables, its aptitude triangle,
// and the one panel shared by every card tip of the run.
#include "tests/client/tip/TipFixture.h"

#include <cmath>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/CardRecommendation.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/CardTuijianTip.h"
#include "client/tip/view/TipsSingleCardPanel.h"
#include "platform/render/StageRenderer.h"

namespace {

using tip_test::TipFixture;

class CardRecommend : public TipFixture {
protected:
    std::shared_ptr<tip::CardTip> slotCard(int fromType = 2) {
        auto item = fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = 16;
            h.itemId = 3001;
            h.price = 300;
            h.priceType = -2;
            fixtures::head(b, h);
            fixtures::fighter(b, 1001, 10);
            b.writeInt(0);
            b.writeInt(0);
        });
        // The appearance of the sample tables' recommendation rows.
        std::dynamic_pointer_cast<GameLogic::FighterCard>(item)->fighter->appr = 10001;
        return std::dynamic_pointer_cast<tip::CardTip>(open(item, fromType, 0));
    }
    static std::shared_ptr<platform::DisplayObjectContainer> box(
        const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildByName(name));
    }
    static std::string text(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(c->getChildByName(name));
        return tf ? tf->text() : "<none>";
    }
};

TEST_F(CardRecommend, ATeamSlotsCardShowsThePanelAtItsLeftWithBothPages) {
    auto t = slotCard();
    ASSERT_TRUE(t);
    auto m = t->recommendation();
    ASSERT_TRUE(m) << "a team slot's card tip holds the recommendation panel";
    EXPECT_FALSE(t->picturePanel());
    auto art = t->ui();
    EXPECT_EQ(m->parent(), art.get());
    EXPECT_EQ(art->getChildIndex(*m), 0) << "behind the tip's own contents";
    EXPECT_DOUBLE_EQ(m->x(), -m->width());
    EXPECT_DOUBLE_EQ(m->y(), -10);
    EXPECT_DOUBLE_EQ(art->x(), -(0.8 * m->width() - 50));
    auto b = m->getBounds(stage.get());
    EXPECT_GE(b.x, 0) << "the panel stays on the stage";

    // The recommendation page: tendencies, their texts and the skills.
    auto& panel = tip::CardTuijianTip::instance(loop.services());
    EXPECT_EQ(panel.tab(), 0);
    auto page = box(m, "tuijianMc");
    EXPECT_TRUE(page->visible());
    EXPECT_FALSE(box(m, "jingjieMc")->visible());
    EXPECT_EQ(text(page, "pianxiang"), "培养偏向：");
    const std::pair<int, const char*> abilities[] = {{34, "攻击"}, {48, "暴击"}, {38, "速度"}};
    for (int i = 0; i < 3; ++i) {
        auto pro = std::dynamic_pointer_cast<platform::MovieClip>(page->getChildByName("pro" + std::to_string(i)));
        EXPECT_EQ(pro->currentFrame(), abilities[i].first) << i;
        EXPECT_EQ(text(page, "tip" + std::to_string(i)), abilities[i].second) << i;
    }
    EXPECT_FALSE(page->getChildByName("pro3")->visible()) << "three tendencies only";
    EXPECT_FALSE(page->getChildByName("tip3")->visible());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(page->getChildByName("skillitem" + std::to_string(i))->visible(), i < 2) << i;
    // The triangle: each corner the aptitude's share of its maximum along
    // its anchor from the middle (attack 1.5/4, body 1.1/3, speed 0.9/2).
    const auto* c = panel.triangle();
    EXPECT_DOUBLE_EQ(c[0].x, 60);
    EXPECT_DOUBLE_EQ(c[0].y, 70 - 70 * 1.5 / 4);
    EXPECT_NEAR(c[1].x, 60 - 60 * 1.1 / 3, 1e-9);
    EXPECT_NEAR(c[2].y, 70 + 40 * 0.9 / 2, 1e-9);
    loop.advance(100);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/tip-card-recommend.png");

    // The skill-set page on the second tab.
    auto tab1 = box(box(m, "tabMc"), "tab_1");
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    tab1->dispatchEvent(click);
    EXPECT_EQ(panel.tab(), 1);
    auto sets = box(m, "jingjieMc");
    EXPECT_TRUE(sets->visible());
    EXPECT_FALSE(page->visible());
    EXPECT_EQ(text(sets, "tips"), "均衡搭配");
    const bool common[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sets->getChildByName("skillitem" + std::to_string(i))->visible(), common[i]) << i;
    auto attack = box(sets, "skill0");
    EXPECT_EQ(text(attack, "tips"), "全力输出");
    EXPECT_TRUE(attack->getChildByName("skillitem1")->visible());
    EXPECT_FALSE(attack->getChildByName("skillitem2")->visible());
    EXPECT_FALSE(box(sets, "skill2")->getChildByName("skillitem0")->visible()) << "an empty speed set";

    // Closing the tip takes the panel off; it is kept for the next one.
    t->release();
    EXPECT_FALSE(m->parent());
    EXPECT_EQ(panel.fillings(), 1);
}

TEST_F(CardRecommend, OnePanelFilledOncePerAppearanceUntilTheSkillScreenResetsIt) {
    auto first = slotCard();
    ASSERT_TRUE(first && first->recommendation());
    auto& panel = tip::CardTuijianTip::instance(loop.services());
    panel.selectTab(1);
    auto shared = first->recommendation();
    first->release();
    auto second = slotCard();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->recommendation(), shared) << "the same panel";
    EXPECT_EQ(panel.fillings(), 1) << "the same appearance is not filled again";
    EXPECT_EQ(panel.tab(), 0) << "every show returns to the first tab";
    second->release();
    tip::CardRecommendation(loop.services()).forgetAppearance();  // the skill screen closed
    auto third = slotCard();
    EXPECT_EQ(panel.fillings(), 2);
    third->release();
    // A bag card and a gift-pack card show the picture panel instead.
    for (int fromType : {0, 14}) {
        auto t = slotCard(fromType);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->recommendation()) << fromType;
        EXPECT_TRUE(t->picturePanel()) << fromType;
        t->release();
    }
}

// The picture panel's button opens where the card can be obtained; a row is
// open when a stage of it is cleared or its feature opened, and its go button
// opens the targets from the last to the first.
TEST_F(CardRecommend, ThePicturePanelsButtonShowsTheCardsSourcesAndTakesThePlayerThere) {
    auto share = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    facade->registerProxy(share);
    share->player = player;
    share->chapterId = 2;
    share->sectionId = 201;  // chapter 1 cleared, chapter 2 just reached
    share->functions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1});
    loop.services().provide(std::make_shared<GameLogic::NormalRaidManager>());
    std::vector<std::pair<std::string, com::RecordPtr>> opened;
    std::vector<std::string> closed;
    facade->registerObserver("ModuleManager_OpenModule", &opened, [&](platform::Notification& n) {
        const auto* r = n.bodyAs<com::RecordPtr>();
        opened.emplace_back(n.type(), r ? *r : nullptr);
    });
    facade->registerObserver("ModuleManager_CloseModule", &closed,
                             [&](platform::Notification& n) { closed.push_back(n.type()); });

    auto t = slotCard(0);
    ASSERT_TRUE(t && t->picturePanel() && t->naviPanel());
    auto& navi = *t->naviPanel();
    EXPECT_FALSE(navi.visible()) << "hidden until asked for";
    ASSERT_TRUE(t->picturePanel()->clickBntFun);
    t->picturePanel()->clickBntFun();
    ASSERT_TRUE(navi.visible());
    EXPECT_EQ(navi.ui()->parent(), GameLogic::LayerManager::uiLayer().get());
    EXPECT_EQ(text(navi.ui(), "nameTf"), "秋原卡");
    EXPECT_EQ(text(navi.ui(), "descTf"), "完成第一章可招募") << "a card shows the row's own text";
    EXPECT_EQ(text(navi.ui(), "lvTf").rfind("Lv:", 0), 0u);
    ASSERT_EQ(navi.rows().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(navi.rows()[i]->art()->y(), 81.0 * i);
    struct Case {
        std::vector<int> targets;
        bool button, closedText;
    };
    const Case cases[] = {{{101, 205}, true, false}, {{1, 21}, true, false}, {{0}, false, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = *navi.rows()[i];
        EXPECT_EQ(row.targets(), cases[i].targets) << i;
        EXPECT_TRUE(row.isFighterCard());
        EXPECT_EQ(row.button()->skin->visible(), cases[i].button) << i;
        EXPECT_EQ(row.art()->getChildByName("opentf")->visible(), cases[i].closedText) << i;
    }

    // Bag and card draw: the card draw first (the last target), then the bag.
    navi.rows()[1]->go();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].first, "ClawCardModule");
    EXPECT_EQ(opened[1].first, "RoleBagModule");
    EXPECT_FALSE(navi.visible()) << "the popup closes";
    EXPECT_EQ(closed, (std::vector<std::string>{"CardUpgradeModule"}));
    // A card's stage target opens that stage itself, even one not cleared.
    opened.clear();
    closed.clear();
    t->openGetPanel();
    navi.rows()[0]->go();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "NormalRaidModule");
    EXPECT_EQ(opened[0].second->value<int>("chapterId"), 2);
    EXPECT_EQ(opened[0].second->value<int>("sectionId"), 205);
    EXPECT_EQ(opened[0].second->value<int>("isSweep"), 1);
    EXPECT_EQ(closed, (std::vector<std::string>{"MainUIModule", "SkillModule", "CardUpgradeModule"}));
    // Without a cleared stage or an opened feature the row says so instead.
    share->sectionId = 101;
    share->chapterId = 1;
    share->functions->clear();
    t->openGetPanel();
    EXPECT_FALSE(navi.rows()[0]->button()->skin->visible());
    EXPECT_TRUE(navi.rows()[0]->art()->getChildByName("opentf")->visible());
    auto naviArt = navi.ui();
    t->release();
    EXPECT_FALSE(naviArt->parent()) << "released with the tip";
    facade->removeObserver("ModuleManager_OpenModule", &opened);
    facade->removeObserver("ModuleManager_CloseModule", &closed);
    facade->removeProxy(std::string(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace
