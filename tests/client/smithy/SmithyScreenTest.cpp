// The forge on its sample art, opened by name as the town's forge opens it,
// over a loopback game server: the grid's lists and pages, the locked tabs,
// strengthening (one step and in one go, the coin check, the cap), refining
// with locks, the batch-refine popup's states, the result float's timing, the
// rule popup and the replies' notifications.
// Screenshots: <build>/screenshots/smithy_strengthen.png, smithy_refine.png,
// smithy_batch.png, smithy_rule.png.
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/GameLogic/ui/smithy/SettingGemTile.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/smithy/SmithyCommand.h"
#include "client/smithy/SmithyMediator.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/SmithyView.h"
#include "client/smithy/view/BaptizeBatchPanel.h"
#include "client/smithy/view/BaptizePanel.h"
#include "client/smithy/view/CastingPanel.h"
#include "client/smithy/view/ComposeRuleView.h"
#include "client/smithy/view/DecomposePanel.h"
#include "client/smithy/view/GodcastPanel.h"
#include "client/smithy/view/PropertyText.h"
#include "client/smithy/view/PunchPanel.h"
#include "client/smithy/view/StrengthenPanel.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;
using P = smithy::SmithyProxy;

// An equipment record of the sample sword (item 2001: strengthening limit 60,
// refine level 45, stones 1/2/3/4) with random properties {type, value, grade}.
std::string sword(int pos, const std::string& guid, int level = 0, int money = 100,
                  const std::vector<std::array<double, 3>>& props = {}) {
    // The triples hold doubles, so type and grade are cut back to int for the JSON, while
    // to_string writes the value with six decimals: 0.0512 becomes 0.051200.
    std::string rand = "[";
    for (std::size_t i = 0; i < props.size(); ++i)
        rand += std::string(i ? "," : "") + R"({"type": )" + std::to_string(static_cast<int>(props[i][0])) +
                R"(, "value": )" + std::to_string(props[i][1]) + R"(, "count": )" +
                std::to_string(static_cast<int>(props[i][2])) + "}";
    rand += "]";
    // The level and the money of the next step come from the arguments, but the strengthening
    // bonus is fixed at attack 12.5, defence 0 and 40 hit points. A test that needs another bonus
    // edits the finished string.
    return R"({"kind": "equip", "id": 2001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
           R"(", "equipLevel": 10, "equipPos": 0, "strengthLevel": )" + std::to_string(level) +
           R"(, "strengthMoney": )" + std::to_string(money) +
           R"(, "strength": {"attack": 12.5, "defense": 0, "hp": 40}, "randprops": )" + rand + "}";
}

// A request body read back (little-endian).
struct Reader {
    platform::ByteArray b;
    // Reading moves the position forward, so the calls must come in the order in which the request
    // was written.
    explicit Reader(const nettest::Bytes& bytes) : b(bytes) {}
    std::string str() { return b.readString(); }
    int i32() { return b.readInt(); }
    int i8() { return b.readByte(); }
};

// One roll property on the wire.
void prop(Body& b, int type, float value, int grade) {
    b.i32(type);
    b.b.writeFloat(value);
    b.i32(grade).i32(0);
}

// Three properties, the second a percentage kept as a fraction (0.0512 is shown as 5.12%). Three
// is the smallest number with which two locks leave one property free.
const std::vector<std::array<double, 3>> kThree = {{34, 2.0, 1}, {84, 0.0512, 4}, {38, 3.1, 2}};

// Opens the forge through its module command and plays the server at the other end of a loopback
// connection. The push helpers change the store by real messages and then settle, so the screen
// has caught up before a test looks at it. Clicks go to the widgets, and requests are read back as
// frames.
class SmithyScreenTest : public campaign_popups::PopupFixture {
protected:
    std::vector<std::pair<std::string, std::string>> heard;  // notification and a note
    void SetUp() override {
        PopupFixture::SetUp();
        // These documents are the game's own configuration from the source tree, laid over the
        // sample tables. The stone costs, refine maxima and VIP rights the tests expect therefore
        // change with those files.
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"xilian.xml", "qianghua.xml", "vip.xml", "notice.xml", "tuijian.xml", "zhuzao.xml"})
            tables.setRaw(file, campaign_popups::readText(config / file));
        shareDataModule::VipState::useDocument(tables.doc("vip.xml"));
        // The factory takes the current services at the moment the command is made, not when it is
        // set, so a services scope must be active whenever the forge is opened.
        runtime::ModuleCommandTable::setFactory("SmithyCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<smithy::SmithyCommand>(*platform::Services::currentOrNull()));
        });
        for (const char* name : {"protocol_savebaptize_done", "protocol_batchBaptize_save_resp", "const_click_baggrid"})
            facade->registerObserver(name, &heard,
                                     [this](platform::Notification& n) { heard.emplace_back(n.name(), ""); });
        // The starting player has VIP 0, 100 gold, 500 coins and level 30. Several tests rely on
        // the 500 coins being too few and on level 30 as the cap.
        pushPlayer(0, 100, 500, 30);
    }
    void TearDown() override {
        // Takes the document away from VipState before the base fixture is torn down, as it came
        // from this test's tables.
        shareDataModule::VipState::useDocument(nullptr);
        PopupFixture::TearDown();
    }
    void pushPlayer(int vip, int gold, int coins, int level) {
        push(server, 4352, towntest::player("远山客", vip, gold, coins, 50, 100, level, "0", "100"));
        settle();
    }
    // Sends the whole bag of 40 places, which replaces what was there; an empty list empties the
    // bag.
    void pushBag(const std::vector<std::string>& items) {
        Body b;
        b.i32(40).i32(0).flag(false).i32(static_cast<int>(items.size()));
        for (const auto& item : items) recordbuilder::writeItem(b.b, platform::JsonValue::parse(item));
        push(server, 4401, b.bytes());
        settle();
    }
    // Sends one changed record and leaves the other items of the bag alone. Tests push it before
    // the result message, because the panels read the new values from the bag when the result
    // arrives.
    void pushChange(const std::string& item) {
        Body b;
        b.i32(0);
        recordbuilder::writeItem(b.b, platform::JsonValue::parse(item));
        push(server, 4404, b.bytes());
        settle();
    }
    void pushFeatures(std::initializer_list<int> ids) {
        push(server, 4554, towntest::features(ids));
        settle();
    }
    std::shared_ptr<smithy::SmithyMediator> mediator() {
        return std::dynamic_pointer_cast<smithy::SmithyMediator>(
            Module::RetrieveMediator(smithy::SmithyMediator::NAME));
    }
    // The type in the record chooses the tab the forge starts on. Returns null when the mediator
    // did not come up, so callers assert the result before they use it.
    std::shared_ptr<smithy::SmithyView> openForge(int tab = 0) {
        auto m = open<smithy::SmithyMediator>(
            "SmithyModule", "SmithyMediator",
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())},
                 {"type", tab}}));
        return m ? m->screen() : nullptr;
    }
    // The bag tab of the bag (team slots are 0 to 2).
    static void toBag(smithy::SmithyView& v) { click(v.bagTablist()->tabArray[3]); }
    // Sends CLICK straight to the button, without coordinates or hit testing. The assertion leaves
    // this helper alone on a null button; the calling test goes on with the failure recorded.
    static void press(const std::shared_ptr<zek::TouchButton>& button) {
        ASSERT_TRUE(button);
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        button->dispatchEvent(e);
    }
    // Takes the frames out as it reads them: a later sent() will not see them again.
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : sent()) ids.push_back(f.cmd);
        return ids;
    }
    // Looks through the page now on the grid and returns -1 when the item is not on it. The
    // callers hand the result straight to the panel, so the item they name must be on the shown
    // page.
    static int slotOfGuid(smithy::SmithyView& v, const std::string& guid) {
        for (int i = 0; i < smithy::SmithyView::GRID; ++i)
            if (v.itemAt(i) && v.itemAt(i)->Guid() == guid) return i;
        return -1;
    }
};

std::string material(int pos, const std::string& guid, int id, int stack) {
    return R"({"kind": "material", "id": )" + std::to_string(id) + R"(, "pos": )" + std::to_string(pos) +
           R"(, "guid": ")" + guid + R"(", "stack": )" + std::to_string(stack) + R"(, "maxStack": 99})";
}

TEST_F(SmithyScreenTest, TheGridListsWhatEachTabTakesInPages) {
    std::vector<std::string> items;
    for (int i = 0; i < 17; ++i) items.push_back(sword(i, "剑-" + std::to_string(i), 0, 100, {{34, 1, 1}}));
    items.push_back(
        R"({"kind": "equip", "id": 2002, "pos": 17, "guid": "巾-17", "equipPos": 1})");  // no random property
    items.push_back(R"({"kind": "material", "id": 5010, "pos": 18, "guid": "m-18", "stack": 3, "maxStack": 99})");
    items.push_back(R"({"kind": "material", "id": 7101, "pos": 19, "guid": "m-19", "stack": 3, "maxStack": 99})");
    pushBag(items);
    auto v = openForge();
    ASSERT_TRUE(v);
    auto& proxy = mediator()->proxy();
    // 17 swords and item 2002 make 18 pieces of equipment. Refining also comes to 18, but by
    // another way: 2002 drops out for want of a random property and the material 5010 joins.
    struct Case {
        int tab;
        std::size_t listed;
    } cases[] = {{P::STRENGTHEN, 18}, {P::REFINE, 18}, {P::DECOMPOSE, 19}, {P::SOCKETS, 18}, {P::CASTING, 18}};
    for (const auto& c : cases) EXPECT_EQ(proxy.getRolBagItem(c.tab, P::BAG_TAB).size(), c.listed) << c.tab;
    const auto refine = proxy.getRolBagItem(P::REFINE, P::BAG_TAB);
    EXPECT_TRUE(std::none_of(refine.begin(), refine.end(), [](auto& i) { return i->Guid() == "巾-17"; }))
        << "no equipment without random properties";
    EXPECT_EQ(refine.back()->Guid(), "m-18") << "item 5010 is listed, after the equipment";
    EXPECT_TRUE(proxy.getRolBagItem(P::STRENGTHEN, 0).empty()) << "team slot 1 wears nothing";
    // Counts the swords of item 2001 other than the one named by its guid: 17 less 1.
    EXPECT_EQ(proxy.getRolBagEquipItem(2001, "剑-3"), 16);

    toBag(*v);
    EXPECT_EQ(v->bagTabIndex(), 3);
    EXPECT_EQ(v->pageCount(), 2) << "18 items";
    EXPECT_EQ(v->pageText(), "1/2");
    v->updateBag(2);
    ASSERT_TRUE(v->itemAt(1));
    // A page holds 16 items, so index 1 of page 2 is the eighteenth item.
    EXPECT_EQ(v->itemAt(1)->Guid(), "巾-17");
    v->updateBag(3);
    EXPECT_EQ(v->currentPage(), 1) << "page 3 of 2 shows page 1";

    pushBag({});
    v->updateBag(1);
    EXPECT_EQ(v->pageCount(), 1) << "an empty list has one page";
    std::vector<std::string> sixteen;
    // Exactly one page full: sixteen items must not produce an empty second page.
    for (int i = 0; i < 16; ++i) sixteen.push_back(sword(i, "s" + std::to_string(i)));
    pushBag(sixteen);
    v->updateBag(1);
    EXPECT_EQ(v->pageCount(), 1);
}

TEST_F(SmithyScreenTest, LockedTabsShowTheirBoxBeforeTheStripSwitches) {
    auto v = openForge();
    ASSERT_TRUE(v);
    // No feature has been pushed yet, so these four tabs are locked. The click is answered by the
    // tab's own box from TAB_BOX, and the strip must still stand on tab 0 afterwards.
    for (int tab : {1, 2, 4, 5}) {
        boxes.clear();
        click(v->tabList()->tabArray[static_cast<std::size_t>(tab)]);
        settle();
        ASSERT_EQ(boxes.size(), 1u) << tab;
        EXPECT_EQ(boxes[0], smithy::SmithyView::TAB_BOX[static_cast<std::size_t>(tab)]);
        EXPECT_EQ(v->tabIndex(), 0) << "the strip did not switch to " << tab;
    }
    boxes.clear();
    click(v->tabList()->tabArray[3]);
    EXPECT_EQ(v->tabIndex(), 3) << "the socket tab needs no function";
    EXPECT_EQ(v->bagTabIndex(), 3);
    // Function 2003 opens the refine tab; the same click that brought up a box before now switches
    // the strip.
    pushFeatures({2003});
    click(v->tabList()->tabArray[1]);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(v->tabIndex(), 1);
    EXPECT_EQ(v->bagTabIndex(), 0) << "the refine tab shows team slot 1";
}

TEST_F(SmithyScreenTest, StrengthenChecksTheCoinsSendsAndShowsTheResult) {
    pushBag({sword(0, "剑-0", 3, 800)});
    auto v = openForge();
    ASSERT_TRUE(v);
    toBag(*v);
    v->dropOnPanel(0);
    auto* panel = v->strengthenMc();
    ASSERT_TRUE(panel);
    EXPECT_EQ(v->markedSlot(), 0);
    EXPECT_EQ(panel->nameText(), "青锋剑");
    EXPECT_EQ(panel->costText(), "x800");
    EXPECT_EQ(panel->row(false, 0).second, "+12.5") << "the bonus of level 3";
    // Defence is 0 and gets no row, so the hit points move up into row 1.
    EXPECT_EQ(panel->row(false, 1).second, "+40") << "a bonus of 0 leaves no gap";
    shot("smithy_strengthen.png");

    sent();
    press(panel->strengthenBtn());
    // The coins are tested on the press, before a request is made. The step costs 800 and the
    // player has 500.
    EXPECT_EQ(warnings, std::vector<int>{4}) << "500 coins for a step of 800";
    EXPECT_TRUE(sentIds().empty());

    pushPlayer(0, 100, 5000, 30);
    press(panel->strengthenBtn());
    press(panel->strengthenBtn());  // no debounce: two requests
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].cmd, 4420);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "剑-0");
    EXPECT_EQ(r.str(), "");
    EXPECT_EQ(r.i8(), 0);

    // The server pushes the new record, then the result.
    auto stronger = sword(0, "剑-0", 4, 900);
    // Swaps the attack bonus in the finished JSON for one of the same length. 14.0 is shown as
    // +14, without the trailing zero.
    stronger.replace(stronger.find("12.5"), 4, "14.0");
    // The record must come before the result: the after rows and the next cost of 900 are read
    // from the record when the result is handled.
    pushChange(stronger);
    push(server, 4479, Body().i32(0).bytes());
    settle();
    EXPECT_TRUE(v->floatMc()->visible());
    // Result 0 plays frame 1 of the float.
    EXPECT_EQ(v->floatMc()->currentFrame(), 1);
    EXPECT_EQ(panel->row(true, 0).second, "+14") << "the after rows show the new bonus";
    EXPECT_EQ(panel->costText(), "x900");
    EXPECT_EQ(v->markedSlot(), 0);

    // A failed step leaves one line in the log.
    {
        testing_support::LogCapture log;
        push(server, 4479, Body().i32(1).bytes());
        settle();
        EXPECT_TRUE(log.has("the strengthening failed (1)"));
    }

    // Dragged out of the slot: the panel empties and the mark goes.
    Module::SendNotification(P::EVENT_DRAG_REMOVE, panel->equipLabel());
    EXPECT_EQ(v->markedSlot(), -1);
    EXPECT_FALSE(panel->batchBtn()->enabled());
}

TEST_F(SmithyScreenTest, TheCapIsTheLowerOfThePlayersLevelAndTheItemsLimit) {
    // The sample sword's limit is 60.
    struct Case {
        int playerLevel, strengthLevel;
        // Pairs on both sides of the limit. At player level 30 the player sets the cap, so 29 may
        // go on and 30 may not; at player level 90 the sword's limit of 60 does, so 59 may and 60
        // may not.
        bool capped;
    } cases[] = {{30, 29, false}, {30, 30, true}, {90, 59, false}, {90, 60, true}};
    auto v = openForge();
    ASSERT_TRUE(v);
    for (const auto& c : cases) {
        pushPlayer(0, 100, 100000, c.playerLevel);
        pushBag({sword(0, "剑-0", c.strengthLevel)});
        toBag(*v);
        // The grid is redrawn from the new bag and the panel emptied first, so that the drop takes
        // in the new record and not the one left from the previous case.
        v->updateBag(1);
        v->strengthenMc()->reset();
        v->dropOnPanel(0);
        EXPECT_EQ(v->strengthenMc()->strengthenBtn()->enabled(), !c.capped) << c.playerLevel << " " << c.strengthLevel;
        EXPECT_EQ(v->strengthenMc()->batchBtn()->enabled(), !c.capped) << c.playerLevel << " " << c.strengthLevel;
    }
    // The rule by itself, with a limit of 80 in place of the sword's 60: the smaller of the two
    // numbers.
    EXPECT_EQ(smithy::StrengthenPanel::allowedLevel(30, 80), 30);
    EXPECT_EQ(smithy::StrengthenPanel::allowedLevel(90, 80), 80);
}

TEST_F(SmithyScreenTest, OneKeyAsksTheCostThenStrengthensOnConfirmation) {
    pushPlayer(0, 100, 5000, 30);
    pushBag({sword(0, "剑-0", 3, 800)});
    auto v = openForge();
    toBag(*v);
    v->dropOnPanel(0);
    sent();
    // This button is driven by RELEASE here, whereas press() sends CLICK.
    platform::Event release{std::string(zek::TouchButton::RELEASE)};
    v->strengthenMc()->batchBtn()->dispatchEvent(release);
    settle();
    // The first request asks for the price alone. The answer, 12 and 3400, brings up box 3006, and
    // not until its OK does 5218 go out.
    EXPECT_EQ(sentIds(), std::vector<int>{5222});
    push(server, 5223, Body().i32(12).i32(3400).bytes());
    settle();
    ASSERT_EQ(boxes, std::vector<int>{3006});
    EXPECT_TRUE(sentIds().empty()) << "nothing before the confirmation";
    boxOk[3006](3006);
    settle();
    EXPECT_EQ(sentIds(), std::vector<int>{5218});
}

TEST_F(SmithyScreenTest, RefineLocksKeepOnePropertyFreeAndAskBox526Once) {
    pushFeatures({2003});
    // 15 gold is chosen to fall short of the 20 that two locks cost.
    pushPlayer(0, 15, 500, 30);
    // The second sword has a single property and is used at the end to show that a lone property
    // offers no lock.
    pushBag({sword(0, "剑-0", 0, 100, kThree), sword(1, "剑-1", 0, 100, {{30, 120, 3}})});
    auto v = openForge(1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tabIndex(), 1);
    toBag(*v);
    v->dropOnPanel(0);
    auto* panel = v->baptizeMc();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->stoneText(), "x 3") << "three properties cost the third column";
    EXPECT_NE(panel->rowText(1).find("5.12% (最大+"), std::string::npos) << panel->rowText(1);
    EXPECT_NE(panel->rowText(0).find("(最大+"), std::string::npos)
        << "the maximum of bracket 40: " << panel->rowText(0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel->lockVisible(i)) << i;

    auto& proxy = mediator()->proxy();
    // Finds the tick box inside the property's own row each time, so the helper does not hold on
    // to a widget between clicks.
    auto tick = [&](int i) {
        click(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                  v->baptizeMc()->ui()->getChild<platform::DisplayObjectContainer>("attr_sp" + std::to_string(i)))
                  ->getChildByName("check_box"));
        settle();
    };
    tick(0);
    ASSERT_EQ(boxes, std::vector<int>{526}) << "the first lock asks";
    boxOk[526](526);
    tick(1);
    EXPECT_EQ(boxes.size(), 1u) << "later locks do not ask again";
    // Two locks cost 20 gold. The single free property left loses its tick box, since at least one
    // has to be rolled.
    EXPECT_EQ(panel->costText(), "x 20");
    EXPECT_FALSE(panel->lockVisible(2)) << "the last free property cannot be locked";
    // The locks are kept in the proxy under the sword's guid, not in the panel.
    ASSERT_TRUE(proxy.findLocks("剑-0"));
    EXPECT_TRUE((*proxy.findLocks("剑-0"))[1]);
    shot("smithy_refine.png");

    // 15 gold for 20: the recharge confirmation instead of the request.
    notes.clear();
    sent();
    press(panel->refineBtn());
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](auto& n) { return n.second == "openChargeConfirm"; }));
    EXPECT_TRUE(sentIds().empty());
    // Exactly 20 gold is enough for a price of 20.
    pushPlayer(0, 20, 500, 30);
    press(panel->refineBtn());
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4409);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "剑-0");
    // The request names the sword, then the number of locks and the type codes of the locked
    // properties, 34 and 84, rather than their row numbers.
    EXPECT_EQ(r.i32(), 2);
    EXPECT_EQ(r.i32(), 34);
    EXPECT_EQ(r.i32(), 84);

    // Unlocking one shows all three boxes again; another equipment unticks them.
    tick(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel->lockVisible(i)) << i;
    v->dropOnPanel(1);
    EXPECT_FALSE(panel->lockTicked(0));
    // Taking in another sword shows that sword's own lock state: no tick is carried over, and the
    // stone price falls to the first column.
    EXPECT_FALSE(panel->lockVisible(0)) << "one property cannot be locked";
    EXPECT_EQ(panel->stoneText(), "x 1");
}

TEST_F(SmithyScreenTest, BatchRefineNeedsAVipLevelThatGrantsIt) {
    pushFeatures({2003});
    pushBag({sword(0, "剑-0", 0, 100, kThree)});
    auto v = openForge(1);
    toBag(*v);
    v->dropOnPanel(0);
    press(v->baptizeMc()->batchBtn());
    EXPECT_EQ(warnings, std::vector<int>{3301}) << "VIP 0: no level up to it grants the batch";
    EXPECT_FALSE(mediator()->batchPanel());
    // VIP 5 passes although the right is granted at 3: a grant at a lower level counts as well.
    pushPlayer(5, 100, 500, 30);
    press(v->baptizeMc()->batchBtn());
    ASSERT_TRUE(mediator()->batchPanel()) << "VIP 3 grants it";
    EXPECT_TRUE(mediator()->batchPanel()->visible());
}

TEST_F(SmithyScreenTest, TheBatchPopupRollsPicksAndSaves) {
    pushFeatures({2003});
    pushPlayer(5, 100, 500, 30);
    pushBag({sword(0, "剑-0", 0, 100, kThree)});
    auto v = openForge(1);
    toBag(*v);
    v->dropOnPanel(0);
    press(v->baptizeMc()->batchBtn());
    auto* popup = mediator()->batchPanel();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->stoneText(), "15") << "three stones a roll, five rolls";
    EXPECT_EQ(popup->goldText(), "0");
    // A reference to the proxy's own record, so the ticks made in the popup can be seen in it
    // without asking again.
    auto& locks = mediator()->proxy().locksOf("剑-0");
    auto lockBox = [&](int i) {
        click(popup->ui()
                  ->getChild<platform::DisplayObjectContainer>("item" + std::to_string(i))
                  ->getChildByName("check_box"));
        settle();
    };
    lockBox(0);
    lockBox(2);
    lockBox(1);  // the third of three unticks itself
    EXPECT_TRUE(locks[0] && locks[2]);
    EXPECT_FALSE(locks[1]);
    EXPECT_FALSE(popup->lockTicked(1));
    // Two locks cost 20 gold a roll, and five rolls make 100.
    EXPECT_EQ(popup->goldText(), "100");

    sent();
    press(popup->batchBtn());
    // The press brings up box 2712 first; the request 5133 leaves with its OK.
    ASSERT_EQ(boxes.back(), 2712);
    boxOk[2712](2712);
    settle();
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5133);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "剑-0");
    EXPECT_EQ(r.i32(), 2);
    EXPECT_EQ(r.i32(), 34);
    EXPECT_EQ(r.i32(), 38) << "the locked codes in position order";

    // Five rolls arrive: roll 0 is picked at once.
    Body rolls;
    // The answer holds the number of rolls and then, for each roll, its number of properties and
    // the properties themselves. The values grow with the roll, from 2 and 100 upwards, so the
    // texts below tell which roll is shown.
    rolls.i32(5);
    for (int k = 0; k < 5; ++k) {
        rolls.i32(3);
        prop(rolls, 34, 2.0f + static_cast<float>(k), k == 4 ? 4 : 2);
        prop(rolls, 30, 100.0f + static_cast<float>(k), 3);
        prop(rolls, 38, 3.1f, 1);
    }
    push(server, 5134, rolls.bytes());
    settle();
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    // The player has clicked nothing yet, but the server is told of the pick of roll 0, so that a
    // pick exists on both sides from the start.
    EXPECT_EQ(out[0].cmd, 5135) << "the forced pick";
    EXPECT_TRUE(popup->pickTicked(0));
    EXPECT_EQ(popup->currentText(1), "生命+100");
    // Six bytes are the two characters of the name, at three bytes each in UTF-8; the value after
    // them is not compared.
    EXPECT_EQ(popup->cellText(4, 0).substr(0, 6), "攻击") << popup->cellText(4, 0);
    shot("smithy_batch.png");

    // Clicking the ticked box keeps it; another sends its index.
    click(popup->ui()->getChildByName("check0"));
    EXPECT_TRUE(popup->pickTicked(0));
    EXPECT_TRUE(sentIds().empty());
    click(popup->ui()->getChildByName("check3"));
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    Reader pick(out[0].body);
    EXPECT_EQ(pick.str(), "剑-0");
    EXPECT_EQ(pick.i32(), 3);
    // Roll 3 has 100 + 3 hit points in its second property, and the current column follows the
    // pick before it is saved.
    EXPECT_EQ(popup->currentText(1), "生命+103");

    // Saving a pick made by hand asks nothing; the reply reaches both
    // notifications, the single save first.
    boxes.clear();
    // The last pick was a click, so the save goes out without box 2714, which the forced pick of
    // roll 0 would have brought up.
    press(popup->saveBtn());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(sentIds(), std::vector<int>{4415});
    heard.clear();
    // One reply, two notifications. Both the single refining and the batch popup read message
    // 4413, and the order of the two is checked because listeners depend on it being the same each
    // time.
    push(server, 4413, Body().flag(true).bytes());
    settle();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "protocol_savebaptize_done");
    EXPECT_EQ(heard[1].first, "protocol_batchBaptize_save_resp");
    EXPECT_EQ(warnings.back(), 530);
    EXPECT_TRUE(popup->saved());
    EXPECT_EQ(popup->cellText(0, 0), "") << "the rolls are gone after the save";
    EXPECT_FALSE(popup->pickVisible(0));

    // The pushed record shows the saved properties; save stays disabled.
    pushChange(sword(0, "剑-0", 0, 100, {{34, 5.0, 4}, {30, 103, 3}, {38, 3.1, 1}}));
    // After the save the current column takes its text from the record in the bag, which now holds
    // the values of the saved roll.
    EXPECT_EQ(popup->currentText(1), "生命+103");
    EXPECT_FALSE(popup->saveBtn()->enabled());

    // Closing without unsaved rolls asks nothing; the refine panel reads the locks back.
    boxes.clear();
    popup->close();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(popup->visible());
    // The refine panel shows locks 0 and 2, which were ticked in the popup: both screens read the
    // one lock record in the proxy.
    EXPECT_TRUE(v->baptizeMc()->lockTicked(0));
    EXPECT_TRUE(v->baptizeMc()->lockTicked(2));
}

TEST_F(SmithyScreenTest, UnsavedRollsAskBeforeTheyAreLost) {
    pushFeatures({2003});
    pushPlayer(5, 100, 500, 30);
    pushBag({sword(0, "剑-0", 0, 100, kThree)});
    auto v = openForge(1);
    toBag(*v);
    v->dropOnPanel(0);
    press(v->baptizeMc()->batchBtn());
    auto* popup = mediator()->batchPanel();
    press(popup->batchBtn());
    Body rolls;
    // One roll with one property. It is picked at once, which leaves a pick that the player has
    // not made by hand.
    rolls.i32(1).i32(1);
    prop(rolls, 34, 9.0f, 3);
    push(server, 5134, rolls.bytes());
    settle();
    sent();
    boxes.clear();
    press(popup->saveBtn());
    // Saving a forced pick needs a confirmation, and nothing is sent until it is given.
    ASSERT_EQ(boxes, std::vector<int>{2714}) << "the pick was not made by hand";
    EXPECT_TRUE(sentIds().empty());
    // A lock while the pick is unsaved asks box 3005, which saves the pick.
    click(popup->ui()->getChild<platform::DisplayObjectContainer>("item0")->getChildByName("check_box"));
    ASSERT_EQ(boxes.back(), 3005);
    boxOk[3005](3005);
    EXPECT_EQ(sentIds(), std::vector<int>{4415});
    // The save was sent but no reply has come, so the rolls still count as unsaved and closing
    // asks by box 3004. The popup stays open until its OK.
    popup->close();
    EXPECT_EQ(boxes.back(), 3004) << "closing with the rolls unsaved";
    EXPECT_TRUE(popup->visible());
    boxOk[3004](3004);
    EXPECT_FALSE(popup->visible());
    // Closing sets the pick back to the first roll for the next opening.
    EXPECT_EQ(popup->pickIndex(), 0);
}

TEST_F(SmithyScreenTest, ThreeResultsWithin700MsPlayTwoFloats) {
    auto v = openForge();
    ASSERT_TRUE(v);
    // The times add up like this: the first float runs from 0 to 700 ms, the second is asked for
    // at 100 and plays from 800 to 1500, and the third, asked for at 200, finds one waiting and is
    // dropped.
    v->playFloat(1);
    loop.advance(100);
    v->playFloat(3);  // replaces the first after 700 ms
    loop.advance(100);
    v->playFloat(4);  // dropped
    EXPECT_EQ(v->floatMc()->currentFrame(), 1);
    // Now at 750 ms: the first float is over and the second has not begun, so nothing is shown.
    loop.advance(550);
    EXPECT_FALSE(v->floatMc()->visible()) << "the first float ended at 700 ms";
    loop.advance(100);
    EXPECT_TRUE(v->floatPlaying()) << "the second plays 700 ms after it was asked";
    EXPECT_EQ(v->floatMc()->currentFrame(), 3);
    // Now at 1600 ms, 100 ms after the second float ended. Frame 4 did not follow it.
    loop.advance(750);
    EXPECT_FALSE(v->floatPlaying());
    EXPECT_FALSE(v->floatMc()->visible());
}

TEST_F(SmithyScreenTest, TheRulePopupLiesOverItsMaskAndGoesOnceClosed) {
    auto v = openForge();
    ASSERT_TRUE(v);
    Module::SendNotification(P::EVENT_SHOW_INLAYRULE);
    auto* rule = mediator()->rulePanel();
    ASSERT_TRUE(rule);
    auto* parent = rule->ui()->parent();
    ASSERT_TRUE(parent);
    ASSERT_TRUE(rule->mask()->parent() == parent) << "the mask moved into the popup's parent";
    // The mask has to lie directly below the popup in the same parent; an object between the two
    // would lie above the mask.
    EXPECT_EQ(parent->getChildIndex(*rule->mask()) + 1, parent->getChildIndex(*rule->ui()));
    EXPECT_EQ(rule->content()->numChildren(), 1) << "the rule text";
    loop.advance(300);
    shot("smithy_rule.png");
    Module::SendNotification(P::EVENT_SHOW_INLAYRULE);
    // The popup is fetched from the mediator again, because the pointer taken earlier belongs to
    // the first popup, which the second request replaced.
    EXPECT_EQ(mediator()->rulePanel()->ui()->parent(), parent) << "a second request makes a new popup";
    // Counts the masks by name: a replaced popup that left its mask behind would make two.
    int masks = 0;
    for (int i = 0; i < parent->numChildren(); ++i)
        if (parent->getChildAt(i)->name() == "ruleMask") ++masks;
    EXPECT_EQ(masks, 1) << "one popup on the screen";
    auto close = mediator()->rulePanel()->ui()->getChildByName("CloseBtn");
    ASSERT_TRUE(close);
    mediator()->rulePanel()->destroy();
    mediator()->rulePanel()->destroy();  // a second destroy is harmless
    EXPECT_TRUE(mediator()->rulePanel()->destroyed());
}

TEST_F(SmithyScreenTest, DraggingTheSlottedSwordOutEmptiesThePanelUnlessDroppedBack) {
    pushPlayer(0, 100, 5000, 30);
    pushBag({sword(0, "剑-0", 3, 800)});
    auto v = openForge();
    toBag(*v);
    v->dropOnPanel(0);
    auto* panel = v->strengthenMc();
    // The bounds are taken in stage coordinates, as the pointer calls below expect them, and the
    // middle of the slot is used so that the press is sure to hit it.
    const auto slot = panel->equipLabel()->labelContainer()->getBounds(stage.get());
    const double sx = slot.x + slot.width / 2, sy = slot.y + slot.height / 2;
    heard.clear();
    // Pressed and released on the slot itself: the sword stays.
    stage->pointerDown(sx, sy);
    stage->pointerUp(sx, sy);
    settle();
    ASSERT_TRUE(panel->equipLabel()->item());
    EXPECT_FALSE(panel->dragArea()->visible());
    // Dragged away and released over the grid: the panel empties and the mark goes.
    stage->pointerDown(sx, sy);
    // A move of 20 is enough to start the drag, and with it the drop area appears. Without a move,
    // as in the case before, the release leaves the sword where it was.
    stage->pointerMove(sx + 20, sy);
    EXPECT_TRUE(panel->dragArea()->visible()) << "the drop area shows while the sword is dragged";
    stage->pointerMove(900, 400);
    stage->pointerUp(900, 400);
    settle();
    EXPECT_FALSE(panel->equipLabel()->item());
    // The emptied panel goes back to its text for an empty slot, disables the button and takes the
    // mark off the grid; the three belong together.
    EXPECT_EQ(panel->nameText(), "未装备");
    EXPECT_FALSE(panel->strengthenBtn()->enabled());
    EXPECT_EQ(v->markedSlot(), -1);
    EXPECT_FALSE(panel->dragArea()->visible());
    // A grid item dragged onto the panel's drop area goes in.
    const auto cell = v->slotLabel(0)->labelContainer()->getBounds(stage.get());
    stage->pointerDown(cell.x + 10, cell.y + 10);
    // The drop point is the middle of the panel's slot, measured while the sword was still in it,
    // and it lies inside the drop area.
    stage->pointerMove(sx, sy);
    stage->pointerUp(sx, sy);
    settle();
    ASSERT_TRUE(panel->equipLabel()->item());
    EXPECT_EQ(v->markedSlot(), 0);
}

// Each panel's drop area is drawn from the top-left corner of its first slot
// in stage coordinates, used unchanged in the space of the panel's parent: the
// one-slot panels 130 left and 30 up with 60 more each way, the decompose
// grid 10 left and up, five columns of 85 and two rows of 83.
TEST_F(SmithyScreenTest, EachPanelsDropAreaLiesWhereItsFirstSlotPlacesIt) {
    struct Case {
        int tab;
        // dx and dy are offsets from the slot's corner, and the extras are added to the slot's
        // size. A fixed size of 0 means that the slot's size is used; for the decompose grid it is
        // 5 x 85 = 425 by 2 x 83 = 166.
        double dx, dy, extraW, extraH, fixedW, fixedH;
    } cases[] = {{0, -130, -30, 60, 60, 0, 0}, {2, -10, -10, 0, 0, 425, 166}};
    for (const auto& c : cases) {
        auto v = openForge(c.tab);
        ASSERT_TRUE(v) << c.tab;
        platform::DisplayObject* slot = nullptr;
        platform::Sprite* area = nullptr;
        if (c.tab == 0) {
            slot = v->strengthenMc()->equipLabel()->labelContainer().get();
            area = v->strengthenMc()->dragArea().get();
        } else {
            slot = v->decomposeMc()->slot(0)->labelContainer().get();
            area = v->decomposeMc()->dragArea().get();
        }
        ASSERT_TRUE(slot && area && area->parent()) << c.tab;
        EXPECT_EQ(area->name(), "dragArea");
        EXPECT_FALSE(area->visible()) << "hidden until a drag runs";
        // The slot's corner is taken in stage coordinates but the area's bounds in its parent's,
        // and the two are compared without a conversion, because the area is placed in just that
        // way.
        const auto origin = slot->localToGlobal({0, 0});
        const auto r = area->getBounds(area->parent());
        EXPECT_DOUBLE_EQ(r.x, origin.x + c.dx) << c.tab;
        EXPECT_DOUBLE_EQ(r.y, origin.y + c.dy) << c.tab;
        EXPECT_DOUBLE_EQ(r.width, c.fixedW ? c.fixedW : slot->width() + c.extraW) << c.tab;
        EXPECT_DOUBLE_EQ(r.height, c.fixedH ? c.fixedH : slot->height() + c.extraH) << c.tab;
        // The forge is closed between the cases, so that the next one is opened afresh on its own
        // tab.
        Module::CloseModule("SmithyModule");
        settle();
    }
}

TEST_F(SmithyScreenTest, ReopeningKeepsOneProxyAndItsListenersButNotTheLocks) {
    pushFeatures({2003});
    pushBag({sword(0, "剑-0", 0, 100, kThree)});
    auto v = openForge(1);
    auto* first = &mediator()->proxy();
    // Leaves behind the two things a visit can leave in the proxy, a lock and the sword being
    // refined. Closing has to drop both, while the proxy itself lives on and first stays valid.
    first->locksOf("剑-0")[0] = true;
    first->baptize_equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(v->itemAt(0));
    Module::CloseModule("SmithyModule");
    settle();
    EXPECT_FALSE(first->hasLocks()) << "closing drops the lock record";
    EXPECT_FALSE(first->baptize_equip);
    v = openForge();
    ASSERT_TRUE(v);
    EXPECT_EQ(&mediator()->proxy(), first) << "the proxy stays for the run";
    heard.clear();
    push(server, 4413, Body().flag(false).bytes());
    settle();
    // The two entries are the single save and the batch save, once each. A listener added again by
    // the second opening would make four.
    EXPECT_EQ(heard.size(), 2u) << "one listener per reading, not two after the reopening";
}

TEST_F(SmithyScreenTest, ResultsOfTheOtherTabsTakeTheSpinnerDown) {
    auto v = openForge();
    ASSERT_TRUE(v);
    for (int cmd : {4417, 5015, 5277, 5275}) {
        // The spinner is put up by hand, because no request was made here. Result 3 is a refusal,
        // so the replies must take the spinner down even when the action failed.
        utils::LoadingBar::show();
        push(server, cmd, Body().i32(3).bytes());
        settle();
        EXPECT_FALSE(utils::LoadingBar::visible()) << cmd;
    }
    EXPECT_TRUE(warnings.empty()) << "a refused decomposition shows nothing";
    // Result 0 is the success of the decomposition, and this one does show a warning, 540.
    push(server, 4417, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(warnings, std::vector<int>{540});
}

TEST_F(SmithyScreenTest, GuideStepsMaskTheSwordAndTheStrengthenButton) {
    ports_test::FakeTutorial tutorial;
    tutorial.provide();
    pushPlayer(0, 100, 5000, 30);
    pushBag({sword(0, "剑-0", 3, 800)});
    auto v = openForge();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->instanceName(), "鐵匠鋪");
    toBag(*v);
    guide::GuideStep step;
    // The guide chooses its target by the step's text. A step whose target cannot be used yet
    // opens no window, which is why the same step is tried again once a sword is in the panel.
    step.subSeq = "强化按钮";
    v->guideProcess(step);
    EXPECT_TRUE(tutorial.windows.empty()) << "the button is disabled while the panel is empty";
    step.subSeq = "拖动装备";
    v->guideProcess(step);
    ASSERT_EQ(tutorial.windows.size(), 1u);
    EXPECT_EQ(tutorial.pointers.back(), 2) << "the drag pointer";
    v->dropOnPanel(0);
    step.subSeq = "强化按钮";
    v->guideProcess(step);
    ASSERT_EQ(tutorial.windows.size(), 2u);
    EXPECT_EQ(tutorial.pointers.back(), 0);
    step.subSeq = "剧情";
    // Sequence 40 depends on function 2003, which was not pushed, and is passed over. Sequence 41
    // with the same text is shown, so the number decides and not the text.
    step.sequence = 40;
    step.tips = "精炼需要先开启";
    v->guideProcess(step);
    EXPECT_TRUE(tutorial.dialogues.empty()) << "skipped without function 2003";
    step.sequence = 41;
    v->guideProcess(step);
    EXPECT_EQ(tutorial.dialogues, std::vector<std::string>{"精炼需要先开启"});

    // A locked tab touched while a guide mask is up: the guide goes on, the box still shows.
    int next = 0;
    facade->registerObserver("FunctionControlerMediator_nextSysGuide", &next,
                             [&next](platform::Notification&) { ++next; });
    boxes.clear();
    click(v->tabList()->tabArray[1]);
    // The click does two things at once: it moves the guide on, so that the player is not stuck
    // behind its mask, and it still explains the locked tab by box 60. The strip does not switch.
    EXPECT_EQ(next, 1);
    EXPECT_EQ(boxes, std::vector<int>{60});
    EXPECT_EQ(v->tabIndex(), 0);
}

TEST(SmithyPropertyText, PercentagesAndDecimals) {
    // The type decides on the percentage, not the size of the value: 0.5 of type 79 stays 0.5,
    // while 0.05 of type 84 becomes 5%. Two decimals are kept, rounded, and trailing zeros go:
    // 0.123456 becomes 12.35%.
    struct Case {
        int type;
        double value;
        const char* text;
    } cases[] = {{84, 0.0512, "5.12%"}, {84, 0.05, "5%"},          {244, 0.1, "10%"}, {38, 3.1, "3.1"},
                 {30, 120, "120"},      {103, 0.123456, "12.35%"}, {79, 0.5, "0.5"}};
    for (const auto& c : cases) EXPECT_EQ(smithy::valueText(c.type, c.value), c.text) << c.type << " " << c.value;
    EXPECT_EQ(smithy::gradeColor(4), 0xFF6600u);
    // A grade past the last one has no colour, which differs from having the colour 0.
    EXPECT_FALSE(smithy::gradeColor(5));
}

TEST(SmithyPropertyText, TheRefineMaximumComesFromTheBracketOfTheRefineLevel) {
    testing_tables::Tables tables;
    const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
    // The maxima come from the game's own refine table, so the expected numbers change with that
    // file. The items and the label are set here, which keeps the levels under the test's control.
    tables.setRaw("xilian.xml", campaign_popups::readText(config / "xilian.xml"));
    tables.set("notice.xml", R"(<UiTips><index>607</index><title></title><notice>最大</notice></UiTips>)");
    using testing_tables::row;
    tables.set("item.xml",
               row("道具", {{"编号", "2001"}, {"道具类型", "1"}, {"使用等级", "10"}, {"洗练等级", "45"}}) +
                   row("道具", {{"编号", "4950"}, {"道具类型", "1"}, {"使用等级", "60"}, {"洗练等级", "1"}}) +
                   row("道具", {{"编号", "2002"}, {"道具类型", "1"}, {"洗练等级", "0"}}));
    // The equipment gets an id and, if wanted, a suit, but no random properties: the maximum
    // depends on the item, the suit and the type asked for, not on what the piece has rolled.
    auto equip = [](int id, bool suit) {
        auto e = std::make_shared<GameLogic::EquipItem>();
        e->setItemID(id);
        if (suit) {
            e->suit = std::make_shared<GameLogic::EquipSuit>();
            e->suit->has = true;
        }
        return e;
    };
    struct Case {
        int id;
        bool suit;
        int type;
        const char* text;
    } cases[] = {
        {2001, false, 34, " (最大+100)"},  // level 45: bracket 40
        {2001, true, 34, " (最大+110)"},   // a suit adds the row's best
        {2001, false, 84, " (最大+9%)"},   // a percentage
        {2001, true, 84, " (最大+10%)"},
        {4950, false, 34, " (最大+150)"},  // item 4950 uses its use level 60
        {2002, false, 34, ""},             // level 0: bracket 0 has no rows
        {2001, false, 36, ""},             // no row for the type
    };
    for (const auto& c : cases) {
        const auto e = equip(c.id, c.suit);
        EXPECT_EQ(smithy::maxText(*e, c.type), c.text) << c.id << " " << c.suit << " " << c.type;
    }
}

}  // namespace

namespace {

// A sword with sockets {itemId, locked} (and random properties for stones).
std::string socketed(int pos, const std::string& guid, const std::vector<std::pair<int, bool>>& sockets,
                     int strengthLevel = 0) {
    // The place in the list becomes the socket's position. An item id of 0 stands for a socket
    // without a gem, and the flag tells whether it is still locked.
    std::string gems = "[";
    for (std::size_t i = 0; i < sockets.size(); ++i)
        gems += std::string(i ? "," : "") + R"({"pos": )" + std::to_string(i) + R"(, "itemId": )" +
                std::to_string(sockets[i].first) + R"(, "isLock": )" + (sockets[i].second ? "true" : "false") + "}";
    gems += "]";
    // The two random properties are there for the decompose tab, which counts its stones by
    // property.
    return R"({"kind": "equip", "id": 2001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
           R"(", "equipPos": 0, "strengthLevel": )" + std::to_string(strengthLevel) +
           R"(, "randprops": [{"type": 34, "value": 2.0, "count": 1}, {"type": 30, "value": 9.0, "count": 1}], "gems": )" +
           gems + "}";
}

// Reads a request that consists of a count and that many guids, as the preview 4377 and the
// decomposition 4419 send it.
std::vector<std::string> guidsOf(const nettest::OutFrame& f) {
    Reader r(f.body);
    std::vector<std::string> out;
    const int n = r.i32();
    for (int i = 0; i < n; ++i) out.push_back(r.str());
    return out;
}

TEST_F(SmithyScreenTest, DecomposeSumsStonesAndCostAndAsksTheCoinOnEveryChange) {
    pushFeatures({2004});
    std::vector<std::string> items;
    // Thirteen pieces in all fit on one page of 16, so slotOfGuid finds each of them without
    // turning pages. The last two are the special cases: one with a gem, one already strengthened.
    for (int i = 0; i < 11; ++i) items.push_back(socketed(i, "剑-" + std::to_string(i), {{0, false}}));
    items.push_back(socketed(11, "宝剑-11", {{8001, false}}));
    items.push_back(socketed(12, "强剑-12", {{0, false}}, 3));
    pushBag(items);
    auto v = openForge(2);
    ASSERT_TRUE(v);
    auto* panel = v->decomposeMc();
    ASSERT_TRUE(panel);
    EXPECT_EQ(v->bagTabIndex(), 3);
    EXPECT_TRUE(panel->greyButton()->visible());
    EXPECT_EQ(panel->text("numTf"), "x0");
    sent();
    v->dropOnPanel(slotOfGuid(*v, "剑-0"));
    v->dropOnPanel(slotOfGuid(*v, "剑-1"));
    EXPECT_EQ(panel->text("numTf"), "x8") << "2 stones a property, two properties, two swords";
    // 1000 for each of the two swords. The stones and this cost are worked out on the client,
    // while the coins to be gained come from the server's answer to the preview.
    EXPECT_EQ(panel->text("costTf"), "x2000");
    auto out = sent();
    ASSERT_EQ(out.size(), 2u) << "a preview on every change";
    EXPECT_EQ(out[1].cmd, 4377);
    // The preview sends the whole list again and not just the piece that was added.
    EXPECT_EQ(guidsOf(out[1]), (std::vector<std::string>{"剑-0", "剑-1"}));
    EXPECT_FALSE(panel->greyButton()->visible());
    push(server, 4378, Body().i32(250).bytes());
    settle();
    EXPECT_EQ(panel->text("coinTf"), "x250");
    shot("smithy_decompose.png");
    // A piece taken into the panel keeps its place in the grid, which makes it possible to drop it
    // a second time.
    EXPECT_TRUE(v->slotLabel(slotOfGuid(*v, "剑-0"))->item());

    // Listed again: its tip; with a gem: warning 566; strengthened: box 525 first.
    heard.clear();
    v->dropOnPanel(slotOfGuid(*v, "剑-0"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "const_click_baggrid");
    v->dropOnPanel(slotOfGuid(*v, "宝剑-11"));
    EXPECT_EQ(warnings, std::vector<int>{566});
    v->dropOnPanel(slotOfGuid(*v, "强剑-12"));
    ASSERT_EQ(boxes, std::vector<int>{525});
    EXPECT_EQ(panel->decomposes().size(), 2u) << "nothing before the confirmation";
    boxOk[525](525);
    EXPECT_EQ(panel->decomposes().size(), 3u);
    // Three pieces are in, and nine more are dropped. Seven of them fill the ten slots and the
    // last two are turned away without a warning or a box being checked here.
    for (int i = 2; i < 11; ++i) v->dropOnPanel(slotOfGuid(*v, "剑-" + std::to_string(i)));
    EXPECT_EQ(panel->decomposes().size(), 10u) << "ten at most; the eleventh changes nothing";

    // Decomposing: the list goes out; a refusal keeps it, success empties it.
    sent();
    panel->onDecompose();
    settle();
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4419);
    EXPECT_EQ(guidsOf(out[0]).size(), 10u);
    // Any piece of the list may still be wanted after a refusal, so it stays; result 0 empties the
    // list and sets the coins back to 0.
    push(server, 4417, Body().i32(1).bytes());
    settle();
    EXPECT_EQ(panel->decomposes().size(), 10u);
    warnings.clear();
    push(server, 4417, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(warnings, std::vector<int>{540});
    EXPECT_TRUE(panel->decomposes().empty());
    EXPECT_EQ(panel->text("coinTf"), "x0");
    EXPECT_TRUE(panel->greyButton()->visible());
}

TEST_F(SmithyScreenTest, ADecomposedPieceDraggedOutLeavesAGapAndTheNextFillsIt) {
    pushFeatures({2004});
    pushBag({socketed(0, "剑-0", {}), socketed(1, "剑-1", {}), socketed(2, "剑-2", {})});
    auto v = openForge(2);
    auto* panel = v->decomposeMc();
    for (const char* g : {"剑-0", "剑-1", "剑-2"}) v->dropOnPanel(slotOfGuid(*v, g));
    // The middle piece pressed and let go over the grid: out of the list.
    const auto from = panel->slot(1)->labelContainer()->getBounds(stage.get());
    const auto to = v->slotLabel(8)->labelContainer()->getBounds(stage.get());
    // Throws away the three previews from filling the panel, so that the single one caused by the
    // drag can be checked.
    sent();
    stage->pointerDown(from.x + 10, from.y + 10);
    stage->pointerMove(to.x + 10, to.y + 10);
    stage->pointerUp(to.x + 10, to.y + 10);
    settle();
    EXPECT_FALSE(panel->slot(1)->item()) << "a gap";
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    // The gap is skipped in the request: the guids of slots 0 and 2 follow each other directly.
    EXPECT_EQ(guidsOf(out[0]), (std::vector<std::string>{"剑-0", "剑-2"}));
    v->dropOnPanel(slotOfGuid(*v, "剑-1"));
    // The new piece lands between the other two, so the others were not moved up when the gap
    // arose.
    EXPECT_EQ(panel->decomposes(), (std::vector<std::string>{"剑-0", "剑-1", "剑-2"})) << "the lowest empty slot";
    // A press and release in place keeps the piece.
    const auto still = panel->slot(0)->labelContainer()->getBounds(stage.get());
    stage->pointerDown(still.x + 10, still.y + 10);
    stage->pointerUp(still.x + 10, still.y + 10);
    settle();
    EXPECT_TRUE(panel->slot(0)->item());
}

TEST_F(SmithyScreenTest, TheSocketTabPricesTheNextSocketAndTestsSilverBeforeMaterial) {
    // Item 2001: the second socket 1 drill (7103) and 5000, the third 2 and 10000.
    struct Case {
        std::vector<std::pair<int, bool>> sockets;
        int pos;
        std::string cost;
        bool enabled;
    } cases[] = {{{{0, false}, {0, true}, {0, true}}, 1, "x 5000", true},
                 {{{0, false}, {0, false}, {0, true}}, 2, "x 10000", true},
                 {{{0, false}, {0, false}, {0, false}}, 3, "x 0", false},
                 {{{0, true}, {0, true}, {0, true}}, 0, "x 0", false}};
    auto v = openForge(3);
    ASSERT_TRUE(v);
    auto* panel = v->punchMc();
    ASSERT_TRUE(panel);
    for (const auto& c : cases) {
        pushBag({socketed(0, "剑-0", c.sockets), material(1, "钻-1", 7103, 1)});
        toBag(*v);
        v->updateBag(1);
        panel->reset();
        v->dropOnPanel(slotOfGuid(*v, "剑-0"));
        EXPECT_EQ(panel->punchPos(), c.pos);
        EXPECT_EQ(panel->text("costTf"), c.cost);
        // The button depends on whether there is a socket to open and not on what the player owns:
        // it is on here with 500 silver against a price of 5000.
        EXPECT_EQ(panel->punchBtn()->enabled(), c.enabled);
    }
    // Two sockets and the third locked: 2 drills needed, 1 held; 500 silver.
    pushBag({socketed(0, "剑-0", {{0, false}, {0, false}}), material(1, "钻-1", 7103, 1)});
    v->updateBag(1);
    panel->reset();
    v->dropOnPanel(slotOfGuid(*v, "剑-0"));
    EXPECT_TRUE(panel->gemTiles()[2]->isLock()) << "past the list: the lock";
    EXPECT_EQ(panel->text("needNumTf"), "1/2") << "held/needed";
    shot("smithy_punch.png");
    sent();
    warnings.clear();
    press(panel->punchBtn());
    EXPECT_EQ(warnings, std::vector<int>{4}) << "short of both: the silver first";
    pushPlayer(0, 100, 20000, 30);
    // The counts and the price test use what the panel read last, so the panel is updated after
    // the player or the bag has changed.
    panel->updatePunch(panel->equipItem());
    warnings.clear();
    press(panel->punchBtn());
    EXPECT_EQ(warnings, std::vector<int>{7605});
    pushBag({socketed(0, "剑-0", {{0, false}, {0, false}}), material(1, "钻-1", 7103, 2)});
    panel->updatePunch(panel->equipItem());
    EXPECT_EQ(panel->text("needNumTf"), "2/2") << "exactly enough is enough";
    press(panel->punchBtn());
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5012);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "剑-0");
    // The socket is sent by its position counted from 0, so the third one goes out as 2.
    EXPECT_EQ(r.i32(), 2);

    // The result (the forge's or the workshop's, one name): the equipment read again.
    pushChange(socketed(0, "剑-0", {{0, false}, {0, false}, {0, false}}));
    push(server, 5015, Body().i32(0).bytes());
    settle();
    // The result makes the panel look the sword up again. With all three sockets open there is
    // nothing left to open and the button goes off.
    EXPECT_EQ(panel->punchPos(), 3);
    EXPECT_FALSE(panel->punchBtn()->enabled());
    // Without equipment in the panel a socket result changes nothing.
    panel->reset();
    // The result can arrive after the panel was emptied. It must then leave the panel empty and
    // not look for a sword.
    Module::SendNotification(P::PROTOCOL_INLAY_DONE, 0);
    settle();
    EXPECT_FALSE(panel->equipItem());
}

}  // namespace

namespace {

std::string godcastSword(int pos, const std::string& guid, int godCast) {
    return R"({"kind": "equip", "id": 2001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
           R"(", "equipPos": 0, "godCast": )" + std::to_string(godCast) + "}";
}

TEST_F(SmithyScreenTest, GodCastGrowthIsOwnPlusTheLastRowAndItsWarningsComeInOrder) {
    pushFeatures({52});
    pushBag({godcastSword(0, "剑-0", 0), godcastSword(1, "剑-1", 1), godcastSword(2, "剑-5", 5),
             R"({"kind": "equip", "id": 2002, "pos": 3, "guid": "巾-3", "equipPos": 1})", material(4, "洗-4", 7101, 1),
             material(5, "钻-5", 7103, 3)});
    auto v = openForge(4);
    ASSERT_TRUE(v);
    auto* panel = v->godcastMc();
    ASSERT_TRUE(panel);
    EXPECT_EQ(v->bagTabIndex(), 3);
    // No god-cast rows: warning 7602, not taken.
    v->dropOnPanel(slotOfGuid(*v, "巾-3"));
    EXPECT_EQ(warnings, std::vector<int>{7602});
    EXPECT_FALSE(panel->equipLabel()->item());
    EXPECT_EQ(v->markedSlot(), -1);

    // Count 0: the own growth; count 1: own 12.5 plus row 0's 2.
    v->dropOnPanel(slotOfGuid(*v, "剑-0"));
    EXPECT_EQ(panel->text("bnumTf0"), "+12.5");
    EXPECT_EQ(panel->text("bnameTf0"), "攻击成长");
    EXPECT_EQ(panel->text("bnameTf1"), "") << "no defence or hit-point growth, no row";
    EXPECT_EQ(panel->text("costTf"), "x 2000");
    EXPECT_EQ(panel->text("numTf_0"), "1/1");
    v->dropOnPanel(slotOfGuid(*v, "剑-1"));
    // 12.5 of its own plus 2 from the row last reached, which for count 1 is row 0. The price and
    // the stones already come from row 1, the next step.
    EXPECT_EQ(panel->text("bnumTf0"), "+14.5");
    EXPECT_EQ(panel->text("numTf_0"), "1/2") << "row 1 needs two stones";
    // Being short of silver or stones does not disable the button; the press tells the player what
    // is missing.
    EXPECT_TRUE(panel->godCastBtn()->enabled());
    warnings.clear();
    sent();
    press(panel->godCastBtn());
    EXPECT_EQ(warnings, std::vector<int>{4}) << "500 silver for 4000: the silver first";
    pushPlayer(0, 100, 100000, 30);
    panel->reset();
    v->dropOnPanel(slotOfGuid(*v, "剑-1"));
    warnings.clear();
    press(panel->godCastBtn());
    // With enough silver the next test is reached: one stone held of the two needed. Neither of
    // the refused presses may send a request.
    EXPECT_EQ(warnings, std::vector<int>{7600}) << "then the stones";
    EXPECT_TRUE(sentIds().empty());

    // Enough of all: 5276; the answer shows before and after.
    pushBag({godcastSword(0, "剑-0", 0), godcastSword(1, "剑-1", 1), godcastSword(2, "剑-5", 5),
             material(4, "洗-4", 7101, 5), material(5, "钻-5", 7103, 3)});
    panel->reset();
    v->dropOnPanel(slotOfGuid(*v, "剑-0"));
    press(panel->godCastBtn());
    settle();
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5276);
    EXPECT_EQ(Reader(out[0].body).str(), "剑-0");
    // The record with the higher count is pushed ahead of the result, so that the panel can fill
    // the after column from it while the before column keeps the old growth.
    pushChange(godcastSword(0, "剑-0", 1));
    push(server, 5277, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(panel->text("bnumTf0"), "+12.5") << "before the step";
    EXPECT_EQ(panel->text("anumTf0"), "+14.5") << "after it";
    shot("smithy_godcast.png");
    EXPECT_EQ(panel->text("costTf"), "x 4000") << "the next step's silver";

    // At the cap: the name, no rows, a disabled button.
    panel->reset();
    // Count 5 is the cap. There is no next row to price, so the cost is 0 and the growth rows stay
    // empty, though the name is shown.
    v->dropOnPanel(slotOfGuid(*v, "剑-5"));
    EXPECT_EQ(panel->text("nameTf"), "青锋剑");
    EXPECT_EQ(panel->text("bnumTf0"), "");
    EXPECT_EQ(panel->text("costTf"), "x 0");
    EXPECT_FALSE(panel->godCastBtn()->enabled());
}

}  // namespace

namespace {

TEST_F(SmithyScreenTest, CastingPagesTwelveRecipesAndTestsSilverBeforeMaterials) {
    pushFeatures({53});
    pushBag({material(0, "洗-0", 7101, 1)});
    auto v = openForge(5);
    ASSERT_TRUE(v);
    auto* panel = v->castingMc();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(v->slotLabel(0)->visible()) << "the bag grid gives way to the recipes";
    EXPECT_EQ(panel->currentSuit(), 1);
    ASSERT_EQ(panel->suitTabs().size(), 2u);
    EXPECT_EQ(panel->suitTabs()[0]->currentFrame(), 2);
    // Twelve recipes make a page, so the thirteenth is alone on the second.
    EXPECT_EQ(panel->totalPages(), 2) << "13 recipes";
    EXPECT_EQ(panel->pageText(), "1/2");
    panel->showPage(2);
    EXPECT_TRUE(panel->listSlot(0)->item());
    EXPECT_FALSE(panel->listSlot(1)->item()) << "the second page holds one recipe";
    panel->chooseSuit(2);
    // Frame 2 is the chosen suit's tab and frame 1 another's; changing the suit has to set both.
    EXPECT_EQ(panel->suitTabs()[1]->currentFrame(), 2);
    EXPECT_EQ(panel->suitTabs()[0]->currentFrame(), 1);
    EXPECT_EQ(panel->totalPages(), 1);
    // There are just two tabs, but a suit number without recipes must still give a valid page text
    // rather than 1/0.
    panel->chooseSuit(3);
    EXPECT_EQ(panel->pageText(), "1/1") << "a suit without recipes: one empty page";
    panel->chooseSuit(1);

    // A recipe: its materials and silver; silver first, then materials.
    panel->selectSlot(0);
    EXPECT_EQ(panel->text("nameTf"), "青锋剑");
    EXPECT_EQ(panel->text("numTf_0"), "1/1") << "owned exactly as needed";
    EXPECT_EQ(panel->text("numTf_1"), "0/1");
    EXPECT_EQ(panel->text("numTf_2"), "") << "two materials, the third slot empty";
    EXPECT_EQ(panel->text("costTf"), "x 3000");
    shot("smithy_casting.png");
    warnings.clear();
    sent();
    press(panel->castingBtn());
    EXPECT_EQ(warnings, std::vector<int>{4}) << "500 silver for 3000";
    pushPlayer(0, 100, 100000, 30);
    // The panel is told to count again after the player's silver or the bag has changed, and the
    // same recipe stays selected.
    panel->updateCasting();
    warnings.clear();
    press(panel->castingBtn());
    // The first material is there, 1/1, but the second is at 0/1, which shows once the silver
    // suffices.
    EXPECT_EQ(warnings, std::vector<int>{7601});
    pushBag({material(0, "洗-0", 7101, 1), material(1, "钻-1", 7103, 1)});
    panel->updateCasting();
    // The selection stays across a change of suit; the cast sends its id.
    panel->chooseSuit(2);
    press(panel->castingBtn());
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5274);
    // Suit 2 is on the screen, yet the recipe sent is 2001 from suit 1: the cast goes by the
    // selection and not by the list shown.
    EXPECT_EQ(Reader(out[0].body).i32(), 2001);
    push(server, 5275, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(panel->text("nameTf"), "青锋剑") << "the recipe sent, recounted";
    // Tapping the selected recipe again opens its tip.
    panel->chooseSuit(1);
    heard.clear();
    // The recipe is still selected after the suits were changed and the cast was answered, so this
    // tap counts as a second one and opens the tip instead of selecting.
    panel->selectSlot(0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "const_click_baggrid");
}

}  // namespace

namespace {

TEST_F(SmithyScreenTest, TheComposeRulePopupShowsItsSecondPageAndOneAtATime) {
    auto v = openForge();
    ASSERT_TRUE(v);
    auto layer = GameLogic::LayerManager::uiLayer();
    // The layer is counted before the popup opens, so the checks below hold whatever else already
    // lies on it.
    const auto before = layer->numChildren();
    Module::SendNotification(P::EVENT_SHOW_COMPOSERULE);
    settle();
    auto* first = mediator()->composeRule();
    ASSERT_TRUE(first);
    Module::SendNotification(P::EVENT_SHOW_COMPOSERULE);
    settle();
    auto* popup = mediator()->composeRule();
    ASSERT_TRUE(popup);
    // Two more children than before: a first popup that stayed would leave four, and a forgotten
    // mask three.
    EXPECT_EQ(layer->numChildren(), before + 2) << "one popup and its mask: the first was destroyed";
    ASSERT_TRUE(popup->page(2));
    EXPECT_EQ(popup->page(2)->parent(), popup->content().get()) << "the page shown is centent2";
    EXPECT_FALSE(popup->page(1)->parent()) << "centent1 is never shown";
    EXPECT_FALSE(popup->tabList()->container->visible());
    loop.advance(300);
    shot("smithy_compose_rule.png");
    // The close button is hit by real pointer events at its middle. Time passes between press and
    // release and again afterwards, so that the button and the closing of the popup can run their
    // course.
    const auto close = popup->ui()->getChildByName("CloseBtn")->getBounds(stage.get());
    stage->pointerDown(close.x + close.width / 2, close.y + close.height / 2);
    loop.advance(100);
    stage->pointerUp(close.x + close.width / 2, close.y + close.height / 2);
    loop.advance(500);
    settle();
    EXPECT_EQ(layer->numChildren(), before) << "closed: no popup, no mask";
}

}  // namespace
