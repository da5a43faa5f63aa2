// Each tip kind from an item read from its record bytes, with its texts from
// the sample tables.
#include "tests/client/tip/TipFixture.h"

#include <map>

#include "client/GameLogic/Player/Player.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/ComposeTips.h"
#include "client/tip/view/EquipTip.h"
#include "client/tip/view/PetSoulGemTips.h"
#include "client/tip/view/TipsSingleCardPanel.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/ScrollView.h"

namespace {

using tip_test::TipFixture;
using utils::Module;

// Items are read from record bytes, adjusted where a test needs an exact value, and opened through
// the service; the tests then read the tip's groups back as text and look for the expected lines
// in it. Tests that compare with worn gear or a team card fill the player's slots before opening,
// since the comparison is expected as soon as open returns. Names, growth values and descriptions
// come from the sample tables, so changing those tables changes the expected texts. The last test
// works on geometry instead, dragging on the stage while the loop's clock moves on.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class TipKinds : public TipFixture {
protected:
    // The caller's record decides slot, strengthening, refining and gems; the other parameters let
    // a second piece differ from the first, as the worn piece in the comparison test does.
    GameLogic::ItemPtr equipment(const fixtures::Equip& e, int itemId = 2001, int price = 200, int pos = 3) {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.itemId = itemId;
            h.price = price;
            h.priceType = -2;
            h.pos = pos;
            h.stack = 1;
            fixtures::equipment(b, h, e);
        });
    }
    GameLogic::ItemPtr card(int fighterId, int level = 10, int attackOverride = -1) {
        auto item = fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = 16;
            h.itemId = 3001;
            h.price = 300;
            h.priceType = -2;
            fixtures::head(b, h);
            fixtures::fighter(b, fighterId, level);
            b.writeInt(0);
            b.writeInt(0);
        });
        // The attack is set on the parsed fighter, so that a test can state an exact difference
        // whatever the tables compute. The default of -1 leaves the attack as read, and 0 counts
        // as a real override.
        if (attackOverride >= 0)
            std::dynamic_pointer_cast<GameLogic::FighterCard>(item)->fighter->setAttack(attackOverride);
        return item;
    }
    // A team slot 0 holding a card with that attack.
    void slotCardWithAttack(int attack) {
        auto slotCard = std::dynamic_pointer_cast<GameLogic::FighterCard>(card(1002, 10, attack));
        auto reel = std::make_shared<GameLogic::ReelInfo>(0);
        reel->cardItem = slotCard;
        // Replaces the whole slot list, so slot 0 is the only slot the player has. This must run
        // before the tip is opened.
        player->reelInfoVec = std::make_shared<std::vector<std::shared_ptr<GameLogic::ReelInfo>>>();
        player->reelInfoVec->push_back(reel);
    }
};

TEST_F(TipKinds, EquipmentShowsStarsLevelAttributesRefiningGemsAndExclusives) {
    fixtures::Equip e;
    e.strengthLevel = 3;
    e.godCast = 2;
    // Three refining cases in one piece: a flat value (34, 10 shown as +10), a fraction shown as a
    // percentage (84, 0.05 shown as +5%), and a zero, which must leave no line.
    e.rand = {{34, 10}, {84, 0.05}, {36, 0}};
    // One gem in the first socket; the other two sockets of the row have to show the text for an
    // empty one.
    e.gems = {{0, 8001, false, 0, 0}};
    auto t = open(equipment(e), 0, 3);
    ASSERT_TRUE(t);
    // Five possible god-cast stars, two lit.
    auto* god = t->findGroup("godcast");
    ASSERT_TRUE(god);
    auto* stars = god->lines()[0]->asContainer();
    int shown = 0, lit = 0;
    // The clip holds seven stars whatever the item. Visible stars count the possible levels and
    // frame 2 marks a lit one, so god-cast 2 must give two lit among the five shown.
    for (int i = 0; i < 7; ++i) {
        auto s = std::dynamic_pointer_cast<platform::MovieClip>(stars->getChildByName("star_" + std::to_string(i)));
        if (s->visible()) ++shown;
        if (s->visible() && s->currentFrame() == 2) ++lit;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(lit, 2);
    const std::string body = joined(*t, "default");
    EXPECT_TRUE(has(body, "基础属性")) << body;
    // The base 120 stays apart from the bracketed bonus: 12.5 + 3 = 15.5 for each strengthening
    // level, and 15.5 x 3 = 46.5.
    EXPECT_TRUE(has(body, "攻击+120  (+46.5)")) << "(growth 12.5 + god-cast 3) x strengthening 3: " << body;
    EXPECT_TRUE(has(body, "特殊属性")) << body;
    EXPECT_TRUE(has(body, "洗练属性")) << body;
    // The special attributes' heading keeps the design's dark blue and stands on a light plate
    // behind it, so that it reads on the navy panel; the headings in light colours stand plain.
    std::map<std::string, bool> plated;
    for (const auto& line : t->findGroup("default")->lines()) {
        auto* row = line->asContainer();
        // Only headings have a child named title; rows without one are attribute lines and are
        // skipped.
        auto title = row ? std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("title")) : nullptr;
        if (!title) continue;
        auto plate = row->getChildByName("plate");
        // Stored before the early exit below, so headings without a plate are entered too, as
        // false.
        plated[title->text()] = plate != nullptr;
        if (!plate) continue;
        // Children are drawn in index order, so the lower index lies behind.
        EXPECT_LT(row->getChildIndex(*plate), row->getChildIndex(*title)) << "the plate lies behind its heading";
        // Both rectangles are taken in the row's coordinates, otherwise they could not be
        // compared. The plate must be strictly wider than the heading on both sides, while one
        // pixel of slack is allowed at top and bottom.
        const auto p = plate->getBounds(row), h = title->getBounds(row);
        EXPECT_TRUE(p.x < h.x && p.x + p.width > h.x + h.width && p.y <= h.y + 1 &&
                    p.y + p.height >= h.y + h.height - 1)
            << "the plate spans its heading";
    }
    EXPECT_TRUE(plated["特殊属性"]);
    // Indexing the map with an absent heading also yields false, so these two checks lean on the
    // earlier ones that require both heading texts in the body.
    EXPECT_FALSE(plated["基础属性"]);
    EXPECT_FALSE(plated["洗练属性"]);
    EXPECT_TRUE(has(body, "攻击+10")) << body;
    EXPECT_TRUE(has(body, "攻击+10 (最大+100)")) << "with its maximum: " << body;
    EXPECT_TRUE(has(body, "攻击%+5% (最大+9%)")) << "percentage refining line: " << body;
    EXPECT_FALSE(has(body, "防御+0")) << "a refining value of 0 is not listed";
    const auto gems = texts(*t, "baoshi");
    ASSERT_EQ(gems.size(), 3u) << "one row per socket of the row";
    EXPECT_TRUE(has(gems[0], "攻击+")) << gems[0];
    EXPECT_EQ(gems[1], "未镶嵌宝石");
    EXPECT_EQ(gems[2], "未镶嵌宝石");
    const std::string special = joined(*t, "special");
    EXPECT_TRUE(has(special, "武器专属")) << special;
    EXPECT_TRUE(has(special, "秋原、岳川专属")) << special;
    EXPECT_EQ(texts(*t, "sell"), std::vector<std::string>{"出售价格：铜币200"});
    auto req = t->ui()->getChildByName("equipTitleGroup")->asContainer()->getChildByName("reqlvTf");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(req)->text(), "需求等级：30");
}

TEST_F(TipKinds, TheTowerExchangeShowsItsLineInsteadOfRefining) {
    fixtures::Equip e;
    // The item does carry a refining value, so the missing section comes from the origin and not
    // from an item without refining.
    e.rand = {{34, 10}};
    auto t = open(equipment(e), 13, 0);
    const std::string body = joined(*t, "default");
    EXPECT_TRUE(has(body, "兑换后获得随机洗练属性")) << body;
    const auto lines = texts(*t, "default");
    // Counts whole lines equal to the heading. A substring search would always hit, because the
    // exchange line itself ends with the same words.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("洗练属性")), 0) << body;
    EXPECT_FALSE(has(body, "攻击+10\n")) << body;
    EXPECT_TRUE(t->buttonWords().empty());
}

TEST_F(TipKinds, FromTheBagTheWornPieceOfTheSlotIsComparedBeside) {
    fixtures::Equip worn;
    worn.slot = 2;
    auto wornItem = std::dynamic_pointer_cast<GameLogic::EquipItem>(equipment(worn, 2002, 100, 2));
    wornItem->equipPos = 2;
    auto reel = std::make_shared<GameLogic::ReelInfo>(0);
    // Six empty places, of which index 2 gets the worn piece. The new item takes the same equip
    // position 2 below, so both belong to one place.
    reel->equips = std::make_shared<std::vector<GameLogic::FighterEquipment>>(6);
    (*reel->equips)[2].isEmpty = false;
    (*reel->equips)[2].item = wornItem;
    // The slot must be on the player before the bag item is opened, since the compare tip is
    // expected right after opening.
    player->reelInfoVec = std::make_shared<std::vector<std::shared_ptr<GameLogic::ReelInfo>>>();
    player->reelInfoVec->push_back(reel);

    fixtures::Equip e;
    e.slot = 2;
    auto item = std::dynamic_pointer_cast<GameLogic::EquipItem>(equipment(e));
    item->equipPos = 2;
    auto t = std::dynamic_pointer_cast<tip::EquipTip>(open(item, 0, 3));
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->compareTip());
    EXPECT_TRUE(t->compareTip()->wornMarkShown());
    EXPECT_TRUE(t->compareTip()->buttonWords().empty());
    // Just the piece on the side is marked as worn; the bag item stays unmarked, so the player can
    // tell the two apart.
    EXPECT_FALSE(t->wornMarkShown());
    // The compare tip's close button closes both.
    auto compare = t->compareTip();
    // The shared pointer taken above keeps the compare tip alive through the close, so its
    // released state can still be asked afterwards.
    compare->onCloseViewHandler();
    EXPECT_TRUE(t->released());
    EXPECT_TRUE(compare->released());
    EXPECT_EQ(service->currentTip(), nullptr);
}

TEST_F(TipKinds, ACardShowsItsAttributesTalentsExclusiveSkillsAndBonds) {
    slotCardWithAttack(1000);
    // Attack 900 against 1000 in slot 0 gives the difference of -100 expected below.
    auto t = std::dynamic_pointer_cast<tip::CardTip>(open(card(1001, 10, 900), 0, 3));
    ASSERT_TRUE(t);
    const std::string body = joined(*t, "default");
    EXPECT_TRUE(has(body, "攻击:900 -100")) << body;
    EXPECT_TRUE(has(body, "生命:")) << body;
    const auto talents = texts(*t, "talentS");
    // The count is asserted first because the following lines index into the list.
    ASSERT_EQ(talents.size(), 4u) << "title and three slots with an opening grade";
    EXPECT_EQ(talents[0], "天赋");
    EXPECT_EQ(talents[1], "天赋·镜分身（品阶2开启）");
    // The card's grade is 2, as the picture panel confirms below. A talent opening at grade 2 is
    // therefore plain, and one opening at grade 4 carries the note that it is not active.
    EXPECT_EQ(talents[2], "天赋·山岳之心（品阶4开启，未激活）");
    const std::string exclusive = joined(*t, "zhuanshu");
    EXPECT_TRUE(has(exclusive, "专属被动：品阶4开启赤狐查克拉第2级")) << exclusive;
    EXPECT_TRUE(has(exclusive, "专属技能：品阶1开启风旋弹第1级")) << "below its opening grade: " << exclusive;
    const std::string bonds = joined(*t, "fetterS");
    EXPECT_TRUE(has(bonds, "[松风组]")) << bonds;
    EXPECT_TRUE(has(bonds, "秋原、岳川、小棠同时上阵")) << bonds;
    EXPECT_TRUE(has(bonds, "秋原+2、韩墨山+2同时上阵，生命%+5%")) << bonds;
    ASSERT_TRUE(t->picturePanel());
    EXPECT_EQ(t->picturePanel()->gradeDigits(), std::vector<int>{2});
    EXPECT_EQ(t->picturePanel()->starClip()->currentFrame(), 3);
    // The bar measures progress to the next level, so a level 10 card of three stars looks up
    // level 11. Full width is 220: with 100 experience, a need of 400 would give 55. A need of 0
    // has to give an empty bar instead of a division by zero.
    const int need = utils::ConfigResManager::instance().getCardExpByStarlvAndLv(3, 11);
    EXPECT_DOUBLE_EQ(t->levelBarWidth(), need > 0 ? 220.0 * 100 / need : 0);
}

TEST_F(TipKinds, ACardOfATeamSlotOrAGiftPackShowsNoDifferences) {
    // The slot card is stronger on purpose: if either origin did compare, -100 would appear as it
    // does for the bag.
    slotCardWithAttack(1000);
    for (int fromType : {2, 14}) {
        auto t = std::dynamic_pointer_cast<tip::CardTip>(open(card(1001, 10, 900), fromType, 0));
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->compareFlag());
        EXPECT_TRUE(has(joined(*t, "default"), "攻击:900\n") || has(joined(*t, "default"), "攻击:900")) << fromType;
        EXPECT_FALSE(has(joined(*t, "default"), "-100")) << fromType;
        // The two origins differ here: the gift pack's card has the picture panel and the team
        // slot's card does not, though neither compares.
        EXPECT_EQ(static_cast<bool>(t->picturePanel()), fromType == 14) << "a slot's card has no picture panel";
        t->release();
    }
}

TEST_F(TipKinds, APetShowsItsLevelAndSkills) {
    auto pet = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.kind = 17;
        h.itemId = 6001;
        h.price = 0;
        fixtures::head(b, h);
        b.writeInt(1);
        b.writeInt(0);
        // Must equal the number of cells written by the loop, each made of two numbers and two
        // flags.
        b.writeInt(6);
        for (int i = 0; i < 6; ++i) {
            b.writeInt(i);
            // Skill 0 makes cell 2 an empty one, so six cells are stored and five are drawn.
            b.writeInt(i == 2 ? 0 : 100 + i);
            b.writeBoolean(true);
            b.writeBoolean(false);
        }
    });
    auto t = open(pet, 0, 3);
    ASSERT_TRUE(t);
    EXPECT_TRUE(has(joined(*t, "default"), "需求等级：20"));
    // The skill grid is the last line of the group, after the text lines.
    auto* grid = t->findGroup("default")->lines().back()->asContainer();
    ASSERT_EQ(grid->numChildren(), 5) << "cells without a skill are left out";
    const auto& c = grid->children();
    // Four cells fill a row, so the fifth returns to x 0 one row lower. The empty cell leaves no
    // gap, since positions follow the drawn cells and not the stored indexes.
    EXPECT_EQ(c[4]->x(), 0);
    EXPECT_GT(c[4]->y(), c[3]->y()) << "the fifth cell starts the second row";
    EXPECT_GT(c[3]->x(), c[2]->x());
}

TEST_F(TipKinds, APetsSkillsShowTheirBonusDigits) {
    auto pet = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.kind = 17;
        h.itemId = 6001;
        fixtures::head(b, h);
        b.writeInt(1);
        b.writeInt(0);
        b.writeInt(2);
        for (int skill : {503, 501}) {  // +5% and +200 in the sample table
            // Skill 503 goes into cell 0 and 501 into cell 1, which fixes the order of the glyph
            // counts checked at the end.
            b.writeInt(skill == 503 ? 0 : 1);
            b.writeInt(skill);
            b.writeBoolean(true);
            b.writeBoolean(false);
        }
    });
    auto t = open(pet, 0, 3);
    ASSERT_TRUE(t);
    auto* grid = t->findGroup("default")->lines().back()->asContainer();
    ASSERT_EQ(grid->numChildren(), 2);
    std::vector<int> glyphs;
    for (const auto& cell : grid->children()) {
        auto* c = cell->asContainer();
        auto digits = c ? c->getChild<platform::DisplayObjectContainer>("digits") : nullptr;
        // One child per character: +5% makes 3 and +200 makes 4. A cell without digits counts as
        // 0, so it fails the comparison below instead of ending the loop early.
        glyphs.push_back(digits ? digits->numChildren() : 0);
        if (digits) {
            EXPECT_LE(digits->x() + digits->width(), c->width() + 0.5) << "right-aligned in the cell";
        }
    }
    EXPECT_EQ(glyphs, (std::vector<int>{3, 4})) << "+5% and +200";
}

TEST_F(TipKinds, ALifeSoulShowsItsAttributeGrowthExtrasAndPrice) {
    auto soulItem = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.kind = 20;
        h.itemId = 6101;
        h.price = 50;
        h.priceType = -2;
        h.stack = 1;
        fixtures::head(b, h);
        b.writeInt(3);  // level
        b.writeInt(0);
        // Two extras follow, and the total experience comes after them; the count must match the
        // properties written.
        b.writeInt(2);
        fixtures::plusProperty(b, 86, 0.05);
        fixtures::plusProperty(b, 0, 7);
        b.writeInt(0);
    });
    auto t = open(soulItem, 15, 0);
    ASSERT_TRUE(t);
    const std::string body = joined(*t, "default");
    EXPECT_TRUE(has(body, "攻击+20  (+15)")) << "level 3 with growth 5: " << body;
    EXPECT_TRUE(has(body, "洗练属性")) << body;
    EXPECT_TRUE(has(body, "防御%+5%")) << body;
    EXPECT_EQ(texts(*t, "sell"), std::vector<std::string>{"出售价格：铜币50"});
    // The first tip is closed before the second soul opens, so the texts read next belong to the
    // experience soul.
    t->release();
    auto expSoul = open(plain(20, 90000, 50, 0, 1), 15, 0);
    const std::string expBody = joined(*expSoul, "default");
    // An experience soul has no attribute section; its body tells what devouring it yields
    // instead.
    EXPECT_FALSE(has(expBody, "基础属性")) << expBody;
    EXPECT_TRUE(has(expBody, "吞噬获得经验：100")) << expBody;
}

TEST_F(TipKinds, AGemWithoutEnchantShowsItsDescription) {
    // The plain builder writes 0 for both enchant fields of a gem, which is the case without an
    // enchant.
    auto t = open(plain(9, 8001, 10), 0, 3);
    ASSERT_TRUE(t);
    const auto lines = texts(*t, "default");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "镶嵌后增加攻击");
}

TEST_F(TipKinds, AFragmentShowsItsPairAndOpensOneProductTip) {
    auto t = std::dynamic_pointer_cast<tip::SuipianTip>(open(plain(14, 3201, 10, 3, 12), 0, 3));
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->pair());
    EXPECT_TRUE(t->findGroup("composeItem"));
    t->onProductTap();
    ASSERT_TRUE(t->productTip());
    // Held in its own pointer, so that the second tap can be compared with it and its state read
    // after the parent has gone.
    auto first = t->productTip();
    EXPECT_TRUE(dynamic_cast<tip::CardTip*>(first.get()));
    // The product is shown for information, so its tip offers no actions.
    EXPECT_TRUE(first->buttonWords().empty());
    t->onProductTap();
    EXPECT_EQ(t->productTip(), first) << "a second tap opens nothing";
    // The fragment tip owns the product tip: releasing the parent must release the child as well.
    t->release();
    EXPECT_TRUE(first->released());
}

}  // namespace

// A bag piece with every kind of line: dragged to its end (pressed beside its
// lines, where a player's thumb finds no text), the body shows its last line
// whole inside the viewport above the buttons, and the tip stays open.
TEST_F(TipKinds, ALongEquipmentBodyScrollsToItsLastLineAboveTheButtons) {
    fixtures::Equip e;
    e.strengthLevel = 3;
    // Four non-zero refining values, each with a line of its own, help make the body longer than
    // the viewport, which the test requires before it drags.
    e.rand = {{34, 10}, {84, 0.05}, {36, 4}, {35, 8}};
    auto t = open(equipment(e), 0, 3);
    ASSERT_TRUE(t && t->slider() && !t->buttons().empty());
    auto mask = t->scroller()->getChildByName("maskArea");
    ASSERT_TRUE(mask);
    // Taken in stage coordinates, like the button and line bounds and the pointer positions below,
    // so all of them can be compared directly.
    const auto view = mask->getBounds(stage.get());
    for (const auto& b : t->buttons())
        EXPECT_LE(view.y + view.height, b.art->getBounds(stage.get()).y) << "the viewport ends above " << b.word;
    // The slider's far end is a negative offset, because the content moves up as it scrolls; 0 or
    // more would mean there is nothing to scroll.
    ASSERT_LT(t->slider()->max(), 0) << "the body is longer than its viewport";
    // Eight pixels inside the right edge, beside the text.
    const double x = view.x + view.width - 8;
    // Each drag moves 250 pixels up in ten steps of 25. Repeating it covers up to 1000 pixels, so
    // reaching the end does not hang on a single gesture.
    for (int drag = 0; drag < 4; ++drag) {
        const double y = view.y + view.height - 10;
        stage->pointerDown(x, y);
        for (int i = 1; i <= 10; ++i) {
            // Time has to pass between the moves, so that they reach the scroller as a drag spread
            // over time and not as one jump.
            loop.advance(10);
            stage->pointerMove(x, y - 25 * i);
        }
        stage->pointerUp(x, y - 250);
        // Lets any movement left after the release settle before the next press or the final
        // measurement.
        loop.advance(2000);
    }
    std::shared_ptr<platform::DisplayObject> last;
    // Groups may be empty, so the search keeps the last line of the last group that has one.
    for (const auto& g : t->groups())
        if (!g->lines().empty()) last = g->lines().back();
    ASSERT_TRUE(last);
    const auto line = last->getBounds(stage.get());
    // Half a pixel of slack absorbs rounding at the viewport's edges.
    EXPECT_GE(line.y, view.y - 0.5);
    EXPECT_LE(line.y + line.height, view.y + view.height + 0.5) << "the last line shows whole";
    EXPECT_FALSE(t->released()) << "a drag of the body does not close the tip";
}
