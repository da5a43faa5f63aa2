// The friends window's list with 100 friends scrolling, beside its floor in
// the same run (as bench/render defines a floor: the same pictures done by a
// bare cairo loop):
//   friends/scroll  the window of the sample art (its packed movie) with 100
//                   person rows in the list, the list moved by 7 px a frame
//                   (down and back up) and the stage drawn again
//   friends/floor   the bare cairo frame of the list area: a ready picture of
//                   the window under the list and of each row the list shows,
//                   blitted where the stage shows them, clipped to the list
//   friends/scrollVsFloor
//                  the two frames alternated (a scroll frame, then a floor
//                  frame), each timed, so that the machine's load hits both
//                  alike: `scroll/floor` is the ratio of their median CPU
//                  times, `wall` of their median wall times
// At the end the run prints the ratio against its target (1.5x the floor),
// from the separate runs (which a loaded machine moves by several times).
// The counter `rowKB` is the heap a row holds once built and filled, before
// any drawing; `artKB` the same of the row's art alone (its sprite as the
// movie makes it); `kept` the pictures the renderer keeps at the end.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/friends/view/FriendTile.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"

namespace {

using platform::DisplayObjectContainer;
using platform::Rectangle;

constexpr int kW = 1136, kH = 640;
constexpr int kFriends = 100;
constexpr double kStep = 7;
constexpr double kGap = 5;

platform::ByteArray readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::ByteArray(
        std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

double heapKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

cairo_surface_t* pictureOf(platform::DisplayObject& o, const Rectangle& r) {
    auto shot = platform::BitmapData::create(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
    shot->draw(o, o.concatenatedMatrix().concatenated(platform::Matrix::translation(-r.x, -r.y)));
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(r.width), static_cast<int>(r.height));
    cairo_t* c = cairo_create(s);
    cairo_set_source_surface(c, shot->surface(), 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    return s;
}

struct List {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::SymbolTable art;
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(kW, kH);
    std::unique_ptr<platform::StageRenderer> renderer;
    std::shared_ptr<DisplayObjectContainer> window, area, content;
    std::vector<std::unique_ptr<friends::FriendTile>> rows;
    std::unique_ptr<GameLogic::TabList> tabs;
    Rectangle clip;
    double rowH = 84, firstX = 0, firstY = 0, offset = 0, direction = -1, range = 0, rowKb = 0, artKb = 0;
    // The floor: the window's picture under the list and one picture per row.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(surface);
    cairo_surface_t* under = nullptr;
    std::vector<cairo_surface_t*> rowPictures;

    List() {
        art.load(readFile(std::string(VELMORA_RESOURCE_DIR) + "/ui/dialog/haoyou/haoyou.vmv"), "haoyou");
        window = art.createSprite("friend_ui");
        if (!window) throw std::runtime_error("the friends movie has no friend_ui");
        window->setPosition((kW - 900) / 2.0, (kH - 580) / 2.0);
        stage->setColor(0x1A1A26);
        stage->addChild(window);
        // The tab strip as the screen sets it up: its tab clips stopped, the
        // friends tab chosen (left playing, the four tabs were redrawn every
        // frame, outside the list the floor draws).
        if (auto strip = window->getChild<DisplayObjectContainer>("tablist")) {
            tabs = std::make_unique<GameLogic::TabList>(strip);
            tabs->init();
            tabs->setCurrIndex(0);
        }
        area = window->getChild<DisplayObjectContainer>("friendArea");
        content = area->getChild<DisplayObjectContainer>("content");
        if (auto pos = content->getChildByName("tile_pos")) {
            firstX = pos->x();
            firstY = pos->y();
            rowH = pos->height();
            content->removeChild(*pos);
        }
        const auto mask = area->getChildByName("maskArea");
        area->setScrollRect(Rectangle(0, 0, mask->width(), mask->height()));
        {
            // The row's art alone, for comparison.
            std::vector<std::shared_ptr<DisplayObjectContainer>> bare;
            const double start = heapKb();
            for (int i = 0; i < kFriends; ++i) bare.push_back(art.createSprite("friend_tile"));
            artKb = (heapKb() - start) / kFriends;
        }
        const double before = heapKb();
        for (int i = 0; i < kFriends; ++i) {
            auto person = std::make_shared<utils::PersonVO>();
            person->guid = "g-" + std::to_string(i);
            person->name = "好友" + std::to_string(i);
            person->level = 20 + i % 40;
            person->fightScore = 9000 + i * 137;
            person->vigourGived = i % 3 == 0;
            auto row = std::make_unique<friends::FriendTile>(art.createSprite("friend_tile"), [] { return false; });
            row->setVo(person);
            row->setType(friends::FriendTile::KIND_FRIEND);
            row->ui()->setPosition(firstX, firstY + i * (rowH + kGap));
            content->addChild(row->ui());
            rows.push_back(std::move(row));
        }
        rowKb = (heapKb() - before) / kFriends;
        range = kFriends * (rowH + kGap) - mask->height();
        renderer = std::make_unique<platform::StageRenderer>(*stage);
        renderer->render();
        clip = area->getBounds(stage.get()).roundedOut();
        // Ready pictures: the window without its rows, and each row.
        content->setVisible(false);
        under = pictureOf(*window, window->getBounds(stage.get()).roundedOut());
        content->setVisible(true);
        for (auto& row : rows) {
            const Rectangle r = row->ui()->getBounds(row->ui().get()).roundedOut();
            rowPictures.push_back(pictureOf(*row->ui(), Rectangle(0, 0, r.width + r.x, r.height + r.y)));
        }
    }
    ~List() {
        for (auto* s : rowPictures) cairo_surface_destroy(s);
        if (under) cairo_surface_destroy(under);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void scrollOn() {
        offset += direction * kStep;
        if (offset < -range || offset > 0) {
            direction = -direction;
            offset += 2 * direction * kStep;
        }
    }
    void frame() {
        scrollOn();
        content->setY(offset);
        stage->tick();
        renderer->render();
    }
    void floorFrame() {
        scrollOn();
        cairo_save(cr);
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr);
        const Rectangle w = window->getBounds(stage.get()).roundedOut();
        cairo_set_source_surface(cr, under, w.x, w.y);
        cairo_paint(cr);
        for (std::size_t i = 0; i < rowPictures.size(); ++i) {
            const double y = clip.y + firstY + offset + static_cast<double>(i) * (rowH + kGap);
            if (y + rowH < clip.y || y > clip.y + clip.height) continue;
            cairo_set_source_surface(cr, rowPictures[i], clip.x + firstX, y);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        cairo_surface_flush(surface);
    }
};

List& list() {
    static List l;
    return l;
}

void BM_FriendsScroll(benchmark::State& state) {
    List& l = list();
    for (int i = 0; i < 60; ++i) l.frame();  // warm: every row drawn once
    for (auto _ : state) l.frame();
    state.counters["kept"] = static_cast<double>(l.renderer->keptPictures().count());
    state.counters["rowKB"] = l.rowKb;
    state.counters["artKB"] = l.artKb;
}

void BM_FriendsFloor(benchmark::State& state) {
    List& l = list();
    for (auto _ : state) l.floorFrame();
}

void BM_FriendsAlternated(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    List& l = list();
    for (int i = 0; i < 60; ++i) l.frame();
    std::vector<double> scrollCpu, floorCpu, scrollNs, floorNs;
    for (auto _ : state) {
        const double c0 = threadCpuNs();
        const auto t0 = Clock::now();
        l.frame();
        const auto t1 = Clock::now();
        const double c1 = threadCpuNs();
        l.floorFrame();
        const auto t2 = Clock::now();
        const double c2 = threadCpuNs();
        scrollCpu.push_back(c1 - c0);
        floorCpu.push_back(c2 - c1);
        scrollNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        floorNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
    }
    if (scrollCpu.empty()) return;
    state.counters["scroll/floor"] = medianOf(scrollCpu) / medianOf(floorCpu);
    state.counters["wall"] = medianOf(scrollNs) / medianOf(floorNs);
    state.counters["scroll_us"] = medianOf(scrollCpu) / 1000;
    state.counters["floor_us"] = medianOf(floorCpu) / 1000;
}

}  // namespace

BENCHMARK(BM_FriendsAlternated)->Name("friends/scrollVsFloor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsFloor)->Name("friends/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsScroll)->Name("friends/scroll")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(argc, argv,
                                  {"friends/scroll", "friends/floor", "friends/scroll against its floor", "1.5x"});
}
