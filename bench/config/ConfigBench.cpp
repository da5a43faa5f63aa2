// Configuration table benchmarks, each beside its floor in the same run:
//  * XML helpers over a 5 MB generated table (row selection, column texts and
//    number conversions) against pugixml's bare parse of the same text;
//  * the start-up table work (item table read whole, strengthening table,
//    campaign table parsed) on production-sized tables against the bare parse
//    of the same files.
// The interesting figure is the ratio of each pair's time (target: within 2x).
#include <benchmark/benchmark.h>

#include <cstdio>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TableGenerator.h"
#include "client/utils/ConfigResManager.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"

namespace {

const std::string& plain() {
    static const std::string text = benchtables::plainTable(5u << 20);
    return text;
}

struct StartupTables {
    std::string item = benchtables::itemTable();
    std::string fighters = benchtables::fighterTable();
    std::string strengthen = benchtables::strengthenTable();
    std::string campaign = benchtables::campaignTable();
    std::size_t bytes() const { return item.size() + fighters.size() + strengthen.size() + campaign.size(); }
};

const StartupTables& startup() {
    static const StartupTables tables;
    return tables;
}

void BM_XmlBareParse(benchmark::State& state) {
    const std::string& text = plain();
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(doc.document_element());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_XmlHelpersReadTable(benchmark::State& state) {
    const std::string& text = plain();
    for (auto _ : state) {
        auto doc = platform::XmlDocument::parse(text);
        platform::XmlRow row;
        long sum = 0;
        std::size_t names = 0;
        platform::xml::forEachChild(doc->root(), "行", [&](platform::XmlNode n) {
            row.reset(n);
            sum += row.toInt("编号");
            names += row.text("名称").size();
            for (int c = 1;; ++c) {
                const std::string_view v = row.text("属性", c);
                if (v.empty()) break;
                sum += platform::xml::toInt(v);
            }
        });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(names);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_StartupBareParse(benchmark::State& state) {
    const StartupTables& t = startup();
    for (auto _ : state) {
        // The four documents the work reads live together, as they do in the
        // archive's cache.
        std::vector<std::unique_ptr<pugi::xml_document>> docs;
        for (const std::string* text : {&t.item, &t.fighters, &t.strengthen, &t.campaign}) {
            docs.push_back(std::make_unique<pugi::xml_document>());
            docs.back()->load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
            benchmark::DoNotOptimize(docs.back()->document_element());
        }
        // Freed outside the timing, as the work's documents are (they go with
        // its run).
        state.PauseTiming();
        docs.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes()));
}

// A run of its own: its loop keeps the table reader that the item rows use to
// find their fighters, and the parsed documents.
struct TableRun {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::map<std::string, std::shared_ptr<platform::XmlDocument>> docs;
};

// Parses each file once (as the archive manager does) and runs the start-up
// order in a run of its own: the item table whole (fighter cards look their
// fighters up on demand, in the run's reader), then the strengthening table;
// the campaign table is parsed for its reader.
void BM_StartupTableWork(benchmark::State& state) {
    const StartupTables& t = startup();
    const std::map<std::string, const std::string*> texts = {{"item.xml", &t.item},
                                                             {"fightconfig.xml", &t.fighters},
                                                             {"qianghua.xml", &t.strengthen},
                                                             {"mystical.xml", &t.campaign}};
    std::unique_ptr<TableRun> run;
    for (auto _ : state) {
        // Each round reads into a fresh run's reader; dropping the previous
        // round's run (its reader and documents) is not start-up work.
        state.PauseTiming();
        run.reset();
        run = std::make_unique<TableRun>();
        state.ResumeTiming();
        auto& docs = run->docs;
        utils::ConfigResManager& reader = utils::ConfigResManager::instance();
        reader.setXmlSource([&](const std::string& name) -> std::shared_ptr<platform::XmlDocument> {
            if (auto d = docs.find(name); d != docs.end()) return d->second;
            auto it = texts.find(name);
            if (it == texts.end()) return nullptr;
            return docs[name] = platform::XmlDocument::parse(*it->second);
        });
        reader.preLoadItemXml([&] {
            reader.parserQianghuaConfig(reader.document("qianghua.xml"));
            benchmark::DoNotOptimize(reader.document("mystical.xml"));
        });
        benchmark::DoNotOptimize(reader.getItemCfgById(100000));
        state.PauseTiming();
        int cards = 0, items = 0;
        for (long id : {100000L, 200005L, 300008L, 400009L})
            items += reader.getItemCfgById(static_cast<int>(id)) != nullptr;
        if (auto card = reader.getItemCfgById(400009); card && card->fighter) ++cards;
        state.counters["found"] = items;
        state.counters["cardFighter"] = cards;
        state.counters["strengthened"] = static_cast<double>(reader.qianghuaCfgMap().size());
        state.ResumeTiming();
    }
    run.reset();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes()));
}

BENCHMARK(BM_XmlBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlHelpersReadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTableWork)->Unit(benchmark::kMillisecond);

// Console output as usual, plus the CPU time of each run kept for the ratios
// (the machine is shared: wall time counts other processes' turns).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The median of repetitions when there are some, else the single run.
        for (const Run& r : runs) {
            if (!r.error_message.empty()) continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians[name] = r.GetAdjustedCPUTime();
                times[name] = medians[name];
            } else if (r.run_type == Run::RT_Iteration && !medians.count(name)) {
                times[name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

void printRatio(const RatioReporter& r, const char* label, const char* work, const char* floor) {
    auto w = r.times.find(work);
    auto f = r.times.find(floor);
    if (w == r.times.end() || f == r.times.end() || f->second <= 0) return;
    const double ratio = w->second / f->second;
    std::printf("%s: %.2fx the bare parse in CPU time (target <= 2)  %s\n", label, ratio,
                ratio <= 2.0 ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "XML helpers over a 5 MB table", "BM_XmlHelpersReadTable", "BM_XmlBareParse");
    printRatio(reporter, "start-up table work", "BM_StartupTableWork", "BM_StartupBareParse");
    benchmark::Shutdown();
    return 0;
}
