// The life souls on their sample art, opened by name as the town's button
// opens them, over a loopback game server: the bag's pages and row locks and
// opening rows, the life cells (placement, one soul per attribute type,
// taking out), hunting (its guards, the summon's box), the devour preview,
// cost and level-up animation on the frame clock, the chooser and the
// one-key popup, the record the tips read, and opening and closing again.
// Screenshots: <build>/screenshots/lifesoul_cells.png, lifesoul_hunt.png,
// lifesoul_devour.png, lifesoul_choose.png, lifesoul_akey.png.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/RulePanel.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/lifeSoul/LifeSoulCommand.h"
#include "client/lifeSoul/LifeSoulMediator.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/lifeSoul/view/AKeyDevour.h"
#include "client/lifeSoul/view/ChoosePanel.h"
#include "client/lifeSoul/view/DevourPanel.h"
#include "client/lifeSoul/view/LifePanel.h"
#include "client/lifeSoul/view/SoulPanel.h"
#include "client/shareDataModule/ItemScreens.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ScreenRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/client/utils/RealFeatureGuide.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;
using P = lifeSoul::LifeSoulProxy;
using V = lifeSoul::LifeSoulView;

// The fields of one soul for a reply, in the order the brace lists below rely on: id, guid, level,
// exp, totalExp. Leaving out the tail gives a level 0 soul whose totalExp is 10.
struct Soul {
    int id;
    std::string guid;
    int level = 0, exp = 0, totalExp = 10;
};

// Appends one item record to a reply body. The guid is joined into the JSON unescaped, so it must
// hold no quotes or backslashes.
void writeSoul(Body& b, const Soul& s) {
    recordbuilder::writeItem(b.b, platform::JsonValue::parse(
                                      R"({"kind": "lifeSoul", "id": )" + std::to_string(s.id) + R"(, "guid": ")" +
                                      s.guid + R"(", "level": )" + std::to_string(s.level) + R"(, "exp": )" +
                                      std::to_string(s.exp) + R"(, "totalExp": )" + std::to_string(s.totalExp) + "}"));
}

// Reads a sent body front to back. Each call moves on by one field, so a test has to ask for the
// fields in the order in which the request wrote them.
struct Reader {
    platform::ByteArray b;
    explicit Reader(const nettest::Bytes& bytes) : b(bytes) {}
    std::string str() { return b.readString(); }
    int i32() { return b.readInt(); }
    int i8() { return b.readByte(); }
};

class LifeSoulScreenTest : public campaign_popups::PopupFixture {
protected:
    // One line for each observed notification: its name, then fromType and value where the record
    // has them, such as const_click_baggrid:16 for a tip asked from source 16.
    std::vector<std::string> heard;
    void SetUp() override {
        // The base fixture comes first: the tables, the facade and the server used below are its
        // own.
        PopupFixture::SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"minghun.xml", "notice.xml"})
            tables.setRaw(file, campaign_popups::readText(config / file));
        for (const char* name : {"const_click_baggrid", "MainUIProxy_RESOURCE_LIFE_SOUL_EXP_CHANGE"})
            facade->registerObserver(name, &heard, [this](platform::Notification& n) {
                // The body may be missing or hold an empty record; the name is then noted alone.
                auto* r = n.bodyAs<com::RecordPtr>();
                std::string note = n.name();
                if (r && *r && (*r)->has("fromType")) note += ":" + std::to_string((*r)->value<int>("fromType", 0));
                if (r && *r && (*r)->has("value")) note += ":" + std::to_string((*r)->value<int>("value", 0));
                heard.push_back(note);
            });
        // The module is opened by name, so its command has to be found by name too. This registers
        // how to build it before a test opens the screen.
        runtime::ModuleCommandTable::setFactory("LifeSoulCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<lifeSoul::LifeSoulCommand>(*platform::Services::currentOrNull()));
        });
        // The player's data is in place before any screen opens: 100 gold, 50000 coins, level 30.
        // The gold guards and the cell locks in the tests are worked out from these.
        pushPlayer(100, 50000, 30);
    }
    void TearDown() override {
        // The proxy outlives a closed screen and keeps its last bag, so it is removed here;
        // otherwise the next test would start with this one's souls. It goes before the base
        // fixture takes the rest down.
        Module::RemoveProxy(P::NAME);
        PopupFixture::TearDown();
    }
    void pushPlayer(int gold, int coins, int level) {
        push(server, 4352, towntest::player("远山客", 0, gold, coins, 50, 100, level, "0", "100"));
        settle();
    }
    // Sends the bag reply and lets it arrive before returning. The count comes from the list and
    // is not held to the size, which lets a test push three souls into two slots.
    void pushBag(int size, int total, const std::vector<Soul>& souls) {
        Body b;
        b.i32(size).i32(static_cast<int>(souls.size()));
        for (const auto& s : souls) writeSoul(b, s);
        b.i32(total);
        push(server, 5313, b.bytes());
        settle();
    }
    void pushTemp(const std::vector<Soul>& souls, int hunter) {
        Body b;
        // The temporary bag is sent with 12 slots whatever the list's length, so twelve souls fill
        // it.
        b.i32(12).i32(static_cast<int>(souls.size()));
        for (const auto& s : souls) writeSoul(b, s);
        b.i32(hunter);
        push(server, 5314, b.bytes());
        settle();
    }
    // Team slot 0's cells: open flags and souls (none: empty); slots 1 and 2 closed.
    void pushCells(const std::vector<std::pair<bool, std::optional<Soul>>>& cells) {
        Body b;
        b.i32(3);
        b.i32(static_cast<int>(cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Positions are sent from 1, though the tests address cells from 0. The soul's bytes
            // follow only when the second flag is set, since the reader takes the next position
            // right after an empty cell.
            b.i32(static_cast<int>(i) + 1).flag(cells[i].first).flag(cells[i].second.has_value());
            if (cells[i].second) writeSoul(b, *cells[i].second);
        }
        // The reply promises three team slots, so the other two are written out in full, with
        // eight closed cells each.
        for (int slot = 1; slot < 3; ++slot) {
            b.i32(8);
            for (int i = 0; i < 8; ++i) b.i32(i + 1).flag(false).flag(false);
        }
        push(server, 5324, b.bytes());
        settle();
    }
    std::shared_ptr<lifeSoul::LifeSoulMediator> mediator() {
        return std::dynamic_pointer_cast<lifeSoul::LifeSoulMediator>(Module::RetrieveMediator("LifeSoulMediator"));
    }
    // Tab 0 is the life cells, 1 the hunt and 2 the devour. The result is null when no mediator
    // came up, so each test asserts it before use.
    std::shared_ptr<V> openSouls(int tab = 0) {
        auto m = open<lifeSoul::LifeSoulMediator>(
            "LifeSoulModule", "LifeSoulMediator",
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())},
                 {"type", tab}}));
        return m ? m->screen() : nullptr;
    }
    // Sends the click straight to the button, past the pointer and anything lying over it. The
    // assertion inside ends only this helper, not the test that called it.
    static void press(const std::shared_ptr<zek::TouchButton>& button) {
        ASSERT_TRUE(button);
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        button->dispatchEvent(e);
    }
    // Reads through sent(), which hands over the frames and forgets them. Calling this therefore
    // also empties the list for the next check.
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : sent()) ids.push_back(f.cmd);
        return ids;
    }
    void frames(int n) {
        // Moves the clock one frame's length at a time, so an animation gets its n separate steps
        // rather than one long one.
        for (int i = 0; i < n; ++i) loop.advance(1000.0 / loop.frameRate());
    }
    std::shared_ptr<shareDataModule::ShareDataProxy> share() {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    }
};

TEST_F(LifeSoulScreenTest, TheBagPagesItsSoulsAndOpensClosedRows) {
    auto v = openSouls();
    ASSERT_TRUE(v);
    const auto ids = sentIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5312), ids.end()) << "the soul bag";
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5323), ids.end()) << "the life cells of the first tab";
    std::vector<Soul> souls;
    // Twenty souls fill page 1 with s0 to s15 and leave s16 to s19 for page 2.
    for (int i = 0; i < 20; ++i) souls.push_back({6111, "s" + std::to_string(i)});
    pushBag(24, 64, souls);
    EXPECT_EQ(v->pageText(), "1/4");
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(v->lockAt(r)->visible()) << r;
    ASSERT_TRUE(v->itemAt(15));
    EXPECT_EQ(v->itemAt(15)->Guid(), "s15");
    v->updateFilePage(2);
    // Slot 3 of page 2 is bag slot 16 + 3 = 19.
    EXPECT_EQ(v->itemAt(3)->Guid(), "s19");
    EXPECT_FALSE(v->itemAt(4)) << "an open slot without a soul is hidden";
    // 24 open slots are six rows. Page 2 shows bag rows 5 to 8, so its rows 0 and 1 are open and
    // rows 2 and 3 locked.
    EXPECT_FALSE(v->lockAt(1)->visible());
    ASSERT_TRUE(v->lockAt(2)->visible());
    ASSERT_TRUE(v->lockAt(3)->visible());
    // The sample table: bag rows 7 and 8 cost 20 gold each.
    EXPECT_EQ(v->lockAt(2)->getChild<platform::TextField>("contentTf")->text(), "20元宝开启");

    // Throws away the frames sent so far, so that the count below covers the lock tap alone.
    sent();
    v->tapLock(3);
    ASSERT_EQ(boxes, std::vector<int>{4600});
    // Plays the player's yes on box 4600. The request leaves only after it.
    boxOk[4600](4600);
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5327);
    EXPECT_EQ(Reader(out[0].body).i32(), 8) << "rows 7 and 8 at once";

    // Opening row 8 includes row 7, so the price is 2 x 20 = 40 gold. With 30 held, the warning
    // comes in place of the box.
    pushPlayer(30, 50000, 30);
    boxes.clear();
    v->tapLock(3);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(warnings, std::vector<int>{7200}) << "40 gold for both rows, 30 held";

    // A total of 8 is less than one page of 16, so page 2, which was showing, no longer exists.
    pushBag(24, 8, souls);
    EXPECT_EQ(v->curPage(), 1) << "a bag that shrinks below the page shows page 1";
    EXPECT_EQ(v->pageText(), "1/1");
    press(v->sortButton());
    settle();
    EXPECT_EQ(sentIds(), std::vector<int>{5333});
}

TEST_F(LifeSoulScreenTest, CellsTakeOneSoulPerAttributeInTheFirstFreePlace) {
    auto v = openSouls();
    ASSERT_TRUE(v);
    // The bag's order matters below: itemAt(0) is the attack soul and itemAt(2) the 90000 one.
    pushBag(16, 64, {{6114, "attack"}, {6112, "defence"}, {90000, "exp-only"}});
    // Cells 0 and 1 are taken, cell 2 is closed, and cells 3 and 4 are open and empty; the rest
    // are closed.
    pushCells({{true, Soul{6111, "hp"}},
               {true, Soul{6113, "crit"}},
               {false, std::nullopt},
               {true, std::nullopt},
               {true, std::nullopt},
               {false, std::nullopt},
               {false, std::nullopt},
               {false, std::nullopt}});
    auto* life = v->lifeMc();
    ASSERT_TRUE(life);
    EXPECT_TRUE(life->cellLabel(0)->visible());
    EXPECT_FALSE(life->cellLabel(2)->visible());
    // The open mark belongs to a cell that is open, so cell 3 shows it and closed cell 2 does not.
    EXPECT_TRUE(life->openMark(3)->visible());
    EXPECT_FALSE(life->openMark(2)->visible());
    // Level 30: the sample's cells 6 and 7 open at 40 and 50.
    EXPECT_FALSE(life->lockText(4)->visible());
    EXPECT_TRUE(life->lockText(5)->visible());
    EXPECT_EQ(life->lockText(5)->text(), "40级开启");
    shot("lifesoul_cells.png");

    sent();
    // The name of the drop target picks the path. "dragHit" and "fit" let the panel look for a
    // place, with the check for one soul per attribute; "cellslot_1" names the cell itself.
    life->dragToLifeCell(v->itemAt(0), "dragHit");
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    Reader put(out[0].body);
    EXPECT_EQ(out[0].cmd, 5325);
    EXPECT_EQ(put.str(), "attack");
    // After the guid come the team slot 0, the cell 3 and a flag of 1 for putting in.
    EXPECT_EQ(put.i32(), 0);
    EXPECT_EQ(put.i32(), 3) << "cell 2 is closed, cell 3 is the first free";
    EXPECT_EQ(put.i8(), 1);

    // Cell 1 holds the critical soul, and still the request goes out.
    life->dragToLifeCell(v->lifeSoulProxy().itemVec()[0], "cellslot_1");
    out = sent();
    ASSERT_EQ(out.size(), 1u) << "a drop on an occupied cell asks the server without a check";

    // Cell 1 now holds 6101, an attack soul like 6114 in the bag, while cell 2 is free. The
    // refusal is thus about the attribute and not about room.
    pushCells({{true, Soul{6111, "hp"}}, {true, Soul{6101, "old-attack"}}, {true, std::nullopt}});
    life->dragToLifeCell(v->itemAt(0), "fit");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(warnings, std::vector<int>{7400}) << "an attack soul is set already";

    life->dragToLifeCell(v->itemAt(2), "fit");
    EXPECT_TRUE(sent().empty()) << "90000 is never set";
    // The one warning is still the earlier 7400: the 90000 soul is turned away without a message.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(LifeSoulScreenTest, ACellSoulComesOutUnlessTheBagIsFull) {
    auto v = openSouls();
    ASSERT_TRUE(v);
    // Four souls in four slots leave no room for a soul coming out of a cell.
    pushBag(4, 64, {{6112, "a"}, {6112, "b"}, {6112, "c"}, {6112, "d"}});
    pushCells({{true, Soul{6111, "hp"}}, {true, std::nullopt}});
    auto* life = v->lifeMc();
    ASSERT_TRUE(life && life->cellLabel(0)->visible());
    // The bounds are taken in stage coordinates, as the pointer calls expect. They are read once
    // and used again after the next bag reply, and the offset of 10 puts the point inside the
    // label.
    const auto cell = life->cellLabel(0)->labelContainer()->getBounds(stage.get());
    const auto bag = v->slotLabel(5)->labelContainer()->getBounds(stage.get());
    // Runs a whole drag through the stage: press on the cell, move to bag slot 5, release there.
    // The settle lets the drop be handled before the caller looks.
    auto drag = [&] {
        stage->pointerMove(cell.x + 10, cell.y + 10);
        stage->pointerDown(cell.x + 10, cell.y + 10);
        stage->pointerMove(bag.x + 10, bag.y + 10);
        stage->pointerUp(bag.x + 10, bag.y + 10);
        settle();
    };
    sent();
    drag();
    EXPECT_EQ(warnings, std::vector<int>{7512}) << "four souls in four slots";
    EXPECT_TRUE(sent().empty());
    // The refused drag still left its mark: the proxy knows cell 0 as the one picked.
    EXPECT_EQ(v->lifeSoulProxy().cellIndex(), 0);

    // One soul in eight slots leaves room, so the same drag now sends the guid, team slot 0, cell
    // 0 and a flag of 0.
    pushBag(8, 64, {{6112, "a"}});
    drag();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "hp");
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.i8(), 0) << "taken out";

    // A tap on the cell opens its tip with source 16.
    heard.clear();
    // Press and release fall on the same point, which makes this a tap and not a drag.
    stage->pointerMove(cell.x + 10, cell.y + 10);
    stage->pointerDown(cell.x + 10, cell.y + 10);
    stage->pointerUp(cell.x + 10, cell.y + 10);
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"const_click_baggrid:16"});
}

TEST_F(LifeSoulScreenTest, HuntingGuardsAndTheSummonsBoxComesOnce) {
    auto v = openSouls(1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tabIndex(), V::TAB_SOUL);
    EXPECT_TRUE(v->lifeSoulProxy().isTempPkgBool());
    const auto ids = sentIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5318), ids.end());
    // Three souls fill places 0 to 2, so place 3 stays hidden. The last number picks the hunter
    // whose mark is shown, here 2.
    pushTemp({{6111, "t0"}, {6113, "t1"}, {90001, "t2"}}, 2);
    auto* soul = v->soulMc();
    ASSERT_TRUE(soul);
    EXPECT_TRUE(soul->place(2)->visible());
    EXPECT_FALSE(soul->place(3)->visible());
    std::string purple = soul->nameText(1)->htmlText();
    // The colour is compared in lower case, so the spelling of its hex letters does not matter.
    // Taking each character as unsigned keeps tolower defined for bytes above 127.
    std::transform(purple.begin(), purple.end(), purple.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(purple.find("#ff00ff"), std::string::npos) << "purple: " << purple;
    EXPECT_TRUE(soul->hunterMark(2)->visible());
    EXPECT_FALSE(soul->hunterMark(0)->visible());
    EXPECT_EQ(soul->costText(4)->text(), "10000");
    shot("lifesoul_hunt.png");

    // Button 0 hunts and button 3 summons. Both send 5315; the flag tells them apart, 0 for the
    // hunt and 1 for the summon.
    press(soul->button(0));
    settle();
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5315);
    EXPECT_EQ(Reader(out[0].body).i8(), 0);

    press(soul->button(3));
    settle();
    ASSERT_EQ(boxes, std::vector<int>{4700}) << "the summon asks first";
    // Until the box is confirmed nothing goes to the server.
    EXPECT_TRUE(sent().empty());
    boxOk[4700](4700);
    settle();
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Reader(out[0].body).i8(), 1);
    // The yes is remembered, so this press sends at once and the list of boxes stays at one.
    press(soul->button(3));
    settle();
    EXPECT_EQ(boxes.size(), 1u) << "once confirmed it asks no more";
    EXPECT_EQ(sentIds(), std::vector<int>{5315});

    // The summon costs 20 gold, so with 10 the press ends in a warning and no request.
    pushPlayer(10, 50000, 30);
    press(soul->button(3));
    EXPECT_EQ(warnings, std::vector<int>{5}) << "20 gold, 10 held";

    std::vector<Soul> twelve;
    // Twelve souls fill all the places of the temporary bag.
    for (int i = 0; i < 12; ++i) twelve.push_back({6111, "f" + std::to_string(i)});
    pushTemp(twelve, 0);
    sent();
    warnings.clear();
    // The player still holds only 10 gold, yet the summon warns 7519 and not 5: the full temporary
    // bag is checked before the price.
    for (int b : {0, 1, 3}) press(soul->button(b));
    EXPECT_EQ(warnings, (std::vector<int>{7519, 7519, 7519}));
    EXPECT_TRUE(sent().empty());

    // Three souls in two slots. A test for an exact match would take this bag for one with room.
    pushBag(2, 64, {{6111, "a"}, {6111, "b"}, {6111, "c"}});
    press(soul->button(2));
    EXPECT_EQ(warnings.back(), 7512) << "more souls than slots counts as full";
    pushBag(16, 64, {});
    press(soul->button(2));
    settle();
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    // A pick-up number of -1 asks for all the souls at once.
    EXPECT_EQ(Reader(out[0].body).i32(), -1);

    // Tapping a place stores its number as the pick and asks for the tip with source 18.
    soul->tapPlace(5);
    EXPECT_EQ(v->lifeSoulProxy().pickIndex(), 5);
    EXPECT_EQ(heard.back(), "const_click_baggrid:18");
}

TEST_F(LifeSoulScreenTest, TheDevourPreviewCostAndLevelUp) {
    auto v = openSouls(2);
    ASSERT_TRUE(v);
    // Blue 6112 (12 + 3 a level), sample thresholds: blue 20, 40, 60...
    pushBag(16, 64, {{6112, "main", 0, 5}, {6111, "g", 0, 0, 15}, {6113, "p", 2, 0, 30}, {90000, "x", 0, 0, 100}});
    auto* devour = v->devourMc();
    ASSERT_TRUE(devour);
    // The mask covers the panel until a main soul is chosen.
    EXPECT_TRUE(devour->maskMc()->visible());
    // A tap on a bag soul makes it the main soul; a second tap opens its tip.
    const auto first = v->slotLabel(0)->labelContainer()->getBounds(stage.get());
    auto tap = [&](const platform::Rectangle& r) {
        stage->pointerMove(r.x + 10, r.y + 10);
        stage->pointerDown(r.x + 10, r.y + 10);
        stage->pointerUp(r.x + 10, r.y + 10);
        settle();
    };
    tap(first);
    ASSERT_TRUE(devour->mainSoul());
    EXPECT_EQ(devour->mainSoul()->Guid(), "main");
    EXPECT_EQ(v->markedSlot(), 0);
    EXPECT_FALSE(devour->maskMc()->visible());
    // The digits read one more than the level: 1 here at level 0, and 3 at level 2 further down.
    EXPECT_EQ(devour->levelDigits(), 1);
    EXPECT_EQ(devour->valueText(), "12");
    // 5 experience of the 20 needed fills 55 of the bar's 220.
    EXPECT_DOUBLE_EQ(devour->barWidth(), 5.0 / 20 * 220);
    heard.clear();
    tap(first);
    EXPECT_EQ(heard, std::vector<std::string>{"const_click_baggrid:17"});
    heard.clear();
    tap(v->slotLabel(3)->labelContainer()->getBounds(stage.get()));
    EXPECT_EQ(devour->mainSoul()->Guid(), "main") << "90000 is never the main soul";
    EXPECT_EQ(heard, std::vector<std::string>{"const_click_baggrid:17"});

    const auto& bag = v->lifeSoulProxy().itemVec();
    // Takes the materials directly, without the chooser: a green soul worth 15 and a purple one
    // worth 30.
    devour->showChooseItem({bag[1], bag[2]});
    EXPECT_EQ(devour->costText(), "3000") << "(0+1)x300x1 + (2+1)x300x3";
    // 5 + 15 + 30 = 50: 20 for level 1, 40 would be next: one level.
    EXPECT_EQ(devour->canAddLv(), 1);
    // One level gained is worth 3 for this soul.
    EXPECT_EQ(devour->gainText(), "+3");
    // The preview bar is full because 50 is more than the 20 that level 0 needs.
    EXPECT_DOUBLE_EQ(devour->previewWidth(), 220);
    EXPECT_TRUE(devour->devourEnabled());
    EXPECT_TRUE(devour->blinking());
    shot("lifesoul_devour.png");

    sent();
    press(devour->devourBtn());
    settle();
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    Reader r(out[0].body);
    EXPECT_EQ(out[0].cmd, 5321);
    EXPECT_EQ(r.str(), "main");
    // The number of materials comes before their guids. The flag 1 then says that the main soul
    // lies in the bag, and the slot and cell stay 0.
    EXPECT_EQ(r.i32(), 2);
    EXPECT_EQ(r.str(), "g");
    EXPECT_EQ(r.str(), "p");
    EXPECT_EQ(r.i8(), 1);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.i32(), 0);
    // Devour is shut while the reply is awaited, so a second press cannot send the same materials
    // again.
    EXPECT_FALSE(devour->devourEnabled());

    // Refused: the materials stay and Devour comes back.
    push(server, 5322, Body().i32(2).bytes());
    settle();
    EXPECT_EQ(devour->materials().size(), 2u);
    EXPECT_TRUE(devour->devourEnabled());

    // Accepted at level 2 with 7: the bar fills twice, then grows to 7.
    Body ok;
    ok.i32(0);
    // The reply carries the main soul as it is after the devour: level 2 with 7 experience.
    writeSoul(ok, {6112, "main", 2, 7});
    push(server, 5322, ok.bytes());
    settle();
    EXPECT_TRUE(devour->materials().empty());
    EXPECT_FALSE(devour->devourEnabled());
    // The notified value is the experience the materials were worth, 15 + 30 = 45.
    EXPECT_EQ(heard.back(), "MainUIProxy_RESOURCE_LIFE_SOUL_EXP_CHANGE:45");
    // Points at the main soul in the bag, so the last check can tell whether the animation wrote
    // into it.
    const auto* record = dynamic_cast<const GameLogic::LifeSoulItem*>(bag[0].get());
    int frameCount = 0;
    // The limit of 200 frames keeps an animation that never ends from hanging the test.
    while (devour->animating() && frameCount < 200) {
        frames(1);
        ++frameCount;
    }
    EXPECT_FALSE(devour->animating());
    EXPECT_EQ(devour->shownLevel(), 2);
    EXPECT_EQ(devour->shownExp(), 7);
    EXPECT_EQ(devour->levelDigits(), 3);
    EXPECT_GE(frameCount, 20) << "two levels' bars of the sample's small thresholds";
    // A step is an eighteenth of the need rounded up, so one bar takes 18 frames at most; two bars
    // and four frames to spare make 40.
    EXPECT_LE(frameCount, 2 * 18 + 4);
    EXPECT_EQ(record->level, 0) << "the bag's record stays as the server sent it";
}

TEST_F(LifeSoulScreenTest, TheChooserTicksEightInOrderAndOneKeyTakesQualities) {
    auto v = openSouls(2);
    ASSERT_TRUE(v);
    std::vector<Soul> souls = {{6114, "main"}};
    // Even numbers are purple and odd ones green: five of each, with the orange main soul apart.
    for (int i = 0; i < 10; ++i) souls.push_back({i % 2 ? 6111 : 6113, "m" + std::to_string(i)});
    pushBag(16, 64, souls);
    auto* devour = v->devourMc();
    // Sets the main soul directly, since the chooser lists the bag without it.
    devour->upGradeLifeSoul(v->lifeSoulProxy().itemVec()[0], false);
    devour->onAdd();
    auto* chooser = v->choosePanel();
    ASSERT_TRUE(chooser && chooser->visible());
    ASSERT_EQ(chooser->tiles().size(), 10u) << "every soul but the main one";
    EXPECT_EQ(chooser->tiles()[7]->ui()->name(), "label_7");
    // The distance between neighbours is one column. With six tiles to a row, tile 7 is 6 + 1:
    // column 1 of row 1.
    const double w = chooser->tiles()[1]->ui()->x() - chooser->tiles()[0]->ui()->x();
    EXPECT_DOUBLE_EQ(chooser->tiles()[7]->ui()->x(), w) << "tile 7: column 1";
    EXPECT_GT(chooser->tiles()[7]->ui()->y(), 0) << "of row 1";
    // Ticks m0 to m8. Eight is the limit, so the ninth is not taken and shows no tick.
    for (int i = 0; i < 9; ++i) chooser->selectItem(i);
    EXPECT_EQ(chooser->chooseItemVec().size(), 8u);
    EXPECT_FALSE(chooser->tiles()[8]->gouVisible());
    // Unticking m1 moves the later ones up, so m2 is now second; m8 then fits and joins at the
    // end.
    chooser->cancelItem(1);
    chooser->selectItem(8);
    ASSERT_EQ(chooser->chooseItemVec().size(), 8u);
    EXPECT_EQ(chooser->chooseItemVec()[1]->Guid(), "m2") << "kept in the order ticked";
    EXPECT_EQ(chooser->chooseItemVec().back()->Guid(), "m8");
    shot("lifesoul_choose.png");
    chooser->onOk();
    settle();
    EXPECT_FALSE(chooser->visible());
    EXPECT_EQ(devour->materials().size(), 8u);

    // The chooser is opened again over eight materials and cancelled, which tells clearing on
    // opening from clearing on OK.
    devour->onAdd();
    chooser->onCancel();
    settle();
    EXPECT_TRUE(devour->materials().empty()) << "opening the chooser cleared them";
    EXPECT_FALSE(devour->devourEnabled());

    press(devour->oneKeyBtn());
    settle();
    auto* popup = v->aKeyPopup();
    ASSERT_TRUE(popup);
    // No box is ticked yet, so the popup warns 7636 and sends nothing.
    popup->onSure();
    EXPECT_EQ(warnings, std::vector<int>{7636});
    popup->tapBox(3);  // orange: only the main soul
    settle();
    // The main soul is never offered as a material, so orange has none; the box warns and does not
    // stay ticked.
    EXPECT_EQ(warnings.back(), 7634);
    EXPECT_FALSE(popup->selectedVec()[3].selected);
    popup->tapBox(2);  // purple
    popup->tapBox(0);  // green
    settle();
    EXPECT_TRUE(popup->selectedVec()[0].selected);
    // Five purple and five green souls.
    EXPECT_EQ(popup->chooseItems().size(), 10u);
    popup->tapBox(2);  // unticked: its souls stay listed but are not sent
    shot("lifesoul_akey.png");
    sent();
    popup->onSure();
    settle();
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    Reader r(out[0].body);
    EXPECT_EQ(r.str(), "main");
    ASSERT_EQ(r.i32(), 5) << "the five green souls";
    // Only the green box is still ticked: m1, m3, m5, m7 and m9, in the bag's order.
    EXPECT_EQ(r.str(), "m1");
    EXPECT_TRUE(popup->soulSelected());
    Body ok;
    // Code 0 with the main soul is the success that closes the popup.
    ok.i32(0);
    writeSoul(ok, {6114, "main", 1, 0});
    push(server, 5322, ok.bytes());
    settle();
    EXPECT_FALSE(v->aKeyPopup()) << "a successful one-key devour closes the popup";
}

TEST_F(LifeSoulScreenTest, TheTipsRecordLivesWithTheScreenAndTheProxyOutlivesIt) {
    auto v = openSouls();
    ASSERT_TRUE(v);
    pushBag(16, 64, {{6111, "a"}});
    ASSERT_TRUE(share()->lifeSoul);
    EXPECT_EQ(share()->lifeSoul->size, 16);
    EXPECT_EQ(share()->lifeSoul->itemVec.size(), 1u);
    EXPECT_EQ(share()->lifeSoul->toReel, 0);
    pushCells({{true, std::nullopt}});
    // Only one cell was pushed for team slot 0, but the reply still carries all three slots.
    ASSERT_EQ(share()->lifeSoul->lifeCellVec.size(), 3u);
    EXPECT_TRUE(share()->lifeSoul->lifeCellVec[0][0].open);
    // What the tips' actions read through their port: the selection this screen writes.
    v->lifeSoulProxy().setCellIndex(5);
    v->lifeSoulProxy().setIsTempPkgBool(true);
    // The port is made without being given the screen or its record. It finds the state by itself,
    // as the tips do.
    shareDataModule::ItemScreens port;
    auto state = port.lifeSoul();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->cellIndex, 5);
    EXPECT_TRUE(state->isTempPkgBool);
    EXPECT_EQ(state->size, 16);
    // The port reports how many souls there are, where the shared record holds the souls
    // themselves.
    EXPECT_EQ(state->itemCount, 1);
    ASSERT_EQ(state->lifeCellVec.size(), 3u);
    EXPECT_FALSE(state->lifeCellVec[0][0].item);

    Module::CloseModule("LifeSoulModule");
    settle();
    EXPECT_FALSE(share()->lifeSoul) << "closing takes the record out";
    EXPECT_FALSE(shareDataModule::ItemScreens().lifeSoul()) << "the tips find no life-soul screen";
    // Only the screen has gone; the proxy is still registered and goes on taking replies.
    auto proxy = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME));
    ASSERT_TRUE(proxy);
    pushBag(20, 64, {{6111, "a"}, {6112, "b"}});
    EXPECT_EQ(proxy->size(), 20) << "replies are stored while the screen is closed";

    // No reply is pushed after this opening, so soul b can only come from the bag stored while the
    // screen was closed.
    auto again = openSouls();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->itemAt(1)->Guid(), "b") << "the stored bag is drawn at once";
    EXPECT_TRUE(share()->lifeSoul);
}

TEST_F(LifeSoulScreenTest, OpeningAndClosingTwentyTimesLeavesNothingBehind) {
    auto layer = GameLogic::LayerManager::uiLayer();
    // Counts the layer's children before the first opening; after twenty rounds there must be as
    // many.
    const int before = layer->numChildren();
    for (int i = 0; i < 20; ++i) {
        // Goes through the three tabs in turn, so each panel is built and dropped several times.
        auto v = openSouls(i % 3);
        ASSERT_TRUE(v);
        if (i % 3 == 2) {
            pushBag(16, 64, {{6111, "a"}, {6112, "b"}});
            v->devourMc()->upGradeLifeSoul(v->lifeSoulProxy().itemVec()[0], false);
            // The chooser and the rule panel are opened and left open, so closing the module has
            // to take them along.
            Module::SendNotification(P::OPEN_CHOOSE_DEVOUR);
            Module::SendNotification(P::OPEN_DEVOURRULE);
        }
        Module::CloseModule("LifeSoulModule");
        settle();
    }
    EXPECT_EQ(layer->numChildren(), before);
    EXPECT_FALSE(share()->lifeSoul);
}

}  // namespace

namespace {

// The life souls' feature guide under the real guide runner and the sample
// guide table: the mask over the hunt button, then over the summon button,
// each press recording its step.
class LifeSoulGuideTest : public LifeSoulScreenTest {
protected:
    std::unique_ptr<testing_support::RealFeatureGuide> real;
    std::shared_ptr<guide::GuideManager> runner;

    void SetUp() override {
        LifeSoulScreenTest::SetUp();
        // The runner needs the loop's services, which the base SetUp has prepared.
        real = std::make_unique<testing_support::RealFeatureGuide>(loop.services());
        runner = real->runner;
    }
    void TearDown() override {
        // Takes things down in reverse: the screen while the guide still runs, then the shared
        // runner, the guide itself and last the base fixture. The check skips the close when a
        // test failed before opening.
        if (Module::GetMediator("LifeSoulModule")) Module::CloseModule("LifeSoulModule");
        runner.reset();
        real.reset();
        LifeSoulScreenTest::TearDown();
    }
    void tapOn(const platform::DisplayObject& target) {
        // Taps the middle of the target through the stage, so whatever lies on top, such as the
        // guide's mask, gets its say. A press() would go round it.
        const auto r = target.getBounds(stage.get());
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        loop.advance(500);  // a touch button answers once its press has played
        settle();
    }
    // The feature-guide reports (4452) among the frames sent: feature, step.
    std::vector<std::pair<int, int>> reports() {
        std::vector<std::pair<int, int>> r;
        // Keeps the frames with a body of exactly two numbers. The others are used up as well, so
        // they cannot be checked after this call.
        for (const auto& f : sent())
            if (f.cmd == 4452 && f.body.size() == 8) {
                Reader in(f.body);
                // The feature is read in its own statement: two reads within one call could run in
                // either order and swap feature and step.
                const int feature = in.i32();
                r.emplace_back(feature, in.i32());
            }
        return r;
    }
};

TEST_F(LifeSoulGuideTest, TheGuideMasksTheHuntThenTheSummonAndRecordsEachPress) {
    // An empty temporary bag is sent beforehand, so a full one cannot stand in the way of the
    // hunt.
    pushTemp({}, 0);
    auto v = openSouls();
    ASSERT_TRUE(v);
    // The screen is asked for tab 0, so the hunting panel can only be there because the guide
    // switched to it.
    ASSERT_TRUE(v->soulMc()) << "the guide shows the hunting tab first";
    ASSERT_TRUE(runner->hasScreenMask()) << "the first step: the hunt button";
    EXPECT_EQ(runner->mask()->parent(), v->parent());
    // Drops the frames that opening caused, so the tap beside the button is judged on its own.
    sent();

    // A tap beside the button meets the mask; the button itself goes through.
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    settle();
    EXPECT_TRUE(sentIds().empty()) << "the mask covers the rest of the screen";
    tapOn(*v->soulMc()->collectBtn()->skin);
    auto out = reports();
    EXPECT_EQ(out, (std::vector<std::pair<int, int>>{{36, 0}})) << "the hunt step is recorded";
    ASSERT_TRUE(runner->hasScreenMask()) << "the second step: the summon button";

    // The same feature, 36, is reported with the next step: 0 was the hunt and 1 is the summon.
    tapOn(*v->soulMc()->addRoleBtn()->skin);
    EXPECT_EQ(reports(), (std::vector<std::pair<int, int>>{{36, 1}}));
    EXPECT_FALSE(runner->hasScreenMask()) << "the guide is over";
}

}  // namespace
