// The chat window's line area with a full capped history (200 lines) and a
// line arriving every frame, beside its floor in the same run:
//   chat/append  a new line at the end of the history, drawn into the 20 rows
//   chat/oneRow  one row drawing one line (the floor)
//   chat/longWord/N  a row's text field laying out one unbroken word of N
//                bytes (what a line with no break costs: linear in N)
// At the end the run prints the ratio against its target (2x the floor).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/chat/view/ChatItem.h"
#include "client/chat/view/ChatList.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace {

constexpr std::size_t kHistory = 200;
constexpr int kRows = 20;

std::shared_ptr<platform::Sprite> rowArt() {
    auto row = std::make_shared<platform::Sprite>();
    auto msg = std::make_shared<platform::TextField>();
    msg->setName("msg");
    msg->setWidth(636);
    msg->setHeight(34);
    msg->setMultiline(true);
    msg->setWordWrap(true);
    row->addChild(msg);
    return row;
}

std::shared_ptr<utils::ChatData> lineOf(int i) {
    auto d = std::make_shared<utils::ChatData>();
    d->type = i % 3 == 0 ? 6 : 1;
    d->guid = "g-" + std::to_string(i % 17);
    d->from = "路人" + std::to_string(i % 17);
    d->message = "第" + std::to_string(i) + "句：今晚一起去雾谷打宝箱吗？<b>不是粗体</b>";
    d->time = "2026-12-29 10:15:00";
    return d;
}

struct Area {
    Area() {
        auto area = std::make_shared<platform::Sprite>();
        list = std::make_unique<chat::ChatList>(area);
        for (int i = 0; i < kRows; ++i) rows.push_back(std::make_unique<chat::ChatItem>(rowArt(), i, nullptr));
        for (std::size_t i = 0; i < kHistory; ++i) history.push_back(lineOf(static_cast<int>(i)));
        list->draw(rows, &history, "青岚");
    }
    std::unique_ptr<chat::ChatList> list;
    std::vector<std::unique_ptr<chat::ChatItem>> rows;
    std::vector<std::shared_ptr<utils::ChatData>> history;
    int next = static_cast<int>(kHistory);
};

void BM_ChatAppend(benchmark::State& state) {
    Area a;
    for (auto _ : state) {
        // The store keeps the newest 200: one in, the oldest out.
        a.history.erase(a.history.begin());
        a.history.push_back(lineOf(a.next++));
        a.list->draw(a.rows, &a.history, "青岚");
    }
}

void BM_ChatOneRow(benchmark::State& state) {
    chat::ChatItem row(rowArt(), 0, nullptr);
    int i = 0;
    for (auto _ : state) row.updateData(lineOf(i++), "青岚");
}

void BM_ChatLongWord(benchmark::State& state) {
    auto art = rowArt();
    auto msg = art->getChild<platform::TextField>("msg");
    std::string word(static_cast<std::size_t>(state.range(0)), 'w');
    int i = 0;
    for (auto _ : state) {
        word[0] = static_cast<char>('a' + i++ % 26);  // a new text each time
        msg->setText(word);
        benchmark::DoNotOptimize(msg->textHeight());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_ChatLongWord)->Name("chat/longWord")->Arg(4096)->Arg(32768)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatAppend)->Name("chat/append")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatOneRow)->Name("chat/oneRow")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(argc, argv, {"chat/append", "chat/oneRow", "chat/append against one row", "2x"});
}
