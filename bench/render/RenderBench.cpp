// Stage rendering at 1136 x 640, two scenes, each beside its floor: the same
// pictures, shapes and blits done by a bare cairo loop in the same run.
//
//   town:   200 bitmaps (64..256 px), 60 text fields with Chinese text (kept as
//           pictures, cacheAsBitmap), 30 vector shapes, 10 objects with filters,
//           2 masked panels;
//   battle: a backdrop, 12 fighter clips (half mirrored), 20 additive effect
//           clips, 30 floating numbers, a rotating banner.
//
// For each scene:
//   <scene>/floor        the bare cairo frame (background + every blit/fill)
//   <scene>/full         every pixel redrawn through the display list
//   <scene>/oneChange    one small object moved by a pixel
//   <scene>/nothing      a frame (tick + render) with nothing changed
//   mainui: the real town screen (the town's placeholder movie, its map and
//           bars built by the town's view classes); its floor blits a ready
//           picture of every visible piece of art where the stage shows it.
//           Its idle frame turns the glows, walks the walker and blinks a red
//           dot, as a steady town frame does. Its one-change frames hold the
//           town's own animation still (the stage still ticks), so that they
//           measure the change alone; "oneChangeOverSteady" moves the same
//           piece with the animation going on.
//   bag:    the real bag screen (its placeholder movie, the bag's own view)
//           over a full bag of 272 items: a page turn against the opening
//           (the screen built, page 1 and the sheet filled, its first frame),
//           and a drag frame (the dragged icon moved, tick + render) against
//           its floor, the same pieces' pictures blitted over the area the
//           icon left and entered.
// Counters: allocs/frame counts malloc calls in the measured frames (0 in a
// sanitizer build, whose runtime owns malloc).
// At the end the run prints the ratios against the targets.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/render/BagScene.h"
#include "bench/render/MainUIScene.h"
#include "bench/render/RealBattleScene.h"
#include "bench/render/TowerScene.h"
#include "platform/display/Bitmap.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"

// --- malloc counting (glibc: the executable's malloc replaces the library's) ---
// Not under the sanitizers: their runtime replaces malloc and new itself and
// calls them while it starts, before this program's globals and shadow memory
// exist (the counting malloc then crashed at its first load), and memory from
// __libc_malloc would reach the sanitizer's free. There the counters read 0.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORA_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELMORA_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef VELMORA_COUNT_ALLOCATIONS
#define VELMORA_COUNT_ALLOCATIONS 1
#endif
namespace {
std::atomic<long> gAllocs{0};
std::atomic<bool> gCounting{false};
std::atomic<long> gNews{0};
}  // namespace
#if VELMORA_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}
extern "C" {
void* malloc(size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t s) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, s);
}
void* realloc(void* p, size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
// C++ allocations (the display code's own) counted apart from cairo's mallocs.
void* operator new(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gNews.fetch_add(1, std::memory_order_relaxed);
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
#endif

namespace {

using namespace platform;

constexpr int kW = 1136, kH = 640;

// A picture with some structure (gradient, border, transparent corners).
std::shared_ptr<BitmapData> makePicture(int w, int h, std::uint32_t seed) {
    auto bd = BitmapData::create(w, h, true, 0);
    cairo_t* cr = cairo_create(bd->surface());
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, (seed & 0xFF) / 255.0, ((seed >> 8) & 0xFF) / 255.0, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, ((seed >> 16) & 0xFF) / 255.0, (seed & 0xFF) / 255.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, 0, 2 * M_PI);
    cairo_rectangle(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    bd->changed();
    return bd;
}

// The floor: a list of cairo operations, replayed onto a bare surface.
struct Floor {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(surface);
    std::vector<std::function<void(cairo_t*)>> ops;
    std::vector<Rectangle> areas;  // where each op draws (the whole frame for ops that are no blit)
    std::vector<cairo_surface_t*> owned;

    ~Floor() {
        for (auto* s : owned) cairo_surface_destroy(s);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy of a picture (mirrored when asked) that the floor owns.
    cairo_surface_t* copy(const BitmapData& bd, bool mirror = false) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bd.width(), bd.height());
        cairo_t* c = cairo_create(s);
        if (mirror) {
            cairo_translate(c, bd.width(), 0);
            cairo_scale(c, -1, 1);
        }
        cairo_set_source_surface(c, bd.surface(), 0, 0);
        cairo_paint(c);
        cairo_destroy(c);
        owned.push_back(s);
        return s;
    }
    void blit(cairo_surface_t* s, double x, double y, cairo_operator_t op = CAIRO_OPERATOR_OVER) {
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        areas.resize(ops.size(), Rectangle(0, 0, kW, kH));
        areas.emplace_back(x, y, w, h);
        ops.push_back([=](cairo_t* c) {
            cairo_set_operator(c, op);
            cairo_set_source_surface(c, s, x, y);
            cairo_rectangle(c, x, y, w, h);
            cairo_fill(c);
            cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        });
    }
    // The frame drawn inside `area` only, as a changed area is drawn: the
    // background and the ops that draw there, clipped to it.
    void frameIn(const Rectangle& area) {
        areas.resize(ops.size(), Rectangle(0, 0, kW, kH));
        cairo_save(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (areas[i].intersects(area)) ops[i](cr);
        cairo_restore(cr);
        cairo_surface_flush(surface);
    }
    void frame() {
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (auto& op : ops) op(cr);
        cairo_surface_flush(surface);
    }
};

struct Scene {
    std::shared_ptr<Stage> stage = Stage::create(kW, kH);
    std::unique_ptr<StageRenderer> renderer;
    Floor floor;
    Floor anchor;                          // the cheapest means: one ready picture per still layer
    std::shared_ptr<DisplayObject> small;  // the one object that moves
    std::function<void()> animate;         // per-frame change of the battle
    std::function<void(bool)> holdStill;   // holds the scene's own animation still (true) or lets it go on
    Scene() {
        stage->setColor(0x1A1A26);
        renderer = std::make_unique<StageRenderer>(*stage);
    }
};

std::unique_ptr<Scene> buildTown() {
    auto scene = std::make_unique<Scene>();
    Stage& stage = *scene->stage;
    Floor& floor = scene->floor;
    std::mt19937 rng(7);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    // 20 distinct pictures shared by 200 bitmaps (icons and buildings reuse art).
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::vector<cairo_surface_t*> floorPictures;
    for (int i = 0; i < 20; ++i) {
        int side = 64 + (i * 192) / 19;
        pictures.push_back(makePicture(side, side * 3 / 4 + 16, static_cast<std::uint32_t>(rng())));
        floorPictures.push_back(floor.copy(*pictures.back()));
    }
    auto layer = std::make_shared<Sprite>();
    stage.addChild(layer);
    for (int i = 0; i < 200; ++i) {
        int k = uni(0, 19);
        auto b = std::make_shared<Bitmap>(pictures[static_cast<std::size_t>(k)]);
        int x = uni(-40, kW - 40), y = uni(-40, kH - 40);
        b->setPosition(x, y);
        layer->addChild(b);
        floor.blit(floorPictures[static_cast<std::size_t>(k)], x, y);
        if (i == 100) scene->small = b;
    }
    // 30 vector shapes: panels with rounded corners, badges.
    for (int i = 0; i < 30; ++i) {
        auto s = std::make_shared<Shape>();
        double w = uni(40, 160), h = uni(30, 80);
        std::uint32_t color = static_cast<std::uint32_t>(rng()) & 0xFFFFFF;
        bool round = i % 2 == 0;
        s->graphics().beginFill(color, 0.8);
        if (round)
            s->graphics().drawRoundRect(0, 0, w, h, 16);
        else
            s->graphics().drawCircle(w / 2, w / 2, w / 2);
        s->graphics().endFill();
        int x = uni(0, kW - 160), y = uni(0, kH - 160);
        s->setPosition(x, y);
        stage.addChild(s);
        floor.ops.push_back([=](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, x, y);
            if (round) {
                double r = 8;
                cairo_new_sub_path(c);
                cairo_arc(c, w - r, r, r, -M_PI / 2, 0);
                cairo_arc(c, w - r, h - r, r, 0, M_PI / 2);
                cairo_arc(c, r, h - r, r, M_PI / 2, M_PI);
                cairo_arc(c, r, r, r, M_PI, 3 * M_PI / 2);
                cairo_close_path(c);
            } else {
                cairo_arc(c, w / 2, w / 2, w / 2, 0, 2 * M_PI);
            }
            cairo_set_source_rgba(c, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                  (color & 0xFF) / 255.0, 0.8);
            cairo_fill(c);
            cairo_restore(c);
        });
    }
    // 60 text fields with Chinese text, kept as pictures.
    const char* words[] = {"主城", "商店", "锻造", "競技場", "公会", "任务", "邮件", "好友", "背包", "活动"};
    for (int i = 0; i < 60; ++i) {
        auto t = TextField::create();
        t->setText(std::string(words[i % 10]) + " Lv." + std::to_string(10 + i) + " 战斗力");
        t->setAutoSize(TextFieldAutoSize::Left);
        t->setTextColor(0xFFFFFF);
        t->setCacheAsBitmap(true);
        int x = uni(0, kW - 200), y = uni(0, kH - 30);
        t->setPosition(x, y);
        stage.addChild(t);
        // The floor blits the same text as a ready picture.
        auto shot = BitmapData::create(static_cast<int>(std::ceil(t->boxWidth())) + 2,
                                       static_cast<int>(std::ceil(t->boxHeight())) + 2, true, 0);
        shot->draw(*t);
        floor.blit(floor.copy(*shot), x, y);
    }
    // 10 objects with filters (glowing, shadowed icons).
    for (int i = 0; i < 10; ++i) {
        auto holder = std::make_shared<Sprite>();
        auto& pic = pictures[static_cast<std::size_t>(i)];
        holder->addChild(std::make_shared<Bitmap>(pic));
        if (i % 2)
            holder->setFilters({std::make_shared<GlowFilter>(0xFFCC00, 1, 8, 8, 2, 1)});
        else
            holder->setFilters({std::make_shared<DropShadowFilter>(4, 45, 0, 0.6, 4, 4)});
        int x = uni(20, kW - 300), y = uni(20, kH - 300);
        holder->setPosition(x, y);
        stage.addChild(holder);
        // The floor blits the filtered picture.
        Rectangle out = holder->filters()[0]->outputBounds(pic->rect()).roundedOut();
        auto shot = BitmapData::create(static_cast<int>(out.width), static_cast<int>(out.height), true, 0);
        shot->draw(*pic, Matrix::translation(-out.x, -out.y));
        shot->applyFilter(*shot, shot->rect(), {0, 0}, *holder->filters()[0]);
        floor.blit(floor.copy(*shot), x + out.x, y + out.y);
    }
    // 2 masked panels (a scrolled list seen through a rounded window).
    for (int i = 0; i < 2; ++i) {
        auto panel = std::make_shared<Sprite>();
        auto& pic = pictures[19];
        for (int r = 0; r < 3; ++r) {
            auto b = std::make_shared<Bitmap>(pic);
            b->setY(r * 120);
            panel->addChild(b);
        }
        auto mask = std::make_shared<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawRoundRect(0, 0, 240, 260, 20);
        double x = 200 + i * 500, y = 150;
        panel->setPosition(x, y);
        mask->setPosition(x, y);
        stage.addChild(panel);
        stage.addChild(mask);
        panel->setMask(mask);
        cairo_surface_t* s = floorPictures[19];
        floor.ops.push_back([=](cairo_t* c) {
            cairo_save(c);
            cairo_rectangle(c, x, y, 240, 260);
            cairo_clip(c);
            for (int r = 0; r < 3; ++r) {
                cairo_set_source_surface(c, s, x, y + r * 120);
                cairo_paint(c);
            }
            cairo_restore(c);
        });
    }
    return scene;
}

std::unique_ptr<Scene> buildBattle() {
    auto scene = std::make_unique<Scene>();
    Stage& stage = *scene->stage;
    Floor& floor = scene->floor;
    std::mt19937 rng(11);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    auto backdrop = makePicture(kW, kH, 0x203040);
    stage.addChild(std::make_shared<Bitmap>(backdrop));
    floor.blit(floor.copy(*backdrop), 0, 0);

    auto fighterArt = makePicture(160, 180, 0x8040C0);
    cairo_surface_t* fighter = floor.copy(*fighterArt);
    cairo_surface_t* fighterMirror = floor.copy(*fighterArt, true);
    std::vector<std::shared_ptr<Sprite>> clips;
    for (int i = 0; i < 12; ++i) {
        auto clip = std::make_shared<Sprite>();
        clip->addChild(std::make_shared<Bitmap>(fighterArt));
        bool right = i >= 6;
        int x = right ? 700 + (i % 3) * 140 : 120 + (i % 3) * 140, y = 150 + ((i % 6) / 3) * 220;
        clip->setPosition(right ? x + 160 : x, y);  // mirrored: its origin at the right edge
        if (right) clip->setScaleX(-1);
        stage.addChild(clip);
        clips.push_back(clip);
        floor.blit(right ? fighterMirror : fighter, x, y);
    }
    auto effectArt = makePicture(128, 128, 0xF08020);
    cairo_surface_t* effect = floor.copy(*effectArt);
    for (int i = 0; i < 20; ++i) {
        auto clip = std::make_shared<Sprite>();
        clip->addChild(std::make_shared<Bitmap>(effectArt));
        clip->setBlendMode(BlendMode::Add);
        int x = uni(50, kW - 200), y = uni(50, kH - 200);
        clip->setPosition(x, y);
        stage.addChild(clip);
        floor.blit(effect, x, y, CAIRO_OPERATOR_ADD);
    }
    auto digits = makePicture(72, 28, 0xFF2020);
    cairo_surface_t* digitSurface = floor.copy(*digits);
    for (int i = 0; i < 30; ++i) {
        auto n = std::make_shared<Bitmap>(digits);
        int x = uni(50, kW - 100), y = uni(50, kH - 60);
        n->setPosition(x, y);
        stage.addChild(n);
        floor.blit(digitSurface, x, y);
        if (i == 0) scene->small = n;
    }
    auto bannerArt = makePicture(420, 90, 0xC0C040);
    auto banner = std::make_shared<Bitmap>(bannerArt, PixelSnapping::Auto, true);
    banner->setPosition(kW / 2.0, 40);
    banner->setRotation(4);
    stage.addChild(banner);
    cairo_surface_t* bannerSurface = floor.copy(*bannerArt);
    floor.ops.push_back([=](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, kW / 2.0, 40);
        cairo_rotate(c, 4 * M_PI / 180);
        cairo_set_source_surface(c, bannerSurface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BILINEAR);
        cairo_rectangle(c, 0, 0, 420, 90);
        cairo_fill(c);
        cairo_restore(c);
    });
    return scene;
}

// Every visible piece of art on the stage that draws something itself, as a
// picture of its stage rectangle: the floor blits these.
void collectPieces(DisplayObject& o, Floor& floor, const Rectangle& screen) {
    if (!o.visible() || o.alpha() <= 0) return;
    auto* container = o.asContainer();
    bool draws = dynamic_cast<Shape*>(&o) || dynamic_cast<TextField*>(&o) || dynamic_cast<Bitmap*>(&o);
    if (auto* sprite = dynamic_cast<Sprite*>(&o)) draws = !sprite->graphics().empty();
    if (draws) {
        Rectangle r = o.getBounds(o.stage()).intersection(screen).roundedOut();
        if (r.width > 0 && r.height > 0) {
            auto shot = BitmapData::create(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
            // The piece alone: its children are drawn as pieces of their own.
            std::vector<std::pair<DisplayObject*, bool>> hidden;
            if (container)
                for (int i = 0; i < container->numChildren(); ++i) {
                    auto* c = container->getChildAt(i).get();
                    hidden.emplace_back(c, c->visible());
                    c->setVisible(false);
                }
            shot->draw(o, o.concatenatedMatrix().concatenated(Matrix::translation(-r.x, -r.y)));
            for (auto [c, v] : hidden) c->setVisible(v);
            floor.blit(floor.copy(*shot), r.x, r.y);
        }
    }
    if (container)
        for (int i = 0; i < container->numChildren(); ++i) collectPieces(*container->getChildAt(i), floor, screen);
}

// The cheapest means of showing a still screen: a ready picture of each layer
// (the children of the first container that holds more than one) composed
// where the stage shows it.
void collectLayers(DisplayObject& root, Floor& floor, const Rectangle& screen) {
    DisplayObject* o = &root;
    while (auto* c = o->asContainer()) {
        if (c->numChildren() != 1) break;
        o = c->getChildAt(0).get();
    }
    auto* layers = o->asContainer();
    if (!layers) return;
    for (int i = 0; i < layers->numChildren(); ++i) {
        DisplayObject& layer = *layers->getChildAt(i);
        if (!layer.visible() || layer.alpha() <= 0) continue;
        Rectangle r = layer.getBounds(layer.stage()).intersection(screen).roundedOut();
        if (r.width <= 0 || r.height <= 0) continue;
        auto shot = BitmapData::create(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
        shot->draw(layer, layer.concatenatedMatrix().concatenated(Matrix::translation(-r.x, -r.y)));
        floor.blit(floor.copy(*shot), r.x, r.y);
    }
}

// A small piece of art on screen (a leaf of 8 to 80 pixels a side), for the
// one-change frame.
DisplayObject* findSmall(DisplayObject& o, const Rectangle& screen) {
    if (!o.visible() || o.alpha() <= 0) return nullptr;
    auto* c = o.asContainer();
    if ((!c || c->numChildren() == 0) && (dynamic_cast<Bitmap*>(&o) || dynamic_cast<Shape*>(&o))) {
        Rectangle r = o.getBounds(o.stage());
        if (r.width >= 8 && r.height >= 8 && r.width <= 80 && r.height <= 80 && screen.containsRect(r)) return &o;
    }
    if (c)
        for (int i = c->numChildren() - 1; i >= 0; --i)
            if (DisplayObject* found = findSmall(*c->getChildAt(i), screen)) return found;
    return nullptr;
}

std::unique_ptr<Scene> buildMainUI() {
    auto scene = std::make_unique<Scene>();
    static bench::MainUIScene town;
    town = bench::buildMainUIScene(*scene->stage, std::string(VELMORA_RESOURCE_DIR) + "/ui/dialog/mainui/mainui.vmv");
    scene->animate = town.idleFrame;
    scene->holdStill = town.holdStill;
    scene->renderer->render();
    collectPieces(*scene->stage, scene->floor, Rectangle(0, 0, kW, kH));
    collectLayers(*scene->stage, scene->anchor, Rectangle(0, 0, kW, kH));
    if (DisplayObject* small = findSmall(*scene->stage, Rectangle(0, 0, kW, kH))) scene->small = small->self();
    return scene;
}

// The real battle: the sample battle played by the battle views, stopped in
// the middle of the first hit; each idle frame plays the battle on by one frame.
std::unique_ptr<Scene> buildRealBattle() {
    auto scene = std::make_unique<Scene>();
    static bench::RealBattleScene fight;
    fight = bench::buildRealBattleScene(scene->stage, VELMORA_RESOURCE_DIR);
    scene->animate = fight.idleFrame;
    scene->renderer->render();
    collectPieces(*scene->stage, scene->floor, Rectangle(0, 0, kW, kH));
    collectLayers(*scene->stage, scene->anchor, Rectangle(0, 0, kW, kH));
    return scene;
}

Scene& realbattle() {
    static std::unique_ptr<Scene> s = buildRealBattle();
    return *s;
}

Scene& mainui() {
    static std::unique_ptr<Scene> s = buildMainUI();
    return *s;
}

// The bag screen open on its stage, and the floor of its drag frame: every
// visible piece with the icon dragged 6 px right of its slot, blitted inside
// the area the icon covers at both of its places.
struct Bag {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    bench::BagScene screen;
    Floor dragFloor;
    Rectangle dragArea;
};

DisplayObject* dragIcon(Stage& stage) { return stage.getChildByName("followSquare").get(); }

std::unique_ptr<Bag> buildBag() {
    auto bag = std::make_unique<Bag>();
    Scene& scene = *bag->scene;
    bag->screen = bench::buildBagScene(*scene.stage, VELMORA_RESOURCE_DIR);
    bag->screen.open();
    scene.renderer->render();
    bag->screen.press();
    bag->screen.moveBy(0, 0);  // the icon is loaded at the first move
    scene.renderer->render();
    DisplayObject* icon = dragIcon(*scene.stage);
    if (!icon) throw std::runtime_error("the bag's drag shows no icon");
    const Rectangle home = icon->getBounds(scene.stage.get());
    bag->screen.moveBy(6, 0);
    scene.renderer->render();
    bag->dragArea = home.unionWith(icon->getBounds(scene.stage.get())).roundedOut();
    collectPieces(*scene.stage, bag->dragFloor, Rectangle(0, 0, kW, kH));
    bag->screen.moveBy(-6, 0);
    bag->screen.release();
    scene.renderer->render();
    return bag;
}

Bag& bag() {
    static std::unique_ptr<Bag> b = buildBag();
    return *b;
}

// The climbing tower in the middle of a climb, and the floor of a climb
// frame: every visible piece where it stands then, blitted inside the map's
// window (what the scroll changes), as a bare cairo loop draws it.
struct Tower {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    bench::TowerScene screen;
    Floor climbFloor;
    Rectangle mapArea;
};

std::unique_ptr<Tower> buildTower() {
    auto tower = std::make_unique<Tower>();
    Scene& scene = *tower->scene;
    tower->screen = bench::buildTowerScene(*scene.stage, VELMORA_RESOURCE_DIR);
    scene.renderer->render();
    // A screen open a while has shown each digit on each label once (100,
    // 111, ..., 999 meet every frame of every digit clip); its digit clips
    // show those again, drawn, instead of making them. Each first showing
    // makes its digit once in a screen's life, not once a climb.
    for (int value : {100, 111, 222, 333, 444, 555, 666, 777, 888, 999}) {
        tower->screen.writeLabels(value);
        scene.renderer->render();
    }
    tower->screen.resetFloor();
    scene.renderer->render();
    tower->screen.climb();
    for (int i = 0; i < 15; ++i) tower->screen.frame();
    scene.renderer->render();
    tower->mapArea = tower->screen.mapArea();
    collectPieces(*scene.stage, tower->climbFloor, Rectangle(0, 0, kW, kH));
    return tower;
}

Tower& tower() {
    static std::unique_ptr<Tower> t = buildTower();
    return *t;
}

// One frame of a climb (tweens, tick, render); the next climb starts, outside
// what is counted, once one has ended.
void towerClimbFrame(Tower& t, bool counting) {
    if (!t.screen.frame()) {
        gCounting = false;
        t.screen.climb();
        gCounting = counting;
    }
    t.scene->renderer->render();
}

Scene& town() {
    static std::unique_ptr<Scene> s = buildTown();
    return *s;
}
Scene& battle() {
    static std::unique_ptr<Scene> s = buildBattle();
    return *s;
}

std::map<std::string, double> gMedianNs;      // name -> median ns per frame (from the last run)
std::map<std::string, double> gMedianCpuNs;   // name -> median CPU ns per frame
std::map<std::string, double> gInterleaved;   // scene -> full/floor of the alternated run
std::map<std::string, double> gAlternated;    // counter name -> ratio of medians of alternated frames
std::map<std::string, double> gNewsPerFrame;  // name -> C++ allocations a frame

// allocs/frame: every malloc (cairo's rasteriser included); news/frame: the
// C++ allocations, i.e. the display list's own.
void record(benchmark::State& state, long allocs) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["news/frame"] =
        benchmark::Counter(static_cast<double>(gNews.load()), benchmark::Counter::kAvgIterations);
}

void runFloor(benchmark::State& state, Scene& scene) {
    scene.floor.frame();
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : state) scene.floor.frame();
    gCounting = false;
    record(state, gAllocs);
}

void runFull(benchmark::State& state, Scene& scene) {
    scene.renderer->invalidateAll();
    scene.renderer->render();  // warm: caches and layers
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : state) {
        scene.renderer->invalidateAll();
        scene.renderer->render();
    }
    gCounting = false;
    record(state, gAllocs);
}

// Frames played before a steady frame is measured: two turns of the town's
// clips (its raid glow turns through 60 frames), so that the shapes' masks of
// every angle they turn through are made.
constexpr int kWarmFrames = 120;

void runOneChange(benchmark::State& state, Scene& scene) {
    scene.renderer->render();
    double x0 = scene.small->x();
    int step = 0;
    for (int i = 0; i < kWarmFrames; ++i) {  // warm both positions and the clips' turns
        scene.small->setX(x0 + (++step & 1));
        scene.stage->tick();
        scene.renderer->render();
    }
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : state) {
        scene.small->setX(x0 + (++step & 1));
        scene.stage->tick();
        scene.renderer->render();
    }
    gCounting = false;
    scene.small->setX(x0);
    scene.renderer->render();
    record(state, gAllocs);
}

void runNothing(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < kWarmFrames; ++i) {  // warm
        scene.stage->tick();
        scene.renderer->render();
    }
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : state) {
        scene.stage->tick();
        benchmark::DoNotOptimize(scene.renderer->render());
    }
    gCounting = false;
    record(state, gAllocs);
}

// The median of the samples (reordered).
double medianOf(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Floor and full redraw alternated frame by frame, so that a change in the
// machine's load hits both alike: the counter is the ratio of their medians.
void runInterleaved(benchmark::State& state, Scene& scene) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> floorNs, fullNs;
    scene.floor.frame();
    scene.renderer->invalidateAll();
    scene.renderer->render();
    for (auto _ : state) {
        auto t0 = Clock::now();
        scene.floor.frame();
        auto t1 = Clock::now();
        scene.renderer->invalidateAll();
        scene.renderer->render();
        auto t2 = Clock::now();
        floorNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        fullNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
    }
    if (!floorNs.empty()) state.counters["full/floor"] = medianOf(fullNs) / medianOf(floorNs);
}

// The calling thread's CPU time in nanoseconds.
double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Two kinds of frame alternated (a, then b), so that the machine's load hits
// both alike; the counter is the ratio of their medians, "<counter> cpu" the
// same of their CPU times (which the machine's load moves less).
void runAlternated(benchmark::State& state, const char* counter, const std::function<void()>& a,
                   const std::function<void()>& b) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> aNs, bNs, aCpu, bCpu;
    // What the clocks' own reading adds to a frame's interval (the thread's
    // CPU clock is a system call here, a few tenths of a microsecond): taken
    // off both frames alike.
    for (int i = 0; i < 1001; ++i) {
        const double c0 = threadCpuNs();
        auto t0 = Clock::now();
        auto t1 = Clock::now();
        const double c1 = threadCpuNs();
        aNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        aCpu.push_back(c1 - c0);
    }
    const double clockNs = medianOf(aNs), clockCpu = medianOf(aCpu);
    aNs.clear();
    aCpu.clear();
    a();
    b();
    for (auto _ : state) {
        const double c0 = threadCpuNs();
        auto t0 = Clock::now();
        a();
        auto t1 = Clock::now();
        const double c1 = threadCpuNs();
        b();
        auto t2 = Clock::now();
        const double c2 = threadCpuNs();
        aNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() - clockNs);
        bNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() - clockNs);
        aCpu.push_back(c1 - c0 - clockCpu);
        bCpu.push_back(c2 - c1 - clockCpu);
    }
    if (!aNs.empty()) {
        state.counters[counter] = medianOf(aNs) / medianOf(bNs);
        state.counters[std::string(counter) + " cpu"] = medianOf(aCpu) / medianOf(bCpu);
        state.counters[std::string(counter) + " a_us"] = medianOf(aNs) / 1000;
        state.counters[std::string(counter) + " b_us"] = medianOf(bNs) / 1000;
    }
}

void fullFrame(Scene& scene) {
    scene.renderer->invalidateAll();
    scene.renderer->render();
}

// The cheapest means and the full redraw alternated.
void runAnchor(benchmark::State& state, Scene& scene) {
    runAlternated(
        state, "full/anchor", [&] { fullFrame(scene); }, [&] { scene.anchor.frame(); });
}

// A steady frame of the town: its own per-frame work, then the render.
void runIdle(benchmark::State& state, Scene& scene) {
    for (int i = 0; i < kWarmFrames; ++i) {  // warm
        scene.animate();
        scene.renderer->render();
    }
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : state) {
        scene.animate();
        scene.renderer->render();
    }
    gCounting = false;
    record(state, gAllocs);
}

void BM_TownFloor(benchmark::State& s) { runFloor(s, town()); }
void BM_TownFull(benchmark::State& s) { runFull(s, town()); }
void BM_TownOneChange(benchmark::State& s) { runOneChange(s, town()); }
void BM_TownNothing(benchmark::State& s) { runNothing(s, town()); }
void BM_BattleFloor(benchmark::State& s) { runFloor(s, battle()); }
void BM_BattleFull(benchmark::State& s) { runFull(s, battle()); }
void BM_BattleOneChange(benchmark::State& s) { runOneChange(s, battle()); }
void BM_BattleNothing(benchmark::State& s) { runNothing(s, battle()); }

void BM_MainUIAnchorVsFull(benchmark::State& s) { runAnchor(s, mainui()); }
// One small change alone: the town's own animation held still for the
// benchmark (the stage still ticks), so the figure is what the change costs.
struct HeldStill {
    Scene& scene;
    explicit HeldStill(Scene& s) : scene(s) {
        scene.holdStill(true);
        scene.stage->tick();  // the animation's last change drawn before the timing
        scene.renderer->render();
    }
    ~HeldStill() { scene.holdStill(false); }
    HeldStill(const HeldStill&) = delete;
    HeldStill& operator=(const HeldStill&) = delete;
};
// The change alternated with full frames: stage tick + render of the change.
// Warmed as runOneChange is: the pictures a changed-area frame draws from
// (the frame's copy below the change among them) are made over the frames
// drawn before it, so that without a warm-up the figure hung on what ran
// before it.
void runOneChangeVsFull(benchmark::State& s, Scene& scene, const char* counter) {
    double x0 = scene.small->x();
    int step = 0;
    auto change = [&] {
        scene.small->setX(x0 + (++step & 1));
        scene.stage->tick();
        scene.renderer->render();
    };
    for (int i = 0; i < kWarmFrames; ++i) change();
    runAlternated(s, counter, change, [&] { fullFrame(scene); });
    scene.small->setX(x0);
    scene.renderer->render();
}
bool hasSmall(benchmark::State& s, Scene& scene) {
    if (scene.small) return true;
    s.SkipWithError("no small piece of art on the town's screen");
    return false;
}
void BM_MainUIOneChange(benchmark::State& s) {
    if (!hasSmall(s, mainui())) return;
    HeldStill still(mainui());
    runOneChange(s, mainui());
}
void BM_MainUIOneChangeVsFull(benchmark::State& s) {
    if (!hasSmall(s, mainui())) return;
    HeldStill still(mainui());
    runOneChangeVsFull(s, mainui(), "oneChange/full");
}
// The same change with the town's own animation going on: a steady frame plus
// the change (how the figure was measured before).
void BM_MainUIOneChangeOverSteady(benchmark::State& s) {
    if (!hasSmall(s, mainui())) return;
    runOneChange(s, mainui());
}
void BM_MainUIOneChangeOverSteadyVsFull(benchmark::State& s) {
    if (!hasSmall(s, mainui())) return;
    runOneChangeVsFull(s, mainui(), "oneChangeOverSteady/full");
}
void BM_MainUIIdleVsFull(benchmark::State& s) {
    Scene& scene = mainui();
    runAlternated(
        s, "idle/full",
        [&] {
            scene.animate();
            scene.renderer->render();
        },
        [&] { fullFrame(scene); });
}
// The steady town frame with three more copies of the town's art wholly off
// the stage (their clips play on).
std::shared_ptr<DisplayObject> offStageCopies() {
    static std::shared_ptr<DisplayObject> copies = [] {
        auto c = bench::townArtCopies(3);
        c->setPosition(kW * 2, kH * 2);
        return c;
    }();
    return copies;
}
void BM_MainUIIdleOffscreen(benchmark::State& s) {
    Scene& scene = mainui();
    auto copies = offStageCopies();
    scene.stage->addChild(copies);
    runIdle(s, scene);
    scene.stage->removeChild(*copies);
    scene.renderer->render();
}
// The steady town frame with and without the three copies, in blocks of
// frames alternated in one run, each frame timed: the counter "copies/none"
// is the ratio of the two kinds' medians. Adding the copies to the stage or
// taking them off changes the stage, so each block first plays long enough
// for the pictures kept and the frame's copy below the animation to be made
// again; separate runs of the two differ by more than the copies cost, with
// the state the process leaves the town in.
void BM_MainUIIdleOffscreenVsNone(benchmark::State& s) {
    Scene& scene = mainui();
    auto copies = offStageCopies();
    using Clock = std::chrono::steady_clock;
    std::vector<double> with, without;
    constexpr int kSettle = 4 * kWarmFrames, kBlock = 2 * kWarmFrames;
    for (auto _ : s) {
        for (bool on : {true, false}) {
            if (on)
                scene.stage->addChild(copies);
            else
                scene.stage->removeChild(*copies);
            for (int i = 0; i < kSettle; ++i) {
                scene.animate();
                scene.renderer->render();
            }
            for (int i = 0; i < kBlock; ++i) {
                const auto t0 = Clock::now();
                scene.animate();
                scene.renderer->render();
                (on ? with : without).push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            }
        }
    }
    if (with.empty()) return;
    const double a = medianOf(with), b = medianOf(without);
    s.counters["copies/none"] = a / b;
    s.counters["copies/none a_us"] = a;
    s.counters["copies/none b_us"] = b;
}
// The same three copies alone on a stage of their own, their clips playing
// (tick + render): what they add to a steady town frame, in CPU time.
void BM_OffscreenCopiesAlone(benchmark::State& s) {
    mainui();  // the town's art is loaded
    auto stage = Stage::create(kW, kH);
    StageRenderer renderer(*stage);
    auto copies = bench::townArtCopies(3);
    copies->setPosition(kW * 2, kH * 2);
    stage->addChild(copies);
    for (int i = 0; i < 4; ++i) {  // warm
        stage->tick();
        renderer.render();
    }
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : s) {
        stage->tick();
        renderer.render();
    }
    gCounting = false;
    record(s, gAllocs);
}
void BM_RealBattleAnchorVsFull(benchmark::State& s) { runAnchor(s, realbattle()); }
void BM_MainUIFloor(benchmark::State& s) { runFloor(s, mainui()); }
void BM_MainUIFull(benchmark::State& s) { runFull(s, mainui()); }
void BM_MainUIIdle(benchmark::State& s) { runIdle(s, mainui()); }
void BM_MainUINothing(benchmark::State& s) { runNothing(s, mainui()); }
void BM_MainUIInterleaved(benchmark::State& s) { runInterleaved(s, mainui()); }

void BM_RealBattleFloor(benchmark::State& s) { runFloor(s, realbattle()); }
void BM_RealBattleFull(benchmark::State& s) { runFull(s, realbattle()); }
void BM_RealBattleIdle(benchmark::State& s) { runIdle(s, realbattle()); }
void BM_RealBattleInterleaved(benchmark::State& s) { runInterleaved(s, realbattle()); }

// A line appended to a text field of `lines` lines (a chat window's history),
// and the frame that shows it; the field goes back to its lines after every
// 16 appends (untimed).
void BM_TextAppend(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    auto stage = Stage::create(kW, kH);
    StageRenderer renderer(*stage);
    auto field = TextField::create();
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setSize(420, 300);
    std::string base;
    for (int i = 0; i < lines; ++i)
        base += (i ? "\n" : "") + std::string("[世界] 岳川: 今晚松风服务器组队打副本, 第") + std::to_string(i) + "行";
    field->setText(base);
    stage->addChild(field);
    renderer.render();
    int appended = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        field->appendText("\n[队伍] 小棠: 我在沙岭等你们");
        renderer.render();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (++appended % 16 == 0) {
            field->setText(base);
            renderer.render();
        }
    }
}

// The bag's page turn (tick + render) and its opening (the screen built and
// filled, its first frame) in turns, each timed: "pageTurn/open" is the ratio
// of their medians, "icons/turn" the slots a page turn fills. The screen is
// closed between the two, untimed.
void BM_BagPageTurnVsOpen(benchmark::State& s) {
    Bag& b = bag();
    Scene& scene = *b.scene;
    using Clock = std::chrono::steady_clock;
    auto frame = [&scene] {
        scene.stage->tick();
        scene.renderer->render();
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        b.screen.turnPage();
        frame();
    }
    std::vector<double> turn, open;
    long icons = 0;
    for (auto _ : s) {
        const long before = b.screen.iconLoads();
        const auto t0 = Clock::now();
        b.screen.turnPage();
        frame();
        const auto t1 = Clock::now();
        icons += b.screen.iconLoads() - before;
        b.screen.close();
        frame();
        const auto t2 = Clock::now();
        b.screen.open();
        frame();
        const auto t3 = Clock::now();
        turn.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        open.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    if (turn.empty()) return;
    const double a = medianOf(turn), o = medianOf(open);
    s.counters["pageTurn/open"] = a / o;
    s.counters["pageTurn/open a_us"] = a;
    s.counters["pageTurn/open b_us"] = o;
    s.counters["icons/turn"] = static_cast<double>(icons) / static_cast<double>(turn.size());
}
// A drag frame of the bag (the icon moved by 6 px, tick + render) alternated
// with its floor: "drag/floor", and of CPU times "drag/floor cpu".
void BM_BagDragVsFloor(benchmark::State& s) {
    Bag& b = bag();
    Scene& scene = *b.scene;
    b.screen.press();
    b.screen.moveBy(0, 0);
    int step = 0;
    auto drag = [&] {
        b.screen.moveBy((++step & 1) ? 6 : -6, 0);
        scene.stage->tick();
        scene.renderer->render();
    };
    for (int i = 0; i < kWarmFrames; ++i) drag();  // the still panels become pictures
    runAlternated(s, "drag/floor", drag, [&] { b.dragFloor.frameIn(b.dragArea); });
    if (step & 1) b.screen.moveBy(-6, 0);
    b.screen.release();
    scene.renderer->render();
}
// The same drag frame alone, with its allocations.
void BM_BagDrag(benchmark::State& s) {
    Bag& b = bag();
    Scene& scene = *b.scene;
    b.screen.press();
    b.screen.moveBy(0, 0);
    int step = 0;
    auto drag = [&] {
        b.screen.moveBy((++step & 1) ? 6 : -6, 0);
        scene.stage->tick();
        scene.renderer->render();
    };
    for (int i = 0; i < kWarmFrames; ++i) drag();
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : s) drag();
    gCounting = false;
    record(s, gAllocs);
    if (step & 1) b.screen.moveBy(-6, 0);
    b.screen.release();
    scene.renderer->render();
}

void BM_TownInterleaved(benchmark::State& s) { runInterleaved(s, town()); }
void BM_BattleInterleaved(benchmark::State& s) { runInterleaved(s, battle()); }
BENCHMARK(BM_TownInterleaved)->Name("town/fullVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BattleInterleaved)->Name("battle/fullVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_TownFloor)->Name("town/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFull)->Name("town/full")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownOneChange)->Name("town/oneChange")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownNothing)->Name("town/nothing")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFloor)->Name("battle/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFull)->Name("battle/full")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleOneChange)->Name("battle/oneChange")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleNothing)->Name("battle/nothing")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealBattleInterleaved)->Name("realbattle/fullVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RealBattleFloor)->Name("realbattle/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealBattleFull)->Name("realbattle/full")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealBattleIdle)->Name("realbattle/idle")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIInterleaved)->Name("mainui/fullVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MainUIFloor)->Name("mainui/floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIFull)->Name("mainui/full")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIIdle)->Name("mainui/idle")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUINothing)->Name("mainui/nothing")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAppend)->Name("text/append")->Arg(50)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIAnchorVsFull)->Name("mainui/fullVsAnchor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MainUIOneChange)->Name("mainui/oneChange")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIOneChangeVsFull)->Name("mainui/oneChangeVsFull")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MainUIOneChangeOverSteady)->Name("mainui/oneChangeOverSteady")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIOneChangeOverSteadyVsFull)
    ->Name("mainui/oneChangeOverSteadyVsFull")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK(BM_MainUIIdleVsFull)->Name("mainui/idleVsFull")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MainUIIdleOffscreen)->Name("mainui/idleOffscreen3")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainUIIdleOffscreenVsNone)
    ->Name("mainui/idleOffscreen3VsNone")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(24);
BENCHMARK(BM_OffscreenCopiesAlone)->Name("mainui/offscreen3Alone")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealBattleAnchorVsFull)->Name("realbattle/fullVsAnchor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BagPageTurnVsOpen)->Name("bag/pageTurnVsOpen")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BagDragVsFloor)->Name("bag/dragVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BagDrag)->Name("bag/drag")->Unit(benchmark::kMicrosecond);

// A climb frame alternated with its floor: "climb/floor", and of CPU times "climb/floor cpu".
void BM_TowerClimbVsFloor(benchmark::State& s) {
    Tower& t = tower();
    for (int i = 0; i < kWarmFrames; ++i) towerClimbFrame(t, false);
    runAlternated(
        s, "climb/floor", [&] { towerClimbFrame(t, false); }, [&] { t.climbFloor.frameIn(t.mapArea); });
}

// Climb frames alone, with their allocations (a climb's start left out).
void BM_TowerClimb(benchmark::State& s) {
    Tower& t = tower();
    for (int i = 0; i < kWarmFrames; ++i) towerClimbFrame(t, false);
    gAllocs = 0;
    gNews = 0;
    gCounting = true;
    for (auto _ : s) towerClimbFrame(t, true);
    gCounting = false;
    record(s, gAllocs);
}
// The tower's quick climb report, its own screen on a stage of its own: the
// next line shown and the frame drawn, over a run of 60 floors (the sample
// tower's) and of ten and a hundred times it.
struct QuickReport {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    bench::TowerScene screen;
};

QuickReport& quickReport() {
    static std::unique_ptr<QuickReport> q = [] {
        auto made = std::make_unique<QuickReport>();
        made->screen = bench::buildTowerScene(*made->scene->stage, VELMORA_RESOURCE_DIR);
        made->scene->renderer->render();
        return made;
    }();
    return *q;
}

void BM_TowerQuickLine(benchmark::State& s) {
    QuickReport& q = quickReport();
    q.screen.startQuickReport(60 * static_cast<int>(s.range(0)));
    for (int i = 0; i < 30; ++i) {
        q.screen.nextQuickLine();
        q.scene->renderer->render();
    }
    for (auto _ : s) {
        q.screen.nextQuickLine();
        q.scene->renderer->render();
    }
}
BENCHMARK(BM_TowerQuickLine)->Name("tower/quickLine")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TowerClimbVsFloor)->Name("tower/climbVsFloor")->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_TowerClimb)->Name("tower/climb")->Unit(benchmark::kMicrosecond);

// Collects the median (or the single) real time of each benchmark for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (auto c = r.counters.find("full/floor"); c != r.counters.end())
                gInterleaved[name.substr(0, name.find('/'))] = c->second.value;
            for (const char* counter : {"full/anchor", "oneChange/full", "oneChangeOverSteady/full", "idle/full",
                                        "copies/none", "pageTurn/open", "drag/floor", "icons/turn", "climb/floor"})
                for (const std::string& key : {std::string(counter), std::string(counter) + " cpu"})
                    if (auto c = r.counters.find(key); c != r.counters.end())
                        gAlternated[name.substr(0, name.find('/')) + " " + key] = c->second.value;
            if (auto c = r.counters.find("news/frame"); c != r.counters.end()) gNewsPerFrame[name] = c->second.value;
            const double unit = r.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0;
            double ns = r.GetAdjustedRealTime() * unit;
            if (r.run_type == Run::RT_Aggregate || !gMedianNs.count(name)) gMedianNs[name] = ns;
            if (r.run_type == Run::RT_Aggregate || !gMedianCpuNs.count(name))
                gMedianCpuNs[name] = r.GetAdjustedCPUTime() * unit;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // VELMORA_RENDER_SNAPSHOTS=<dir>: also writes both scenes and their floors as PNG.
    if (const char* dir = std::getenv("VELMORA_RENDER_SNAPSHOTS")) {
        for (auto [name, scene] :
             {std::pair{"town", &town()}, std::pair{"battle", &battle()}, std::pair{"mainui", &mainui()}}) {
            scene->renderer->invalidateAll();
            scene->renderer->render();
            scene->renderer->writePng(std::string(dir) + "/" + name + ".png");
            scene->floor.frame();
            cairo_surface_write_to_png(scene->floor.surface, (std::string(dir) + "/" + name + "-floor.png").c_str());
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [](const std::string& a, const std::string& b) {
        if (!gMedianNs.count(a) || !gMedianNs.count(b) || gMedianNs[b] <= 0) return -1.0;
        return gMedianNs[a] / gMedianNs[b];
    };
    std::printf("\nRatios (medians):\n");
    for (const char* scene : {"town", "battle"}) {
        std::string s = scene;
        std::printf("  %-7s full/floor      %.2f  (target <= 1.50; alternated frames: %.2f)\n", scene,
                    ratio(s + "/full", s + "/floor"), gInterleaved.count(s) ? gInterleaved[s] : -1.0);
        std::printf("  %-7s oneChange/full  %.3f (target <= 0.10)\n", scene, ratio(s + "/oneChange", s + "/full"));
        std::printf("  %-7s nothing/full    %.4f (next to nothing)\n", scene, ratio(s + "/nothing", s + "/full"));
    }
    std::printf("  %-7s full/floor      %.2f  (target <= 1.50; alternated frames: %.2f)\n", "mainui",
                ratio("mainui/full", "mainui/floor"), gInterleaved.count("mainui") ? gInterleaved["mainui"] : -1.0);
    std::printf("  %-7s idle/full       %.3f (target <= 0.10)\n", "mainui", ratio("mainui/idle", "mainui/full"));
    std::printf("  %-7s full/floor      %.2f  (target <= 1.50; alternated frames: %.2f)\n", "realbattle",
                ratio("realbattle/full", "realbattle/floor"),
                gInterleaved.count("realbattle") ? gInterleaved["realbattle"] : -1.0);

    // The real screens against their targets, from alternated frames.
    auto alt = [](const std::string& key) { return gAlternated.count(key) ? gAlternated[key] : -1.0; };
    auto line = [](const char* what, double value, const char* op, double target) {
        bool ok = value >= 0 && (op[0] == '<' ? value <= target : value >= target);
        std::printf("  %-48s %7.3f (target %s %.2f)  %s\n", what, value, op, target,
                    value < 0 ? "not run"
                    : ok      ? "ok"
                              : "MISSED");
    };
    std::printf("\nReal screens (alternated frames):\n");
    for (const char* scene : {"mainui", "realbattle"}) {
        std::string s = scene;
        line((s + " full / per-piece floor").c_str(), gInterleaved.count(s) ? gInterleaved[s] : -1.0, "<=", 1.2);
        std::printf("  %-48s %7.3f (the cheapest means: one picture per still layer)\n",
                    (s + " full / cheapest means").c_str(), alt(s + " full/anchor"));
    }
    line("text: a line appended at 5000 lines / at 50", ratio("text/append/5000", "text/append/50"), "<=", 2.0);
    line("mainui one small change / full", alt("mainui oneChange/full"), "<=", 0.02);
    line("mainui one small change / full (CPU)", alt("mainui oneChange/full cpu"), "<=", 0.02);
    std::printf("  %-48s %7.3f, CPU %.3f (the change over a steady frame, the town's animation on)\n",
                "mainui one small change + steady frame / full", alt("mainui oneChangeOverSteady/full"),
                alt("mainui oneChangeOverSteady/full cpu"));
    line("mainui steady frame, own animation / full", alt("mainui idle/full"), "<=", 0.05);
    line("mainui steady frame, own animation / full (CPU)", alt("mainui idle/full cpu"), "<=", 0.05);
    line("mainui steady frame, 3 art copies off stage / none", alt("mainui copies/none"), "<=", 1.05);
    std::printf("  %-48s %7.3f (separate runs: each moves with the state the process leaves the town in)\n",
                "the same, separate runs", ratio("mainui/idleOffscreen3", "mainui/idle"));
    // What the copies cost on their own over a steady town frame, in CPU time
    // (the two frames are not alternated: taking the copies off the stage and
    // back would itself make the children their timelines skipped).
    auto cpuRatio = [](const std::string& a, const std::string& b) {
        if (!gMedianCpuNs.count(a) || !gMedianCpuNs.count(b) || gMedianCpuNs[b] <= 0) return -1.0;
        return gMedianCpuNs[a] / gMedianCpuNs[b];
    };
    line("mainui 3 art copies off stage, alone / steady (CPU)", cpuRatio("mainui/offscreen3Alone", "mainui/idle"),
         "<=", 0.05);
    double news = 0;
    for (const char* name :
         {"town/oneChange", "town/nothing", "battle/oneChange", "battle/nothing", "mainui/idle", "mainui/nothing",
          "mainui/oneChange", "mainui/oneChangeOverSteady", "mainui/idleOffscreen3", "mainui/offscreen3Alone"})
        if (gNewsPerFrame.count(name)) news = std::max(news, gNewsPerFrame[name]);
    line("bag: a page turn / the opening (272 items)", alt("bag pageTurn/open"), "<=", 0.25);
    std::printf("  %-48s %7.1f (16 slots a page)\n", "bag: icons a page turn fills", alt("bag icons/turn"));
    line("bag: a drag frame / its floor", alt("bag drag/floor"), "<=", 1.5);
    line("bag: a drag frame / its floor (CPU)", alt("bag drag/floor cpu"), "<=", 1.5);
    line("tower: a climb frame / its floor", alt("tower climb/floor"), "<=", 1.5);
    line("tower: a climb frame / its floor (CPU)", alt("tower climb/floor cpu"), "<=", 1.5);
    line("tower: a quick report's next line at 600 floors / 60", ratio("tower/quickLine/10", "tower/quickLine/1"),
         "<=", 1.5);
    line("tower: a quick report's next line at 6000 floors / 60", ratio("tower/quickLine/100", "tower/quickLine/1"),
         "<=", 1.5);
    line("tower: C++ allocations on a climb frame",
         gNewsPerFrame.count("tower/climb") ? gNewsPerFrame["tower/climb"] : -1.0, "<=", 0);
    line("C++ allocations on a steady frame (most of any)", news, "<=", 0);
    for (auto [name, scene] : {std::pair{"mainui", &mainui()}, std::pair{"realbattle", &realbattle()}}) {
        const KeptPictures& kept = scene->renderer->keptPictures();
        std::printf("  %-48s %7.2f MB in %zu pictures (cap %.0f MB)\n", (std::string(name) + " kept pictures").c_str(),
                    static_cast<double>(kept.bytes()) / (1 << 20), kept.count(),
                    static_cast<double>(kept.options().capBytes) / (1 << 20));
    }
    // Each scene's masks are those its renderer makes again from none by a full
    // frame and two turns of its steady frames.
    for (auto [name, scene] : {std::pair{"mainui", &mainui()}, std::pair{"realbattle", &realbattle()}}) {
        CoverageMasks& masks = scene->renderer->coverageMasks();
        masks.clear();
        fullFrame(*scene);
        for (int i = 0; i < kWarmFrames; ++i) {
            scene->animate();
            scene->renderer->render();
        }
        std::printf("  %-48s %7.2f MB in %zu masks (cap %.0f MB)\n", (std::string(name) + " shapes' masks").c_str(),
                    static_cast<double>(masks.bytes()) / (1 << 20), masks.count(),
                    static_cast<double>(masks.capBytes()) / (1 << 20));
    }
    benchmark::Shutdown();
    // The scenes are static and hold runs of their own (the real battle's
    // timers among them): the process ends here without taking them down.
    std::fflush(stdout);
    std::_Exit(0);
}
