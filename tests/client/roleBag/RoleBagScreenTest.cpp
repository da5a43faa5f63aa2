// The bag screen on its sample art, opened by name as the town's bag button
// opens it, over a loopback game server: pages, row overlays and their
// prices, the filters, buying rows (box 402 or the charge box), an item's tip
// named by its bag position, the pushes it redraws from.
// Screenshot: <build>/screenshots/rolebag.png.
#include <gtest/gtest.h>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/AttributePanel.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/JibanPanel.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/ZipManager.h"
#include "client/ports/FeatureGuidePort.h"
#include "client/roleBag/RoleBagCommand.h"
#include "client/roleBag/RoleBagMediator.h"
#include "client/roleBag/RoleBagProxy.h"
#include "client/roleBag/RoleBagView.h"
#include "client/roleBag/view/BagPages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/ModuleDefined.h"
#include "platform/codec/Json.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/xml/Xml.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/support/ports/FakeFeatureGuides.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;

// Item records at bag positions, as the stand-in writes them.
void record(Body& b, const std::string& json) { recordbuilder::writeItem(b.b, platform::JsonValue::parse(json)); }
// Builds the JSON by joining strings, so the guid goes in unescaped and must not contain quotes or
// backslashes. The stack defaults to 2.
void material(Body& b, int pos, const std::string& guid, int stack = 2) {
    record(b, R"({"kind": "material", "id": 1000, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
                  R"(", "stack": )" + std::to_string(stack) + R"(, "maxStack": 99})");
}
// A piece of gear for place 0, the place the tutorial's sword step looks for.
void sword(Body& b, int pos, const std::string& guid) {
    record(b, R"({"kind": "equip", "id": 2001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
                  R"(", "equipLevel": 10, "equipPos": 0})");
}

// The nested fighter gets a guid of its own derived from the card's: card "c-0" holds fighter
// "f-c-0". The raw literal is cut right after "f-" so that the guid can be joined in.
void card(Body& b, int pos, const std::string& guid) {
    record(b, R"({"kind": "card", "id": 3001, "pos": )" + std::to_string(pos) + R"(, "guid": ")" + guid +
                  R"(", "fighter": {"guid": "f-)" + guid + R"(", "id": 1001, "appr": 300, "starlv": 2}})");
}

// Runs the real bag module against a loopback server. Tests push server messages, act on the
// screen, and then read the recorded frames, boxes and notifications. Bodies of bag-slot taps are
// collected in tips.
class RoleBagScreenTest : public campaign_popups::PopupFixture {
protected:
    std::vector<com::RecordPtr> tips;
    void SetUp() override {
        PopupFixture::SetUp();
        // The fighters' pictures and the items' icons, as the run shows them.
        com::ZipManager::Instance().loadZips();
        // Set up before any test opens the bag, so the screen finds the icon services when it
        // draws its first items.
        loop.services().provide(GameLogic::makeIconServices());
        // Opening the module by name goes through this factory, which lets the command be built
        // with the test loop's services.
        runtime::ModuleCommandTable::setFactory("RoleBagCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<roleBag::RoleBagCommand>(loop.services()));
        });
        // The address of tips serves as the observer's identity. Notifications whose body is not a
        // record are ignored.
        facade->registerObserver("const_click_baggrid", &tips, [this](platform::Notification& n) {
            if (auto* b = n.bodyAs<com::RecordPtr>()) tips.push_back(*b);
        });
        // Starts every test with 19 gold. A test that buys more than that has to push the role
        // again first.
        pushPlayer(19);
    }
    // Sends the role again with another amount of gold. settle lets the push arrive, so the new
    // gold counts as soon as this returns.
    void pushPlayer(int gold) {
        push(server, 4352, towntest::player("远山客", 0, gold, 1200, 50, 100, 30, "0", "100"));
        settle();
    }
    // bagSize is the number of open slots. n is written ahead of the records and must equal the
    // number that items writes, or the reader loses its place in the message.
    void pushBag(int bagSize, const std::function<void(Body&)>& items, int n) {
        Body b;
        b.i32(bagSize).i32(0).flag(false).i32(n);
        items(b);
        push(server, 4401, b.bytes());
        settle();
    }
    // Returns null if the module did not come up, so callers assert the result before using it.
    std::shared_ptr<roleBag::RoleBagView> openBag() {
        auto m = open<roleBag::RoleBagMediator>(
            "RoleBagModule", "RoleBagMediator",
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())}}));
        return m ? m->screen() : nullptr;
    }
};

TEST_F(RoleBagScreenTest, PagesShowTheOpenSlotsAndPriceTheLockedRows) {
    // A page has 16 slots in four rows. 40 open slots fill two pages and half of the third, which
    // gives three pages; page 3 has rows 0 and 1 open and rows 2 and 3 locked.
    pushBag(
        40,
        [](Body& b) {
            sword(b, 0, "剑-0");
            material(b, 5, "m-5");
            material(b, 33, "m-33");
        },
        3);
    auto v = openBag();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->pageCount(), 3);
    EXPECT_EQ(v->pageText(), "1/3");
    ASSERT_TRUE(v->itemAt(0));
    EXPECT_EQ(v->itemAt(0)->Guid(), "剑-0");
    ASSERT_TRUE(v->itemAt(5));
    for (int r = 0; r < 4; ++r) {
        EXPECT_FALSE(v->overlay(r)->visible()) << r;
        EXPECT_FALSE(v->overlay(r)->isPlaying()) << "a hidden row's states do not play " << r;
    }
    shot("rolebag.png");

    // Pages count from 1 and slots from 0: position 33 is 2 × 16 + 1, so it lands in slot 1 of
    // page 3.
    v->updateBag(3);
    EXPECT_EQ(v->itemAt(1)->Guid(), "m-33") << "position 33 is slot 1 of page 3";
    EXPECT_FALSE(v->overlay(1)->visible()) << "rows 0 and 1 of page 3 are open";
    ASSERT_TRUE(v->overlay(2)->visible());
    // Frame 1 marks the row that can be bought next, and frame 2 a locked row further down.
    EXPECT_EQ(v->overlay(2)->currentFrame(), 1) << "the next row to buy";
    EXPECT_EQ(v->overlay(3)->currentFrame(), 2);
    EXPECT_NE(v->overlayText(3).find("10"), std::string::npos) << v->overlayText(3);

    // A tap on row 3 buys rows 2 and 3: 8 slots for 20 gold, after box 402.
    pushPlayer(100);
    campaign_popups::PopupFixture::click(v->overlay(3));
    settle();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), 402);
    ASSERT_TRUE(boxOk.count(402));
    // Reading the sent frames also empties the list, so the check below sees only what the OK
    // sends.
    sent();
    // Plays the player's OK by calling the callback stored for the box. Nothing is bought until
    // then; the tap itself only asks.
    boxOk[402](402);
    settle();
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4462);
    // The amount is in slots, not rows: two rows of four make 8.
    EXPECT_EQ(out[0].body, Body().i32(0).i32(8).bytes());
}

// The fighter's picture is fitted into a square inside the sheet's portrait
// frame (the picture is square: it keeps its aspect), and the popup of another
// player's team lays its picture over the same frame; the filter the bag opens
// on shows selected; a stack shows its count.
TEST_F(RoleBagScreenTest, ThePortraitFitsItsFrameAndAStackShowsItsCount) {
    pushBag(
        40,
        [](Body& b) {
            record(b, R"({"kind": "material", "id": 7101, "pos": 1, "guid": "m-1", "stack": 5, "maxStack": 99})");
        },
        1);
    auto v = openBag();
    ASSERT_TRUE(v && v->ui());
    ASSERT_TRUE(v->itemAt(1));
    // Follows a path of child names separated by slashes, such as "roleSp/fit", and returns the
    // bounds of the last object in the space's own coordinates. Objects at different depths can
    // then be compared directly. A missing child fails the test and gives no value.
    auto inSpace = [](const platform::DisplayObjectContainer& space, const char* path) {
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = &space;
        for (std::string_view rest = path; c && !rest.empty();) {
            // Each pass cuts off the name before the next slash. For "roleSp/fit" the first pass
            // finds roleSp and leaves "fit"; the second finds fit and leaves nothing, which ends
            // the loop.
            const auto cut = rest.find('/');
            at = c->getChildByName(rest.substr(0, cut));
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
            c = dynamic_cast<const platform::DisplayObjectContainer*>(at.get());
        }
        EXPECT_TRUE(at) << path;
        return at ? std::optional(at->getBounds(&space)) : std::nullopt;
    };
    // Touching edges count as inside, so a picture that fills its frame exactly passes.
    auto inside = [](const platform::Rectangle& in, const platform::Rectangle& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
               in.y + in.height <= out.y + out.height;
    };
    auto equip =
        v->ui()->getChild<platform::DisplayObjectContainer>("info_mc")->getChild<platform::DisplayObjectContainer>(
            "equiplist_mc");
    ASSERT_TRUE(equip);
    const auto frame = inSpace(*equip, "portraitBg");
    const auto fit = inSpace(*equip, "roleSp/fit");
    ASSERT_TRUE(frame && fit);
    EXPECT_TRUE(inside(*fit, *frame)) << "the picture stays inside its frame";
    EXPECT_DOUBLE_EQ(fit->width, fit->height) << "a square picture is not stretched";
    // A team slot without a fighter shows an empty well, not a face.
    {
        // The bounds are in stage coordinates, which are also the rendered picture's pixels, so
        // their middle can be read directly from the renderer.
        const auto r = equip->getChildByName("roleSp")->getBounds(stage.get());
        platform::StageRenderer renderer(*stage);
        renderer.render();
        const std::uint32_t c =
            renderer.pixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
        // The usual luma weights turn the packed red, green and blue bytes into a brightness from
        // 0 to 1. A middle grey of 128 gives about 0.5 and would fail the limit of 0.3.
        const double light = (0.299 * ((c >> 16) & 255) + 0.587 * ((c >> 8) & 255) + 0.114 * (c & 255)) / 255.0;
        EXPECT_LT(light, 0.3) << "the empty portrait's centre is the dark well";
    }

    // The popup's art comes from the bag module's own picker, so the bag must be open before it
    // can be fetched.
    auto m = std::dynamic_pointer_cast<roleBag::RoleBagMediator>(Module::GetMediator("RoleBagModule"));
    auto popup = m && m->picker ? m->picker->getSprite("Hire_FriendTips") : nullptr;
    ASSERT_TRUE(popup);
    // The same picture is reached by two paths, one directly on the popup and one inside its
    // sheet. Both are measured in the popup's space, so equal rectangles mean one lies exactly
    // over the other.
    const auto own = inSpace(*popup, "roleSp/fit");
    const auto sheet = inSpace(*popup, "info_mc/equiplist_mc/roleSp/fit");
    ASSERT_TRUE(own && sheet);
    EXPECT_EQ(*own, *sheet) << "the popup's picture covers the sheet's head frame";

    auto filters = v->ui()->getChild<platform::DisplayObjectContainer>("tablist_bag");
    ASSERT_TRUE(filters);
    // Frame 3 is the selected look of a filter tab and frame 1 the plain one.
    EXPECT_EQ(filters->getChild<platform::MovieClip>("tab_0")->currentFrame(), 3) << "the bag opens on 全部, selected";
    EXPECT_EQ(filters->getChild<platform::MovieClip>("tab_1")->currentFrame(), 1);

    auto count =
        v->ui()->getChild<platform::DisplayObjectContainer>("slot_1")->getChild<platform::DisplayObjectContainer>(
            "numSp");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->visible());
    auto digits = count->getChild<platform::TextField>("text");
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->text(), "5");
}

TEST_F(RoleBagScreenTest, TooLittleGoldOpensTheChargeBoxInstead) {
    // 48 slots are three full pages, so the first row of page 4 is the next one to buy.
    pushBag(
        48, [](Body&) {}, 0);
    auto v = openBag();
    ASSERT_TRUE(v);
    struct Case {
        int gold;
        bool box402;
    } cases[] = {{19, true}, {14, false}};
    for (const auto& c : cases) {
        pushPlayer(c.gold);
        // Boxes and notifications pile up across the cases. Without clearing them, box 402 from
        // the first case would still be found in the second.
        boxes.clear();
        notes.clear();
        v->updateBag(4);
        v->buyRows(0);
        settle();
        // Exactly one of the two must happen: 19 gold covers the price of 15 and asks with box
        // 402, while 14 does not and sends the charge request instead.
        const bool asked = std::find(boxes.begin(), boxes.end(), 402) != boxes.end();
        EXPECT_EQ(asked, c.box402) << c.gold << " gold against 15";
        bool charge = false;
        for (const auto& [name, type] : notes)
            charge = charge || (name == "ShareDataCommand" && type == "openChargeConfirm");
        EXPECT_EQ(charge, !c.box402) << c.gold;
    }
}

TEST_F(RoleBagScreenTest, FiltersStartAtPageOneAndTheTapNamesTheBagPosition) {
    pushBag(
        48,
        [](Body& b) {
            // Positions 0 to 16 spill one item onto page 2, and the sword sits at 21 behind a gap.
            // The unfiltered bag keeps such gaps, while a filter closes them.
            for (int i = 0; i < 17; ++i) material(b, i, "m-" + std::to_string(i));
            sword(b, 21, "剑-21");
        },
        18);
    auto v = openBag();
    ASSERT_TRUE(v);
    v->updateBag(2);
    ASSERT_TRUE(v->itemAt(5));
    // The tap must report the bag position and not the slot: (2 - 1) × 16 + 5 = 21.
    v->tapSlot(5);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->value<int>("fromType", -1), 0);
    EXPECT_EQ(tips[0]->value<int>("fromPos", -1), 21) << "page 2, slot 5";

    // The filter starts over at page 1, although page 2 was showing, and packs its matches: the
    // sword moves from position 21 to slot 0.
    v->changeFilter(roleBag::BagPages::EQUIPMENT);
    EXPECT_EQ(v->currentPage(), 1);
    EXPECT_EQ(v->pageText(), "1/1");
    ASSERT_TRUE(v->itemAt(0));
    EXPECT_EQ(v->itemAt(0)->Guid(), "剑-21");
    v->changeFilter(roleBag::BagPages::FRAGMENTS);
    EXPECT_EQ(v->pageText(), "1/1") << "an empty filter shows one empty page";
    EXPECT_FALSE(v->itemAt(0));

    // The item-out push of a position on the page shown empties its slot.
    v->changeFilter(roleBag::BagPages::ALL);
    ASSERT_TRUE(v->itemAt(3));
    push(server, 4405, Body().i32(0).i32(3).bytes());
    settle();
    EXPECT_FALSE(v->itemAt(3));
    // Neighbours do not move up when an item leaves; only the named slot is emptied.
    EXPECT_TRUE(v->itemAt(4));
}

TEST_F(RoleBagScreenTest, OnTheBondsPageACardDroppedOnAnOpenBondSlotFillsIt) {
    pushBag(
        40,
        [](Body& b) {
            card(b, 0, "c-0");
            material(b, 1, "m-1");
        },
        2);
    auto v = openBag();
    ASSERT_TRUE(v && v->sheet());
    // The bonds tab asks for the bond list; the list shows the bonds page.
    sent();
    auto* m = dynamic_cast<roleBag::RoleBagMediator*>(Module::GetMediator("RoleBagModule").get());
    ASSERT_TRUE(m);
    // The team slot has to be chosen before the refresh below, which is what sends the request for
    // the bond list, 5207.
    m->bagProxy().setCurZhenweiIdx(3);
    v->updateBaseInfo();
    settle();
    const auto asked = sent();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& f) { return f.cmd == 5207; }));
    // The answer is a count of three, then three entries of two numbers and a false flag. Its
    // arrival, not the request, turns the sheet to the bonds page.
    push(server, 5208,
         Body().i32(3).i32(1).i32(1).flag(false).i32(2).i32(1).flag(false).i32(3).i32(1).flag(false).bytes());
    settle();
    ASSERT_EQ(v->sheet()->type(), GameLogic::AttributePanel::CONST_ATTRINFO);

    // Presses on the centre of a bag slot, moves to the centre of a bond slot's card icon and
    // releases there, all in stage coordinates. An assert that fails in here leaves only the
    // lambda, so the test itself goes on.
    auto dragTo = [&](int slot, const std::string& bond) {
        auto from = v->itemAt(slot) ? v->ui()->getChildByName("slot_" + std::to_string(slot)) : nullptr;
        auto target = v->sheet()->art()->getChild<platform::DisplayObjectContainer>("jibanAttr");
        auto bondSlot = target ? target->getChild<platform::DisplayObjectContainer>(bond) : nullptr;
        auto icon = bondSlot ? bondSlot->getChildByName("cardicon") : nullptr;
        ASSERT_TRUE(from && icon);
        const auto a = from->getBounds(stage.get()), b = icon->getBounds(stage.get());
        stage->pointerDown(a.x + a.width / 2, a.y + a.height / 2);
        stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        settle();
    };
    // Drops the frames of the setup, so the counts below belong to the drag alone.
    sent();
    dragTo(0, "jiban3");
    auto out = sent();
    // Only the bond requests are counted, since the drag may send other frames as well.
    ASSERT_EQ(std::count_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 5209; }), 1);
    for (const auto& f : out) {
        if (f.cmd == 5209) {
            // Places in the request count from 0 while the art's names count from 1: "jiban3" is
            // sent as place 2.
            EXPECT_EQ(f.body, Body().i32(2).str("c-0").flag(true).bytes()) << "bond place 2, put";
        }
    }
    // Slot 1 holds the material. The same gesture onto the same target must send no bond request.
    dragTo(1, "jiban3");
    out = sent();
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 5209; }), 0)
        << "a material fills no bond slot";
}

// The sheet's own drags take gear, the pet and bond cards off onto the bag
// area: the move request 4412 from gear place 6 of team slot 2, the pet
// take-off 5121, the bond take-out 5209 with put 0; a release elsewhere
// sends nothing.
TEST_F(RoleBagScreenTest, TheSheetTakesGearPetAndBondCardsOffByDragOntoTheBag) {
    // Two team slots: the first is empty, the second has a fighter with gear at places 0 and 6 and
    // a pet. They are pushed before the bag opens, so the sheet finds them when it is built.
    nettest::Body slots;
    slots.i32(2);
    recordbuilder::writeTeamSlot(slots.b, platform::JsonValue::parse(R"({"pos": 1})"));
    recordbuilder::writeTeamSlot(slots.b, platform::JsonValue::parse(R"({"pos": 2,
        "fighter": {"guid": "f-1", "id": 1001, "appr": 10001},
        "equips": {"0": {"kind": "equip", "id": 2001, "guid": "剑-w", "pos": 0, "equipPos": 0},
                   "6": {"kind": "equip", "id": 2002, "guid": "巾-w", "pos": 6, "equipPos": 6}},
        "pet": {"kind": "pet", "id": 6001, "guid": "宠-1"}})"));
    push(server, 4364, slots.bytes());
    pushBag(
        40, [](Body& b) { card(b, 0, "c-0"); }, 1);
    auto v = openBag();
    ASSERT_TRUE(v && v->sheet());
    auto* sheet = v->sheet();
    ASSERT_TRUE(sheet->dropArea());
    EXPECT_FALSE(sheet->dropArea()->visible()) << "hidden until a drag";
    auto tabs = v->ui()->getChild<platform::DisplayObjectContainer>("tablist");
    auto second = tabs->getChildByName("tab_1");
    // A real press on the second team tab. The later requests carry the number of the team slot
    // shown, so the sheet must be on slot 2 before any drag starts.
    const auto t = second->getBounds(stage.get());
    stage->pointerDown(t.x + t.width / 2, t.y + t.height / 2);
    stage->pointerUp(t.x + t.width / 2, t.y + t.height / 2);
    settle();
    ASSERT_EQ(sheet->shownReelPos(), 2);
    sent();

    // The centre in stage coordinates, which is where the pointer events are given.
    auto centre = [&](const platform::DisplayObject& o) {
        const auto r = o.getBounds(stage.get());
        return std::pair{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Presses on the object and releases either on the drop area or five units away. The drop area
    // must be visible from the press to the release and hidden again after it, whether or not the
    // drop counts.
    auto drag = [&](const std::shared_ptr<platform::DisplayObject>& from, bool ontoBag) {
        ASSERT_TRUE(from);
        const auto [x, y] = centre(*from);
        stage->pointerDown(x, y);
        EXPECT_TRUE(sheet->dropArea()->visible());
        const auto [bx, by] = ontoBag ? centre(*sheet->dropArea()) : std::pair{x + 5, y + 5};
        stage->pointerMove(bx, by);
        stage->pointerUp(bx, by);
        settle();
        EXPECT_FALSE(sheet->dropArea()->visible());
        EXPECT_FALSE(sheet->dragging());
    };
    auto gear = sheet->equipMc();
    // The art's slot names are not the gear places: equip_slot_5 holds the item worn at place 6,
    // as the request below shows.
    drag(gear->getChildByName("equip_slot_5"), false);
    EXPECT_TRUE(sent().empty()) << "a release beside the bag";

    // The release beside the bag left the gear on the sheet, so the same slot can be dragged
    // again.
    drag(gear->getChildByName("equip_slot_5"), true);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4412);
    EXPECT_EQ(out[0].body, Body().str("巾-w").i32(2).i32(6).i32(0).i32(2).i32(0).bytes())
        << "from worn place 6 of team slot 2 to the bag";

    drag(gear->getChildByName("equip_slot_pet"), true);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5121);
    // The pet has a request of its own with only its guid and the team slot, and no source or
    // target places.
    EXPECT_EQ(out[0].body, Body().str("宠-1").i32(2).bytes());

    // A bond card on the bonds page goes back with put 0.
    sheet->onBondList({{0, 1, true, nullptr}, {1, 1, false, nullptr}}, 30);
    auto bondCard = std::make_shared<GameLogic::FighterCard>();
    bondCard->setGuid("c-羁绊");
    // The second list puts a card into the first bond slot, which gives the drag something to pick
    // up.
    sheet->onBondList({{0, 1, true, bondCard}}, 30);
    auto bonds = sheet->art()->getChild<platform::DisplayObjectContainer>("jibanAttr");
    auto first = bonds->getChild<platform::DisplayObjectContainer>("jiban1")->getChildByName("cardicon");
    drag(first, true);
    out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 5209);
    // The same request as for putting a card in, here for place 0 and with the last flag false.
    EXPECT_EQ(out[0].body, Body().i32(0).str("c-羁绊").flag(false).bytes());
}

// The guide hooks while the tutorial runs: the bag registers as "背包", the
// steps mask their targets (a sword of gear place 0 and the gear panel with
// the drag pointer, the second team tab, the close button), a card step
// without a card skips the feature guide, and the close after step 58 saves
// the feature guide instead of letting level-up popups show.
TEST_F(RoleBagScreenTest, TheGuideStepsMaskTheirTargetsAndStep58SavesAtTheClose) {
    ports_test::FakeTutorial tutorial;
    // The tutorial must be running and provided before the bag opens: the bag registers with it
    // while opening.
    tutorial.running = true;
    tutorial.provide();
    pushBag(
        40,
        [](Body& b) {
            sword(b, 0, "剑-0");
            material(b, 1, "m-1");
        },
        2);
    auto v = openBag();
    ASSERT_TRUE(v);
    ASSERT_FALSE(tutorial.calls.empty());
    EXPECT_EQ(tutorial.calls.front(), "register 背包");
    // The bag hands its step handler to the tutorial when it registers. The test plays the
    // tutorial by calling that handler.
    ASSERT_TRUE(tutorial.step);

    // The handler gets only the step's name and tip; its number is taken from the tutorial. It
    // must be set before each call.
    tutorial.sequence = 20;
    tutorial.step("选项1", "");
    ASSERT_EQ(tutorial.windows.size(), 1u);
    EXPECT_EQ(tutorial.pointers.back(), 2) << "the drag pointer";
    // Masks are placed in the coordinates of the screen's parent, so the expected rectangle is
    // measured there too.
    const auto slot = v->ui()->getChildByName("slot_0")->getBounds(v->parent());
    EXPECT_EQ(tutorial.windows.back(), slot);

    tutorial.sequence = 40;
    tutorial.step("（页签）第二阵位", "");
    // The count is still that of the step before: no mask is laid over a tab that can't be used
    // yet.
    EXPECT_EQ(tutorial.windows.size(), 1u) << "team slot 2 is not open: the step waits";

    std::vector<std::string> said;
    facade->registerObserver("FunctionControlerMediator_skipSystemGuide", &said,
                             [&said](platform::Notification& n) { said.push_back(n.name()); });
    facade->registerObserver("FunctionControlerMediator_saveSystemGuide", &said,
                             [&said](platform::Notification& n) { said.push_back(n.name()); });
    // Watched to prove that it does not come: the comparison after the close expects the save
    // notification and nothing else.
    facade->registerObserver("UpgradeMediator_showUpgradeEffect", &said,
                             [&said](platform::Notification& n) { said.push_back(n.name()); });
    // The page holds a sword and a material but no card, so there is nothing to drag and the step
    // gives up.
    tutorial.sequence = 10;
    tutorial.step("拖动忍卡", "拖到这里");
    EXPECT_EQ(said, std::vector<std::string>{"FunctionControlerMediator_skipSystemGuide"}) << "no card on the page";

    tutorial.sequence = 58;
    tutorial.step("关闭按钮", "");
    // The screen remembers the step number, and the close handler below depends on it: 58 is what
    // turns an ordinary close into a save.
    EXPECT_EQ(v->guideStep(), 58);
    EXPECT_EQ(tutorial.pointers.back(), 0) << "a frame round the close button";
    // Removes the skip recorded earlier, so the list shows only what the close sends.
    said.clear();
    v->onCloseViewHandler();
    settle();
    EXPECT_EQ(said, std::vector<std::string>{"FunctionControlerMediator_saveSystemGuide"});
    EXPECT_FALSE(Module::HasMediator("RoleBagMediator"));
    EXPECT_NE(std::find(tutorial.calls.begin(), tutorial.calls.end(), "unregister 背包"), tutorial.calls.end());
    // The observers write into a local list, so they must be gone before it goes out of scope.
    facade->removeObserver("FunctionControlerMediator_skipSystemGuide", &said);
    facade->removeObserver("FunctionControlerMediator_saveSystemGuide", &said);
    facade->removeObserver("UpgradeMediator_showUpgradeEffect", &said);
}

// Without a running tutorial the bag joins its feature guide (id 1) with
// itself as the guide's screen; the pet-card step waits for the pet house's
// recorded step; the story step 540's tap closes the bag and opens the campaign.
TEST_F(RoleBagScreenTest, OutsideTheTutorialTheBagJoinsItsFeatureGuide) {
    ports_test::FakeTutorial tutorial;  // not running: masks and dialogue only
    tutorial.provide();
    // Provided before the bag opens, like the tutorial, because the bag joins its guide while
    // opening.
    ports_test::FakeFeatureGuides guides;
    guides.provide();
    std::vector<com::RecordPtr> registered;
    facade->registerObserver("FunctionControlerMediator_register", &registered,
                             [&registered](platform::Notification& n) {
                                 if (auto* b = n.bodyAs<com::RecordPtr>()) registered.push_back(*b);
                             });
    pushBag(
        40, [](Body& b) { record(b, R"({"kind": "pet", "id": 6001, "pos": 0, "guid": "宠-0"})"); }, 1);
    auto v = openBag();
    ASSERT_TRUE(v);
    EXPECT_TRUE(tutorial.calls.empty()) << "no tutorial registration";
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0]->value<int>("id", 0), 1);
    // The record carries the screen itself under the key "componet". The key must be spelled this
    // way on both sides, or the lookup returns the null default.
    EXPECT_EQ(registered[0]->value<std::shared_ptr<guide::IGuideComponent>>("componet", nullptr), v);
    EXPECT_EQ(v->instanceName(), "背包");
    facade->removeObserver("FunctionControlerMediator_register", &registered);

    guide::GuideStep pet;
    pet.sequence = 55;
    pet.subSeq = "拖动宠物卡";
    pet.tips = "拖到这里";
    // The value -1 stands for no record at all and leaves the map untouched. Neither that nor a
    // recorded 0 lets the step mask the card; a recorded 2 does.
    for (auto [recorded, masks] : {std::pair{-1, 0u}, {0, 0u}, {2, 1u}}) {
        if (recorded >= 0) guides.steps[12] = recorded;
        tutorial.windows.clear();
        v->guideProcess(pet);
        EXPECT_EQ(tutorial.windows.size(), masks) << "pet guide step " << recorded;
    }
    // Checks the mask from the last pass, the only one that drew any: it covers the slot with the
    // pet card.
    EXPECT_EQ(tutorial.windows.back(), v->ui()->getChildByName("slot_0")->getBounds(v->parent()));

    guide::GuideStep story;
    story.subSeq = "剧情";
    story.tips = "去副本看看";
    // Same name and text as the step below and only another number, so the tap action must hang on
    // the number alone.
    story.sequence = 530;
    v->guideProcess(story);
    EXPECT_FALSE(tutorial.dialogueClick) << "only step 540 has a tap action";
    std::vector<std::string> opened;
    facade->registerObserver("ModuleManager_OpenModule", &opened,
                             [&opened](platform::Notification& n) { opened.push_back(n.type()); });
    story.sequence = 540;
    v->guideProcess(story);
    EXPECT_EQ(tutorial.dialogues.back(), "去副本看看");
    ASSERT_TRUE(tutorial.dialogueClick);
    // Plays the tap on the dialogue by calling the stored action. It closes the bag and asks for
    // the campaign in one go.
    tutorial.dialogueClick();
    settle();
    EXPECT_FALSE(Module::HasMediator("RoleBagMediator"));
    EXPECT_NE(std::find(opened.begin(), opened.end(), "NormalRaidModule"), opened.end());
    facade->removeObserver("ModuleManager_OpenModule", &opened);
}

// The bag's feature guide as the sample table gives it, run by the feature
// guides' mediator on the run's guide runner: after the close step (58) the
// next opening shows the story step 540, whose tap finishes the step (4452),
// closes the bag and opens the campaign; the opening after that shows nothing.
TEST_F(RoleBagScreenTest, TheSampleGuidesStep540SendsThePlayerToTheCampaignOnce) {
    // The real runner is used here and not a fake, so the dialogue can be read and tapped on the
    // stage.
    auto runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    loop.services().provide(runner);
    NoviceGuid::TutorialSteps tutorial(runner);  // not set up: its mask and dialogue serve the feature guide
    // The port refers to this local object, so it is withdrawn at the end of the test, before the
    // object is destroyed.
    platform::Ports::current().provide<client::TutorialPort>(tutorial);
    const auto table = platform::XmlDocument::parse(
        campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/systemGuide.xml"));
    auto scripts = FunctionControler::readSystemGuide(table.get());
    ASSERT_TRUE(scripts.count("背包"));
    const auto& steps = scripts.at("背包")->steps;
    // Finds a step's index by its number. Progress is stored and reported as an index into the
    // list, while the table names steps by sequence. Returns -1 if the step is missing.
    auto indexOf = [&steps](int sequence) {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i]->sequence == sequence) return static_cast<int>(i);
        return -1;
    };
    const int close = indexOf(58), story = indexOf(540);
    ASSERT_GE(close, 0);
    // Progress holds the last finished index and the next opening shows the one after it, so the
    // story step has to follow the close step directly.
    ASSERT_EQ(story, close + 1) << "the story step follows the close step";
    EXPECT_EQ(steps[static_cast<std::size_t>(story)]->subSeq, "剧情");
    auto guides = std::make_shared<FunctionControler::FunctionControlerProxy>(scripts);
    // Stands for a player who has finished the close step. The next opening of the bag should
    // therefore begin with the story step.
    guides->systemGuideMap[utils::ModuleDefined::RoleBagModuleID] = close;
    Module::RegisterProxy(guides);
    Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));
    std::vector<std::string> opened;
    facade->registerObserver("ModuleManager_OpenModule", &opened,
                             [&opened](platform::Notification& n) { opened.push_back(n.type()); });
    pushBag(
        40, [](Body& b) { sword(b, 0, "剑-0"); }, 1);

    ASSERT_TRUE(openBag());
    auto& drama = runner->drama();
    // Nothing but the opening was needed to bring up the dialogue: the bag joined its guide and
    // the mediator ran the next step.
    ASSERT_TRUE(drama.showing()) << "step 540's dialogue";
    ASSERT_TRUE(drama.text());
    EXPECT_EQ(drama.text()->text(), steps[static_cast<std::size_t>(story)]->tips);
    sent();
    // A real click on the dialogue's art, so the path from the stage through the runner to the bag
    // is covered as well.
    campaign_popups::PopupFixture::click(drama.mc());
    settle();
    EXPECT_FALSE(drama.showing());
    EXPECT_FALSE(Module::HasMediator("RoleBagMediator"));
    EXPECT_NE(std::find(opened.begin(), opened.end(), "NormalRaidModule"), opened.end());
    // The stored progress moves to the story step at the tap, and the server is told the same
    // index, not the number 540.
    EXPECT_EQ(guides->systemGuideMap.at(utils::ModuleDefined::RoleBagModuleID), story);
    auto out = sent();
    const auto report = std::find_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 4452; });
    ASSERT_NE(report, out.end());
    EXPECT_EQ(report->body, Body().i32(utils::ModuleDefined::RoleBagModuleID).i32(story).bytes());

    // The campaign opened by the tap is closed first, so the bag opens again from the same state
    // as before.
    Module::CloseModule("NormalRaidModule");
    settle();
    ASSERT_TRUE(openBag());
    // The story step is the last finished one now and nothing after it is shown, so the player is
    // sent to the campaign only once.
    EXPECT_FALSE(drama.showing()) << "the guide is finished";

    facade->removeObserver("ModuleManager_OpenModule", &opened);
    // The bag is closed while the mediator, the tutorial port and the runner are still there,
    // because its closing may reach them. They are taken away afterwards, the users before what
    // they use.
    Module::CloseModule("RoleBagModule");
    settle();
    Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
    Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
    platform::Ports::current().withdraw<client::TutorialPort>(tutorial);
    loop.services().withdraw<guide::GuideManager>();
}

namespace {
// A fighter of a whole sheet, every attribute, its step and the slot's power
// set as a server sends them, scaled by its attack.
void wholeSheet(GameLogic::ReelInfo& r, int attack) {
    // The slot must already have a fighter. With an attack of 150 it gets 1200 hp, a defense of 75
    // and a slot power of 7200; the halving drops any remainder.
    auto& f = *r.fighter;
    f.minattack = attack;
    f.hp = attack * 8;
    f.charkra = 300;
    f.defense = attack / 2;
    f.speed = 180;
    f.critical = 120;
    f.rxClass = 90;
    f.hit = 150;
    f.miss = 110;
    f.crush = 60;
    f.quality = 2;
    r.zhanli = attack * 48;
}
}  // namespace

// Another player's team, read-only, on the bag movie's sample of the popup.
TEST_F(RoleBagScreenTest, AnotherPlayersTeamShowsItsSlotsReadOnlyAndRefillsOnTab0) {
    // Replaces the notice table with the one from the resources, since the popup's sheet takes
    // many more texts from it than a test would write by hand.
    tables.setRaw("notice.xml",
                  campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml"));
    pushBag(
        40, [](Body&) {}, 0);
    auto v = openBag();
    ASSERT_TRUE(v);
    auto m = std::dynamic_pointer_cast<roleBag::RoleBagMediator>(Module::GetMediator("RoleBagModule"));
    ASSERT_TRUE(m && m->picker);
    auto art = m->picker->getSprite("Hire_FriendTips");
    ASSERT_TRUE(art);
    GameLogic::FriendTipsPopupWindow popup(art);
    // An attack of 0 makes a slot that exists but has no fighter, which differs from a slot
    // missing from the list.
    auto slot = [](int pos, int attack) {
        auto r = std::make_shared<GameLogic::ReelInfo>();
        r->pos = pos;
        if (attack > 0) {
            r->hasFighter = true;
            r->fighter = std::make_shared<GameLogic::Fighter>();
            r->fighter->id = 1001;
            r->fighter->appr = 10001;
            wholeSheet(*r, attack);
        }
        return r;
    };
    popup.updateData({slot(1, 150), slot(2, 0)}, "林间客", 33, {}, 30);
    popup.setParent(*GameLogic::LayerManager::uiLayer());
    settle();
    EXPECT_TRUE(popup.visible());
    EXPECT_EQ(art->getChild<platform::TextField>("nameTf")->text(), "林间客 Lv.33");
    // Attribute 2 is the attack, shown as a range; wholeSheet set it to 150 for the first slot.
    EXPECT_EQ(popup.sheet()->attributeText(2), "150-150");
    auto tablist = art->getChild<platform::DisplayObjectContainer>("tablist");
    EXPECT_TRUE(tablist->getChild<platform::MovieClip>("tab_0")->mouseEnabled());
    // Tab 1 has a slot without a fighter and tab 2 has no slot in the list at all. Both must
    // refuse the mouse.
    EXPECT_FALSE(tablist->getChild<platform::MovieClip>("tab_1")->mouseEnabled()) << "a slot without a fighter";
    EXPECT_FALSE(tablist->getChild<platform::MovieClip>("tab_2")->mouseEnabled()) << "a slot not granted";
    shot("friend_tips.png");

    // Left on the bonds tab on purpose: the new answer below has to bring the popup back to tab 0.
    popup.showTab(GameLogic::FriendTipsPopupWindow::BONDS_TAB);
    EXPECT_EQ(popup.sheet()->type(), GameLogic::AttributePanel::CONST_ATTRINFO);
    auto third = art->getChild<platform::DisplayObjectContainer>("info_mc")
                     ->getChild<platform::DisplayObjectContainer>("jibanAttr")
                     ->getChild<platform::DisplayObjectContainer>("card3")
                     ->getChild<platform::TextField>("nameTf");
    ASSERT_TRUE(third);
    EXPECT_NE(third->text().find("35"), std::string::npos) << third->text();

    // A new answer while the bonds tab shows: tab 0 again, the new first fighter.
    popup.updateData({slot(1, 210)}, "远山客", 80, {}, 30);
    EXPECT_EQ(popup.tab(), 0);
    EXPECT_EQ(popup.sheet()->type(), GameLogic::AttributePanel::CONST_ROLEINFO);
    EXPECT_EQ(popup.sheet()->attributeText(2), "210-210");
    // An answer without team slots shows an empty slot.
    popup.updateData({}, "无名", 1, {}, 30);
    EXPECT_EQ(popup.sheet()->attributeText(2), "0-0");
    popup.remove();
    EXPECT_FALSE(popup.visible());
}

// Any screen shows the answer 4439 through one call: a centred popup over its
// mask, refilled in place while it shows, hidden with its mask by "CloseBtn".
TEST_F(RoleBagScreenTest, AnAnswerShowsThePopupCentredOverAMaskAndRefillsItInPlace) {
    tables.setRaw("notice.xml",
                  campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml"));
    pushBag(
        40, [](Body&) {}, 0);
    auto v = openBag();
    ASSERT_TRUE(v);
    auto m = std::dynamic_pointer_cast<roleBag::RoleBagMediator>(Module::GetMediator("RoleBagModule"));
    ASSERT_TRUE(m && m->picker);
    int made = 0;
    // Counts how often art is made, which shows later that a second answer did not build a second
    // popup.
    auto makeArt = [&] {
        ++made;
        return m->picker->getSprite("Hire_FriendTips");
    };
    shareDataModule::ReturnCheckPersonPropertySrvPtl answer;
    answer._name = "石川";
    answer._level = 36;
    auto reel = std::make_shared<GameLogic::ReelInfo>(1);
    reel->hasFighter = true;
    reel->fighter = std::make_shared<GameLogic::Fighter>();
    reel->fighter->appr = 10002;
    wholeSheet(*reel, 320);
    answer.reelInfoVec = {reel};
    answer.fetterVec = {{0, 20, false, nullptr}};
    auto& layer = *GameLogic::LayerManager::uiLayer();
    // The caller owns the popup. showAnswer fills this pointer on the first answer and returns a
    // plain pointer to the same object.
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> popup;
    // The message travels as a record under the key "reel". It is a copy of the answer, but its
    // slot list still points to the same reel object.
    platform::Notification n(std::string(utils::ModuleDefined::PROTOCOL_CHECK_PERSON),
                             com::makeRecord({{"reel", std::make_shared<decltype(answer)>(answer)}}));
    auto* shown = GameLogic::FriendTipsPopupWindow::showAnswer(popup, makeArt, n, 30, layer);
    ASSERT_TRUE(shown && shown == popup.get());
    settle();
    EXPECT_TRUE(popup->visible());
    ASSERT_TRUE(popup->mask() && popup->mask()->visible()) << "a mask under the popup";
    // A lower child index is drawn first, so the mask lies under the popup and over the rest of
    // the layer.
    EXPECT_LT(layer.getChildIndex(*popup->mask()), layer.getChildIndex(*popup->ui()));
    const auto size = popup->ui()->getChildByName("DragSp");
    ASSERT_TRUE(size);
    // Centred by the width of DragSp and not of the whole art, in unscaled units: a stage of 1000
    // units and a DragSp 600 wide would give x = 200.
    EXPECT_NEAR(popup->ui()->x(), (utils::Module::stageWidth() / utils::Module::scaleX() - size->width()) / 2, 1)
        << "centred";
    EXPECT_EQ(popup->sheet()->attributeText(2), "320-320");
    shot("friend_tips_centred.png");

    answer._name = "铁砚";
    // The answer's list holds this same reel, so the change reaches the next call without building
    // the list again.
    reel->fighter->minattack = 990;
    popup->showTab(GameLogic::FriendTipsPopupWindow::BONDS_TAB);
    // This call passes the answer itself, without a notification around it. It must reuse the
    // popup that is still open and refill it on tab 0.
    GameLogic::FriendTipsPopupWindow::showAnswer(popup, makeArt, answer, 30, layer);
    EXPECT_EQ(made, 1) << "one popup per screen";
    EXPECT_EQ(popup->tab(), 0) << "refilled on tab 0";
    EXPECT_EQ(popup->ui()->getChild<platform::TextField>("nameTf")->text(), "铁砚 Lv.36");
    EXPECT_EQ(popup->sheet()->attributeText(2), "990-990");

    auto close = popup->ui()->getChildByName("CloseBtn");
    ASSERT_TRUE(close);
    const auto r = close->getBounds(stage.get());
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    // Advances one second in small steps, since the button acts only after its press animation.
    for (int i = 0; i < 20; ++i) loop.advance(50);  // the button's press animation
    EXPECT_FALSE(popup->visible());
    // The popup still owns its mask after closing; it is only taken off the layer. That is why it
    // can be asked for its parent here.
    EXPECT_FALSE(popup->mask()->parent()) << "the mask goes with it";
    GameLogic::FriendTipsPopupWindow::showAnswer(popup, makeArt, answer, 30, layer);
    EXPECT_TRUE(popup->visible()) << "shown again by the next answer";

    // A notification with a null record carries no answer: the call returns null and leaves the
    // caller's pointer empty, so no popup is made.
    platform::Notification empty{std::string(utils::ModuleDefined::PROTOCOL_CHECK_PERSON), com::RecordPtr()};
    std::unique_ptr<GameLogic::FriendTipsPopupWindow> none;
    EXPECT_EQ(GameLogic::FriendTipsPopupWindow::showAnswer(none, makeArt, empty, 30, layer), nullptr);
    EXPECT_FALSE(none);
    popup->destroy();
}

TEST(FriendTipsTest, TheRealmGlowOfAReputation) {
    using GameLogic::FriendTipsPopupWindow;
    // Each bound belongs to its own realm: 999 is below the first and has no glow, 1000 and 2000
    // already reach theirs, and anything past the last bound keeps the last glow. The first glow
    // has no number and the second ends in _1.
    const std::vector<int> bounds{1000, 2000, 3000};
    EXPECT_EQ(FriendTipsPopupWindow::glowForReputation(999, bounds), "");
    EXPECT_EQ(FriendTipsPopupWindow::glowForReputation(1000, bounds), "chenghao_effect");
    EXPECT_EQ(FriendTipsPopupWindow::glowForReputation(2000, bounds), "chenghao_effect_1")
        << "exactly at row 24's bound";
    EXPECT_EQ(FriendTipsPopupWindow::glowForReputation(5000, bounds), "chenghao_effect_2");
    EXPECT_EQ(FriendTipsPopupWindow::glowForReputation(5000, {}), "") << "without the realm rows";
}

}  // namespace
