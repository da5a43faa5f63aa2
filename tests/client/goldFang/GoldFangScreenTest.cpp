// The gem workshop on its sample art, opened by name as the town's building
// opens it, over a loopback game server: the grid's lists, the socket tiles'
// three states, setting a gem by a drop on its socket (5013) with the pending
// gem after a refusal, the one-gem-per-attribute rule on confirmed gems only,
// taking a gem out by a tap (5016), combining (the partner search, the
// level-9 refusal, 5018, the results' floats), the enchant preview at levels
// 0, 1 and 9 with 5272, the forge's results reaching the workshop, the
// forge and the workshop open at once (their shared socket result reaches
// both, each redraws its own equipment), and opening and closing it twenty
// times.
// Screenshots: <build>/screenshots/goldfang_inlay.png, goldfang_compose.png,
// goldfang_enchant.png.
#include <gtest/gtest.h>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/SettingGemTile.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/goldFang/GoldFangCommand.h"
#include "client/goldFang/GoldFangMediator.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/goldFang/GoldFangView.h"
#include "client/goldFang/view/ComposePanel.h"
#include "client/goldFang/view/EnchantPanel.h"
#include "client/goldFang/view/GemPanel.h"
#include "client/smithy/SmithyCommand.h"
#include "client/smithy/SmithyMediator.h"
#include "client/smithy/SmithyView.h"
#include "client/smithy/view/PunchPanel.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;
using P = goldFang::GoldFangProxy;

// A sword (item 2001) with sockets {itemId, locked}.
std::string sword(int pos, const std::string& guid, const std::vector<std::pair<int, bool>>& sockets) {
    std::string gems = "[";
    for (std::size_t i = 0; i < sockets.size(); ++i)
        gems += std::string(i ? "," : "") + R"({"pos": )" + std::to_string(i) + R"(, "itemId": )" +
                std::to_string(sockets[i].first) + R"(, "isLock": )" + (sockets[i].second ? "true" : "false") + "}";
    gems += "]";
    return R"({"kind": "equip", "id": 2001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
           R"(", "equipLevel": 10, "equipPos": 0, "gems": )" + gems + "}";
}

std::string gem(int pos, const std::string& guid, int id, int enchantLevel = 0, int enchantType = 1) {
    return R"({"kind": "gem", "id": )" + std::to_string(id) + R"(, "pos": )" + std::to_string(pos) + R"(, "guid": ")" +
           guid + R"(", "stack": 1, "maxStack": 1, "gemEnchantLevel": )" + std::to_string(enchantLevel) +
           R"(, "enchantType": )" + std::to_string(enchantType) + "}";
}

std::string material(int pos, const std::string& guid, int id, int stack) {
    return R"({"kind": "material", "id": )" + std::to_string(id) + R"(, "pos": )" + std::to_string(pos) +
           R"(, "guid": ")" + guid + R"(", "stack": )" + std::to_string(stack) + R"(, "maxStack": 99})";
}

struct Reader {
    platform::ByteArray b;
    explicit Reader(const nettest::Bytes& bytes) : b(bytes) {}
    std::string str() { return b.readString(); }
    int i32() { return b.readInt(); }
};

class GoldFangScreenTest : public campaign_popups::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"notice.xml", "baoshifumo.xml"})
            tables.setRaw(file, campaign_popups::readText(config / file));
        runtime::ModuleCommandTable::setFactory("GoldFangCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<goldFang::GoldFangCommand>());
        });
        push(server, 4352, towntest::player("远山客", 0, 100, 5000, 50, 100, 30, "0", "100"));
        settle();
    }
    void pushBag(const std::vector<std::string>& items) {
        Body b;
        b.i32(40).i32(0).flag(false).i32(static_cast<int>(items.size()));
        for (const auto& item : items) recordbuilder::writeItem(b.b, platform::JsonValue::parse(item));
        push(server, 4401, b.bytes());
        settle();
    }
    void pushChange(const std::string& item) {
        Body b;
        b.i32(0);
        recordbuilder::writeItem(b.b, platform::JsonValue::parse(item));
        push(server, 4404, b.bytes());
        settle();
    }
    std::shared_ptr<goldFang::GoldFangMediator> mediator() {
        return std::dynamic_pointer_cast<goldFang::GoldFangMediator>(
            Module::RetrieveMediator(goldFang::GoldFangMediator::NAME));
    }
    std::shared_ptr<goldFang::GoldFangView> openWorkshop(int tab = 0) {
        auto m = open<goldFang::GoldFangMediator>(
            "GoldFangModule", "GoldFangMediator",
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())},
                 {"type", tab}}));
        return m ? m->screen() : nullptr;
    }
    static void toBag(goldFang::GoldFangView& v) { click(v.bagTablist()->tabArray[3]); }
    static void press(const std::shared_ptr<zek::TouchButton>& button) {
        ASSERT_TRUE(button);
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        button->dispatchEvent(e);
    }
    // The player drags grid slot `slot` onto the centre of `target` and lets go.
    void drag(goldFang::GoldFangView& v, int slot, const platform::DisplayObject& target) {
        const auto from = v.slotLabel(slot)->labelContainer()->getBounds(stage.get());
        const auto to = target.getBounds(stage.get());
        stage->pointerDown(from.x + from.width / 2, from.y + from.height / 2);
        stage->pointerMove(from.x + from.width / 2 + 30, from.y + from.height / 2);
        stage->pointerMove(to.x + to.width / 2, to.y + to.height / 2);
        stage->pointerUp(to.x + to.width / 2, to.y + to.height / 2);
        settle();
    }
    // A press and a release on the object without a move.
    void tapOn(const platform::DisplayObject& target) {
        const auto r = target.getBounds(stage.get());
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        settle();
    }
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : sent()) ids.push_back(f.cmd);
        return ids;
    }
    int slotOf(goldFang::GoldFangView& v, const std::string& guid) {
        for (int i = 0; i < goldFang::GoldFangView::ROW_COL; ++i)
            if (v.itemAt(i) && v.itemAt(i)->Guid() == guid) return i;
        return -1;
    }
};

TEST_F(GoldFangScreenTest, OpensOnTheInlayTabWithTheBagsGemsAndPagesOfSixteen) {
    std::vector<std::string> items = {sword(0, "剑-0", {{0, false}}), gem(1, "石-1", 8001), gem(2, "石-2", 8011),
                                      material(3, "钻-3", 7103, 2)};
    pushBag(items);
    auto v = openWorkshop();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tabIndex(), 0);
    EXPECT_EQ(v->bagTabIndex(), 0);
    EXPECT_EQ(v->gemMc()->nameText(), "宝石") << "text 87004 before any equipment";
    auto& proxy = mediator()->proxy();
    struct Case {
        int tab, bagTab;
        std::size_t listed;
    } cases[] = {{P::INLAY, 0, 2}, {P::INLAY, P::BAG_TAB, 3}, {P::COMPOSE, P::BAG_TAB, 2}, {P::ENCHANT, P::BAG_TAB, 2}};
    for (const auto& c : cases) EXPECT_EQ(proxy.getRolBagItem(c.tab, c.bagTab).size(), c.listed) << c.tab << c.bagTab;
    EXPECT_EQ(v->pageText(), "1/1");

    std::vector<std::string> many;
    for (int i = 0; i < 17; ++i) many.push_back(gem(i, "石-" + std::to_string(i), 8001));
    pushBag(many);
    v->updateBag(1);
    EXPECT_EQ(v->pageCount(), 2) << "17 gems";
    many.pop_back();
    pushBag(many);
    v->updateBag(2);
    EXPECT_EQ(v->pageCount(), 1);
    EXPECT_EQ(v->currentPage(), 1) << "page 2 of 1 shows page 1";

    // On the compose and enchant tabs the team tabs are dark and inert.
    click(v->tabList()->tabArray[1]);
    EXPECT_EQ(v->tabIndex(), 1);
    EXPECT_EQ(v->bagTabIndex(), 3);
    EXPECT_FALSE(v->bagTablist()->tabArray[0]->mouseEnabled());
}

TEST_F(GoldFangScreenTest, AGemDroppedOnASocketIsPendingUntilTheServerConfirms) {
    pushBag(
        {sword(0, "剑-0", {{0, false}, {0, true}}), gem(1, "石-1", 8001), gem(2, "石-2", 8001), gem(3, "石-3", 8011)});
    auto v = openWorkshop();
    ASSERT_TRUE(v);
    toBag(*v);
    v->dropOnPanel(slotOf(*v, "剑-0"));
    auto* panel = v->gemMc();
    auto& tiles = panel->gemTiles();
    EXPECT_EQ(panel->nameText(), "青锋剑");
    EXPECT_EQ(v->markedSlot(), slotOf(*v, "剑-0"));
    // The three states: open and empty, locked, and past the list (locked).
    EXPECT_EQ(tiles[0]->state(), 0);
    EXPECT_FALSE(tiles[0]->isLock());
    EXPECT_TRUE(tiles[1]->isLock());
    EXPECT_TRUE(tiles[2]->isLock());
    shot("goldfang_inlay.png");

    // A locked socket takes no gem and sends nothing.
    sent();
    drag(*v, slotOf(*v, "石-1"), *tiles[1]->clip());
    EXPECT_TRUE(sentIds().empty());
    drag(*v, slotOf(*v, "石-1"), *tiles[0]->clip());
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].cmd, 5013);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "剑-0");
    EXPECT_EQ(r.str(), "石-1");
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(tiles[0]->state(), 1) << "the gem shows in the tile";
    EXPECT_EQ(tiles[0]->gemItemId(), 8001);
    EXPECT_EQ(panel->equipItem()->gems->at(0).itemId, 0) << "no phantom gem in the equipment's record";

    // Refused: the socket shows as it was.
    push(server, 5014, Body().i32(1).bytes());
    settle();
    EXPECT_EQ(tiles[0]->state(), 0);
    EXPECT_EQ(tiles[0]->attrText(), "");

    // Confirmed: the push brings the gem into the record, the result redraws.
    pushChange(sword(0, "剑-0", {{8001, false}, {0, true}}));
    push(server, 5014, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(tiles[0]->state(), 1);
    EXPECT_EQ(tiles[0]->attrText(), "攻击+12.5");
    // A second gem of attack (8001's attribute), even on its own socket:
    // warning 7604, nothing sent.
    sent();
    warnings.clear();
    drag(*v, slotOf(*v, "石-2"), *tiles[0]->clip());
    EXPECT_EQ(warnings, std::vector<int>{7604});
    EXPECT_TRUE(sentIds().empty());

    // Tapping the set gem asks it out, once.
    tapOn(*tiles[0]->clip());
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5016);
    Reader rm(out[0].body);
    EXPECT_EQ(rm.str(), "剑-0");
    EXPECT_EQ(rm.i32(), 0);
}

TEST_F(GoldFangScreenTest, TheSocketAndComposePercentRuleHasTwoFixedDecimals) {
    EXPECT_EQ(GameLogic::socketValueText(84, 0.125), "12.50%");
    EXPECT_EQ(GameLogic::socketValueText(90, 0.05), "5.00%");
    EXPECT_EQ(GameLogic::socketValueText(104, 0.5), "50.00%");
    EXPECT_EQ(GameLogic::socketValueText(105, 0.5), "0.5");
    EXPECT_EQ(GameLogic::socketValueText(34, 12.5), "12.5");
    // An enchanted gem: base cut to a whole number, plus the level row's
    // increase and enchant value (type 1, level 2: 4 and 6), no percent.
    EXPECT_EQ(GameLogic::SettingGemTile::attributeText(8001, 1, 2), "攻击+22");
    EXPECT_EQ(GameLogic::SettingGemTile::attributeText(8011, 0, 0), "生命+60");
}

TEST_F(GoldFangScreenTest, ComposeFindsThePartnerRefusesLevelNineAndResetsAfterEveryResult) {
    pushBag({gem(0, "石-0", 8001), gem(1, "石-1", 8001, 3), gem(2, "石-2", 8011), gem(3, "石-3", 8009),
             gem(4, "石-4", 8012)});
    auto v = openWorkshop(1);
    ASSERT_TRUE(v);
    auto* panel = v->composeMc();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text("costTf"), "x0");
    v->dropOnPanel(slotOf(*v, "石-0"));
    ASSERT_TRUE(panel->previewLabel(1)->item());
    EXPECT_EQ(panel->previewLabel(1)->item()->Guid(), "石-1") << "enchant levels play no part";
    EXPECT_TRUE(panel->composeBtn()->enabled());
    EXPECT_EQ(panel->text("costTf"), "500");
    EXPECT_EQ(panel->equipLabel()->item()->ItemID(), 8002);
    shot("goldfang_compose.png");
    sent();
    press(panel->composeBtn());
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5018);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "石-0");
    EXPECT_EQ(r.str(), "石-1");

    // A gem of its own kind: the partner greyed, the button off.
    v->dropOnPanel(slotOf(*v, "石-2"));
    EXPECT_EQ(panel->previewLabel(1)->item()->Guid(), "石-2");
    EXPECT_FALSE(panel->composeBtn()->enabled());
    // Level 9: warning 1603, the panel stays as it was.
    warnings.clear();
    panel->reset();
    v->dropOnPanel(slotOf(*v, "石-3"));
    EXPECT_EQ(warnings, std::vector<int>{1603});
    EXPECT_FALSE(panel->previewLabel(0)->item());
    // A gem whose row makes nothing: the result slot stays empty, a press sends nothing.
    v->dropOnPanel(slotOf(*v, "石-4"));
    EXPECT_FALSE(panel->equipLabel()->item());
    sent();
    press(panel->composeBtn());
    EXPECT_TRUE(sentIds().empty());

    struct Case {
        int result, frame, warning;
    } cases[] = {{0, 3, 0}, {1, 4, 0}, {2, 0, 4}};
    for (const auto& c : cases) {
        v->dropOnPanel(slotOf(*v, "石-0"));
        warnings.clear();
        push(server, 5019, Body().i32(c.result).bytes());
        settle();
        loop.advance(800);
        if (c.frame) {
            EXPECT_EQ(v->floatMc()->currentFrame(), c.frame) << c.result;
        }
        if (c.warning) {
            EXPECT_EQ(warnings, std::vector<int>{c.warning});
        }
        EXPECT_FALSE(panel->previewLabel(0)->item()) << "reset after result " << c.result;
    }
}

TEST_F(GoldFangScreenTest, TheEnchantPreviewAtLevelsZeroOneAndNine) {
    pushBag({gem(0, "石-0", 8001, 0), gem(1, "石-1", 8001, 1), gem(2, "石-2", 8001, 9), material(3, "洗-3", 7101, 1)});
    auto v = openWorkshop(2);
    ASSERT_TRUE(v);
    auto* panel = v->echantMc();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->previewShown());
    struct Case {
        std::string guid;
        int rank0, rank1;
        bool currentLine;
        std::string after, cost;
        bool enabled;
    } cases[] = {{"石-0", 1, 2, false, "(+2)", "1000", true},
                 {"石-1", 2, 3, true, "(+4)", "2000", false},
                 {"石-2", 10, 11, true, "(+18)", "9000", false}};
    for (const auto& c : cases) {
        v->dropOnPanel(slotOf(*v, c.guid));
        EXPECT_TRUE(panel->previewShown()) << c.guid;
        EXPECT_EQ(panel->rankFrame(0), c.rank0) << c.guid;
        EXPECT_EQ(panel->rankFrame(1), c.rank1) << c.guid;
        EXPECT_EQ(panel->ui()->getChildByName("BefumoNumTf")->visible(), c.currentLine) << c.guid;
        EXPECT_EQ(panel->text("fumoNumTf"), c.after) << c.guid;
        EXPECT_EQ(panel->text("costTf"), c.cost) << c.guid;
        EXPECT_EQ(panel->fumoBtn()->enabled(), c.enabled) << c.guid;
    }
    EXPECT_EQ(panel->text("hasNumTf1"), "9");
    EXPECT_EQ(panel->text("needNumTf1"), "/1") << "needed/held: 9/1";
    v->dropOnPanel(slotOf(*v, "石-0"));
    shot("goldfang_enchant.png");
    sent();
    press(panel->fumoBtn());
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5272);
    // Enchanted: the gem is read again at its new level.
    pushChange(gem(0, "石-0", 8001, 1));
    push(server, 5273, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(panel->rankFrame(0), 2);
    panel->reset();
    EXPECT_FALSE(panel->previewShown());
    EXPECT_FALSE(panel->fumoBtn()->enabled());
}

// The workshop's drop areas: the inlay and enchant panels' from their slot
// (130 left, 30 up, 60 more each way), the compose panel's from its first
// preview slot (100 left, 30 up, 300 wider and 60 taller), in the space of
// the panel's parent.
TEST_F(GoldFangScreenTest, EachPanelsDropAreaLiesWhereItsSlotPlacesIt) {
    struct Case {
        int tab;
        double dx, dy, extraW, extraH;
    } cases[] = {{0, -130, -30, 60, 60}, {1, -100, -30, 300, 60}, {2, -130, -30, 60, 60}};
    for (const auto& c : cases) {
        auto v = openWorkshop(c.tab);
        ASSERT_TRUE(v) << c.tab;
        platform::DisplayObject* slot = nullptr;
        platform::Sprite* area = nullptr;
        if (c.tab == 0) {
            slot = v->gemMc()->equipLabel()->labelContainer().get();
            area = v->gemMc()->dragArea().get();
        } else if (c.tab == 1) {
            slot = v->composeMc()->previewLabel(0)->labelContainer().get();
            area = v->composeMc()->dragArea().get();
        } else {
            slot = v->echantMc()->equipLabel()->labelContainer().get();
            area = v->echantMc()->dragArea().get();
        }
        ASSERT_TRUE(slot && area && area->parent()) << c.tab;
        EXPECT_EQ(area->name(), "dragArea");
        EXPECT_FALSE(area->visible()) << "hidden until a drag runs";
        const auto origin = slot->localToGlobal({0, 0});
        const auto r = area->getBounds(area->parent());
        EXPECT_DOUBLE_EQ(r.x, origin.x + c.dx) << c.tab;
        EXPECT_DOUBLE_EQ(r.y, origin.y + c.dy) << c.tab;
        EXPECT_DOUBLE_EQ(r.width, slot->width() + c.extraW) << c.tab;
        EXPECT_DOUBLE_EQ(r.height, slot->height() + c.extraH) << c.tab;
        Module::CloseModule("GoldFangModule");
        settle();
    }
}

// A set gem dragged out asks its removal wherever it is let go, except when
// the socket was emptied while it was held: then only a release over the
// panel's drop area still asks.
TEST_F(GoldFangScreenTest, AGemEmptiedWhileDraggedAsksNothingUnlessReleasedOnTheDropArea) {
    pushBag({sword(0, "剑-0", {{8001, false}, {0, true}})});
    auto v = openWorkshop();
    ASSERT_TRUE(v);
    toBag(*v);
    v->dropOnPanel(slotOf(*v, "剑-0"));
    auto* panel = v->gemMc();
    auto& tile = *panel->gemTiles()[0];
    ASSERT_EQ(tile.state(), 1);
    const auto r = tile.clip()->getBounds(stage.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    const auto emptiedWhileHeld = [&] {
        stage->pointerDown(x, y);
        stage->pointerMove(x + 40, y + 40);
        // Taken out elsewhere meanwhile: the server's record has no gem.
        pushChange(sword(0, "剑-0", {{0, false}, {0, true}}));
        push(server, 5014, Body().i32(0).bytes());
        settle();
        ASSERT_EQ(tile.state(), 0);
        sent();
    };
    struct Case {
        const char* where;
        bool overDropArea;
        std::vector<int> sends;
    } cases[] = {{"empty screen", false, {}}, {"the drop area", true, {5016}}};
    for (const auto& c : cases) {
        pushChange(sword(0, "剑-0", {{8001, false}, {0, true}}));
        push(server, 5014, Body().i32(0).bytes());
        settle();
        ASSERT_EQ(tile.state(), 1) << c.where;
        emptiedWhileHeld();
        double ux = 900, uy = 600;
        if (c.overDropArea) {
            panel->showDragArea(true);
            const auto area = panel->dragArea()->getBounds(stage.get());
            ux = area.x + area.width / 2;
            uy = area.y + area.height / 2;
        }
        stage->pointerMove(ux, uy);
        stage->pointerUp(ux, uy);
        settle();
        EXPECT_EQ(sentIds(), c.sends) << c.where;
        panel->showDragArea(false);
    }
}

// The forge's socket tab and the workshop's inlay panel hold two swords at
// once; the socket results share one name, so each one reaches both screens,
// and each must redraw the sword it holds, never the other's.
TEST_F(GoldFangScreenTest, WithTheForgeOpenTooEachScreenRedrawsOnlyItsOwnSword) {
    runtime::ModuleCommandTable::setFactory("SmithyCommand", [] {
        return std::unique_ptr<platform::Command>(
            std::make_unique<smithy::SmithyCommand>(*platform::Services::currentOrNull()));
    });
    pushBag(
        {sword(0, "剑-0", {{0, false}, {0, true}}), sword(1, "剑-1", {{0, false}, {0, true}}), gem(2, "石-2", 8001)});
    auto forgeMediator = open<smithy::SmithyMediator>(
        "SmithyModule", "SmithyMediator",
        com::makeRecord(
            {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())},
             {"type", 3}}));
    ASSERT_TRUE(forgeMediator);
    auto forge = forgeMediator->screen();
    ASSERT_TRUE(forge);
    click(forge->bagTablist()->tabArray[3]);
    int forgeSlot = -1;
    for (int i = 0; i < smithy::SmithyView::GRID; ++i)
        if (forge->itemAt(i) && forge->itemAt(i)->Guid() == "剑-1") forgeSlot = i;
    forge->dropOnPanel(forgeSlot);
    auto* punch = forge->punchMc();
    ASSERT_TRUE(punch && punch->equipItem());
    EXPECT_EQ(punch->punchPos(), 1);

    auto v = openWorkshop();
    ASSERT_TRUE(v);
    ASSERT_TRUE(Module::HasMediator("SmithyMediator")) << "both screens are open";
    toBag(*v);
    v->dropOnPanel(slotOf(*v, "剑-0"));
    auto& tiles = v->gemMc()->gemTiles();

    // The workshop sets a gem on its sword; the confirmation reaches the forge too.
    drag(*v, slotOf(*v, "石-2"), *tiles[0]->clip());
    ASSERT_EQ(sentIds(), std::vector<int>{5013});
    pushChange(sword(0, "剑-0", {{8001, false}, {0, true}}));
    push(server, 5014, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(tiles[0]->gemItemId(), 8001);
    ASSERT_TRUE(punch->equipItem());
    EXPECT_EQ(punch->equipItem()->Guid(), "剑-1") << "the forge keeps its own sword";
    EXPECT_EQ(punch->punchPos(), 1);

    // The forge opens a socket on its sword; the result reaches the workshop too.
    pushChange(sword(1, "剑-1", {{0, false}, {0, false}}));
    push(server, 5015, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(punch->punchPos(), 2);
    ASSERT_TRUE(v->gemMc()->equipItem());
    EXPECT_EQ(v->gemMc()->equipItem()->Guid(), "剑-0") << "the workshop keeps its own sword";
    EXPECT_EQ(tiles[0]->gemItemId(), 8001);
    EXPECT_TRUE(tiles[1]->isLock()) << "the other sword's new socket is not drawn here";
    Module::CloseModule("GoldFangModule");
    Module::CloseModule("SmithyModule");
    settle();
}

TEST_F(GoldFangScreenTest, OpensAndClosesTwentyTimesGivingBackWhatItMade) {
    pushBag({sword(0, "剑-0", {{8001, false}}), gem(1, "石-1", 8001)});
    const auto before = stage->numChildren();
    const auto layerBefore = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto v = openWorkshop(i % 3);
        ASSERT_TRUE(v) << i;
        if (i % 3 == 0) {
            toBag(*v);
            v->dropOnPanel(0);
        }
        Module::SendNotification(P::EVENT_SHOW_INLAYRULE);
        settle();
        Module::CloseModule("GoldFangModule");
        settle();
        loop.advance(500);
    }
    EXPECT_FALSE(Module::HasMediator("GoldFangMediator"));
    EXPECT_EQ(stage->numChildren(), before);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), layerBefore) << "no screen, popup or mask left";
}

}  // namespace
