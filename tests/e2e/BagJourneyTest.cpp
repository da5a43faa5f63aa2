// The bag road: from the town the player opens the bag, drags a sword onto
// the team slot's gear panel (the stand-in logs the move 4412; the attack
// goes up), takes it off again by dragging it back to the bag, fills a bond
// slot on the bonds page with a fighter card, buys a row of slots on the
// bag's last page and opens the formation from the sheet; the partner detail road raises the main
// fighter from the role bar.
#include <gtest/gtest.h>

#include "client/GameLogic/Player/Player.h"
#include "client/basic/Module.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerEquipsASwordByDragAndBuysARowOfTheBag) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
    ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << "the bag";
    ui->idle(1000);
    screenshot("70_bag.png");

    // Drag the sword of slot 0 onto the gear panel of team slot 1.
    const auto from = ui->bounds("slot_0");
    const auto to = ui->bounds("info_mc/equiplist_mc/roleSp");
    ASSERT_GT(from.width, 0);
    ASSERT_GT(to.width, 0);
    rig->stage->pointerDown(from.x + from.width / 2, from.y + from.height / 2);
    ui->idle(100);
    rig->stage->pointerMove(to.x + to.width / 2, to.y + to.height / 2);
    ui->idle(100);
    rig->stage->pointerUp(to.x + to.width / 2, to.y + to.height / 2);
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bag move e-0 0:0 -> 2:0:1"); }, "the move 4412"));
    // The stand-in sends the team slots again: the sword's 20 on the attack.
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("info_mc/attr_mc/attackTf") == "170-170"; }, "the new attack"));
    // And the fighting power the sheet and the role bar show (the team slots' sum) with it.
    const auto power = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p ? p->getTotalZhanli() : -1;
    };
    EXPECT_EQ(power(), 1360);
    ui->idle(1000);
    screenshot("71_bag_sword_worn.png");

    // Drag it back from the sheet onto the bag: taken off, the attack as before.
    const auto worn = ui->bounds("info_mc/equiplist_mc/equip_slot_2");
    const auto bag = ui->bounds("slot_5");
    ASSERT_GT(worn.width, 0);
    rig->stage->pointerDown(worn.x + worn.width / 2, worn.y + worn.height / 2);
    ui->idle(100);
    rig->stage->pointerMove(bag.x + bag.width / 2, bag.y + bag.height / 2);
    ui->idle(100);
    rig->stage->pointerUp(bag.x + bag.width / 2, bag.y + bag.height / 2);
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("took e-0 off team slot"); }, "the take-off 4412"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("info_mc/attr_mc/attackTf") == "150-150"; }, "the attack again"));
    EXPECT_EQ(power(), 1200);
    ui->idle(500);

    // The bonds page: the fighter card of slot 3 dragged onto the first bond
    // slot fills it (5209), and the bond list comes again.
    ASSERT_TRUE(ui->tap("tablist/tab_3"));
    ASSERT_TRUE(ui->waitFor("info_mc/jibanAttr/jiban1/cardicon", 5000)) << "the bonds page";
    ui->idle(500);
    const auto card = ui->bounds("slot_3");
    const auto bond = ui->bounds("info_mc/jibanAttr/jiban1/cardicon");
    ASSERT_GT(bond.width, 0);
    rig->stage->pointerDown(card.x + card.width / 2, card.y + card.height / 2);
    ui->idle(100);
    rig->stage->pointerMove(bond.x + bond.width / 2, bond.y + bond.height / 2);
    ui->idle(100);
    rig->stage->pointerUp(bond.x + bond.width / 2, bond.y + bond.height / 2);
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bond slot 0 holds c-3"); }, "the bond 5209"));
    ui->idle(1000);
    screenshot("76_bag_bonds.png");
    ASSERT_TRUE(ui->tap("tablist/tab_0"));
    ASSERT_TRUE(ui->waitFor("info_mc/attr_mc/attackTf", 5000)) << "the first team slot's sheet again";
    ui->idle(500);

    // Page 3 of a 40-slot bag has two locked rows; the first costs 10 gold.
    ASSERT_TRUE(ui->tap("flipPage/nextBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("flipPage/nextBtn"));
    ASSERT_TRUE(ui->waitFor("unlock_2", 5000)) << "the locked rows of page 3";
    ui->idle(500);
    screenshot("72_bag_locked_rows.png");
    ASSERT_TRUE(ui->tap("unlock_2"));
    ASSERT_TRUE(ui->waitForNotification("MessageBoxOpen", 5000)) << "box 402 with the price";
    ui->idle(500);
    screenshot("73_bag_buy_row.png");
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bag now 44 slots"); }, "the purchase 4462"));
    ui->idle(1000);
    EXPECT_FALSE(ui->find("unlock_2")) << "the bought row is open";

    // The sheet's formation button: the three team slots.
    ASSERT_TRUE(ui->tap("zhenweiBtn"));
    ASSERT_TRUE(ui->waitFor("zhen2", 20000)) << "the formation";
    ui->idle(1000);
    screenshot("74_formation.png");
}

// From the bag the player opens the formation and presses 放入忍者 under the
// second team slot: the bag comes back on that slot's tab, the second.
TEST_F(Journey, TheFormationsAddButtonOpensTheBagOnItsOwnTeamSlot) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
    ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << "the bag";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("zhenweiBtn"));
    ASSERT_TRUE(ui->waitFor("zhen1/zhen", 20000)) << "the formation";
    ui->idle(1000);
    const auto frameOf = [&](const std::string& path) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ui->find(path));
        return clip ? clip->currentFrame() : 0;
    };
    ASSERT_EQ(frameOf("zhen1/zhen"), 2) << "the second team slot is empty: its add button";
    screenshot("77_formation.png");
    ASSERT_TRUE(ui->tap("zhen1/zhen"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("zhen1/zhen") && ui->find("slot_0"); }, "the bag again"));
    ASSERT_TRUE(ui->waitUntil([&] { return frameOf("tablist/tab_1") == 3; }, "the second team slot's tab"));
    EXPECT_EQ(frameOf("tablist/tab_0"), 1);
    EXPECT_EQ(frameOf("tablist/tab_2"), 1);
    ui->idle(500);
    screenshot("78_bag_on_the_second_slot.png");
}

// The partner detail road: from the role bar the player opens the main
// fighter's detail on its level-up page and raises the fighter one level (the
// stand-in logs the level-up 4478 and answers 4480).
TEST_F(Journey, APlayerRaisesTheMainFighterInThePartnerDetail) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 10000));
    // The town's role bar keeps its level-up button hidden; the journey sends
    // what the button sends.
    utils::Module::SendNotification("MainUIProxy_MAINUI_CLICK", {}, "fighterUpgrade");
    ASSERT_TRUE(ui->waitFor("upgrade_mc/comfirmBtn", 20000)) << "the level-up page";
    ui->idle(1000);
    const std::string before = ui->text("upgrade_mc/levelTf");
    ASSERT_FALSE(before.empty());
    const std::string price = ui->text("upgrade_mc/needCostTf"), souls = ui->text("upgrade_mc/numTf");
    ASSERT_FALSE(price.empty());
    ASSERT_TRUE(ui->tap("upgrade_mc/comfirmBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("now level " + std::to_string(std::stoi(before) + 1)); },
                              "the level-up 4478"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("upgrade_mc/levelTf") == std::to_string(std::stoi(before) + 1); },
                              "the new level on the page"));
    EXPECT_EQ(ui->text("upgrade_mc/numTf"), std::to_string(std::stoll(souls) - std::stoll(price)))
        << "the souls the level cost are spent";
    ui->idle(1000);
    screenshot("partner_03_journey_levelled.png");
    ASSERT_TRUE(ui->tap("tablist/tab_0"));
    ASSERT_TRUE(ui->waitFor("attr_ui/hpTf", 5000));
    ui->idle(500);
    screenshot("partner_04_journey_properties.png");
}

}  // namespace

namespace {

using journeys::Journey;

// The item tip's buttons as a player uses them: a tap on the sword of the
// bag opens its tip; its 装备 puts it on the team slot's fighter (4412) and
// the bag gives the slot up; 出售 in another tip sells it (4408, after box 522
// for a strengthened one) and its slot empties; 展示 shows one in chat (4488).
TEST_F(Journey, TheItemTipsButtonsEquipSellAndShowWithARealPress) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
    ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << "the bag";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("slot_0"));
    ASSERT_TRUE(ui->waitFor("share_btnEquip", 5000)) << "the sword's tip with its 装备";
    ui->idle(500);
    screenshot("70b_bag_item_tip.png");
    {
        // The body runs past its viewport: dragged up from its middle (beside
        // its lines), it scrolls, the tip stays, and its last line shows whole
        // above the buttons.
        auto scroller = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("scroller"));
        ASSERT_TRUE(scroller);
        auto mask = scroller->getChildByName("maskArea");
        auto content = scroller->getChild<platform::DisplayObjectContainer>("contentMc");
        ASSERT_TRUE(mask && content);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ui->drag("scroller", 0, -200)) << "drag " << i;
            ui->idle(1500);
            ASSERT_TRUE(ui->find("share_btnEquip")) << "the tip stays open after drag " << i;
        }
        const auto view = mask->getBounds(rig->stage.get());
        EXPECT_LE(view.y + view.height, ui->bounds("share_btnEquip").y) << "the viewport ends above the buttons";
        double foot = 0;
        std::function<void(const platform::DisplayObjectContainer&)> walk =
            [&](const platform::DisplayObjectContainer& c) {
                for (const auto& child : c.children()) {
                    if (!child->visible()) continue;
                    if (auto tf = std::dynamic_pointer_cast<platform::TextField>(child); tf && !tf->text().empty()) {
                        const auto b = tf->getBounds(rig->stage.get());
                        foot = std::max(foot, b.y + b.height);
                    }
                    if (auto* inner = child->asContainer()) walk(*inner);
                }
            };
        walk(*content);
        EXPECT_GT(foot, view.y);
        EXPECT_LE(foot, view.y + view.height + 0.5) << "the last line shows whole";
        ui->idle(500);
    }
    ASSERT_TRUE(ui->tap("share_btnEquip"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bag move e-0 0:0 -> 2:0:1"); }, "the equip 4412"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("info_mc/attr_mc/attackTf") == "170-170"; }, "the new attack"));
    EXPECT_FALSE(ui->find("share_btnEquip")) << "the tip closed";
    ui->idle(500);
    // The bag gave the sword up: its slot opens no tip.
    ASSERT_TRUE(ui->tap("slot_0"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("share_btnSell")) << "slot 0 is empty";

    // 出售 of the plain sword of slot 5: sold at once for its price (10
    // copper), and its slot empties.
    const auto copper = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p && p->baseInfo ? p->baseInfo->silver : -1;
    };
    const auto before = copper();
    ASSERT_TRUE(ui->tap("slot_5"));
    ASSERT_TRUE(ui->waitFor("share_btnSell", 5000)) << "the sword's tip with its 出售";
    ui->idle(500);
    ASSERT_TRUE(ui->tap("share_btnSell"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bag sold w-5 from 5"); }, "the sale 4408"));
    ASSERT_TRUE(ui->waitUntil([&] { return copper() == before + 10; }, "the sale's copper"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("share_btnSell")) << "the tip closed";
    ASSERT_TRUE(ui->tap("slot_5"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("share_btnSell")) << "slot 5 is empty";

    // A strengthened sword asks first (box 522); its OK sells it.
    ASSERT_TRUE(ui->tap("slot_6"));
    ASSERT_TRUE(ui->waitFor("share_btnSell", 5000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("share_btnSell"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(522) == 1; }, "box 522"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bag sold e-6 from 6"); }, "the sale after the box"));
    ASSERT_TRUE(ui->waitUntil([&] { return copper() == before + 20; }, "the strengthened sword's copper too"));
    ui->idle(500);

    // 展示 of the sword of slot 7 shows it in the world channel (4488).
    ASSERT_TRUE(ui->tap("slot_7"));
    ASSERT_TRUE(ui->waitFor("share_btnShow", 5000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("share_btnShow"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4488"); }, "the show 4488"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("share_btnShow")) << "the tip closed";
}

}  // namespace
