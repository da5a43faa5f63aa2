// The world boss's damage ranking, which grows with the players who hit the
// boss, refilled into the ranking popup's ten rows of the sample art (its
// packed movie) and the popup drawn:
//   worldBoss/ranking/x1   the sample's ranking of 4 players
//   worldBoss/ranking/x10  a ranking of 40 players
// The popup shows the first ten whatever the length, so the ten-times figure
// is printed against the sample-length floor (target 1.5x).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/worldBoss/WorldBossView.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"

namespace {

constexpr int kW = 1136, kH = 640;
constexpr int kSample = 4;

platform::ByteArray readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::ByteArray(
        std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

struct Popup {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::SymbolTable art;
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(kW, kH);
    std::unique_ptr<platform::StageRenderer> renderer;
    std::vector<std::unique_ptr<GameLogic::BillboardTile>> rows;

    Popup() {
        art.load(readFile(std::string(VELMORA_RESOURCE_DIR) + "/ui/dialog/worldboss/worldboss.vmv"), "worldboss");
        auto popup = art.createSprite("worldboss_rankui");
        stage->addChild(popup);
        auto content = popup->getChild<platform::DisplayObjectContainer>("rank_area")
                           ->getChild<platform::DisplayObjectContainer>("content_mc");
        for (int i = 0; i < 10; ++i)
            rows.push_back(std::make_unique<GameLogic::BillboardTile>(
                content->getChild<platform::DisplayObjectContainer>("billboard_tile_" + std::to_string(i))));
        renderer = std::make_unique<platform::StageRenderer>(*stage);
    }
};

std::vector<worldBoss::WorldBossRankVo> ranking(int n) {
    std::vector<worldBoss::WorldBossRankVo> list;
    for (int i = 0; i < n; ++i) {
        worldBoss::WorldBossRankVo r;
        r.rank = i + 1;
        r.playerName = "行者" + std::to_string(i + 1);
        r.totalAtt = 90000 - i * 1000;
        r.attpercent = 100.0 / n;
        list.push_back(r);
    }
    return list;
}

void refill(benchmark::State& state, int players) {
    Popup p;
    const auto a = ranking(players);
    auto b = a;
    for (auto& r : b) r.totalAtt += 7;
    bool flip = false;
    for (auto _ : state) {
        worldBoss::fillRankRows(p.rows, flip ? b : a, true);
        p.renderer->render();
        flip = !flip;
    }
}

void BM_RankingX1(benchmark::State& state) { refill(state, kSample); }
void BM_RankingX10(benchmark::State& state) { refill(state, kSample * 10); }

BENCHMARK(BM_RankingX1)->Name("worldBoss/ranking/x1")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankingX10)->Name("worldBoss/ranking/x10")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAgainstFloor(
        argc, argv,
        {"worldBoss/ranking/x10", "worldBoss/ranking/x1", "worldBoss/ranking/x10 against the sample's length", "1.5x"});
}
