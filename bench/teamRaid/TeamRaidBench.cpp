// The team dungeon's two lists that grow with the player's data, on their
// sample art (the module's packed movie) over the screen tests' rig:
//   teamRaid/rooms/scroll    a section's room list of 10 rooms (ten times the
//                            stand-in's one), moved by 7 px a frame down and
//                            back up, its rows refilled as they come into
//                            view, and the stage drawn
//   teamRaid/rooms/refill    a new list of those 10 rooms arrives and the
//                            stage is drawn
//   teamRaid/rooms/floor     a bare fill of the rows the window shows (each
//                            with a new room), then the stage drawn
//   teamRaid/friends/scroll, refill, floor   the same for the friend
//                            invitation list of 30 online friends (ten times
//                            the stand-in's three)
// Each is printed against its floor (target 2x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/teamRaid/view/CreatTeamPanel.h"
#include "client/teamRaid/view/TeamFriendPanel.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/ScrollView.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

constexpr int kRooms = 10, kFriends = 30;
constexpr double kStep = 7;

platform::ByteArray readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::ByteArray(
        std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The screen tests' rig (a loop, a stage, the run's services) with the team
// dungeon's art.
class Rig : public towntest::TownFixture {
public:
    platform::SymbolTable art;
    std::unique_ptr<platform::StageRenderer> renderer;

    Rig() {
        SetUp();
        art.load(readFile(std::string(VELMORA_RESOURCE_DIR) + "/ui/dialog/teamRaid/teamRaid.vmv"), "teamRaid");
        renderer = std::make_unique<platform::StageRenderer>(*stage);
    }
    ~Rig() override {
        renderer.reset();
        TearDown();
    }
    void TestBody() override {}
    std::shared_ptr<platform::DisplayObjectContainer> row() { return art.createSprite("dupTeam_tile"); }
    void show(const std::shared_ptr<platform::DisplayObjectContainer>& panel) { stage->addChild(panel); }
    void draw() {
        stage->tick();
        renderer->render();
    }
};

std::vector<teamRaid::TeamDuplicateTeamInfo> rooms(int turn) {
    std::vector<teamRaid::TeamDuplicateTeamInfo> list;
    for (int i = 0; i < kRooms; ++i) {
        teamRaid::TeamDuplicateTeamInfo r;
        r.leader = "g-" + std::to_string(i);
        r.leaderName = "队长" + std::to_string(i);
        r.level = 30 + i;
        r.count = 1 + (i + turn) % 3;
        r.appr = 8;
        list.push_back(r);
    }
    return list;
}

std::vector<std::shared_ptr<utils::PersonVO>> friends(int turn) {
    std::vector<std::shared_ptr<utils::PersonVO>> list;
    for (int i = 0; i < kFriends; ++i) {
        auto p = std::make_shared<utils::PersonVO>();
        p->guid = "g-f" + std::to_string(i);
        p->name = "好友" + std::to_string(i);
        p->level = 20 + (i + turn) % 40;
        p->appr = 4;
        p->online = true;
        list.push_back(p);
    }
    return list;
}

// A list on the stage, filled once and drawn a few times.
template <class Panel>
struct Shown {
    Rig rig;
    std::unique_ptr<Panel> panel;
    double offset = 0, direction = -1, range = 0;
    std::size_t inView = 0;

    template <class Fill>
    explicit Shown(Fill fill) {
        typename Panel::Actions actions;
        actions.makeRow = [this] { return rig.row(); };
        const char* symbol = std::is_same_v<Panel, teamRaid::CreatTeamPanel> ? "buildteam_ui" : "friendteam_mc";
        panel = std::make_unique<Panel>(rig.art.createSprite(symbol), std::move(actions));
        rig.show(panel->ui());
        fill(*panel, 0);
        if (auto* scroll = panel->scroll()) {
            const double height = scroll->scrollRect().height;
            inView = static_cast<std::size_t>(std::ceil(height / Panel::ROW_HEIGHT)) + 1;
            range = std::max(0.0, -scroll->max());
        }
        for (int i = 0; i < 4; ++i) rig.draw();
    }
    bool ready() const { return panel && panel->scroll() && !panel->rows().empty(); }
    void scrollOn() {
        offset += direction * kStep;
        if (offset < -range || offset > 0) {
            direction = -direction;
            offset += 2 * direction * kStep;
        }
        panel->scroll()->setPosition(offset);
    }
};

void fillRooms(teamRaid::CreatTeamPanel& p, int turn) { p.updateData(rooms(turn), 1, 101); }
void fillFriends(teamRaid::TeamFriendPanel& p, int turn) { p.updateData(friends(turn)); }

template <class Panel, class Fill>
void scroll(benchmark::State& state, Fill fill) {
    Shown<Panel> s(fill);
    if (!s.ready()) return state.SkipWithError("the list was not shown");
    for (auto _ : state) {
        s.scrollOn();
        s.rig.draw();
    }
}

template <class Panel, class Fill>
void refill(benchmark::State& state, Fill fill) {
    Shown<Panel> s(fill);
    if (!s.ready()) return state.SkipWithError("the list was not shown");
    int turn = 0;
    for (auto _ : state) {
        fill(*s.panel, ++turn);
        s.rig.draw();
    }
}

void BM_RoomsScroll(benchmark::State& state) { scroll<teamRaid::CreatTeamPanel>(state, fillRooms); }
void BM_RoomsRefill(benchmark::State& state) { refill<teamRaid::CreatTeamPanel>(state, fillRooms); }
void BM_RoomsFloor(benchmark::State& state) {
    Shown<teamRaid::CreatTeamPanel> s(fillRooms);
    if (!s.ready()) return state.SkipWithError("the list was not shown");
    int turn = 0;
    for (auto _ : state) {
        const auto list = rooms(++turn);
        const auto& rows = s.panel->rows();
        for (std::size_t i = 0; i < rows.size() && i < s.inView; ++i) rows[i]->updateData(list[i]);
        s.rig.draw();
    }
}

void BM_FriendsScroll(benchmark::State& state) { scroll<teamRaid::TeamFriendPanel>(state, fillFriends); }
void BM_FriendsRefill(benchmark::State& state) { refill<teamRaid::TeamFriendPanel>(state, fillFriends); }
void BM_FriendsFloor(benchmark::State& state) {
    Shown<teamRaid::TeamFriendPanel> s(fillFriends);
    if (!s.ready()) return state.SkipWithError("the list was not shown");
    int turn = 0;
    for (auto _ : state) {
        const auto list = friends(++turn);
        const auto& rows = s.panel->rows();
        for (std::size_t i = 0; i < rows.size() && i < s.inView; ++i) rows[i]->updateData(*list[i]);
        s.rig.draw();
    }
}

}  // namespace

BENCHMARK(BM_RoomsFloor)->Name("teamRaid/rooms/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomsScroll)->Name("teamRaid/rooms/scroll")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomsRefill)->Name("teamRaid/rooms/refill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsFloor)->Name("teamRaid/friends/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsScroll)->Name("teamRaid/friends/scroll")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsRefill)->Name("teamRaid/friends/refill")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(
        argc, argv,
        {{"teamRaid/rooms/scroll", "teamRaid/rooms/floor", "room list of 10 scrolling against its window's fill", "2x"},
         {"teamRaid/rooms/refill", "teamRaid/rooms/floor", "room list of 10 refilled against its window's fill", "2x"},
         {"teamRaid/friends/scroll", "teamRaid/friends/floor",
          "friend invitation list of 30 scrolling against its window's fill", "2x"},
         {"teamRaid/friends/refill", "teamRaid/friends/floor",
          "friend invitation list of 30 refilled against its window's fill", "2x"}});
}
