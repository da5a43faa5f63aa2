// The animated effects, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "../../../zek/components/UiFixture.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {
namespace {

class EffectsTest : public uitest::UiFixture {};

TEST_F(EffectsTest, WaveCycleOfThreeChildren) {
    auto c = box(0, 0, 1, 1);
    for (int i = 0; i < 3; ++i) c->addChild(rect(i * 10, 50, 8, 8));
    McWaveAni wave(c);
    std::vector<double> first;
    // A cycle for three children lasts 57 frames, so 66 steps cover one full cycle and the start
    // of the next. Frame f is stored at index f - 1.
    for (int f = 1; f <= 57 + 9; ++f) {
        wave.step();
        first.push_back(c->getChildAt(0)->y());
    }
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(first[f - 1], 50) << f;
    }
    // Index 4 is frame 5, the first with a lift after four still frames. Index 57 + 4 further down
    // is the same frame one cycle later and must give the same height.
    EXPECT_NEAR(first[4], 50 - 5.30, 0.01);
    EXPECT_NEAR(first[7], 50 - 1.82, 0.01);
    EXPECT_NEAR(first[56], 50 - 1.82, 0.01);      // keeps its last lift through the pause
    EXPECT_NEAR(first[57 + 4], 50 - 5.30, 0.01);  // the next cycle: the same frames again
}

TEST_F(EffectsTest, FadeShowsFromHalfSizeAndEndsOnce) {
    auto panel = box(100, 100, 200, 100);
    FadeEffect fade;
    fade.ui = panel;
    fade._scale = 0.5;
    fade._duration = 0.1;
    // The resting place and size of the panel. At half size it starts centred in it: 100 + 200 *
    // (1 - 0.5) / 2 = 150.
    fade._or = platform::Rectangle(100, 100, 200, 100);
    int ends = 0;
    fade.onShowEnd = [&] { ++ends; };
    fade.defaultShowEffect();
    EXPECT_EQ(panel->scaleX(), 0.5);
    EXPECT_EQ(panel->x(), 150);
    frames(5);
    EXPECT_EQ(panel->scaleX(), 1);
    EXPECT_EQ(panel->x(), 100);
    EXPECT_EQ(ends, 1);
    // No duration is set here, so the effect ends inside defaultShowEffect itself. The callback
    // runs before the call returns, without a frame passing.
    FadeEffect instant;
    instant.ui = panel;
    instant.onShowEnd = [&] { ++ends; };
    instant.defaultShowEffect();
    EXPECT_EQ(ends, 2);
}

TEST_F(EffectsTest, SelectArrowsAndLightRays) {
    auto marker = std::make_shared<platform::MovieClip>();
    auto up = rect(0, 0, 4, 4);
    up->setName("up");
    marker->addChild(up);
    SelectEffect sel(marker);
    // The arrow is back at its starting height every 20 frames, so its movement must not drift
    // over the three cycles.
    for (int f = 1; f <= 60; ++f) {
        sel.step();
        if (f % 20 == 0) {
            EXPECT_EQ(up->y(), 0) << f;
        }
    }
    auto light = std::make_shared<platform::MovieClip>();
    light->addChild(rect(0, 0, 4, 4));
    light->addChild(rect(0, 0, 4, 4));
    CommonLightEffect rays(light);
    // The rays are stopped first and then moved by hand, which ties the angles to the step count.
    rays.stop();
    // One angle grows by 3 a step and reaches 360 at step 120; the other grows by 12 and repeats
    // every 30 steps. The full turn is shown as 360 and not 0, and the step after it starts again
    // at 3.
    for (int f = 1; f <= 241; ++f) {
        rays.step();
        if (f == 1 || f == 121 || f == 241) {
            EXPECT_DOUBLE_EQ(rays.angleA(), 3) << f;
        }
        if (f == 120 || f == 240) {
            EXPECT_DOUBLE_EQ(rays.angleA(), 360) << f;
        }
        if (f == 1 || f == 31 || f == 61) {
            EXPECT_DOUBLE_EQ(rays.angleB(), 12) << f;
        }
    }
}

TEST_F(EffectsTest, SpriteSheetCellsAndEnd) {
    // A sheet of 20 by 20 behind a mask of 10 by 10 has four cells, counted row by row. At rate 1
    // the first update already moves to cell 1. With total -1 it loops without ending, while total
    // 3 ends on the fourth update. At rate 2 the first change comes on the second update, and END
    // fires once although total is -1.
    struct Case {
        int rate, total, updates;
        std::vector<int> cells;
        int ends;
    } cases[] = {
        {1, -1, 8, {1, 2, 3, 0, 1, 2, 3, 0}, 0},
        {1, 3, 4, {1, 2, 3, 0}, 1},
        {2, -1, 5, {0, 1, 1, 2, 0}, 1},
    };
    for (const auto& c : cases) {
        auto clip = box(0, 0, 1, 1);
        auto& holder = clip;
        auto masker = rect(0, 0, 10, 10);
        masker->setName("masker");
        holder->addChild(masker);
        auto sheet = rect(0, 0, 20, 20);
        sheet->setName("textureMc");
        holder->addChild(sheet);
        TextureAliterEffect fx(clip, c.rate, c.total);
        int ends = 0;
        // The listener is added before the first update, so an END sent during any of the updates
        // is counted.
        fx.addEventListener(TextureAliterEffect::END, [&](platform::Event&) { ++ends; });
        std::vector<int> cells;
        for (int i = 0; i < c.updates; ++i) {
            fx.update();
            // The sheet moves against the mask, so its offsets are negative: x -10 and y -10 give
            // 1 + 2 * 1 = cell 3.
            cells.push_back(static_cast<int>(-sheet->x() / 10 + 2 * (-sheet->y() / 10)));
        }
        EXPECT_EQ(cells, c.cells) << c.rate << "/" << c.total;
        EXPECT_EQ(ends, c.ends);
    }
}

}  // namespace
}  // namespace GameLogic
