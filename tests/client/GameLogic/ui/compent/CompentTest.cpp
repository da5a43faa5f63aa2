// Bitmap digits, the tab strip, the page flipper, the check box and the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../zek/components/UiFixture.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/basic/Module.h"
#include "client/zek/components/TouchButton.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "tools/moviepack/MoviePack.h"

namespace GameLogic {
namespace {

// Builds the symbol text of a ten-frame clip in which the child labelled d sits on frame d + 1. A
// digit is therefore checked below as its value plus one: 0 is frame 1 and 7 is frame 8.
std::string digitClip() {
    std::string kids;
    for (int d = 0; d < 10; ++d)
        kids += std::string(d ? "," : "") + R"({"frames":)" + std::to_string(d + 1) +
                R"(,"placeholder":{"width":10,"height":14,"label":")" + std::to_string(d) + R"("}})";
    return R"({"name":"Digit","kind":"clip","frameCount":10,"children":[)" + kids + "]}";
}

// Supplies the art for the component tests, built in memory as a movie archive. The names matter,
// because the components find their parts by them: rankT_n, tab_n, nameTf, notifyMc, prevBtn,
// pageTf, nextBtn. Two symbols have a gap in their numbering on purpose, GapDigits without rankT_1
// and Tabs without tab_2.
class CompentTest : public uitest::UiFixture {
protected:
    platform::SymbolTable table;
    void SetUp() override {
        const std::string json = R"({"format":"velmora-movie","version":1,"symbols":[)" + digitClip() + R"(,
          {"name":"Digits","kind":"sprite","children":[
             {"name":"rankT_0","symbol":"Digit","x":0},{"name":"rankT_1","symbol":"Digit","x":12},
             {"name":"rankT_2","symbol":"Digit","x":24}]},
          {"name":"GapDigits","kind":"sprite","children":[
             {"name":"rankT_0","symbol":"Digit","x":0},{"name":"deco","placeholder":{"width":2,"height":2}},
             {"name":"rankT_2","symbol":"Digit","x":24}]},
          {"name":"Tab","kind":"clip","frameCount":3,"children":[
             {"placeholder":{"width":80,"height":30}},
             {"name":"nameTf","text":{"width":80,"height":30,"text":"tab"}},
             {"name":"notifyMc","placeholder":{"width":8,"height":8},"x":70}]},
          {"name":"Tabs","kind":"sprite","children":[
             {"name":"tab_0","symbol":"Tab","x":0},{"name":"tab_1","symbol":"Tab","x":90},
             {"name":"tab_3","symbol":"Tab","x":270}]},
          {"name":"BtnArt","kind":"sprite","children":[
             {"shape":[{"type":"rect","width":30,"height":30,"fill":"#888888"}]}]},
          {"name":"Flip","kind":"sprite","children":[
             {"name":"prevBtn","symbol":"BtnArt"},
             {"name":"pageTf","text":{"width":60,"height":30},"x":40},
             {"name":"nextBtn","symbol":"BtnArt","x":110}]},
          {"name":"Check","kind":"clip","frameCount":4,"children":[{"placeholder":{"width":20,"height":20}}]}
        ]})";
        table.load(platform::ByteArray(platform::buildMovieArchive(json, {})));
    }
    // Puts a new instance on the stage, which the simulated pointer needs in order to hit it.
    std::shared_ptr<platform::Sprite> sprite(const char* name) {
        auto s = table.createSprite(name);
        stage->addChild(s);
        return s;
    }
};

TEST_F(CompentTest, DigitsShowLeadingDigitsAndAlign) {
    auto c = sprite("Digits");
    c->setPosition(100, 50);
    NumberBitmapRanger digits(c);
    ASSERT_EQ(digits.slotCount(), 3);
    digits.setNumber(0);
    // Zero still shows one digit rather than none.
    ASSERT_EQ(digits.shown().size(), 1u);
    EXPECT_EQ(digits.shown()[0]->currentFrame(), 1);
    digits.setNumber(7);
    digits.rightAlign();
    // One digit in three slots at x 0, 12 and 24: right alignment moves the digit itself to the
    // last slot's place.
    EXPECT_EQ(digits.shown()[0]->x(), 24);
    EXPECT_EQ(digits.shown()[0]->currentFrame(), 8);
    digits.setNumber(7);
    // Setting a number, even the same one, puts the digits back to their left places, so alignment
    // has to be asked for again after each setNumber.
    EXPECT_EQ(digits.shown()[0]->x(), 0);
    digits.alignRight();
    // The other alignment moves the container instead: two unused slots of 12 each, 100 + 24 =
    // 124. The next setNumber undoes this as well.
    EXPECT_EQ(c->x(), 124);
    digits.setNumber(7);
    EXPECT_EQ(c->x(), 100);
    digits.setNumber(12345);
    ASSERT_EQ(digits.shown().size(), 3u);
    // Five digits in three slots: the leading 1, 2 and 3 are shown and the rest are cut off, so
    // the last slot is on frame 3 + 1 = 4.
    EXPECT_EQ(digits.shown()[2]->currentFrame(), 4);
    digits.setNumber(-12);
    EXPECT_EQ(digits.number(), -12);
    // The minus sign uses up the first slot, which stays hidden, so the digits 1 and 2 start at
    // rankT_1.
    EXPECT_FALSE(c->getChildByName("rankT_0")->visible());
    EXPECT_EQ(digits.shown()[0]->name(), "rankT_1");

    NumberBitmapRanger gap(sprite("GapDigits"));
    // A missing number does not end the search for slots, unlike in the tab strip: rankT_0 and
    // rankT_2 are both found, and 45 puts its 5 into rankT_2.
    EXPECT_EQ(gap.slotCount(), 2);
    gap.setNumber(45);
    EXPECT_EQ(gap.shown()[1]->name(), "rankT_2");
}

TEST_F(CompentTest, TabStripSelectsOnceAndLaysOutOpenTabs) {
    auto c = sprite("Tabs");
    c->setPosition(0, 100);
    TabList tabs(c);
    ASSERT_EQ(tabs.tabArray.size(), 2u);  // tab_3 is past the gap
    int changes = 0;
    tabs.addEventListener(TabList::CHANGE_TAB, [&](platform::Event&) { ++changes; });
    EXPECT_EQ(tabs.currIndex(), 0);
    // Index 0 is reported before anything is selected, while the current tab is null. That is why
    // the first setCurrIndex(0) below still counts as a change.
    EXPECT_EQ(tabs.currTab(), nullptr);
    tabs.setCurrIndex(0);
    EXPECT_EQ(changes, 1);
    // Frame 3 is the selected look and frame 1 the normal one.
    EXPECT_EQ(tabs.tabArray[0]->currentFrame(), 3);
    tabs.setCurrIndex(0);
    EXPECT_EQ(changes, 1);
    // The strip stands at y 100 and tab_1 covers x 90 to 170, so the point (120, 110) hits it.
    stage->pointerDown(120, 110);
    stage->pointerUp(120, 110);  // touch tab 1
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tabs.currIndex(), 1);
    EXPECT_EQ(tabs.tabArray[0]->currentFrame(), 1);
    stage->pointerDown(120, 110);
    stage->pointerUp(120, 110);  // the selected tab again: nothing
    EXPECT_EQ(changes, 2);
    tabs.showTabNum(2);  // not below the count: unchanged
    EXPECT_TRUE(tabs.tabArray[1]->visible());
    // The order of the list sets the order on screen, and the flag shows or hides the notify mark.
    // The first tab lands at 2 + 8 = 10, and the next follows one tab height lower with no further
    // gap.
    tabs.updateTabList({{1, true}, {0, false}}, 2, 8);
    EXPECT_EQ(tabs.tabArray[1]->y(), 10);
    EXPECT_EQ(tabs.tabArray[0]->y(), 10 + tabs.tabArray[0]->height());
    EXPECT_TRUE(tabs.tabArray[1]->getChildByName("notifyMc")->visible());
    EXPECT_FALSE(tabs.tabArray[0]->getChildByName("notifyMc")->visible());
    tabs.updateTabList({{1, false}}, 0, 0);
    // A tab left out of the list is taken off its parent, not merely hidden.
    EXPECT_EQ(tabs.tabArray[0]->parent(), nullptr);
}

TEST_F(CompentTest, FlipperPagesAndButtons) {
    FlipPage flip;
    auto skin = sprite("Flip");
    flip.setSkin(skin);
    int changes = 0;
    flip.addEventListener(FlipPage::CHANGE_PAGE, [&](platform::Event&) { ++changes; });
    flip.setTotalPage(0);
    flip.setCurrPage(1);
    // A total of 0 is shown as one page, so page 1 is also the last and the next button is off.
    EXPECT_EQ(flip.pageTf->text(), "1/1");
    EXPECT_FALSE(flip.nextBtn()->enabled());
    flip.setTotalPage(3);
    EXPECT_TRUE(flip.nextBtn()->enabled());
    // Reset because the setters above may have raised changes too; from here the click alone is
    // counted.
    changes = 0;
    // nextBtn covers x 110 to 140 from the top of the stage; the three frames after the release
    // let the button's action take place.
    stage->pointerDown(120, 10);
    stage->pointerUp(120, 10);
    frames(3);
    EXPECT_EQ(flip.pageTf->text(), "2/3");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(flip.prevBtn()->enabled());
    EXPECT_TRUE(flip.nextBtn()->enabled());
    flip.setCurrPage(3);
    EXPECT_FALSE(flip.nextBtn()->enabled());
    changes = 0;
    stage->pointerDown(120, 10);
    stage->pointerUp(120, 10);
    frames(3);
    EXPECT_EQ(changes, 0);
    flip.setEnabled(true);
    // Enabling the flipper raises a change although the page is still 3, so a listener must cope
    // with the same page twice.
    EXPECT_EQ(changes, 1);
    flip.destroy();
}

TEST_F(CompentTest, CheckBoxFramesAndDisabledClicks) {
    auto clip = table.createMovieClip("Check");
    stage->addChild(clip);
    CheckBox box(clip);
    int calls = 0;
    box.setClickCallFunc([&](CheckBox&) { ++calls; });
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    EXPECT_TRUE(box.isSelected());
    // Frame 4 is selected with the pointer over the box. Below, clearing the selection gives frame
    // 2 while the pointer is still there, and moving it away gives frame 1.
    EXPECT_EQ(clip->currentFrame(), 4);
    box.setEnable(false);
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    EXPECT_TRUE(box.isSelected());
    // A click on the disabled box leaves the selection alone but still calls the callback, so a
    // callback must not assume that the state has changed.
    EXPECT_EQ(calls, 2);
    // Disabling blocks the pointer, not the code: the selection can still be set from here.
    box.setIsSelected(false);
    EXPECT_EQ(clip->currentFrame(), 2);
    stage->pointerMove(500, 500);  // pointer out
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(CompentTest, PopupCentresOverItsMaskAndScalesIn) {
    utils::Module::setStageWidth(1136);
    utils::Module::setStageHeight(640);
    auto panel = std::make_shared<platform::Sprite>();
    panel->addChild(rect(0, 0, 400, 300));
    // The name makes this the area to centre by. At 200 wide it gives x = (1136 - 200) / 2 = 468,
    // where the 400 wide panel would give 368.
    auto drag = rect(0, 0, 200, 100);
    drag->setName("DragSp");
    panel->addChild(drag);
    auto close = box(360, 0, 40, 40, 0xAA0000);
    close->setName("CloseBtn");
    panel->addChild(close);
    auto screen = box(0, 0, 10, 10);
    stage->addChild(screen);
    PopupView popup(panel);
    int finished = 0;
    popup.setParent(
        *screen, [&] { ++finished; }, true);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(panel->x(), (1136 - 200) / 2.0);  // centred on DragSp
    // The mask lies directly beneath the panel, above whatever else the screen holds.
    EXPECT_EQ(screen->getChildIndex(*popup.mask()) + 1, screen->getChildIndex(*panel));
    // The scaling is not over after 150 ms; it takes the following frames to finish, and the
    // callback then runs once, with the scale at exactly 1.
    loop.advance(150);
    EXPECT_EQ(finished, 0);
    frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1);
    popup.setVisible(false);
    // Hiding the popup leaves its mask visible.
    EXPECT_TRUE(popup.mask()->visible());
    popup.setVisible(true);
    // Close from the close button.
    const auto at = close->localToGlobal({5, 5});
    stage->pointerDown(at.x, at.y);
    stage->pointerUp(at.x, at.y);
    frames(3);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(popup.mask()->parent(), nullptr);
    // Closing takes the panel and the mask off the screen but does not end the popup: it can be
    // shown again until release.
    popup.setParent(*screen);
    EXPECT_EQ(panel->parent(), screen.get());
    popup.release();

    // Without a mask and without a child named CloseBtn both getters return null. Without the
    // third argument there is no scaling either, so the callback runs before setParent returns.
    PopupView bare(std::make_shared<platform::Sprite>(), false);
    EXPECT_EQ(bare.mask(), nullptr);
    EXPECT_EQ(bare.closeBtn(), nullptr);
    int now = 0;
    bare.setParent(*screen, [&] { ++now; });
    EXPECT_EQ(now, 1);
}

}  // namespace
}  // namespace GameLogic
