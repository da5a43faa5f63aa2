// The slide page: quick swipes turn one page, slow drags snap to the nearest.
#include <vector>

#include "UiFixture.h"
#include "client/zek/components/SlidePage.h"
#include "tests/support/ports/FakeTutorial.h"

namespace zek {
namespace {

class SlidePageTest : public uitest::UiFixture {
protected:
    std::shared_ptr<platform::Sprite> screen = box(0, 0, 1, 1);
    ports_test::FakeTutorial tutorial;  // the screen's tutorial, not running
    std::shared_ptr<SlidePage> pages;
    int changes = 0, slides = 0;

    void SetUp() override {
        stage->addChild(screen);
        auto window = rect(100, 50, 300, 200);
        screen->addChild(window);
        pages = SlidePage::create(window, "scroll_horizontal", &tutorial);
        for (int i = 0; i < 3; ++i) pages->addPage(box(0, 0, 300, 200, 0x224488 + 0x202020 * i));
        pages->addEventListener("change", [this](platform::Event&) { ++changes; });
        pages->addEventListener(SlidePageEvent::SLIDE, [this](platform::Event&) { ++slides; });
    }
    void drag(double fromX, double toX, double ms) {
        stage->pointerDown(fromX, 150);
        loop.advance(ms / 2);
        stage->pointerMove((fromX + toX) / 2, 150);
        loop.advance(ms / 2);
        stage->pointerMove(toX, 150);
        stage->pointerUp(toX, 150);
    }
};

TEST_F(SlidePageTest, SmallQuickSwipeTurnsOnePage) {
    drag(300, 285, 100);  // 15 px: the pages never followed the finger
    EXPECT_EQ(pages->container()->x(), 0);
    EXPECT_EQ(slides, 0);
    frames(16);
    EXPECT_EQ(pages->index(), 1);
    EXPECT_EQ(changes, 1);
    // A press and a release at the same point: nothing.
    stage->pointerDown(300, 150);
    stage->pointerUp(300, 150);
    frames(20);
    EXPECT_EQ(changes, 1);
}

TEST_F(SlidePageTest, LongQuickSwipeStillTurnsOnePageAndTheLastPageHolds) {
    pages->setIndex(1);
    drag(390, 110, 200);  // a long swipe forward
    EXPECT_EQ(slides, 1);
    frames(20);
    EXPECT_EQ(pages->index(), 2);
    drag(390, 300, 100);  // forward on the last page: back to the last page
    frames(20);
    EXPECT_EQ(pages->index(), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(SlidePageTest, SlowDragsSnapToTheNearestPage) {
    struct Case {
        double offsetPages;
        int page;
        double seconds;
    } cases[] = {{-1.3, 1, 0.15}, {-1.7, 2, 0.15}, {0.7, 0, 0.35}};
    for (const auto& c : cases) {
        // The drag left the pages at that offset; the finger rests, then lifts.
        pages->container()->setX(c.offsetPages * 300);
        stage->pointerDown(350, 150);
        loop.advance(900);
        stage->pointerUp(350, 150);
        const int before = changes;
        loop.advance(c.seconds * 1000 - 40);
        EXPECT_EQ(changes, before) << c.offsetPages;
        frames(3);
        EXPECT_EQ(changes, before + 1) << c.offsetPages;
        EXPECT_EQ(pages->index(), c.page) << c.offsetPages;
        EXPECT_DOUBLE_EQ(pages->container()->x(), -300.0 * c.page);
    }
}

TEST_F(SlidePageTest, TutorialBlocksThePagesAndIndexJumpsQuietly) {
    tutorial.running = true;
    drag(390, 110, 100);
    frames(20);
    EXPECT_EQ(pages->index(), 0);
    EXPECT_EQ(changes, 0);
    pages->setIndex(2);
    EXPECT_EQ(pages->container()->x(), -600);
    frames(5);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace zek
