// Closing a screen gives back what opening it made: each screen of the bag,
// the shop, the card workshop, the chat, the forge, the arena and the mail is opened
// from the town and closed twenty times, and the live display objects, clips,
// pictures (bitmaps and their pixel bytes) and icon holders are where they
// were after the first two openings and closings (which fill the run's
// caches: the screen's art kept by its package, the tables, the one-entry
// icon cache, the feature guide that a first opening plays).
#include <array>
#include <sstream>

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/Module.h"
#include "platform/display/LiveObjects.h"
#include "platform/movie/MovieClip.h"
#include "tests/e2e/Journey.h"
#include "tests/support/LiveCounts.h"

namespace {

using journeys::Journey;
using utils::Module;

struct Counts {
    std::size_t objects = 0, clips = 0, bitmaps = 0, bitmapBytes = 0, icons = 0;
    bool operator==(const Counts&) const = default;
};

Counts counted() {
    return {platform::liveDisplayObjects(), platform::MovieClip::liveCount(), platform::liveBitmapData(),
            platform::liveBitmapBytes(), GameLogic::IconResManager::holderCount()};
}

std::string describe(const Counts& c) {
    std::ostringstream out;
    out << c.objects << " objects, " << c.clips << " clips, " << c.bitmaps << " bitmaps of " << c.bitmapBytes
        << " bytes, " << c.icons << " icon holders";
    return out.str();
}

struct Screen {
    const char* module;
    // The town's control that opens it; "" where the town shows none in view
    // (that screen opens by name, as its journey opens it).
    const char* control;
};

TEST_F(Journey, EveryScreenOfTheSixFeaturesAndTheMailGivesBackWhatItMadeWhenItCloses) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ui->idle(1000);
    const std::array<Screen, 7> screens = {{
        {"RoleBagModule", "bottomUI/beibaoBtn"},
        {"MallModule", "roleUI/center_mc/mallBtn"},
        {"CardUpgradeModule", ""},  // the academy lies off the town's first view
        {"ChatModule", "chatUI/lastBg"},
        {"SmithyModule", "tiejiangpuMc"},
        {"ArenaModule", "jingjichangMc"},
        {"MailModule", "bottomUI/mailBtn"},
    }};
    const auto openAndClose = [&](const Screen& s) -> ::testing::AssertionResult {
        if (*s.control) {
            if (auto tapped = ui->tap(s.control); !tapped) return tapped;
        } else {
            Module::OpenModule(s.module);
        }
        if (auto open = ui->waitUntil([&] { return Module::IsOpenModule(s.module); }, "the screen opens"); !open)
            return open;
        ui->idle(1500);
        // A feature guide that its first opening starts is let go with the screen.
        Module::CloseModule(s.module);
        if (auto closed = ui->waitUntil([&] { return !Module::IsOpenModule(s.module); }, "the screen closes"); !closed)
            return closed;
        ui->idle(1500);
        return ::testing::AssertionSuccess();
    };
    // Art and icons load off the loop: the counts are read once two readings
    // half a second apart agree.
    const auto settled = [&] { return testing_support::settled(counted, [&] { ui->idle(500); }); };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.module);
        ASSERT_TRUE(openAndClose(s));
        ASSERT_TRUE(openAndClose(s));
        const Counts before = settled();
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(openAndClose(s)) << "opening " << i;
        const Counts after = settled();
        EXPECT_EQ(after, before) << "after twenty openings: " << describe(after) << "; before: " << describe(before);
        std::cout << s.module << ": " << describe(after) << " after twenty openings and closings" << std::endl;
    }
}

}  // namespace
