// Every screen a player reaches from the town gives back what it made when it
// closes. The screens are the town's routes (each module a town control opens,
// by its first control) and the role bar's own buttons; each is opened by a
// tap on its control and closed by the player, by its own close button and by
// Escape in turn, twenty-two times. After the first two (which fill the run's
// caches: the screen's art kept by its package, the tables, the icons, the
// feature guide a first opening plays) every count of the live display
// objects, clips, bitmaps and their bytes, icon holders and the renderer's kept
// pictures is read, and after twenty more it is found where it was. A screen
// that a new route opens joins the walk by that route, as a test of its own.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "client/basic/Module.h"
#include "client/mainUI/MainUIMediator.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/render/StageRenderer.h"
#include "tests/e2e/Journey.h"
#include "tests/support/LiveCounts.h"

namespace {

using journeys::Journey;
using testing_support::LiveCounts;
using utils::Module;

struct TownScreen {
    std::string module;
    // The controls that open it, in the order the town's routes and the bar
    // name them: the journey taps the first one the town shows.
    std::vector<std::string> controls;
};

void PrintTo(const TownScreen& s, std::ostream* out) {
    *out << s.module << " from";
    for (const auto& c : s.controls) *out << " " << c;
}

// The role bar's own buttons that open a screen (the bar's taps beside the
// town's routes), and the bar's buttons that send a route's name under
// another instance name.
const std::pair<const char*, const char*> BAR_CONTROLS[] = {
    {"SevenLoginModule", "SevenBtn"},
    {"BigWheelModule", "zhuanPanBtn"},
    {"LotteryActivityModule", "luckyBtn"},
    {"FestivalShopModule", "festivalShopBtn"},
    {"OpActivityModule", "huodong"},
    {"LiBaoModule", "loginBtn"},
    {"MallModule", "mallBtn"},
    {"IncomeModule", "shouchongMc"},
    {"HireModule", "jibanBtn"},
};

// Each module the town's routes open, with every control that opens it; a
// route that opens a box or nothing of its own is no screen.
std::vector<TownScreen> townScreens() {
    using Act = mainUI::TownRoute::Act;
    std::vector<TownScreen> out;
    auto add = [&](std::string_view module, std::string_view control) {
        auto it = std::find_if(out.begin(), out.end(), [&](const TownScreen& s) { return s.module == module; });
        if (it == out.end()) it = out.insert(out.end(), TownScreen{std::string(module), {}});
        it->controls.emplace_back(control);
    };
    for (const auto& r : mainUI::MainUIMediator::routes())
        if (!r.module.empty() && r.act != Act::Box0) add(r.module, r.type);
    for (const auto& [module, control] : BAR_CONTROLS) add(module, control);
    return out;
}

// The topmost close button shown: the last one in drawing order.
std::shared_ptr<platform::DisplayObject> topCloseButton(const platform::DisplayObjectContainer& root) {
    std::shared_ptr<platform::DisplayObject> top;
    for (int i = 0; i < root.numChildren(); ++i) {
        const auto& child = root.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (child->name() == "CloseBtn") top = child;
        if (const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(child.get()))
            if (auto inner = topCloseButton(*box)) top = inner;
    }
    return top;
}

class GiveBackJourney : public Journey, public ::testing::WithParamInterface<TownScreen> {
protected:
    // The first of the screen's controls the town shows (after the first
    // opening, the one that opened it), brought into view: a town building
    // is scrolled to, a bar button is always in view. "" when the town shows
    // none of them.
    std::string reach(const TownScreen& s) {
        if (control_.empty()) {
            ui->idle(1000);
            for (const auto& c : s.controls)
                if (ui->find(c)) {
                    control_ = c;
                    break;
                }
            if (control_.empty()) return "";
        }
        if (!ui->waitFor(control_, 10000)) return "";
        const auto at = ui->bounds(control_);
        if (at.x < 0 || at.x + at.width > stage->stageWidth())
            if (!testing_support::scrollTownTo(*rig, control_)) return "";
        return control_;
    }
    std::string control_;

    ::testing::AssertionResult openAndClose(const TownScreen& s, bool byEscape) {
        const std::string control = reach(s);
        if (control.empty()) return ::testing::AssertionFailure() << "the town shows none of its controls";
        if (auto tapped = ui->tap(control); !tapped) return tapped;
        if (auto open = ui->waitUntil([&] { return Module::IsOpenModule(s.module); }, "the screen opens"); !open)
            return open;
        ui->idle(1000);
        // While a feature guide runs its mask lies over the close button: the
        // player leaves the guided screen by Escape.
        if (byEscape || ui->find("guideMask_hotgirl")) {
            ui->pressKey(platform::Keyboard::ESCAPE);
        } else {
            auto close = topCloseButton(*stage);
            if (!close) return ::testing::AssertionFailure() << "the screen shows no close button";
            if (auto tapped = ui->tap(close, "its close button"); !tapped) return tapped;
        }
        if (auto closed = ui->waitUntil([&] { return !Module::IsOpenModule(s.module); }, "the screen closes"); !closed)
            return closed;
        ui->idle(1000);
        return ::testing::AssertionSuccess();
    }

    // The counts once two readings half a second apart agree. A reading draws
    // the stage frame by frame with a renderer of its own, long enough for its
    // kept pictures to be what the town keeps (they are made, and made again
    // over an animation, after some frames drawn unchanged), so what one
    // reading kept does not carry over to the next.
    LiveCounts settled() {
        return testing_support::settled(
            [&] {
                platform::StageRenderer renderer(*stage);
                for (int i = 0; i < DRAWN_FRAMES; ++i) {
                    ui->idle(FRAME_MS);
                    renderer.render();
                }
                return LiveCounts::now(renderer);
            },
            [&] { ui->idle(500); });
    }
    static constexpr int DRAWN_FRAMES = 30;
    static constexpr double FRAME_MS = 40;
};

// Each screen is a test of its own: a new route adds one.
TEST_P(GiveBackJourney, ClosingGivesBackWhatOpeningMadeAfterTwentyOpenings) {
    const TownScreen& s = GetParam();
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ui->idle(1000);
    if (reach(s).empty()) GTEST_SKIP() << "the town shows none of the controls of " << s.module;
    // A feature guide that a first opening plays lets go with Escape.
    ASSERT_TRUE(openAndClose(s, true));
    ASSERT_TRUE(openAndClose(s, false));
    const LiveCounts before = settled();
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(openAndClose(s, i % 2 == 1)) << "opening " << i;
    EXPECT_EQ(settled(), before);
}

INSTANTIATE_TEST_SUITE_P(Town, GiveBackJourney, ::testing::ValuesIn(townScreens()),
                         [](const ::testing::TestParamInfo<TownScreen>& screen) { return screen.param.module; });

}  // namespace
