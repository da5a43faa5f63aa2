// The boot's rules: device kind from the operating-system name, stage size
// and scale, progress position, and the progress texts of the update.
#include <gtest/gtest.h>

#include "client/boot/QzGame_tolvan.h"

namespace {

using client::QzGame_tolvan;

// "Mac OS 10.9" pins down that "OS" alone is not enough for kind 2, and the empty name falls
// through to 0 like any name without a match.
TEST(BootRules, DeviceKindFromTheOperatingSystemNameInTestOrder) {
    struct Case {
        const char* os;
        int kind;
    };
    const Case cases[] = {
        {"Linux 6.1.0-18-amd64", 1},  // a Linux desktop is taken for Android
        {"iPhone OS 7.1", 2},        {"Windows 7", 3}, {"Windows Linux subsystem", 1},  // "Linux" is tested first
        {"Mac OS 10.9", 0},          {"", 0},          {"linux", 0},                    // the test is case-sensitive
    };
    for (const Case& c : cases) EXPECT_EQ(QzGame_tolvan::deviceKindOf(c.os), c.kind) << c.os;
}

// Ratios are taken against 1136 x 640 and rounded up to two decimals: 1024 / 1136 is 0.9014 and
// gives 0.91, 600 / 640 is 0.9375 and gives 0.94. In the rows with mark 0 the scale is the larger
// ratio and the bar sits at 568, 320. In the rows with mark 4 the scale is the width ratio and the
// bar sits at half the stage divided by it: 960 / 1.70 is 564.7.
TEST(BootRules, StageSizeScaleAndProgressPosition) {
    struct Case {
        int kind, resX, resY;
        int stageW, stageH;
        double widthRatio, heightRatio, scale;
        int mark;
        double px, py;
    };
    const Case cases[] = {
        {1, 1136, 640, 1136, 640, 1.0, 1.0, 1.0, 0, 568, 320},
        {3, 1136, 640, 1024, 600, 0.91, 0.94, 0.94, 0, 568, 320},   // Windows: 1024 x 600
        {0, 1920, 1080, 1024, 600, 0.91, 0.94, 0.94, 0, 568, 320},  // not recognised: the same
        {1, 1920, 1080, 1920, 1080, 1.70, 1.69, 1.70, 4, 564.7, 317.6},
        {1, 1280, 720, 1280, 720, 1.13, 1.13, 1.13, 0, 568, 320},
        {1, 960, 640, 960, 640, 0.85, 1.0, 1.0, 0, 568, 320},
        {1, 800, 480, 800, 480, 0.71, 0.75, 0.75, 0, 568, 320},
        {2, 1536, 2048, 2048, 1536, 1.81, 2.4, 1.81, 4, 565.7, 424.3},  // iOS reports portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.resX) + "x" + std::to_string(c.resY));
        client::BootLayout l = QzGame_tolvan::layoutFor(c.kind, c.resX, c.resY);
        EXPECT_EQ(l.stageWidth, c.stageW);
        EXPECT_EQ(l.stageHeight, c.stageH);
        EXPECT_DOUBLE_EQ(l.widthRatio, c.widthRatio);
        EXPECT_DOUBLE_EQ(l.heightRatio, c.heightRatio);
        EXPECT_DOUBLE_EQ(l.scale, c.scale);
        EXPECT_EQ(l.versionType, c.mark);
        // The table gives positions to one decimal, so the tolerance is half of that last digit:
        // 540 / 1.70 is 317.647 against 317.6.
        EXPECT_NEAR(l.progressX, c.px, 0.05);
        EXPECT_NEAR(l.progressY, c.py, 0.05);
    }
}

TEST(BootRules, RatioIsNeverBelowTheExactRatioAndExactRatiosStay) {
    EXPECT_DOUBLE_EQ(QzGame_tolvan::ratioOf(1136, 1136), 1.0);
    EXPECT_DOUBLE_EQ(QzGame_tolvan::ratioOf(2272, 1136), 2.0);
    // One pixel over is enough for the next hundredth: 1137 / 1136 is 1.00088.
    EXPECT_DOUBLE_EQ(QzGame_tolvan::ratioOf(1137, 1136), 1.01);
    EXPECT_DOUBLE_EQ(QzGame_tolvan::ratioOf(0, 640), 0.0);
    // The small addend absorbs floating-point error where the quotient already is a whole number
    // of hundredths.
    for (int size = 1; size < 3000; size += 7)
        EXPECT_GE(QzGame_tolvan::ratioOf(size, 640) + 1e-12, size / 640.0) << size;
}

TEST(BootRules, ProgressTextsOfTheUpdatePhases) {
    struct Case {
        int phase;
        double ratio;
        const char* text;
    };
    const Case cases[] = {
        {0, 0.0, "加載本地版本...  (0.0%)"},
        {1, 1.0, "加載服務器版本...  (100.0%)"},
        {2, 0.42, "加載更新資源...  (42.0%)"},
        {3, 0.5, "正在釋放資源...  (50.0%)"},
        {3, 0.0, "正在釋放資源...  (0.0%)\n開始解壓請你稍等！"},
        {3, 0.333, "正在釋放資源...  (33.3%)"},
        {4, 1.0, "進入遊戲!"},
    };
    // The text is optional, so it is asserted before it is read; an empty one ends the test here.
    // Only the unpacking phase at exactly 0 has a second line.
    for (const Case& c : cases) {
        auto text = QzGame_tolvan::progressText(c.phase, c.ratio);
        ASSERT_TRUE(text) << c.phase;
        EXPECT_EQ(*text, c.text);
    }
    EXPECT_FALSE(QzGame_tolvan::progressText(5, 1.0)) << "one archive of several done: the text stays";
    EXPECT_FALSE(QzGame_tolvan::progressText(-1, 0.0));
}

}  // namespace
