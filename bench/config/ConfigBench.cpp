// Configuration table benchmarks, each beside its floor in the same run:
//  * XML helpers over a 5 MB generated table (row selection, column texts and
//    number conversions) against pugixml's bare parse of the same text;
//  * the start-up table work (item table read whole, strengthening table,
//    campaign table parsed) on production-sized tables against the bare parse
//    of the same files.
// The interesting figure is the ratio of each pair's time (target: within 2x).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "TableGenerator.h"
#include "client/utils/ConfigResManager.h"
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
        for (const std::string* text : {&t.item, &t.fighters, &t.strengthen, &t.campaign}) {
            pugi::xml_document doc;
            doc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
            benchmark::DoNotOptimize(doc.document_element());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes()));
}

// Parses each file once (as the archive manager does) and runs the start-up
// order: the item table whole (fighter cards look their fighters up on
// demand), then the strengthening table; the campaign table is parsed for its
// reader.
void BM_StartupTableWork(benchmark::State& state) {
    const StartupTables& t = startup();
    for (auto _ : state) {
        std::map<std::string, std::shared_ptr<platform::XmlDocument>> docs;
        const std::map<std::string, const std::string*> texts = {{"item.xml", &t.item},
                                                                  {"fightconfig.xml", &t.fighters},
                                                                  {"qianghua.xml", &t.strengthen},
                                                                  {"mystical.xml", &t.campaign}};
        utils::ConfigResManager::resetInstance();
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
    }
    utils::ConfigResManager::resetInstance();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.bytes()));
}

BENCHMARK(BM_XmlBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlHelpersReadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTableWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
