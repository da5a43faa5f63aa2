// Headless pictures of an equipment tip, a card tip and a goods tip over the
// stage, with their named parts where the player sees them.
#include "tests/client/tip/TipFixture.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/Item/GoodsVO.h"
#include "platform/render/StageRenderer.h"

namespace {

using tip_test::TipFixture;
using utils::Module;

// Opens an equipment, a card and a goods tip one after another on the fixture's stage, checks
// where each stands and which parts it shows, and writes a PNG of each. The first two items are
// decoded from bytes that the test writes itself, and the third is built from an item row. The
// stage is shared, so the equipment and card tips are released before the next one opens and a
// picture holds one tip. Each picture is taken after the checks on visible parts.
class TipScreenshot : public TipFixture {
protected:
    void shoot(const std::string& file) {
        // Lets work queued on the loop finish first, so the picture shows the settled tip.
        loop.advance(100);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/" + file);
    }
    // Bounds are taken in stage coordinates. Sideways the tip may hang over an edge as long as
    // part of it stays between 100 and 1036, but its whole height must lie between -40 and 700.
    void expectOnStage(const tip::BaseTip& t) {
        auto b = t.ui()->getBounds(stage.get());
        EXPECT_GE(b.x + b.width, 100);
        EXPECT_LE(b.x, 1036);
        EXPECT_GE(b.y, -40);
        EXPECT_LE(b.y + b.height, 700);
    }
};

TEST_F(TipScreenshot, EquipmentCardAndGoodsTips) {
    auto equip = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.itemId = 2001;
        h.price = 500;
        h.priceType = -2;
        h.stack = 1;
        fixtures::Equip e;
        e.strengthLevel = 3;
        e.rand = {{34, 10}, {84, 0.05}};
        e.gems = {{0, 8001, false, 0, 0}};
        fixtures::equipment(b, h, e);
    });
    auto t = open(equip, 0, 3);
    ASSERT_TRUE(t);
    expectOnStage(*t);
    auto title = t->ui()->getChildByName("equipTitleGroup");
    ASSERT_TRUE(title && title->visible());
    EXPECT_EQ(t->nameTf()->text(), "青锋剑");
    EXPECT_EQ(t->buttonWords(), (std::vector<std::string>{"equip", "sell", "show"}));
    shoot("tip-equipment.png");
    {
        // The special attributes' heading, in the design's pure blue, stands on
        // its light plate: the blue reads against what is drawn behind it.
        std::shared_ptr<platform::DisplayObject> plate;
        // The heading is found by its text, so the test does not depend on which line it stands
        // on. With no match the plate stays null and the assertion below stops the test.
        for (const auto& line : t->findGroup("default")->lines()) {
            auto* row = line->asContainer();
            auto heading = row ? std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("title")) : nullptr;
            if (heading && heading->text() == "特殊属性") plate = row->getChildByName("plate");
        }
        ASSERT_TRUE(plate) << "the heading has its plate";
        const auto b = plate->getBounds(stage.get());
        platform::StageRenderer renderer(*stage);
        renderer.render();
        const std::uint32_t behind = renderer.pixel(static_cast<int>(b.x + 3), static_cast<int>(b.y + b.height / 2));
        // Relative luminance as WCAG defines it, for the contrast ratio below. Pure blue gives
        // 0.0722, so a ratio of 4.5 needs a background of about 0.5 or more: white gives 1.05 /
        // 0.1222, about 8.6, while black reaches only 2.4.
        auto luminance = [](std::uint32_t rgb) {
            auto lin = [](std::uint32_t v) {
                const double c = v / 255.0;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * lin((rgb >> 16) & 0xFF) + 0.7152 * lin((rgb >> 8) & 0xFF) + 0.0722 * lin(rgb & 0xFF);
        };
        const double blue = luminance(0x0000FF), back = luminance(behind & 0xFFFFFF);
        EXPECT_GE((std::max(blue, back) + 0.05) / (std::min(blue, back) + 0.05), 4.5)
            << "the heading's blue on 0x" << std::hex << behind;
    }
    t->release();

    // The bytes are read in the order they are written: the head, the fighter, then two zero
    // integers.
    auto card = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.kind = 16;
        h.itemId = 3001;
        h.price = 300;
        h.priceType = -2;
        fixtures::head(b, h);
        fixtures::fighter(b, 1001);
        b.writeInt(0);
        b.writeInt(0);
    });
    t = open(card, 0, 3);
    ASSERT_TRUE(t);
    expectOnStage(*t);
    EXPECT_FALSE(t->ui()->getChildByName("equipTitleGroup")->visible());
    EXPECT_TRUE(t->ui()->getChildByName("cardGroup")->visible());
    shoot("tip-card.png");
    t->release();

    auto goods = std::make_shared<GameLogic::GoodsVO>();
    goods->item = GameLogic::ItemFactory::GetItemById(4001);
    goods->canbuy = -1;
    t = open(goods, 0, 1);
    ASSERT_TRUE(t);
    expectOnStage(*t);
    EXPECT_EQ(t->nameTf()->text(), "双倍经验符");
    shoot("tip-goods.png");
}

}  // namespace
