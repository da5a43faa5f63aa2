// Every screen a player reaches from the town gives back what it made when it
// closes. The screens are what the features declare as their town entries
// (each module a town control opens, by every control that opens it) and the
// screens reached through another one the town opens (a hub, left open beneath them); each is
// opened by the taps of a player and closed by the player, by its own close
// button and by Escape in turn, twenty-two times. After the first two (which
// fill the run's caches: the screen's art kept by its package, the tables,
// the icons, the feature guide a first opening plays) every count of the live
// display objects, clips, bitmaps and their bytes, icon holders and the
// renderer's kept pictures is read, and after twenty more it is found where
// it was. A screen whose feature declares a town entry joins the walk by it,
// as a test of its own.
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/basic/Module.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/render/StageRenderer.h"
#include "tests/e2e/Journey.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/TownEntriesOfTheBuild.h"

namespace {

using journeys::Journey;
using testing_support::LiveCounts;
using utils::Module;

// The taps that open a screen: each but the last shows the next control (a
// menu), the last opens the screen.
using Way = std::vector<std::string>;

struct TownScreen {
    std::string module;
    // Every way in, in the order the entries name them: the journey takes the
    // first one whose first control the town shows.
    std::vector<Way> ways;
    // The town's control of the screen that holds the ways (a hub), opened
    // once and left open beneath the screen; "" for none.
    std::string hub = {};
};

void PrintTo(const TownScreen& s, std::ostream* out) {
    *out << s.module << " from";
    if (!s.hub.empty()) *out << " " << s.hub << " then";
    for (const Way& w : s.ways) {
        *out << " ";
        for (std::size_t i = 0; i < w.size(); ++i) *out << (i ? ">" : "") << w[i];
    }
}

// The screens a player reaches by a control of another screen the town opens
// (the activity hub's tile, the bag's formation button, the shop's VIP
// button, a task's go-to), where the town shows no control of their own: the
// module, the town's control of that screen, the taps in it that open the
// module. These are no town entries: the tile is a part of the other screen's
// art, which that screen routes itself. The leading fighter's detail has a
// town entry of its own, the role bar's upgrade button, which the bar never
// shows: a player reaches it by the go-to of a task whose destination it is
// (the stand-in's daily task 切磋主将); the task screen closes as the go-to
// opens it, so each opening starts in the town (no hub left open).
struct HubTile {
    const char* module;
    const char* hub;  // nullptr: the taps start in the town
    std::vector<const char*> taps;
};
const HubTile HUB_TILES[] = {
    {"WorldBossModule", "sarvekdatingMc", {"worldbossBtn"}},
    {"HireModule", "bottomUI/beibaoBtn", {"zhenweiBtn"}},
    {"VIPModule", "mallBtn", {"vipmc/ignoreAllBtn"}},
    {"PartnerDetailModule", nullptr, {"roleUI/missionBtn", "tablist/tab_2", "taskArea/gotoBtn"}},
};

// The taps a declared entry is reached by: its control, the role bar's menu
// button before a menu's control, the control that sends a name (none when no
// control of the town sends it).
Way wayTo(const client::TownEntry& e) {
    switch (e.place) {
    case client::TownPlace::named:
        if (e.sentBy.empty()) return {};
        return {std::string(e.sentBy)};
    case client::TownPlace::menu: return {"roleUI/functionBtn", "funcMc/" + std::string(e.control)};
    case client::TownPlace::building:
    case client::TownPlace::bar:
    case client::TownPlace::opensItself: break;
    }
    return {std::string(e.control)};
}

// Each module the declared entries open, with every way to it.
std::vector<TownScreen> townScreens() {
    std::vector<TownScreen> out;
    auto add = [&](std::string_view module, Way way) {
        auto it = std::find_if(out.begin(), out.end(), [&](const TownScreen& s) { return s.module == module; });
        if (it == out.end()) it = out.insert(out.end(), TownScreen{std::string(module), {}});
        if (!way.empty()) it->ways.push_back(std::move(way));
    };
    for (const client::TownEntry& e : testing_support::townEntriesOfTheBuild()->entries()) add(e.module, wayTo(e));
    for (const HubTile& tile : HUB_TILES) {
        add(tile.module, Way(tile.taps.begin(), tile.taps.end()));
        if (tile.hub)
            std::find_if(out.begin(), out.end(), [&](const TownScreen& s) { return s.module == tile.module; })->hub =
                tile.hub;
    }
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
    // The first of the screen's ways whose first control the town shows
    // (after the first opening, the one that opened it), that control brought
    // into view: a town building is scrolled to, a bar button is always in
    // view. Empty when the town shows none of them.
    Way reach(const TownScreen& s) {
        if (!s.hub.empty() && !hubOpen_) {
            if (!ui->waitFor(s.hub, 10000)) return {};
            const auto at = ui->bounds(s.hub);
            if (at.x < 0 || at.x + at.width > stage->stageWidth())
                if (!testing_support::scrollTownTo(*rig, s.hub)) return {};
            if (!ui->tap(s.hub)) return {};
            hubOpen_ = true;
        }
        if (way_.empty()) {
            ui->idle(1000);
            for (const Way& w : s.ways)
                if (ui->find(w.front())) {
                    way_ = w;
                    break;
                }
            if (way_.empty()) return {};
        }
        const std::string& first = way_.front();
        if (!ui->waitFor(first, 10000)) return {};
        const auto at = ui->bounds(first);
        if (at.x < 0 || at.x + at.width > stage->stageWidth())
            if (!testing_support::scrollTownTo(*rig, first)) return {};
        return way_;
    }
    Way way_;
    bool hubOpen_ = false;

    ::testing::AssertionResult openAndClose(const TownScreen& s, bool byEscape) {
        const Way way = reach(s);
        if (way.empty()) return ::testing::AssertionFailure() << "the town shows none of its controls";
        for (const std::string& control : way) {
            if (auto shown = ui->waitFor(control, 10000); !shown) return shown;
            if (auto tapped = ui->tap(control); !tapped) return tapped;
        }
        if (auto open = ui->waitUntil([&] { return Module::IsOpenModule(s.module); }, "the screen opens"); !open)
            return open;
        ui->idle(1000);
        // A story the screen opens with (the campaign's chapter story) is
        // read through, as the player reads it.
        for (int i = 0; i < 40 && ui->find("darma_ui/DragSp"); ++i) {
            if (auto read = ui->tap("darma_ui/contentTf"); !read) return read;
            ui->idle(300);
        }
        if (ui->find("darma_ui/DragSp")) return ::testing::AssertionFailure() << "its story does not end";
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

// Each screen is a test of its own: a new town entry adds one.
TEST_P(GiveBackJourney, ClosingGivesBackWhatOpeningMadeAfterTwentyOpenings) {
    const TownScreen& s = GetParam();
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000));
    ui->idle(1000);
    if (reach(s).empty()) GTEST_SKIP() << "the town shows none of the controls of " << ::testing::PrintToString(s);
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
