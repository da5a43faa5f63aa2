// The tip base: button places by count, name colours, the sale line, the
// count kept in step with the bag, the ways to close, the stacking of groups
// and the attribute values' percentage form.
#include "tests/client/tip/TipFixture.h"

#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/view/CardTip.h"
#include "client/zek/components/ScrollView.h"

namespace {

using tip_test::TipFixture;
using utils::Module;
using Share = shareDataModule::ShareDataProxy;

// Adds nothing to the fixture and so keeps its preloadArt(), unlike TipArtLoad below.
class TipBase : public TipFixture {};

// The service reads the tips' art when it registers and decodes it when a
// tip first needs it, synchronously, or after the start's busy seconds: the
// art's 122 kB are not decoded before the login screen.
class TipArtLoad : public TipFixture {
protected:
    // With false the art is still undecoded when the test body starts; the deferred count of 1 in
    // both tests rests on that.
    bool preloadArt() const override { return false; }
};

TEST_F(TipArtLoad, TheArtIsDecodedWhenATipFirstNeedsItElseAfterTheStart) {
    auto& symbols = platform::SymbolTable::current();
    // Turns the loop without letting time pass: work due at once gets its chance, while the
    // delayed decoding stays out of reach.
    for (int i = 0; i < 5; ++i) loop.advance(0);
    ASSERT_EQ(symbols.deferredCount(), 1u) << "read, not decoded";
    // Opening has to decode the art by itself. The loop is not advanced between this call and the
    // check that nothing is deferred any more.
    auto t = open(plain(2, 7101, 0), 0, 3);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->ui()) << "the tip has its art at once";
    EXPECT_EQ(symbols.deferredCount(), 0u);
    t->release();
}

TEST_F(TipArtLoad, UnaskedTheArtIsDecodedAfterTheStart) {
    auto& symbols = platform::SymbolTable::current();
    // Tests both sides of the limit: one millisecond before the delay ends the art is still
    // deferred, and with the last millisecond it is decoded and its symbols can be looked up.
    loop.advance(tip::TipMediator::ART_DECODE_DELAY_MS - 1);
    EXPECT_EQ(symbols.deferredCount(), 1u);
    loop.advance(1);
    EXPECT_EQ(symbols.deferredCount(), 0u);
    EXPECT_NE(symbols.definingMovie("share_baseTip"), nullptr);
}

TEST_F(TipBase, ButtonsSitAtThePlacesOfTheirCount) {
    struct Case {
        GameLogic::ItemPtr item;
        int fromType;
        std::vector<std::pair<double, double>> places;
    };
    // The count of buttons grows with the item: a price of 10 gives the material a second button,
    // and the kind 5 item has a third. One button stands at 115, two at 35 and 179, three 100
    // apart from 5 on.
    const std::vector<Case> cases = {
        {plain(2, 7101, 0), 0, {{115, 485}}},
        {plain(2, 7101, 10), 0, {{35, 485}, {179, 485}}},
        {plain(5, 5001, 10), 0, {{5, 485}, {105, 485}, {205, 485}}},
    };
    for (const auto& c : cases) {
        auto t = open(c.item, c.fromType, 3);
        ASSERT_TRUE(t);
        // Asserted, because the loop below indexes the buttons by the expected places.
        ASSERT_EQ(t->buttons().size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(t->buttons()[i].art->x(), c.places[i].first) << i;
            EXPECT_EQ(t->buttons()[i].art->y(), c.places[i].second) << i;
        }
        t->release();
    }
}

TEST_F(TipBase, FiveCardButtonsTakeTheCardPlacesAndSetAsHeadKeepsItsOwn) {
    auto card = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.kind = 16;
        h.itemId = 3001;
        h.price = 300;
        fixtures::head(b, h);
        fixtures::fighter(b, 1001);
        b.writeInt(0);
        b.writeInt(0);
    });
    auto t = open(card, 0, 3);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->buttons().size(), 5u);
    // The places of the first four buttons, at height 555 and not the 485 of other items. The
    // fifth, setHead, is left out of the loop and checked by its word, since its place does not
    // follow from the row.
    const double xs[] = {-265, -113, 28, 163};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->buttons()[static_cast<std::size_t>(i)].art->x(), xs[i]);
        EXPECT_EQ(t->buttons()[static_cast<std::size_t>(i)].art->y(), 555);
    }
    EXPECT_EQ(t->buttons()[4].word, "setHead");
    EXPECT_EQ(t->buttons()[4].art->x(), -200);
    EXPECT_FALSE(t->typeTf()->visible()) << "a card has no count line";
}

TEST_F(TipBase, NamesTakeTheColourOfTheirKind) {
    auto equip = fromBytes([](platform::ByteArray& b) {
        fixtures::Head h;
        h.itemId = 2002;
        fixtures::Equip e;
        // The two entries are what gives this piece its colour in the table below.
        e.rand = {{34, 10}, {36, 5}};
        fixtures::equipment(b, h, e);
    });
    struct Case {
        GameLogic::ItemPtr item;
        std::string colour;
    };
    const std::vector<Case> cases = {
        {equip, "#3399FF"},               // two refining lines
        {plain(20, 6101, 0), "#ff00ff"},  // a life soul of quality 3
        {plain(2, 7101, 0), "#6699FF"},   // a material of colour 2
    };
    for (const auto& c : cases) {
        auto t = open(c.item, 0, 3);
        ASSERT_TRUE(t);
        const std::string html = t->nameTf()->htmlText();
        std::string lower = html, want = c.colour;
        // Both texts are brought to lower case, because the colours are written in either case.
        // The cast to unsigned char is needed as the names hold bytes beyond ASCII, and
        // std::tolower is undefined for negative values.
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (auto& ch : want) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(lower.find(want), std::string::npos) << html;
        t->release();
    }
}

TEST_F(TipBase, ABagItemShowsItsSaleLine) {
    auto free = open(plain(2, 7101, 0), 0, 3);
    ASSERT_TRUE(free);
    // Compared as a whole list, so the group must have exactly this one line. A price of 0 gives
    // the text that the item cannot be sold.
    EXPECT_EQ(tip_test::TipFixture::texts(*free, "sell"), std::vector<std::string>{"该物品不可出售"});
    free->release();
    // 15 for one and a stack of 4 make the 60 in the line.
    auto priced = open(plain(2, 7101, 15, 3, 4), 0, 3);
    ASSERT_TRUE(priced);
    EXPECT_EQ(tip_test::TipFixture::texts(*priced, "sell"), std::vector<std::string>{"出售价格：铜币60"});
    priced->release();
    // The item has a price, so it is the origin 7 that leaves the sale line out.
    auto chat = open(plain(2, 7101, 15), 7, 0);
    EXPECT_EQ(chat->findGroup("sell"), nullptr) << "no sale line outside the bag";
}

TEST_F(TipBase, TheUseBadgeAndTheCountFollowTheBag) {
    auto script = plain(5, 5001, 0, 3, 3, "g-script");
    auto t = open(script, 0, 3);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->useBadge());
    EXPECT_TRUE(t->useBadge()->visible());
    press(*t, "use");
    EXPECT_FALSE(t->released()) << "use keeps the tip open";
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].cmd, 4407);

    // The same guid and position with a new count. The open tip takes the count from the item in
    // the notification: 2 shows in the badge and in the owned line.
    auto changed = plain(5, 5001, 0, 3, 2, "g-script");
    Module::SendNotification(Share::ToCntBagItemChange_UPDATE, com::makeRecord({{"item", changed}, {"where", 0}}));
    EXPECT_TRUE(t->useBadge()->visible());
    EXPECT_EQ(tip::fieldOf(t->useBadge().get(), "text")->text(), "2");
    EXPECT_EQ(t->typeTf()->text(), "已拥有：2");
    // With one left the badge goes, but the tip stays open.
    auto one = plain(5, 5001, 0, 3, 1, "g-script");
    Module::SendNotification(Share::ToCntBagItemChange_UPDATE, com::makeRecord({{"item", one}, {"where", 0}}));
    EXPECT_FALSE(t->useBadge()->visible());
    auto other = plain(2, 7101, 0, 9, 1);
    Module::SendNotification(Share::ToCntBagItemChange_UPDATE, com::makeRecord({{"item", other}, {"where", 0}}));
    EXPECT_FALSE(t->released()) << "another item at another place changes nothing";
    // The removal names no item, just the bag and the position. Position 3 is where the tip's item
    // was opened from, so the tip closes, leaves the service and is taken off its parent.
    Module::SendNotification(Share::ToCntBagItemOut_UPDATE, com::makeRecord({{"packetType", 0}, {"pos", 3}}));
    EXPECT_TRUE(t->released());
    EXPECT_EQ(service->currentTip(), nullptr);
    EXPECT_EQ(t->parent(), nullptr);
}

TEST_F(TipBase, ATapOnTheMaskClosesATapOnTheUseButtonDoesNot) {
    auto t = open(plain(5, 5001, 0, 3, 2), 0, 3);
    ASSERT_TRUE(t);
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    // The click goes to the button itself. It must not count as a tap on the mask, which closes
    // the tip a few lines below.
    t->buttons()[0].art->dispatchEvent(click);
    EXPECT_FALSE(t->released());
    auto mask = t->getChildByName("maskbg");
    ASSERT_TRUE(mask);
    platform::MouseEvent tap{std::string(platform::MouseEvent::CLICK)};
    mask->dispatchEvent(tap);
    EXPECT_TRUE(t->released());
    EXPECT_EQ(service->currentTip(), nullptr);
}

TEST_F(TipBase, ATipWithoutAnOriginHasNoMaskAndAnUnknownIdAnEmptyBody) {
    // The record has an id and no origin, which is what leaves out the mask. The tip still opens
    // for an id that is not known.
    Module::SendNotification(tip::TipProxy::TIP_PROPS_DETAIL, com::makeRecord({{"id", 999999}}));
    auto t = service->currentTip();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getChildByName("maskbg"), nullptr);
    EXPECT_TRUE(t->groups().empty());
    EXPECT_EQ(t->nameTf()->text(), "物品名称") << "the header stays as the art has it";
    // There is no mask to tap here, so the test calls the close handler itself.
    t->onCloseViewHandler();
    EXPECT_TRUE(t->released());
}

TEST_F(TipBase, GroupsStandOneBelowTheOther) {
    auto t = open(plain(2, 7101, 10), 0, 3);
    ASSERT_TRUE(t);
    ASSERT_GE(t->groups().size(), 2u);
    // The running sum of heights and bottom margins is where the next group has to start; the
    // first one starts at 0. The lines inside a group follow each other without a margin.
    double y = 0;
    for (const auto& g : t->groups()) {
        EXPECT_DOUBLE_EQ(g->y(), y) << g->groupName();
        y += g->height() + g->margingBottom;
    }
    const auto& lines = t->groups()[0]->lines();
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_DOUBLE_EQ(lines[i]->y(), lines[i - 1]->y() + lines[i - 1]->height());
}

TEST_F(TipBase, ALabelValueStartsFiveUnitsAfterTheLabel) {
    tip::TipGroupContainer g(platform::SymbolTable::current());
    // The label is long on purpose: the value's place must follow from the title's measured width,
    // not from a fixed column.
    g.addLabelDesc("一个很长很长很长的标签文字", "值");
    auto* line = g.lines()[0]->asContainer();
    auto title = tip::fieldOf(line, "title");
    auto desc = tip::fieldOf(line, "desc");
    EXPECT_DOUBLE_EQ(desc->x(), title->x() + title->width() + 5);
    // 3 of 5 stars: of the seven clips, 0 to 2 show frame 2, 3 and 4 show frame 1, and 5 and 6 are
    // hidden.
    g.addGodCastDesc(3, 5);
    auto* stars = g.lines()[1]->asContainer();
    for (int i = 0; i < 7; ++i) {
        auto star = std::dynamic_pointer_cast<platform::MovieClip>(stars->getChildByName("star_" + std::to_string(i)));
        ASSERT_TRUE(star);
        EXPECT_EQ(star->visible(), i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(star->currentFrame(), i < 3 ? 2 : 1) << i;
        }
    }
}

TEST_F(TipBase, PercentageCodesShowAsPercent) {
    struct Case {
        int code;
        double value;
        std::string text;
    };
    // Percentage codes are multiplied by 100, rounded to two decimals and shown without trailing
    // zeros: 0.12345 becomes 12.345 and then 12.35%, 0.05 becomes 5%. The neighbours 79 and 104 of
    // the codes 80 and 103 keep their value as it is.
    const std::vector<Case> cases = {
        {84, 0.05, "5%"}, {80, 0.1234, "12.34%"}, {103, 0.5, "50%"}, {244, 0.12345, "12.35%"},
        {246, 1, "100%"}, {34, 12, "12"},         {104, 0.5, "0.5"}, {79, 3, "3"}};
    for (const auto& c : cases) EXPECT_EQ(tip::BaseTip::convertToPercent(c.code, c.value), c.text) << c.code;
}

// The body's viewport ends above the button row where the tip has buttons, and
// at the panel's foot where it has none (no line is cut over an empty foot).
TEST_F(TipBase, TheViewportReachesThePanelsFootOnlyWithoutButtons) {
    // The lower edge of an object in the given space. Mask, foot and buttons sit in different
    // containers, so they can be compared only in one common space, the tip's art.
    const auto bottom = [](const std::shared_ptr<platform::DisplayObject>& o, const platform::DisplayObject& space) {
        const auto b = o->getBounds(&space);
        return b.y + b.height;
    };
    struct Case {
        int fromType;
        int pos;
    };
    // The same item from two origins: from the bag it has buttons, from 7 it has none, so both
    // branches below get their turn.
    for (const Case c : {Case{0, 3}, Case{7, 0}}) {
        SCOPED_TRACE(c.fromType);
        auto t = open(plain(2, 7101, 15, 3, 4), c.fromType, c.pos);
        ASSERT_TRUE(t && t->ui() && t->dragSp());
        auto mask = t->scroller()->getChildByName("maskArea");
        ASSERT_TRUE(mask);
        const double foot = bottom(t->dragSp(), *t->ui());
        if (t->buttons().empty()) {
            EXPECT_NEAR(bottom(mask, *t->ui()), foot - 16, 2) << "down to the foot (the frame line aside)";
        } else {
            // The viewport may touch the top edge of a button but not reach below it.
            for (const auto& b : t->buttons()) EXPECT_LE(bottom(mask, *t->ui()), b.art->getBounds(t->ui().get()).y);
        }
        t->release();
    }
}

TEST_F(TipBase, ALongBodyScrollsByDraggingAndAShortOneStaysPut) {
    auto t = open(plain(2, 7101, 10), 0, 3);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->slider());
    EXPECT_DOUBLE_EQ(t->slider()->max(), 0) << "a short body: nothing to scroll";
    // The forty lines make the body longer than its viewport; updateStageSize() then lays it out
    // before the slider and the content are looked at.
    for (int i = 0; i < 40; ++i) t->addDesc("第" + std::to_string(i) + "行");
    t->updateStageSize();
    auto* slider = t->slider();
    ASSERT_TRUE(slider);
    auto content = t->content();
    ASSERT_GT(content->height(), 360);
    EXPECT_DOUBLE_EQ(content->y(), 0);
    // Press on the body, drag up by 200, let go: the body follows and stays
    // inside its ends.
    const auto box = t->scroller()->getBounds(stage.get());
    const double x = box.x + 100, y = box.y + 300;
    stage->pointerDown(x, y);
    // Ten steps of 20 make the 200, with 10 ms between them, so the drag takes 100 ms and is not a
    // single jump.
    for (int i = 1; i <= 10; ++i) {
        loop.advance(10);
        stage->pointerMove(x, y - 20 * i);
    }
    stage->pointerUp(x, y - 200);
    // Gives any movement left after letting go time to end before the position is checked.
    loop.advance(2000);
    EXPECT_LT(content->y(), -50) << "dragged up";
    // Despite its name, max is the lowest y the body may have: it scrolls from 0 down into
    // negative values, and 0 means that there is nothing to scroll.
    EXPECT_GE(content->y(), slider->max());
    EXPECT_FALSE(t->released()) << "a drag on the body does not close the tip";
    // The viewport clips the body.
    EXPECT_TRUE(content->mask());
    // Releasing the tip also drops its slider, so the pointer taken above must not be used after
    // this.
    t->release();
    EXPECT_FALSE(t->slider());
}

}  // namespace
