// The card workshop on its sample art, opened by name over a loopback game
// server: the picker's modes and limits, the level-up request and its result
// animating the bar on the manual clock (also at the top of the level table),
// the advance and deflation columns, and the resolve tab's preselection and
// preview. Screenshots: <build>/screenshots/card_upgrade_*.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/guide/GuideDramaPanel.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/cardUpgrade/CardUpgradeCommand.h"
#include "client/cardUpgrade/CardUpgradeMediator.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeView.h"
#include "client/cardUpgrade/view/CardAdvancedPanel.h"
#include "client/cardUpgrade/view/CardBagPanel.h"
#include "client/cardUpgrade/view/CardResolvePanel.h"
#include "client/cardUpgrade/view/CardUpgradePanel.h"
#include "client/com/load/ZipManager.h"
#include "platform/codec/Json.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/support/ports/FakeSound.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;

// Writes one fighter card as JSON for the record builder. The guid goes in unescaped, so it must
// hold no quotes or backslashes. Every card gets fighter id 1001, whatever its item id, and the
// same base stats; the copies count and the hit point sums below depend on that. The exp argument
// is the progress within the level, while totalExp is what the card is worth as feed.
std::string cardJson(int pos, const std::string& guid, int id, int level, int exp, int quality, int totalExp,
                     int star = 1) {
    return R"({"kind": "card", "pos": )" + std::to_string(pos) + R"(, "id": )" + std::to_string(id) + R"(, "guid": ")" +
           guid + R"(", "stack": 1, "maxStack": 1, "fighter": {"guid": "f-)" + guid +
           R"(", "id": 1001, "appr": 10001, "starlv": )" + std::to_string(star) + R"(, "level": )" +
           std::to_string(level) + R"(, "quality": )" + std::to_string(quality) + R"(, "upgradeExp": )" +
           std::to_string(exp) + R"(, "hp": 500, "minattack": 100, "hpGrow": 20, "attackGrow": 5, "totalExp": )" +
           std::to_string(totalExp) + "}}";
}

class CardUpgradeTest : public campaign_popups::PopupFixture {
protected:
    ports_test::FakeSound sound;

    // Puts the config tables, art, icon services and command factory in place before the player
    // and bag are pushed, so a test can open the workshop straight away.
    void SetUp() override {
        PopupFixture::SetUp();
        sound.provide();
        for (const char* file : {"Cardjinjie.xml", "fightconfig.xml", "notice.xml"})
            tables.setRaw(
                file, campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / file));
        com::ZipManager::Instance().loadZips();
        loop.services().provide(GameLogic::makeIconServices());
        settle();
        // The factory captures this, so it may run only while the fixture is alive.
        runtime::ModuleCommandTable::setFactory("CardUpgradeCommand", [this] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<cardUpgrade::CardUpgradeCommand>(loop.services()));
        });
        push(server, 4352, towntest::player("远山客", 0, 100, 5000, 50, 100, 30, "0", "100"));
        // The cards have set roles: c-1 is the target to level, c-2 a plain card that can be fed,
        // c-3 is at quality 10, which the advance picker refuses, and c-4 at quality 2 can be
        // lowered. The ten units of x-2 are more than one feed accepts. Changing an entry alters
        // counts and sums in several tests.
        pushBag(
            {cardJson(0, "c-1", 3001, 4, 30, 0, 150), cardJson(1, "c-2", 3001, 0, 0, 0, 100),
             R"({"kind": "expCard", "pos": 2, "id": 70004, "guid": "x-2", "stack": 10, "maxStack": 999, "exp": 100})",
             cardJson(3, "c-3", 3002, 20, 0, 10, 900, 4), cardJson(4, "c-4", 3001, 12, 0, 2, 400, 2)});
    }
    // Sends a bag frame: a short header, the item count, then the item records. The count comes
    // from the vector, so it cannot drift from the records that follow. Settling at the end lets
    // the store take the bag in before the caller looks at it.
    void pushBag(const std::vector<std::string>& items) {
        Body b;
        b.i32(40).i32(0).flag(false).i32(static_cast<int>(items.size()));
        for (const auto& i : items) recordbuilder::writeItem(b.b, platform::JsonValue::parse(i));
        push(server, 4401, b.bytes());
        settle();
    }
    // The record is the module's opening argument: "page" chooses the tab and "itemID" the cards
    // to preselect. An empty one opens the first tab.
    std::shared_ptr<cardUpgrade::CardUpgradeMediator> openWorkshop(com::RecordPtr body = com::makeRecord({})) {
        return open<cardUpgrade::CardUpgradeMediator>("CardUpgradeModule", "CardUpgradeMediator", body);
    }
    // Gives null both for an unknown guid and for an item that is not a fighter card, such as x-2.
    std::shared_ptr<GameLogic::FighterCard> bagCard(const std::string& guid) {
        for (const auto& [pos, item] : *store().bagMap)
            if (item->Guid() == guid) return std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
        return nullptr;
    }
    // The pointer is borrowed from the picker's own list. Look the tile up again after the picker
    // has been opened in another mode, as the feed test does.
    cardUpgrade::CardBagItem* tile(cardUpgrade::CardBagPanel& p, const std::string& guid) {
        for (const auto& t : p.itemMcs())
            if (t->guid() == guid) return t.get();
        return nullptr;
    }
    // Filters by command and takes the frames from sent(), which hands over what has gone out
    // since its last call. Frames of other commands are therefore dropped here, and a bare sent()
    // before an action clears earlier traffic.
    std::vector<nettest::OutFrame> sentOf(int cmd) {
        std::vector<nettest::OutFrame> out;
        for (auto& f : sent())
            if (f.cmd == cmd) out.push_back(f);
        return out;
    }
    void openPicker(int type) {
        Module::SendNotification("const_open_cardbag", com::makeRecord({{"type", type}}));
        settle();
    }
};

TEST_F(CardUpgradeTest, TheFeedPickerKeepsItsLimitsAndTheLevelUpAnimatesToTheResult) {
    auto m = openWorkshop();
    ASSERT_TRUE(m && m->panel());
    auto& v = *m->panel();
    auto& up = *v.upgradePanel;
    EXPECT_EQ(v.currentTab(), 0);
    shot("card_upgrade_levelup_empty.png");

    // Mode 1: pick the target.
    up.clickTarget();
    settle();
    auto* picker = m->cardBagPanel();
    ASSERT_TRUE(picker && picker->visible());
    // The bag holds five items; x-2 is the one left out, since an experience card cannot be a
    // target.
    EXPECT_EQ(picker->itemMcs().size(), 4u) << "fighter cards only";
    shot("card_picker.png");
    // In the target mode one check is the whole choice: it sets the proxy's current card and hides
    // the picker. The feed mode below stays open until ok().
    picker->check(*tile(*picker, "c-1"));
    settle();
    ASSERT_TRUE(m->cuProxy()->curCard);
    EXPECT_EQ(m->cuProxy()->curCard->Guid(), "c-1");
    EXPECT_FALSE(picker->visible());
    // The rows of levels 4 to 10 less the 30 already held, 3150 in all.
    EXPECT_EQ(m->cuProxy()->upMaxNeedExp(), 80 - 30 + 100 + 200 + 400 + 600 + 800 + 1000);

    // Mode 2: the target, advanced cards and cards of another quality are not listed.
    up.clickSlot();
    settle();
    ASSERT_TRUE(picker->visible());
    ASSERT_EQ(picker->itemMcs().size(), 2u);
    auto* exp = tile(*picker, "x-2");
    auto* c2 = tile(*picker, "c-2");
    ASSERT_TRUE(exp && c2);
    picker->check(*c2);
    // The repeated check must change nothing, or the unit count reached below would be off by one.
    picker->check(*c2);
    EXPECT_EQ(c2->itemNum(), 1) << "a fighter card's stack is 1";
    // Seven units of x-2 join the one fighter card, which brings the selection exactly to the
    // limit.
    for (int i = 0; i < 7; ++i) picker->check(*exp);
    EXPECT_EQ(m->cuProxy()->curSelNum(), 8);
    boxes.clear();
    picker->check(*exp);
    EXPECT_EQ(boxes, std::vector<int>{3400}) << "the 8-unit limit";
    // Two units off leave 6, which also shows that the refused ninth was not counted; otherwise 7
    // would remain.
    picker->minus(*exp);
    picker->minus(*exp);
    EXPECT_EQ(m->cuProxy()->curSelNum(), 6);
    // c-2 brings its totalExp of 100 and x-2 five units of 100, together 600. The same six units
    // cost 500 apiece, 3000 in all.
    EXPECT_EQ(picker->addExp, 100 + 5 * 100);
    picker->ok();
    settle();
    EXPECT_EQ(up.costTotal, 500 + 5 * 500);
    EXPECT_EQ(up.previewLevel(), 6) << "30 + 600 from level 4: T(5) + T(6) = 100 + 200, 330 left";
    EXPECT_TRUE(up.blinking());
    for (int i = 0; i < 20; ++i) loop.advance(34);
    shot("card_upgrade_levelup.png");

    // Discards the frames sent so far, so that what follows can be put down to the upgrade call.
    sent();
    up.upgrade();
    auto out = sentOf(5177);
    ASSERT_EQ(out.size(), 1u);
    Body expected;
    // The request names the target, then the number of entries, then a guid and a unit count for
    // each. Two entries stand for six units here, so the count field is not the number of units.
    expected.str("c-1").i32(2).str("c-2").i32(1).str("x-2").i32(5);
    EXPECT_EQ(out[0].body, expected.bytes());

    // The result: level 6 with 330; the bar runs, the slots empty.
    Body result;
    result.i32(1).i32(16);
    {
        auto j = platform::JsonValue::parse(cardJson(0, "c-1", 3001, 6, 330, 0, 780));
        platform::ByteArray item;
        // The byte order has to be set before the record is written, because the finished bytes
        // are then copied into the result as they are.
        item.setEndian(platform::Endian::Little);
        recordbuilder::writeItem(item, j);
        result.b.writeBytes(item, 4);  // the record after its kind field
    }
    // Clearing here makes the exact comparison below cover the result alone, without sounds from
    // the clicks before it.
    sound.effects.clear();
    push(server, 5009, result.bytes());
    settle();
    EXPECT_EQ(sound.effects, std::vector<std::string>{"card_upgrade_mp3"});
    // The first frame after the result sets the bar going. The checks that it is running and that
    // quick fill is blocked have to come before the loop that plays it out.
    loop.advance(34);
    EXPECT_TRUE(up.isPlay());
    EXPECT_FALSE(up.quickBtn->enabled()) << "quick fill blocked while the bar runs";
    // The bound of 200 frames turns a bar that does not stop into a failed check instead of a
    // hanging test.
    for (int i = 0; i < 200 && up.isPlay(); ++i) loop.advance(34);
    EXPECT_FALSE(up.isPlay());
    EXPECT_EQ(up.expBar()->level(), 6);
    EXPECT_EQ(up.shownLevel(), 6);
    // Two levels gained, from 4 to 6, at 20 hit points a level: 540.
    EXPECT_EQ(up.text("hpTf"), std::to_string(500 + 2 * 20)) << "the stats count up per level passed";
    EXPECT_TRUE(m->cuProxy()->selection().empty());
}

TEST_F(CardUpgradeTest, AtTheTopOfTheLevelTableTheBarIsFullAndStops) {
    auto m = openWorkshop();
    ASSERT_TRUE(m);
    auto& up = *m->panel()->upgradePanel;
    // The level table's last row is 10, so this card has no next level to fill towards. Its
    // experience is 0, and yet the bar has to show full, not empty.
    pushBag({cardJson(0, "c-9", 3001, 10, 0, 0, 0)});
    up.setItem(bagCard("c-9"));
    EXPECT_EQ(up.expBar()->level(), 10) << "init sets the level even without a next row";
    EXPECT_DOUBLE_EQ(up.expBar()->fraction(), 1.0);
    // Level 11 has no row either. The bar must take the level it is given and stop, since it has
    // no length to run there; five updates are ample for that.
    up.expBar()->playTo(0, 11);
    for (int i = 0; i < 5; ++i) up.expBar()->update();
    EXPECT_FALSE(up.expBar()->isPlay());
    EXPECT_EQ(up.expBar()->level(), 11);
    // The bar was driven directly above, so the panel needs a frame of its own to notice the end
    // and release the button.
    up.frame();
    EXPECT_TRUE(up.quickBtn->enabled()) << "quick fill unblocked";
}

TEST_F(CardUpgradeTest, TheAdvancePickerRefusesTopQualityAndTheColumnsShowTheSteps) {
    auto m = openWorkshop(com::makeRecord({{"page", 1}}));
    ASSERT_TRUE(m);
    auto& v = *m->panel();
    EXPECT_EQ(v.currentTab(), 1);
    auto& adv = *v.advancePanel;
    adv.onCard();
    settle();
    auto* picker = m->cardBagPanel();
    ASSERT_TRUE(picker);
    warnings.clear();
    // The refusal leaves the picker in use: the next check picks c-1 from the same panel.
    picker->check(*tile(*picker, "c-3"));
    EXPECT_EQ(warnings, std::vector<int>{700});
    picker->check(*tile(*picker, "c-1"));
    settle();
    // c-1: quality 0, level 4; step 1 needs level 10, one copy (c-2 in the bag), 3301 and 100 soul.
    EXPECT_EQ(adv.text("jinjieTipTf"), "卡牌10级可进阶");
    EXPECT_FALSE(adv.advancedBtn->enabled());
    ASSERT_GE(adv.metalItems().size(), 2u);
    // The 3 is c-2, c-3 and c-4. The count goes by fighter and not by item id, which is why c-3
    // with item id 3002 is in it; the shown card itself is not.
    EXPECT_EQ(adv.metalItems()[0]->label(), "3/1") << "the copies cell: the bag's other cards of the fighter";
    EXPECT_EQ(adv.text("p11Tf"), std::to_string(500 + 100)) << "hit points with the step-1 bonus";
    EXPECT_EQ(adv.text("p21Tf"), "(+100)");
    shot("card_upgrade_advance.png");

    v.selectTab(2);
    // The card is set directly, without the picker. The bonus shown is now a loss: from 200 at
    // step 2 down to 100 at step 1.
    adv.setItem(bagCard("c-4"), 2);
    EXPECT_EQ(adv.text("p21Tf"), "(-100)") << "step 2 to step 1: 100 - 200";
    EXPECT_EQ(adv.text("costTf"), "2000");
    EXPECT_TRUE(adv.lowBtn->enabled());
    settle();
    // The cells, emptied and filled again for the new card, show their items in their quality frames.
    ASSERT_FALSE(adv.metalItems().empty());
    for (auto* cell : adv.metalItems()) {
        auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(cell->ui()->getChildByName("cardMc"));
        ASSERT_TRUE(slot);
        auto frame = slot->getChildByName("di_mc");
        EXPECT_TRUE(frame && frame->visible()) << cell->label();
    }
    shot("card_upgrade_deflation.png");
    sent();
    // Deflating only sends the request. The card on show changes when the server pushes the item
    // again, as the two pushes below do.
    adv.onDeflate();
    EXPECT_EQ(sentOf(5198).size(), 1u);

    // The server's change of the shown card redraws it with the advance cue;
    // another card's change sounds nothing.
    sound.effects.clear();
    // c-3 drops from quality 10 to 9 while c-4 is on show, so the push is a real change that the
    // panel has to ignore.
    Body changed;
    changed.i32(0);
    recordbuilder::writeItem(changed.b, platform::JsonValue::parse(cardJson(3, "c-3", 3002, 20, 0, 9, 900, 4)));
    push(server, 4404, changed.bytes());
    settle();
    EXPECT_TRUE(sound.effects.empty());
    Body lowered;
    lowered.i32(0);
    recordbuilder::writeItem(lowered.b, platform::JsonValue::parse(cardJson(4, "c-4", 3001, 12, 0, 1, 400, 2)));
    push(server, 4404, lowered.bytes());
    settle();
    EXPECT_EQ(sound.effects, std::vector<std::string>{"card_jingjie_mp3"});
    // The card is read from the proxy again instead of being kept from before the push, since the
    // check is about what the proxy holds afterwards.
    ASSERT_TRUE(m->cuProxy()->curCard && m->cuProxy()->curCard->fighter);
    EXPECT_EQ(m->cuProxy()->curCard->fighter->quality, 1) << "the panel shows the pushed card";
}

TEST_F(CardUpgradeTest, TheResolveTabPreselectsTheItemIdAndPreviewsTheYield) {
    auto m = openWorkshop(com::makeRecord({{"page", 3}, {"itemID", 3001}}));
    ASSERT_TRUE(m);
    auto& res = *m->panel()->resolvePanel;
    // c-1 and c-2 qualify; c-3 and c-4 have been advanced and are left out before the item id is
    // looked at.
    EXPECT_EQ(res.tileCount(), 2) << "the bag's quality-0 cards";
    EXPECT_EQ(res.chosenCount(), 2) << "both of item id 3001";
    // Soul 50 a card; 150 + 100 experience less the rows' 500 each is no experience card.
    EXPECT_EQ(res.preview(0), (std::pair<int, int>{-11, 100}));
    EXPECT_EQ(res.preview(1), (std::pair<int, int>{0, 0}));
    shot("card_upgrade_resolve.png");
    sent();
    res.resolve();
    auto out = sentOf(5162);
    ASSERT_EQ(out.size(), 1u);
    // A count and then bare guids: cards are resolved whole, so no unit count goes with them,
    // unlike in the level-up request.
    EXPECT_EQ(out[0].body, Body().i32(2).str("c-1").str("c-2").bytes());
    res.toggle(0);
    res.toggle(0);
    EXPECT_EQ(res.chosenCount(), 2) << "choosing and unchoosing leaves the selection";

    res.onOneKeyBtn();
    ASSERT_TRUE(res.oneKey());
    res.oneKey()->toggle(3);  // star 1
    // The panel's filter makes the choice here. Star 1 at quality 0 fits c-1 and c-2, so the
    // request is the same as the one made by hand.
    Module::SendNotification("one_key_resolve");
    out = sentOf(5162);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().i32(2).str("c-1").str("c-2").bytes());
    sound.effects.clear();
    // The answer carries nothing but its flag. Either way the panel has to act on it, but only
    // true may sound the cue, so the refusal is tried first with the sounds cleared.
    push(server, 5220, Body().flag(false).bytes());
    settle();
    EXPECT_FALSE(res.oneKey()) << "a refused resolve rebuilds the list and closes the panel";
    EXPECT_EQ(res.chosenCount(), 0);
    EXPECT_TRUE(sound.effects.empty()) << "with no success cue";
    push(server, 5220, Body().flag(true).bytes());
    settle();
    EXPECT_EQ(sound.effects, std::vector<std::string>{"qianghuachenggong_mp3"});
}

}  // namespace

// The tutorial's hooks on the workshop: the picker's first tile and OK button
// (once a picker is open), the advance tab, the closing story step that hands
// the player back to the town, and the close button moving a running tutorial on.
TEST_F(CardUpgradeTest, TheTutorialPointsIntoThePickerAndLeavesForTheTown) {
    // The guide manager has to be provided before the workshop opens, so that the view can reach
    // it from the start.
    auto guides = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    loop.services().provide(guides);
    // Records these two notifications in notes as pairs of name and module; the checks on leaving
    // for the town read them there.
    observe({"ModuleManager_OpenModule", "ModuleManager_CloseModule"});
    auto m = openWorkshop();
    ASSERT_TRUE(m && m->panel());
    auto view = m->panel();
    auto& v = *view;
    EXPECT_EQ(v.guideTarget("（背包）选项1"), nullptr) << "no picker yet";
    EXPECT_EQ(v.guideTarget("（背包）确定按钮"), nullptr);
    Module::SendNotification("const_open_cardbag", com::makeRecord({{"type", 1}}));
    settle();
    auto* picker = m->cardBagPanel();
    ASSERT_TRUE(picker && !picker->itemMcs().empty());
    // The targets are compared by identity, so the guide must get the very display object on
    // screen. The unknown label has to give null.
    const std::vector<std::pair<std::string, std::shared_ptr<platform::DisplayObject>>> cases = {
        {"（背包）选项1", picker->itemMcs().front()->ui()},
        {"（背包）确定按钮", picker->okBtn()->skin},
        {"（升级）进阶页签", v.tabList->tabArray.at(1)},
        {"（升级）升级按钮", v.upgradePanel->upgradeBtn->skin},
        {"关闭按钮", v.closeBtn()},
        {"未知", nullptr},
    };
    for (const auto& [step, target] : cases) EXPECT_EQ(v.guideTarget(step), target) << step;
    guide::GuideStep tile;
    tile.subSeq = "（背包）选项1";
    v.guideProcess(tile);
    EXPECT_TRUE(guides->hasScreenMask());
    // The mask is taken down so that the check for it in the story step cannot pass on a leftover
    // one.
    guides->hideScreenMask();

    // The story step: only step 400 leaves for the town when tapped.
    auto tapDrama = [&](int sequence) {
        notes.clear();
        guide::GuideStep story;
        story.subSeq = "剧情";
        story.sequence = sequence;
        story.tips = "去主城看看";
        v.guideProcess(story);
        auto& drama = guides->drama();
        EXPECT_TRUE(drama.showing());
        EXPECT_TRUE(guides->hasScreenMask());
        loop.advance(600);
        // The bounds are taken in stage coordinates, which the pointer calls use. The tap lands
        // midway across, 20 above the lower edge.
        const auto b = drama.mc()->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height - 20);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height - 20);
        guides->hideScreenMask();
        return notes;
    };
    // 399 is the counter-case: the same label, text and tap must leave the workshop open.
    const auto quiet = tapDrama(399);
    EXPECT_TRUE(
        std::none_of(quiet.begin(), quiet.end(), [](const auto& n) { return n.second == "CardUpgradeModule"; }));
    // Leaving takes two notifications, one that opens the town and one that closes the workshop.
    // Either alone would leave the player with both screens or with none.
    const auto leave = tapDrama(400);
    EXPECT_NE(std::find(leave.begin(), leave.end(),
                        std::pair<std::string, std::string>("ModuleManager_OpenModule", "MainUIModule")),
              leave.end());
    EXPECT_NE(std::find(leave.begin(), leave.end(),
                        std::pair<std::string, std::string>("ModuleManager_CloseModule", "CardUpgradeModule")),
              leave.end());
    // Lets the closing run its course before the workshop is opened a second time below.
    settle();

    // The close button during a tutorial: the step after the current one runs.
    std::vector<guide::GuideStepPtr> rows;
    // Two rows are needed so that a step exists after the current one. Their label matches no
    // target, so the steps point at nothing and only the index matters.
    for (const char* label : {"未知", "未知"}) {
        auto row = std::make_shared<guide::GuideStep>();
        row->instanceName = "忍者学院";
        row->subSeq = label;
        rows.push_back(row);
    }
    // The rows must be set before start(0), and the tutorial must be running before the workshop
    // reopens, so that the view takes up the first step.
    guides->setUp(rows);
    guides->start(0);
    auto reopened = openWorkshop();
    ASSERT_TRUE(reopened && reopened->panel());
    const int before = guides->currentStep();
    EXPECT_EQ(before, 0) << "the workshop hosts the first step";
    auto again = reopened->panel();
    // The story step above has already recorded an opening of the town. Clearing makes sure that
    // the one found below comes from the close button.
    notes.clear();
    again->onCloseViewHandler();
    settle();
    EXPECT_EQ(guides->nextStepIndex(), before + 1) << "the step after the current one waits for its screen";
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        std::pair<std::string, std::string>("ModuleManager_OpenModule", "MainUIModule")),
              notes.end());
}
