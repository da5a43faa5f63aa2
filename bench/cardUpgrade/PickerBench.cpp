// The card picker's list of 300 cards (the worn cards of three team slots,
// fighter cards and exp cards of the bag), beside its floor in the same run:
//   picker/bareFill  300 tiles made and filled (a sprite with the tile's
//                    pieces, its count text written), nothing filtered or
//                    sorted: the floor
//   picker/list      the picker's own work on top: the list ordered (worn
//                    first, by team slot, then by feed value), filtered for
//                    the feed mode, and the remaining tiles made and filled
// At the end the run prints the ratio against its target (2x the floor).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace {

constexpr int kCards = 300;

std::vector<std::shared_ptr<GameLogic::Item>> cards() {
    std::vector<std::shared_ptr<GameLogic::Item>> out;
    for (int i = 0; i < kCards; ++i) {
        if (i % 4 == 3) {
            auto e = std::make_shared<GameLogic::ExpCard>();
            e->setGuid("x-" + std::to_string(i));
            e->setItemID(70001 + i % 4);
            e->exp = 100 * (1 + i % 4);
            e->setStack(1 + i % 9);
            out.push_back(e);
            continue;
        }
        auto c = std::make_shared<GameLogic::FighterCard>();
        c->setGuid("c-" + std::to_string(i));
        c->setItemID(3001 + i % 7);
        c->setStack(1);
        c->worn = i < 3 ? i + 1 : 0;
        c->fighter = std::make_shared<GameLogic::Fighter>();
        c->fighter->totalExp = (i * 37) % 900;
        c->fighter->quality = i % 5 == 0 ? 2 : 0;
        out.push_back(c);
    }
    return out;
}

std::shared_ptr<platform::Sprite> tile(const GameLogic::Item& item) {
    auto t = std::make_shared<platform::Sprite>();
    for (const char* name : {"iconMc", "isEquip_mc", "cardSel_mc", "check", "prepBtn"}) {
        auto c = std::make_shared<platform::Sprite>();
        c->setName(name);
        t->addChild(c);
    }
    auto count = std::make_shared<platform::TextField>();
    count->setName("text");
    count->setText("0/" + std::to_string(item.Stack()));
    t->addChild(count);
    return t;
}

void fill(const std::vector<std::shared_ptr<GameLogic::Item>>& items, platform::Sprite& content, int& shown) {
    content.removeChildren();
    shown = 0;
    for (const auto& item : items) {
        auto t = tile(*item);
        t->setX(137.0 * (shown % 5));
        t->setY(182.0 * (shown / 5));
        content.addChild(t);
        ++shown;
    }
}

void BM_BareFill(benchmark::State& state) {
    const auto items = cards();
    platform::Sprite content;
    int shown = 0;
    for (auto _ : state) {
        fill(items, content, shown);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["tiles"] = shown;
}

void BM_PickerList(benchmark::State& state) {
    const auto items = cards();
    platform::Sprite content;
    int shown = 0;
    for (auto _ : state) {
        auto list = items;
        cardUpgrade::sortForPicker(list);
        std::vector<std::shared_ptr<GameLogic::Item>> listed;
        listed.reserve(list.size());
        for (const auto& item : list)
            if (cardUpgrade::listedIn(cardUpgrade::FEED, *item, "c-5")) listed.push_back(item);
        fill(listed, content, shown);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["tiles"] = shown;
}

BENCHMARK(BM_BareFill)->Name("picker/bareFill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerList)->Name("picker/list")->Unit(benchmark::kMicrosecond);

// Prints list / floor from the runs' mean real times.
class Ratio : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            if (r.benchmark_name() == "picker/bareFill") floor_ = r.GetAdjustedRealTime();
            if (r.benchmark_name() == "picker/list") list_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (floor_ > 0 && list_ > 0)
            std::printf("picker/list over picker/bareFill: %.2f (target at most 2)\n", list_ / floor_);
    }

private:
    double floor_ = 0, list_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Ratio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
