// The actions of the tip buttons: the bytes of each request, the checks that
// end an action with a warning, the confirm boxes and what their OK sends.
#include "client/shareDataModule/ItemScreens.h"
#include "tests/client/tip/TipFixture.h"

#include "client/popup/ChangeNamePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/view/CardTip.h"
#include "client/tip/view/ComposeTips.h"

namespace {

using tip_test::bytesOf;
using tip_test::TipFixture;
using utils::Module;
using B = platform::ByteArray;

// Builds items from bytes and sends button words as notifications, so most of these tests need no
// open tip. Requests, boxes and notices pile up in the fixture over the steps of a test, so a step
// either clears them first or expects the running total.
class TipActions : public TipFixture {
protected:
    // Strength and gems are the two values the sale checks look at: gems end the sale with warning
    // 565, strength 2 asks with box 522, and a piece with neither sells at once.
    GameLogic::ItemPtr equipment(int strength, bool gems, int equipLevel = 30) {
        auto item = fromBytes([&](B& b) {
            fixtures::Head h;
            h.itemId = 2001;
            h.guid = "eq-1";
            h.price = 200;
            h.priceType = -2;
            fixtures::Equip e;
            e.strengthLevel = strength;
            e.equipLevel = equipLevel;
            if (gems) e.gems = {{0, 8001, false, 0, 0}};
            fixtures::equipment(b, h, e);
        });
        auto equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
        // The slot and the gem flag are set by hand after decoding. The equip request ends with
        // this same 4.
        equip->equipPos = 4;
        equip->hasGem = gems;
        return item;
    }
    // The level matters to the sale (level 5 asks with box 523) and the quality to decomposing (1
    // is refused, 0 opens the module). The quality is set on the decoded fighter, because the
    // bytes are written from an id and a level alone.
    std::shared_ptr<GameLogic::FighterCard> card(int level, int quality) {
        auto item = fromBytes([&](B& b) {
            fixtures::Head h;
            h.kind = 16;
            h.itemId = 3001;
            h.guid = "card-1";
            h.price = 300;
            h.priceType = -2;
            fixtures::head(b, h);
            fixtures::fighter(b, 1001, level);
            // The card's record goes on after the fighter's part with two ints. They have to come
            // last, since the decoder reads the fields in the order they are written.
            b.writeInt(0);
            b.writeInt(0);
        });
        auto c = std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
        c->fighter->quality = quality;
        return c;
    }
    // The item id makes the kind and the guid tells two souls of a kind apart: soulOf(6101,
    // "other") and soulOf(6101) clash in a slot although they are different items.
    GameLogic::ItemPtr soulOf(int itemId, const std::string& guid = "soul-1") {
        return fromBytes([&](B& b) {
            fixtures::Head h;
            h.kind = 20;
            h.itemId = itemId;
            h.guid = guid;
            h.price = 50;
            h.priceType = -2;
            h.stack = 1;
            fixtures::head(b, h);
            for (int i = 0; i < 4; ++i) b.writeInt(0);
        });
    }
    // Sends what a tip's button would send: the item and its origin as the record, the button's
    // word as the type. The defaults stand for position 3 of the bag. The action runs within the
    // call, so the callers look at requests and boxes right after it.
    void act(const std::string& word, const GameLogic::ItemPtr& item, int fromType = 0, int fromPos = 3) {
        Module::SendNotification(tip::TipProxy::TIP_BTN_CLICK,
                                 com::makeRecord({{"item", item}, {"fromType", fromType}, {"fromPos", fromPos}}), word);
    }
    // Checks the one request and then empties the list for the next step. The size is asserted
    // because the lines below index the first request. A failed assert leaves this helper but not
    // the calling test, and skips the clearing, so later steps of that test can fail on the
    // leftovers too.
    void expectOnly(std::int32_t cmd, const std::vector<std::uint8_t>& body, const std::string& what) {
        ASSERT_EQ(requests().size(), 1u) << what;
        EXPECT_EQ(requests()[0].cmd, cmd) << what;
        EXPECT_EQ(requests()[0].body, body) << what;
        clearRequests();
    }
    // Searches from the newest box back and passes over boxes of another kind, so a confirm box
    // opened later does not hide a warning. The result is 0 if there was no warning. An old
    // warning is found again until the boxes are cleared.
    int lastWarning() const {
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (it->kind == "MessageBoxWarnOpen") return it->id;
        return 0;
    }
};

TEST_F(TipActions, EachActionSendsItsRequest) {
    // This slot turns up as the 1 in the bodies of equipping and unequipping below, for equipment,
    // card and pet alike.
    bagSlot = 1;
    act("equip", equipment(0, false));
    // After the guid come the origin from act's defaults (0 and 3) and then the target: 2, the
    // bag's slot 1 and the piece's equipPos 4.
    expectOnly(4412, bytesOf([](B& b) {
                   b.writeString("eq-1");
                   b.writeInt(0);
                   b.writeInt(3);
                   b.writeInt(2);
                   b.writeInt(1);
                   b.writeInt(4);
               }),
               "equip equipment into the bag's slot");
    // The same command with the ends swapped: the origin is now 2 and 4, and the target is the
    // bag, 0, followed by 1 and 0.
    act("unequip", equipment(0, false), 2, 4);
    expectOnly(4412, bytesOf([](B& b) {
                   b.writeString("eq-1");
                   b.writeInt(2);
                   b.writeInt(4);
                   b.writeInt(0);
                   b.writeInt(1);
                   b.writeInt(0);
               }),
               "unequip");
    act("equip", card(1, 0));
    expectOnly(4371, bytesOf([](B& b) {
                   b.writeString("card-1");
                   b.writeInt(1);
               }),
               "card into the slot");
    auto pet = plain(17, 6001, 0, 3, 1, "pet-1");
    act("equip", pet);
    expectOnly(5120, bytesOf([](B& b) {
                   b.writeString("pet-1");
                   b.writeInt(1);
               }),
               "pet on");
    act("unequip", pet, 2, 0);
    expectOnly(5121, bytesOf([](B& b) {
                   b.writeString("pet-1");
                   b.writeInt(1);
               }),
               "pet off");
    act("show", plain(2, 7101, 10, 3, 1, "mat-1"));
    expectOnly(4488, bytesOf([](B& b) {
                   b.writeString("player-guid");
                   b.writeString("mat-1");
                   b.writeInt(1);
                   b.writeInt(0);
               }),
               "show in the world channel");
    // The guid has 16 + 16 + 4 = 36 characters, so the body's size shows the width of the length
    // in front of it: four bytes give 40, two would give 38.
    const std::string guid36 = "0123456789abcdef0123456789abcdef0123";
    act("use", plain(5, 5001, 0, 3, 1, guid36));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].cmd, 4407);
    EXPECT_EQ(requests()[0].body.size(), 40u) << "int32 36 and the 36 bytes";
    clearRequests();
    act("drop", plain(2, 7101, -1));
    EXPECT_TRUE(requests().empty()) << "discarding sends nothing";
}

TEST_F(TipActions, ThePlainSaleAsksOnceForEachKindWhileTheBagIsOpen) {
    auto first = plain(2, 7101, 15, 3, 4, "mat-1");
    act("sell", first);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].id, 527);
    auto params = boxes[0].body->value<std::optional<GameLogic::mathext::BoxParams>>("params");
    if (const auto* p = boxes[0].body->get<GameLogic::mathext::BoxParams>("params")) {
        ASSERT_EQ(p->size(), 2u);
        EXPECT_EQ(GameLogic::mathext::paramText((*p)[0]), "洗练石");
        // The price is for the whole stack: 15 for one, 4 in the stack, so 60.
        EXPECT_EQ(GameLogic::mathext::paramText((*p)[1]), "60铜币");
    }
    EXPECT_TRUE(requests().empty()) << "nothing before OK";
    // OK does two things: it sends the sale and it remembers the item's kind, which the next sale
    // relies on.
    okLastBox();
    expectOnly(4408, bytesOf([](B& b) {
                   b.writeInt(1);
                   b.writeString("mat-1");
               }),
               "sale of one item");
    // Another guid at another position, but the same kind 2, so the box count stays at 1 and the
    // request leaves without an OK.
    act("sell", plain(2, 7101, 15, 4, 1, "mat-2"));
    EXPECT_EQ(boxes.size(), 1u) << "the kind is confirmed";
    ASSERT_EQ(requests().size(), 1u);
    clearRequests();
    confirmed.clear();  // the bag screen closed and opened again
    act("sell", plain(2, 7101, 15, 4, 1, "mat-3"));
    EXPECT_EQ(boxes.size(), 2u);
    bagSlot.reset();  // no bag data: the box, and nothing remembered
    act("sell", plain(2, 7101, 15, 4, 1, "mat-4"));
    okLastBox();
    // The set was emptied above and the box for mat-3 got no OK, so only the OK for mat-4 could
    // have put a kind into it.
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(TipActions, EquipmentAndCardSalesCheckFirst) {
    // The gem check ends the sale: there is a warning and no request. The strengthened piece and
    // the levelled card get a box whose OK can still send the sale.
    act("sell", equipment(0, true));
    EXPECT_EQ(lastWarning(), 565);
    EXPECT_TRUE(requests().empty());
    act("sell", equipment(2, false));
    EXPECT_EQ(boxes.back().id, 522);
    EXPECT_TRUE(requests().empty());
    okLastBox();
    EXPECT_EQ(requests().size(), 1u);
    clearRequests();
    act("sell", equipment(0, false));
    EXPECT_EQ(requests().size(), 1u) << "a plain piece sells at once";
    clearRequests();
    act("sell", card(5, 0));
    EXPECT_EQ(boxes.back().id, 523);
    EXPECT_TRUE(requests().empty());
}

TEST_F(TipActions, LifeSoulsFindTheirCell) {
    // Builds the whole state anew, so each case starts from slot 0 with 3 of 10 places taken in
    // the soul bag. The outer list of lifeCellVec holds the team slots, here a single one, and the
    // inner list the cells of that slot.
    auto souls = [&](std::vector<client::LifeSoulCell> cells) {
        client::LifeSoulState s;
        s.toReel = 0;
        s.size = 10;
        s.itemCount = 3;
        s.lifeCellVec = {std::move(cells)};
        soul = s;
    };
    auto sameKind = soulOf(6101, "other");
    // A cell is written as its soul and whether it is open, so {nullptr, true} is a free cell and
    // {nullptr, false} a closed one.
    struct Case {
        std::vector<client::LifeSoulCell> cells;
        int warning;
        bool sends;
        const char* what;
    };
    // The cells are taken in order and the first that decides wins. With the free cell in front
    // the soul goes into cell 0, although its kind sits in cell 1; turned round, the same two
    // cells give warning 7400. Without any cell there is neither a warning nor a request.
    const std::vector<Case> cases = {
        {{{nullptr, true}, {sameKind, true}}, 0, true, "empty open first: into cell 0"},
        {{{sameKind, true}, {nullptr, true}}, 7400, false, "same kind before the free cell"},
        {{{nullptr, false}, {nullptr, false}}, 7607, false, "no open cell"},
        {{}, 0, false, "a slot without cells"},
    };
    for (const auto& c : cases) {
        // Without this, lastWarning() would still find the 7607 of the third case when the fourth
        // expects 0.
        boxes.clear();
        souls(c.cells);
        act("equip", soulOf(6101), 15, 0);
        EXPECT_EQ(lastWarning(), c.warning) << c.what;
        EXPECT_EQ(requests().size(), c.sends ? 1u : 0u) << c.what;
        if (c.sends) {
            // The guid, team slot 0, cell 0, and a last byte of 1 for putting in. Taking out uses
            // the same command with a 0 there.
            EXPECT_EQ(requests()[0].body, bytesOf([](B& b) {
                          b.writeString("soul-1");
                          b.writeInt(0);
                          b.writeInt(0);
                          b.writeByte(1);
                      }));
        }
        clearRequests();
    }
    // 10 of 10 places are taken, so both ways into the soul bag are refused. The loop's last case
    // left no boxes, hence exactly two now.
    soul->itemCount = 10;
    act("unequip", soulOf(6101), 16, 0);
    act("pickup", soulOf(6101), 18, 0);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(lastWarning(), 7512) << "a full soul bag";
    EXPECT_TRUE(requests().empty());
    soul->itemCount = 4;
    // Taking out sends cellIndex and picking up sends pickIndex. The slot has had no cells since
    // the loop's last case, so the request goes out without a soul being found in a cell.
    soul->cellIndex = 2;
    soul->pickIndex = 5;
    act("unequip", soulOf(6101), 16, 0);
    expectOnly(5325, bytesOf([](B& b) {
                   b.writeString("soul-1");
                   b.writeInt(0);
                   b.writeInt(2);
                   b.writeByte(0);
               }),
               "take out of its cell");
    act("pickup", soulOf(6101), 18, 0);
    expectOnly(5319, bytesOf([](B& b) { b.writeInt(5); }), "pick up");
    // Selling asks with the same box for both bags; just the last byte of the request tells them
    // apart.
    for (bool temporary : {true, false}) {
        soul->isTempPkgBool = temporary;
        act("sell", soulOf(6101), 18, 0);
        EXPECT_EQ(boxes.back().id, 5200);
        okLastBox();
        expectOnly(5331, bytesOf([&](B& b) {
                       b.writeInt(1);
                       b.writeString("soul-1");
                       b.writeByte(temporary ? 1 : 0);
                   }),
                   temporary ? "from the temporary bag" : "from the soul bag");
    }
}

TEST_F(TipActions, DecomposingNeedsACardOfGradeZero) {
    // The grade is the fighter's quality, the second argument: 1 gives the warning, 0 lets the
    // module open.
    act("decomp", card(1, 1));
    EXPECT_EQ(lastWarning(), 238);
    EXPECT_TRUE(notices.empty()) << "no module opens";
    act("decomp", card(1, 0));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "ModuleManager_OpenModule");
}

TEST_F(TipActions, TheTipsOwnButtonsSendComposeSplitAndHeadPicture) {
    // These buttons are pressed on a real tip. Composing leaves it open, so the split can follow
    // on the same tip, and the test releases it itself before the next one opens. Setting the head
    // picture closes its tip.
    auto compose = open(plain(19, 3301, 10, 3, 6, "cmp-1"), 0, 3);
    ASSERT_TRUE(compose);
    press(*compose, "compose");
    expectOnly(5200, bytesOf([](B& b) { b.writeString("cmp-1"); }), "compose");
    EXPECT_FALSE(compose->released()) << "compose keeps the tip";
    press(*compose, "split");
    expectOnly(5201, bytesOf([](B& b) { b.writeString("cmp-1"); }), "split");
    compose->release();

    auto cardTip = open(card(1, 0), 0, 3);
    ASSERT_TRUE(cardTip);
    press(*cardTip, "setHead");
    expectOnly(5179, bytesOf([](B& b) { b.writeInt(300); }), "the fighter's appearance, not the item id");
    EXPECT_TRUE(cardTip->released());
}

TEST_F(TipActions, TheCardsSkillDetailOpensTheSkillTooltip) {
    auto t = open(card(1, 2), 0, 3);
    ASSERT_TRUE(t);
    auto* group = t->findGroup("zhuanshu");
    ASSERT_TRUE(group && group->skillDetailButton());
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    // This button belongs to a group and not to the tip's button row, so the click is dispatched
    // on it directly.
    group->skillDetailButton()->dispatchEvent(click);
    EXPECT_TRUE(t->released());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "SkillProxy_SKILLTOOLTIPS");
}

TEST_F(TipActions, CloseAllReleasesTheTipAndTheRenamePanel) {
    auto t = open(plain(5, 20300, 0, 3, 1, "rename-1"), 0, 3);
    ASSERT_TRUE(t);
    // The word "use" goes two ways: item 5001 of the same kind 5 sends request 4407, while 20300
    // opens the rename panel.
    press(*t, "use");
    ASSERT_TRUE(service->renamePanel());
    // Held separately, because the service gives a null panel after closing and the test still has
    // to ask this one whether it is open.
    auto panel = service->renamePanel();
    EXPECT_TRUE(requests().empty()) << "the rename item opens the panel, it is not used";
    Module::SendNotification(tip::TipProxy::CLOSE_ALL_TIPS);
    EXPECT_TRUE(t->released());
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(service->renamePanel(), nullptr);
    EXPECT_EQ(service->currentTip(), nullptr);
}

// The start-up's wiring: the bag's, pet's and life-soul screen's records in
// the shared data decide the team slot, the first-sale boxes and the cells.
TEST_F(TipActions, TheScreensRecordsInTheSharedDataDriveTheActions) {
    auto share = std::make_shared<shareDataModule::ShareDataProxy>(platform::Services::current());
    facade->registerProxy(share);
    share->player = player;
    shareDataModule::ItemScreens fromStore;
    // The fixture's own screens have to leave the port before the ones that read the shared data
    // take their place; the actions then see the records set below and no longer bagSlot, soul or
    // confirmed.
    platform::Ports::current().withdraw<client::ItemScreensPort>(screens);
    platform::Ports::current().provide<client::ItemScreensPort>(fromStore);

    // No bag data: slot 0, and every sale of a plain item asks.
    act("equip", card(1, 0));
    expectOnly(4371, bytesOf([](B& b) {
                   b.writeString("card-1");
                   b.writeInt(0);
               }),
               "no bag data: slot 0");
    for (int i = 0; i < 2; ++i) {
        act("sell", plain(2, 7101, 15, 4, 1));
        okLastBox();
        clearRequests();
    }
    EXPECT_EQ(boxes.size(), 2u) << "nothing remembered without the bag's data";

    // The bag's record: its shown slot, and its confirmed kinds.
    share->roleBag = std::make_shared<shareDataModule::RoleBagRecord>();
    // From here on the slot comes from the record: the same card that sent 0 above now sends 2.
    share->roleBag->curZhenweiIdx = 2;
    act("equip", card(1, 0));
    expectOnly(4371, bytesOf([](B& b) {
                   b.writeString("card-1");
                   b.writeInt(2);
               }),
               "the bag's slot");
    boxes.clear();
    // The first sale asks and its OK sends; the second is sent at once. That makes one box and two
    // requests, and what is remembered is the kind 2, not the item id 7101.
    act("sell", plain(2, 7101, 15, 4, 1));
    okLastBox();
    act("sell", plain(2, 7101, 15, 4, 1));
    EXPECT_EQ(boxes.size(), 1u) << "a confirmed kind sells at once";
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(share->roleBag->soldTypes, (std::set<int>{2}));
    clearRequests();
    share->roleBag->soldTypes.clear();  // the bag screen closed
    act("sell", plain(2, 7101, 15, 4, 1));
    EXPECT_EQ(boxes.size(), 2u) << "asked again";

    // The life-soul screen's record: its team slot, cells and soul bag.
    share->lifeSoul = std::make_shared<shareDataModule::LifeSoulRecord>();
    // Refers into the record that share holds, so it must not be used once destroy() has dropped
    // that record.
    auto& souls = *share->lifeSoul;
    // Slot 1 picks the second list of cells. Its cell 0 holds a soul of another kind, cell 1 is
    // closed and cell 2 is open and free, so the request names slot 1 and cell 2.
    souls.toReel = 1;
    souls.size = 2;
    souls.itemVec = {soulOf(6101, "a")};
    souls.lifeCellVec = {{}, {{soulOf(6102, "b"), true}, {nullptr, false}, {nullptr, true}}};
    act("equip", soulOf(6101), 15, 0);
    expectOnly(5325, bytesOf([](B& b) {
                   b.writeString("soul-1");
                   b.writeInt(1);
                   b.writeInt(2);
                   b.writeByte(1);
               }),
               "the first open free cell of the screen's slot");
    // The second soul brings itemVec to the size of 2. Here the fill is the number of souls in the
    // record, not a separate count as in the fixture's state.
    souls.itemVec.push_back(soulOf(6101, "c"));
    boxes.clear();
    act("pickup", soulOf(6101), 18, 0);
    EXPECT_EQ(lastWarning(), 7512) << "the soul bag holds its size";
    EXPECT_TRUE(requests().empty());

    // Logging out drops the screens' records with the rest of the account.
    share->destroy();
    EXPECT_FALSE(share->roleBag);
    EXPECT_FALSE(share->lifeSoul);
    facade->removeProxy(std::string(shareDataModule::ShareDataProxy::NAME));
    // fromStore is a local of this test, so it has to leave the port before the test returns.
    platform::Ports::current().withdraw<client::ItemScreensPort>(fromStore);
}

}  // namespace
