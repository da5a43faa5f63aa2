// The card picker's list of 300 cards (the worn cards of three team slots,
// fighter cards and exp cards of the bag), beside its floor in the same run:
//   picker/bareFill  300 tiles made and filled (a sprite with the tile's
//                    pieces, its count text written), nothing filtered or
//                    sorted: the floor
//   picker/list      the picker's own work on top: the list ordered (worn
//                    first, by team slot, then by feed value), filtered for
//                    the feed mode, and the remaining tiles made and filled
//   picker/scrollVsFloor  a scrolling frame of the picker on a 1136 x 640
//                    stage: the panel (a still picture), the list window
//                    (5 columns of card faces in their quality frames, each
//                    with its count text kept as a picture) moved up by one
//                    pixel, rendered through the display list; alternated
//                    frame by frame with its floor, a bare cairo loop that
//                    repaints the window: the panel's part under it and the
//                    tiles that show, clipped to it. The counter is the ratio
//                    of the medians.
// At the end the run prints the ratios against their targets (2x and 1.5x the floors).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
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

// ------------------------------------------------------------------ scrolling

constexpr int kW = 1136, kH = 640;
constexpr int kColumns = 5, kRows = 12;
constexpr double kTileW = 137, kTileH = 182;
// The list window of the picker panel, in stage coordinates.
constexpr double kWinX = 170, kWinY = 110, kWinW = 5 * kTileW, kWinH = 440;

// A picture with some structure (a gradient card face or frame, transparent corners).
std::shared_ptr<platform::BitmapData> picture(int w, int h, double r, double g, double b, bool frame) {
    auto bd = platform::BitmapData::create(w, h, true, 0);
    cairo_t* c = cairo_create(bd->surface());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, r, g, b);
    cairo_pattern_add_color_stop_rgb(p, 1, r * 0.4, g * 0.4, b * 0.4);
    cairo_set_source(c, p);
    if (frame) {
        cairo_set_line_width(c, 6);
        cairo_rectangle(c, 3, 3, w - 6, h - 6);
        cairo_stroke(c);
    } else {
        cairo_rectangle(c, 0, 0, w, h);
        cairo_fill(c);
    }
    cairo_pattern_destroy(p);
    cairo_destroy(c);
    bd->changed();
    return bd;
}

cairo_surface_t* copyOf(const platform::BitmapData& bd) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bd.width(), bd.height());
    cairo_t* c = cairo_create(s);
    cairo_set_source_surface(c, bd.surface(), 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    return s;
}

struct Piece {
    cairo_surface_t* picture;
    double x, y;  // in the list's coordinates
};

// The picker on a stage, and its floor's pictures.
struct ScrollScene {
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(kW, kH);
    std::unique_ptr<platform::StageRenderer> renderer;
    std::shared_ptr<platform::Sprite> content = std::make_shared<platform::Sprite>();
    cairo_surface_t* floorSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(floorSurface);
    cairo_surface_t* panel = nullptr;
    std::vector<Piece> pieces;
    double offset = 0;  // how far the list has scrolled

    ScrollScene() {
        stage->setColor(0x1A1A26);
        renderer = std::make_unique<platform::StageRenderer>(*stage);
        // The panel: a still picture, as the renderer keeps still panels.
        auto panelArt = picture(960, 600, 0.2, 0.25, 0.4, false);
        auto back = std::make_shared<platform::Bitmap>(panelArt);
        back->setPosition(88, 20);
        stage->addChild(back);
        panel = copyOf(*panelArt);
        // The list window and its 60 tiles.
        auto window = std::make_shared<platform::Sprite>();
        window->setPosition(kWinX, kWinY);
        window->setScrollRect(platform::Rectangle{0, 0, kWinW, kWinH});
        stage->addChild(window);
        window->addChild(content);
        std::vector<std::shared_ptr<platform::BitmapData>> faces, frames;
        for (int k = 0; k < 7; ++k) faces.push_back(picture(118, 150, 0.3 + 0.1 * k, 0.5, 0.8 - 0.1 * k, false));
        for (int q = 0; q < 4; ++q) frames.push_back(picture(126, 158, 0.9, 0.5 + 0.1 * q, 0.2, true));
        std::vector<cairo_surface_t*> faceCopies, frameCopies;
        for (auto& f : faces) faceCopies.push_back(copyOf(*f));
        for (auto& f : frames) frameCopies.push_back(copyOf(*f));
        for (int i = 0; i < kColumns * kRows; ++i) {
            const double x = kTileW * (i % kColumns) + 4, y = kTileH * (i / kColumns) + 4;
            auto tile = std::make_shared<platform::Sprite>();
            tile->setPosition(x, y);
            auto frame = std::make_shared<platform::Bitmap>(frames[static_cast<std::size_t>(i % 4)]);
            auto face = std::make_shared<platform::Bitmap>(faces[static_cast<std::size_t>(i % 7)]);
            face->setPosition(4, 4);
            tile->addChild(face);
            tile->addChild(frame);
            auto count = platform::TextField::create();
            count->setText("0/" + std::to_string(1 + i % 9));
            count->setAutoSize(platform::TextFieldAutoSize::Left);
            count->setTextColor(0xFFFFFF);
            count->setCacheAsBitmap(true);
            count->setPosition(80, 130);
            tile->addChild(count);
            content->addChild(tile);
            auto shot = platform::BitmapData::create(static_cast<int>(std::ceil(count->boxWidth())) + 2,
                                                     static_cast<int>(std::ceil(count->boxHeight())) + 2, true, 0);
            shot->draw(*count);
            pieces.push_back({faceCopies[static_cast<std::size_t>(i % 7)], x + 4, y + 4});
            pieces.push_back({frameCopies[static_cast<std::size_t>(i % 4)], x, y});
            pieces.push_back({copyOf(*shot), x + 80, y + 130});
        }
        for (auto* s : faceCopies) owned.push_back(s);
        for (auto* s : frameCopies) owned.push_back(s);
        for (std::size_t i = 2; i < pieces.size(); i += 3) owned.push_back(pieces[i].picture);
        owned.push_back(panel);
    }
    ~ScrollScene() {
        for (auto* s : owned) cairo_surface_destroy(s);
        cairo_destroy(cr);
        cairo_surface_destroy(floorSurface);
    }
    // Scrolls the list by one pixel (back to the top after three rows).
    void scroll() {
        offset = offset >= 3 * kTileH ? 0 : offset + 1;
        content->setY(-offset);
    }
    void frame() {
        scroll();
        stage->tick();
        renderer->render();
    }
    // The floor of the same frame (the list where frame() left it): the
    // window repainted, the panel under it, then every tile piece that shows,
    // clipped to the window.
    void floorFrame() {
        cairo_save(cr);
        cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, panel, 88, 20);
        cairo_paint(cr);
        for (const auto& p : pieces) {
            const double y = kWinY + p.y - offset;
            const double h = cairo_image_surface_get_height(p.picture);
            if (y + h <= kWinY || y >= kWinY + kWinH) continue;
            cairo_set_source_surface(cr, p.picture, kWinX + p.x, y);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        cairo_surface_flush(floorSurface);
    }

private:
    std::vector<cairo_surface_t*> owned;
};

double medianOf(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double gScrollRatio = -1;

// Scrolling frames and their floor alternated, so that the machine's load hits both alike.
void BM_ScrollVsFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ScrollScene scene;
    for (int i = 0; i < 200; ++i) {  // warm: the tiles' text pictures, every scroll position once
        scene.frame();
        scene.floorFrame();
    }
    // Both draw the same window: a tile's face where the floor has it.
    const auto pixel = [](cairo_surface_t* s, int x, int y) {
        cairo_surface_flush(s);
        const auto* row =
            cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    const int px = static_cast<int>(kWinX) + 60, py = static_cast<int>(kWinY) + 60;
    if (pixel(scene.renderer->surface(), px, py) != pixel(scene.floorSurface, px, py) ||
        pixel(scene.floorSurface, px, py) == pixel(scene.floorSurface, 20, 20)) {
        std::fprintf(stderr, "display list %08x, floor %08x, floor outside %08x\n",
                     pixel(scene.renderer->surface(), px, py), pixel(scene.floorSurface, px, py),
                     pixel(scene.floorSurface, 20, 20));
        state.SkipWithError("the display list and the floor do not draw the same list");
        return;
    }
    std::vector<double> frameNs, floorNs;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.frame();
        auto t1 = Clock::now();
        scene.floorFrame();
        auto t2 = Clock::now();
        frameNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        floorNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
    }
    if (frameNs.empty()) return;
    const double frame = medianOf(frameNs), floor = medianOf(floorNs);
    gScrollRatio = frame / floor;
    state.counters["scroll/floor"] = gScrollRatio;
    state.counters["scroll_us"] = frame / 1000;
    state.counters["floor_us"] = floor / 1000;
}

BENCHMARK(BM_BareFill)->Name("picker/bareFill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerList)->Name("picker/list")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollVsFloor)->Name("picker/scrollVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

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
        if (gScrollRatio > 0)
            std::printf("picker scrolling frame over its floor: %.2f (target at most 1.5)\n", gScrollRatio);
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
