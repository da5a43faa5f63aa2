// The arena's report list, a frame where nothing changes, at two lengths:
//   arena/still100   the report popup of the sample art (its packed movie)
//                    with 100 reports, the stage ticked and drawn again
//   arena/still1000  the same with 1,000 reports
//   arena/playing100, arena/playing1000
//                    the same lists with each row's outcome mark playing its
//                    two frames (the sample art's marks are still; this is a
//                    list whose rows animate)
// A still frame should cost the same at both lengths: the run prints the
// longer list against the shorter (target at most 1.1x), and the same for the
// playing marks (reported). The counters give
// what a tick visits (`ticked`) and the heap a row holds once built, before
// any drawing (`rowKB`: its display objects, their shapes' paths and texts).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/arena/ArenaView.h"
#include "client/arena/view/ArenaReportPanel.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"

namespace {

constexpr int kW = 1136, kH = 640;

platform::ByteArray readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::ByteArray(
        std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

double heapKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

struct ReportList {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::SymbolTable art;
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(kW, kH);
    std::unique_ptr<platform::StageRenderer> renderer;
    arena::ArenaActions actions;
    std::unique_ptr<arena::ArenaReportPanel> panel;
    double rowKb = 0;

    ReportList(int reports, bool playing) {
        art.load(readFile(std::string(VELMORA_RESOURCE_DIR) + "/ui/dialog/arena/Arena.vmv"), "Arena");
        auto clip = art.createSprite("__arena_report_panel");
        if (!clip) throw std::runtime_error("the arena movie has no report panel");
        clip->setPosition((kW - 760) / 2.0, (kH - 480) / 2.0);
        stage->setColor(0x1A1A26);
        stage->addChild(clip);
        actions.now = [] { return std::int64_t{1'800'000'000}; };
        panel = std::make_unique<arena::ArenaReportPanel>(clip, art, actions);
        clip->setVisible(true);
        arena::ArenaGetAllFightReprotResp reply(arena::ArenaGetAllFightReprotResp::COMMAND_ID);
        for (int i = 0; i < reports; ++i) {
            arena::FightReportInfo r;
            r.activeTime = 1'800'000'000 - 60 * (i + 1);
            r.enemyName = "对手" + std::to_string(i);
            r.type = i % 4;
            r.isWin = i % 3 == 0;
            r.place = 1 + i;
            r.sequenceNum = i;
            r.fightID = "f-" + std::to_string(i);
            r.canrevenge = i % 2 == 0;
            reply.reports.push_back(r);
        }
        const double before = heapKb();
        panel->updateData(reply);
        rowKb = (heapKb() - before) / reports;
        if (playing)
            for (const auto& row : panel->items())
                if (auto mark = GameLogic::art::clip(row->ui.get(), "icomMc")) mark->play();
        renderer = std::make_unique<platform::StageRenderer>(*stage);
        renderer->render();
        for (int i = 0; i < 10; ++i) frame();
    }
    void frame() {
        stage->tick();
        renderer->render();
    }
};

template <int Reports, bool Playing>
void BM_Frame(benchmark::State& state) {
    static ReportList list(Reports, Playing);
    for (auto _ : state) list.frame();
    state.counters["ticked"] = static_cast<double>(list.stage->lastTickSize());
    state.counters["rowKB"] = list.rowKb;
}

}  // namespace

BENCHMARK(BM_Frame<100, false>)->Name("arena/still100")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<1000, false>)->Name("arena/still1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<100, true>)->Name("arena/playing100")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<1000, true>)->Name("arena/playing1000")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(
        argc, argv,
        {{"arena/still1000", "arena/still100", "arena/still1000 against 100 reports", "1.1x"},
         {"arena/playing1000", "arena/playing100", "arena/playing1000 against 100 reports", "1.1x"}});
}
