// The friends window's list with 100 friends scrolling, beside its floor in
// the same run (as bench/render defines a floor: the same pictures done by a
// bare cairo loop):
//   friends/scroll  the window of the sample art (its packed movie) with 100
//                   person rows in the list, the list moved by 7 px a frame
//                   (down and back up) and the stage drawn again
//   friends/floor   the bare cairo frame of the list area: a ready picture of
//                   the window under the list and of each row the list shows,
//                   blitted where the stage shows them, clipped to the list
// At the end the run prints the ratio against its target (1.5x the floor).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/friends/contains/FriendTile.h"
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
    Rectangle clip;
    double rowH = 84, firstX = 0, firstY = 0, offset = 0, direction = -1, range = 0;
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
}

void BM_FriendsFloor(benchmark::State& state) {
    List& l = list();
    for (auto _ : state) l.floorFrame();
}

}  // namespace

BENCHMARK(BM_FriendsFloor)->Name("friends/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendsScroll)->Name("friends/scroll")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(argc, argv,
                                  {"friends/scroll", "friends/floor", "friends/scroll against its floor", "1.5x"});
}
