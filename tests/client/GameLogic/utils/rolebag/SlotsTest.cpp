// Item label and card slot over a slot's art: what each kind of item shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../utils/TestTables.h"
#include "../../../zek/components/UiFixture.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/event/CommonEvent.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "tools/moviepack/MoviePack.h"

namespace GameLogic {
namespace {

std::string framesClip(const std::string& name, int n) {
    std::string kids;
    for (int f = 1; f <= n; ++f)
        kids += std::string(f > 1 ? "," : "") + R"({"frames":)" + std::to_string(f) +
                R"(,"shape":[{"type":"rect","width":80,"height":80,"fill":"#)" +
                (f % 2 ? std::string("AA6622") : std::string("2266AA")) + R"("}]})";
    return R"({"name":")" + name + R"(","kind":"clip","frameCount":)" + std::to_string(n) + R"(,"children":[)" + kids +
           "]}";
}

const std::string kSlotArt = R"({"format":"velmora-movie","version":1,"symbols":[)" + framesClip("Frame6", 6) + "," +
                             framesClip("Frame4", 4) + "," + framesClip("Clip20", 20) + "," + framesClip("Digit", 10) +
                             R"(,
  {"name":"SuipianMark","kind":"sprite","children":[{"placeholder":{"width":20,"height":20,"label":"碎"}}]},
  {"name":"Digits","kind":"sprite","children":[
     {"name":"rankT_0","symbol":"Digit"},{"name":"rankT_1","symbol":"Digit","x":12},{"name":"rankT_2","symbol":"Digit","x":24}]},
  {"name":"Lv","kind":"sprite","children":[{"name":"text","text":{"width":60,"height":20}}]},
  {"name":"Slot","kind":"sprite","children":[
     {"name":"di_mc","symbol":"Frame6"},
     {"name":"fit","placeholder":{"width":60,"height":60},"x":10,"y":10},
     {"name":"nameTf","text":{"width":80,"height":20},"y":82},
     {"name":"numTf","text":{"width":30,"height":20}},
     {"name":"strengthenSp","symbol":"Digits","x":40},
     {"name":"useSp","symbol":"Lv","y":60},
     {"name":"numSp","symbol":"Digits","x":40,"y":60},
     {"name":"cardType","symbol":"Frame4"},
     {"name":"classMc","symbol":"Frame4"},
     {"name":"sel_mc","placeholder":{"width":80,"height":80}},
     {"name":"libaoeff","symbol":"Frame4"},
     {"name":"gongsufang","symbol":"Frame4"}]}]})";

class SlotsTest : public uitest::UiFixture {
protected:
    testing_tables::Tables tables;
    std::shared_ptr<platform::Movie> movie;
    std::vector<std::string> icons;

    void SetUp() override {
        movie = platform::SymbolTable::current().load(platform::ByteArray(platform::buildMovieArchive(kSlotArt, {})));
        using testing_tables::row;
        tables.set("item.xml", row("道具", {{"编号", "9001"}, {"道具类型", "9"}, {"等级", "3"}, {"icon底", "2"}}) +
                                   row("道具", {{"编号", "5001"}, {"道具类型", "2"}, {"icon底", "4"}}));
        tables.set("fighter.xml", "");
        auto& s = loop.services().ensure<IconServices>();
        s.loadIcon = [this](int id, platform::DisplayObjectContainer&, bool gray) {
            icons.push_back("icon " + std::to_string(id) + (gray ? " gray" : ""));
        };
        s.loadCreatureIcon = [this](int id, int size, platform::DisplayObjectContainer&, bool) {
            icons.push_back("creature " + std::to_string(id) + "/" + std::to_string(size));
        };
        s.clearIcon = [this](platform::DisplayObjectContainer&) { icons.push_back("clear"); };
    }
    void TearDown() override { platform::SymbolTable::current().unload(*movie); }
    std::shared_ptr<platform::Sprite> slot() {
        auto s = platform::SymbolTable::current().createSprite("Slot");
        stage->addChild(s);
        return s;
    }
    static std::shared_ptr<Item> plain(int kind, int stack, int id = 5001) {
        auto i = std::make_shared<Item>();
        i->setType(kind);
        i->setStack(stack);
        i->setItemID(id);
        i->setIcon(id);
        return i;
    }
    static std::shared_ptr<FighterCard> card(int level, int quality, int star) {
        auto c = std::make_shared<FighterCard>();
        c->setType(16);
        c->setStack(5);
        c->fighter = std::make_shared<Fighter>();
        c->fighter->level = level;
        c->fighter->quality = quality;
        c->fighter->starlv = star;
        c->fighter->appr = 777;
        c->fighter->type = "2";
        return c;
    }
    static std::shared_ptr<platform::DisplayObject> kid(const std::shared_ptr<platform::Sprite>& s, const char* n) {
        return s->getChildByName(n);
    }
    static std::string levelText(const std::shared_ptr<platform::Sprite>& s) {
        return s->getChild<platform::DisplayObjectContainer>("useSp")->getChild<platform::TextField>("text")->text();
    }
};

TEST_F(SlotsTest, ItemLabelStackCounts) {
    auto s = slot();
    ItemLabel label(s, 0);
    label.setItemVo(plain(2, 1));
    EXPECT_FALSE(kid(s, "numSp")->visible());
    label.setItemVo(plain(2, 2));
    EXPECT_TRUE(kid(s, "numSp")->visible());
    auto digits = s->getChild<platform::DisplayObjectContainer>("numSp");
    EXPECT_EQ(digits->getChildByName("rankT_0")->x(), 24);  // right-aligned
    auto equip = std::make_shared<EquipItem>();
    equip->setType(1);
    equip->setStack(3);
    for (const std::shared_ptr<Item>& it : {std::static_pointer_cast<Item>(equip), plain(9, 3, 9001),
                                            std::static_pointer_cast<Item>(card(1, 0, 1)), plain(17, 3)}) {
        label.setItemVo(it);
        EXPECT_FALSE(kid(s, "numSp")->visible()) << it->Type();
    }
    label.setItemVo(plain(2, 5), "", false);
    EXPECT_FALSE(kid(s, "numSp")->visible());
}

TEST_F(SlotsTest, ItemLabelLevelsNumbersAndGlow) {
    auto s = slot();
    ItemLabel label(s, 0);
    auto gem = std::make_shared<GemItem>();
    gem->setType(9);
    gem->setItemID(9001);
    label.setItemVo(gem);
    EXPECT_EQ(levelText(s), "+0");
    EXPECT_TRUE(kid(s, "strengthenSp")->visible());  // template level 3
    auto equip = std::make_shared<EquipItem>();
    equip->setType(1);
    label.setItemVo(equip);
    EXPECT_EQ(levelText(s), "Lv. 0");
    EXPECT_FALSE(kid(s, "strengthenSp")->visible());
    auto soul = std::make_shared<LifeSoulItem>();
    soul->setType(20);
    label.setItemVo(soul);
    EXPECT_EQ(levelText(s), "Lv. 1");
    label.setItemVo(card(0, 0, 2));
    EXPECT_FALSE(kid(s, "useSp")->visible());
    EXPECT_FALSE(kid(s, "strengthenSp")->visible());
    EXPECT_EQ(std::static_pointer_cast<platform::MovieClip>(kid(s, "gongsufang"))->currentFrame(), 2);
    EXPECT_EQ(icons.back(), "creature 777/99000");
    label.setItemVo(card(4, 3, 2));
    EXPECT_TRUE(kid(s, "strengthenSp")->visible());
    EXPECT_EQ(levelText(s), "Lv. 4");
    label.setCardStar(7);
    EXPECT_EQ(std::static_pointer_cast<platform::MovieClip>(kid(s, "cardType"))->currentFrame(), 4);
    label.setCardStar(2);
    EXPECT_EQ(std::static_pointer_cast<platform::MovieClip>(kid(s, "cardType"))->currentFrame(), 2);
    label.setUseNumber(0);
    EXPECT_FALSE(kid(s, "numSp")->visible());
    label.setLevelNumber(5);
    EXPECT_EQ(levelText(s), "Lv:5");
    auto glow = std::static_pointer_cast<platform::MovieClip>(kid(s, "libaoeff"));
    for (int id : {20099, 20107, 20098, 20108}) {
        label.setItemVo(plain(2, 1, id));
        EXPECT_EQ(glow->visible(), id == 20099 || id == 20107) << id;
    }
    label.setItemVo(plain(2, 1, 20100));
    label.setVisible(false);
    EXPECT_FALSE(glow->isPlaying());
}

TEST_F(SlotsTest, ItemLabelNamesMarksAndGrayCopy) {
    auto s = slot();
    ItemLabel label(s, 0);
    label.setItemVo(plain(2, 1), "<b>x</b>");
    auto name = s->getChild<platform::TextField>("nameTf");
    EXPECT_EQ(name->text(), "<b>x</b>");  // escaped: shown as typed, in the frame's colour
    EXPECT_TRUE(kid(s, "di_mc")->visible());
    EXPECT_EQ(std::static_pointer_cast<platform::MovieClip>(kid(s, "di_mc"))->currentFrame(), 4);
    label.setItemVo(nullptr);
    EXPECT_EQ(name->text(), "<b>x</b>");
    EXPECT_FALSE(kid(s, "di_mc")->visible());
    auto frag = plain(14, 2, 9100);
    label.setItemVo(frag);
    label.setItemVo(frag);
    int marks = 0;
    for (const auto& c : s->children()) marks += c == label.suipianMark();
    EXPECT_EQ(marks, 1);
    label.setItemVo(plain(2, 1));
    EXPECT_EQ(label.suipianMark()->parent(), nullptr);
    label.setItemVo(plain(2, 1), "", true, true);
    ASSERT_TRUE(label.grayCopy());
    EXPECT_EQ(label.grayCopy()->parent(), kid(s, "di_mc").get());
    label.setItemVo(plain(2, 1));
    EXPECT_EQ(label.grayCopy(), nullptr);
    label.relase();
    EXPECT_EQ(label.labelContainer(), nullptr);
}

TEST_F(SlotsTest, CardSlotCountsStarsAndEmptying) {
    auto s = slot();
    CardSlot cardSlot(s, 3);
    EXPECT_EQ(cardSlot.index(), 3);
    EXPECT_EQ(cardSlot.pos(), 0);
    cardSlot.setItemVo(plain(2, 1));
    EXPECT_TRUE(kid(s, "numSp")->visible());  // also a stack of 1
    cardSlot.setItemVo(plain(9, 4, 9001));
    EXPECT_FALSE(kid(s, "numSp")->visible());
    cardSlot.setItemVo(card(0, 0, 3));
    EXPECT_EQ(std::static_pointer_cast<platform::MovieClip>(kid(s, "classMc"))->currentFrame(), 3);
    EXPECT_TRUE(kid(s, "cardType")->visible());
    EXPECT_FALSE(kid(s, "useSp")->visible());
    cardSlot.setItemVo(plain(2, 1));
    EXPECT_FALSE(kid(s, "classMc")->visible());
    EXPECT_FALSE(kid(s, "cardType")->visible());
    cardSlot.setItemVo(plain(14, 1));
    ASSERT_TRUE(cardSlot.suipianMark());
    EXPECT_EQ(cardSlot.suipianMark()->x(), 10);  // at "fit"
    cardSlot.setItemVo(nullptr);
    EXPECT_FALSE(kid(s, "di_mc")->visible());
    EXPECT_EQ(cardSlot.suipianMark()->parent(), nullptr);
    cardSlot.setIsSelected(true);
    cardSlot.setItemVo(plain(2, 1), "", false);
    EXPECT_FALSE(cardSlot.isSelected());
    EXPECT_FALSE(kid(s, "numSp")->visible());
}

TEST_F(SlotsTest, CardSlotTouchAndEffect) {
    auto s = slot();
    CardSlot cardSlot(s);
    int clicks = 0;
    s->addEventListener(CardSlot::CLICK, [&](platform::Event& e) {
        auto& ce = static_cast<CommonEvent&>(e);
        EXPECT_EQ(ce.param()->value<CardSlot*>("slot"), &cardSlot);
        ++clicks;
    });
    stage->pointerDown(30, 30);
    stage->pointerUp(30, 30);  // an empty slot still reports its touch
    EXPECT_EQ(clicks, 1);
    cardSlot.setItemVo(plain(2, 3));
    auto effect = platform::SymbolTable::current().createMovieClip("Clip20");
    int ended = 0;
    cardSlot.playEffect(effect, "add", 10, -43, -43, [&] { ++ended; });
    EXPECT_EQ(effect->blendMode(), platform::BlendMode::Add);
    frames(8);
    EXPECT_NE(cardSlot.item(), nullptr);
    frames(3);
    EXPECT_EQ(cardSlot.item(), nullptr);
    EXPECT_EQ(ended, 0);
    frames(12);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effect->parent(), nullptr);
    frames(30);
    EXPECT_EQ(ended, 1);
    cardSlot.destroy();
}

}  // namespace
}  // namespace GameLogic
