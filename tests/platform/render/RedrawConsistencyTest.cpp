// A changed-area frame must show what a full redraw of the same display list by
// a fresh renderer shows: blend modes that reach beyond their shape, layers
// reused from earlier frames, and a seeded random scene under random changes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CacheMatrix.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// The frame's words as cairo keeps them (premultiplied ARGB).
using Frame = std::vector<std::uint32_t>;

Frame frameOf(const StageRenderer& r) {
    cairo_surface_t* s = r.surface();
    cairo_surface_flush(s);
    Frame f(static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()));
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(&f[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width())],
                    cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(r.width()) * 4);
    return f;
}

void loadFrame(StageRenderer& r, const Frame& f) {
    cairo_surface_t* s = r.surface();
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * stride,
                    &f[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width())],
                    static_cast<std::size_t>(r.width()) * 4);
    cairo_surface_mark_dirty(s);
}

// Everything drawn again, directly, by a renderer that never drew before (at
// the frame scale given).
Frame fullRedraw(Stage& stage, double scale = 1) {
    StageRenderer fresh(stage);
    fresh.setKeptPictureOptions({0, 3, 4});  // everything drawn directly
    fresh.setScale(scale);
    fresh.render();
    return frameOf(fresh);
}

// `region` drawn by a fresh renderer over `before`: the same clip as the
// changed-area frame, so cairo rasterises exactly as it did there.
Frame redrawUnderClip(Stage& stage, const Frame& before, const DirtyRegion& region) {
    StageRenderer fresh(stage);
    fresh.setKeptPictureOptions({0, 3, 4});
    loadFrame(fresh, before);
    stage.dirty().clear();
    for (std::size_t i = 0; i < region.size(); ++i) stage.dirty().add(region[i]);
    if (region.all()) stage.dirty().addAll();
    fresh.render();
    return frameOf(fresh);
}

int maxChannelDifference(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {0, 8, 16, 24}) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

// "" when the frames agree (within `tolerance` per channel), else where not.
std::string compare(const Frame& got, const Frame& want, int width, int tolerance) {
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (maxChannelDifference(got[i], want[i]) > tolerance) {
            std::ostringstream out;
            out << "at (" << i % static_cast<std::size_t>(width) << ", " << i / static_cast<std::size_t>(width)
                << ") 0x" << std::hex << got[i] << " instead of 0x" << want[i];
            return out.str();
        }
    }
    return "";
}

std::shared_ptr<Shape> square(std::uint32_t color, double x, double y, double side, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, side, side);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// A square that counts the times it is drawn.
struct CountedSquare : Shape {
    int draws = 0;
    CountedSquare(std::uint32_t color, double x, double y, double side) {
        graphics().beginFill(color);
        graphics().drawRect(x, y, side, side);
        graphics().endFill();
    }
    void renderContent(RenderContext& ctx) override {
        ++draws;
        Shape::renderContent(ctx);
    }
};

std::shared_ptr<Shape> circle(std::uint32_t color, double x, double y, double radius, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawCircle(0, 0, radius);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

class Redraw : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(200, 100);
    StageRenderer renderer{*stage};

    // Renders the change and checks the frame against a fresh full redraw.
    void renderAndCompare() {
        renderer.render();
        const Frame frame = frameOf(renderer);
        EXPECT_EQ(compare(frame, fullRedraw(*stage), renderer.width(), 0), "");
    }
};

}  // namespace

// "alpha" and "erase" act on the layer that encloses them; with none, they
// draw nothing, so the stage beneath is never wiped.
TEST_F(Redraw, AlphaAndEraseWithoutAnEnclosingLayerDrawNothing) {
    stage->addChild(square(0xFF0000, 0, 0, 200));  // the red backdrop
    auto knockout = circle(0x0000FF, 20, 20, 15);
    knockout->setBlendMode(BlendMode::Alpha);
    stage->addChild(knockout);
    auto green = square(0x00FF00, 150, 60, 20);
    stage->addChild(green);
    renderAndCompare();
    green->setX(160);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(152, 65), 0xFFFF0000u);
    EXPECT_EQ(renderer.pixel(100, 50), 0xFFFF0000u);
    EXPECT_EQ(renderer.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(renderer.pixel(165, 65), 0xFF00FF00u);

    knockout->setBlendMode(BlendMode::Normal);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(20, 20), 0xFF0000FFu);
    for (const BlendMode mode : {BlendMode::Alpha, BlendMode::Erase}) {
        knockout->setBlendMode(mode);
        renderAndCompare();
        EXPECT_EQ(renderer.pixel(100, 50), 0xFFFF0000u);
        EXPECT_EQ(renderer.pixel(20, 20), 0xFFFF0000u);
        knockout->setBlendMode(BlendMode::Normal);
        renderAndCompare();
    }
}

// Inside a "layer" group, "alpha" keeps the group only where the shape is and
// "erase" cuts the shape out of it; moving the shape redraws the same way.
TEST_F(Redraw, AlphaAndEraseShapeTheirEnclosingLayer) {
    stage->addChild(square(0xFF0000, 0, 0, 200));
    auto group = std::make_shared<Sprite>();
    group->addChild(square(0x0000FF, 10, 10, 80));
    auto cutter = circle(0, 50, 50, 20);
    group->addChild(cutter);
    group->setBlendMode(BlendMode::Layer);
    stage->addChild(group);

    cutter->setBlendMode(BlendMode::Alpha);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(50, 50), 0xFF0000FFu);  // inside the shape: the group
    EXPECT_EQ(renderer.pixel(15, 15), 0xFFFF0000u);  // outside it: the backdrop
    EXPECT_EQ(renderer.pixel(150, 50), 0xFFFF0000u);
    cutter->setX(60);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(35, 50), 0xFFFF0000u);
    EXPECT_EQ(renderer.pixel(75, 50), 0xFF0000FFu);

    cutter->setBlendMode(BlendMode::Erase);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(60, 50), 0xFFFF0000u);  // cut out
    EXPECT_EQ(renderer.pixel(15, 15), 0xFF0000FFu);
    cutter->setX(30);
    renderAndCompare();
    EXPECT_EQ(renderer.pixel(75, 50), 0xFF0000FFu);
}

// A layer group drawn whole does not depend on where earlier frames drew it.
TEST_F(Redraw, ReusedLayersKeepNothingOfEarlierFrames) {
    auto glow = std::make_shared<Sprite>();
    glow->addChild(circle(0x3366CC, 0, 0, 20, 0.6));
    glow->addChild(circle(0xCC6633, 12, 8, 20, 0.6));
    glow->setBlendMode(BlendMode::Add);
    glow->setPosition(40, 50);
    stage->addChild(square(0x202020, 0, 0, 200));
    stage->addChild(glow);
    renderAndCompare();
    glow->setPosition(100, 50);
    renderer.invalidateAll();
    renderAndCompare();
    glow->setPosition(60.5, 30.25);
    renderAndCompare();
}

namespace {

// A random display list and random changes to it, from a seed.
class RandomScene {
public:
    RandomScene(Stage& stage, unsigned seed) : stage_(stage), rng_(seed) {
        picture_ = BitmapData::create(24, 16, true, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                picture_->setPixel32(x, y,
                                     0xFF000000u | (std::uint32_t(x * 10) << 16) | (std::uint32_t(y * 15) << 8) |
                                         (x < 12 ? 0x40u : 0xC0u));
        stage_.addChild(square(0x336699, 0, 0, 160));
        containers_.push_back(nullptr);  // the stage itself
        for (int i = 0; i < 6; ++i) add(containerAt(pick(containers_.size())), 0);
    }

    // Adds `count` effects that change on every frame (a glow turning, a
    // walker walking) over the still scene, most composed with a mode that
    // reads what lies below them.
    void addAnimations(int count) {
        for (int i = 0; i < count; ++i) {
            DisplayObjectContainer& parent = containerAt(pick(containers_.size()));
            auto effect = pick(2) == 0 ? circle(colour(), real(0, 60), real(0, 60), real(6, 20), real(0.4, 1))
                                       : square(colour(), real(0, 60), real(0, 60), real(6, 30), real(0.4, 1));
            if (pick(4) != 0) effect->setBlendMode(randomBlend(false));
            // Anywhere among the still children, not only on top.
            parent.addChildAt(effect, pick(static_cast<std::size_t>(parent.numChildren()) + 1));
            animated_.push_back(effect);
        }
    }

    // One frame of the effects: each turns and moves a little.
    void animate() {
        for (const auto& effect : animated_) {
            effect->setRotation(effect->rotation() + 7);
            effect->setX(effect->x() + (effect->x() < 100 ? 1.5 : -40));
        }
    }

    // One random change; says what it did (for the failure message).
    std::string mutate() {
        const int what = pick(12);
        if (objects_.empty() || what == 0) {
            add(containerAt(pick(containers_.size())), 1);
            return "add";
        }
        const std::size_t index = static_cast<std::size_t>(pick(objects_.size()));
        DisplayObject& o = *objects_[index];
        switch (what) {
        case 1:
            if (pick(4) == 0) {
                o.setPosition(real(170, 400), real(-200, 300));
                return "move off stage";
            }
            o.setPosition(real(-20, 150), real(-20, 110));
            return "move";
        case 2: o.setRotation(real(-180, 180)); return "rotate";
        case 3: o.setScaleX(pick(3) == 0 ? -1 : real(0.5, 1.5)); return "scale";
        case 4: o.setAlpha(pick(3) == 0 ? 1 : real(0.2, 1)); return "alpha";
        case 5:
            o.setBlendMode(randomBlend());
            return "blend " + std::string(std::string(blendModeName(o.blendMode())).c_str());
        case 6: o.setVisible(!o.visible()); return "visibility";
        case 7:
            o.setCacheAsBitmap(!o.cacheAsBitmap());
            // Half the pictures turned on are kept with a fixed matrix.
            if (o.cacheAsBitmap() && pick(2) == 0) {
                const double scale = real(0.5, 2);
                setCacheAsBitmapMatrix(o, Matrix(scale, 0, 0, scale, 0, 0));
                return "cache with a matrix";
            }
            setCacheAsBitmapMatrix(o, std::nullopt);
            return "cache";
        case 8: o.setFilters(randomFilters()); return "filters";
        case 9:
            if (auto* parent = o.parent()) {
                if (parent->numChildren() > 1)
                    parent->setChildIndex(o, pick(static_cast<std::size_t>(parent->numChildren())));
                return "reorder";
            }
            return "none";
        case 10: remove(index); return "remove";
        default:
            if (auto* s = dynamic_cast<Sprite*>(&o)) {
                if (pick(2) == 0) {
                    s->setScrollRect(Rectangle{real(0, 20), real(0, 20), real(10, 60), real(10, 60)});
                } else {
                    s->setScrollRect(std::nullopt);
                }
                return "scroll rectangle";
            }
            if (auto* t = dynamic_cast<TextField*>(&o)) {
                t->setText(pick(2) == 0 ? "变化" : "Aa 12");
                return "text";
            }
            if (o.mask() && pick(2) == 0) {
                o.mask()->setPosition(real(0, 30), real(0, 30));
                return "move mask";
            }
            o.setMask(pick(2) == 0 ? circle(0, real(0, 30), real(0, 30), real(5, 25)) : nullptr);
            return "mask";
        }
    }

private:
    int pick(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_)); }
    double real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    std::uint32_t colour() { return static_cast<std::uint32_t>(rng_()) & 0xFFFFFF; }

    DisplayObjectContainer& containerAt(int i) {
        auto& c = containers_[static_cast<std::size_t>(i)];
        return c ? static_cast<DisplayObjectContainer&>(*c) : static_cast<DisplayObjectContainer&>(stage_);
    }

    BlendMode randomBlend(bool withNormal = true) {
        static constexpr BlendMode kModes[] = {
            BlendMode::Normal,  BlendMode::Layer,     BlendMode::Add,        BlendMode::Screen,   BlendMode::Multiply,
            BlendMode::Lighten, BlendMode::Darken,    BlendMode::Difference, BlendMode::Subtract, BlendMode::Invert,
            BlendMode::Overlay, BlendMode::Hardlight, BlendMode::Alpha,      BlendMode::Erase};
        if (!withNormal) return kModes[1 + pick(std::size(kModes) - 1)];
        return pick(3) == 0 ? BlendMode::Normal : kModes[pick(std::size(kModes))];
    }

    FilterList randomFilters() {
        FilterList list;
        switch (pick(4)) {
        case 0: list.push_back(std::make_shared<BlurFilter>(real(1, 6), real(1, 6), 1 + pick(2))); break;
        case 1: list.push_back(std::make_shared<GlowFilter>(colour(), 1, real(2, 8), real(2, 8), 2, 1)); break;
        case 2: list.push_back(std::make_shared<DropShadowFilter>()); break;
        default: break;
        }
        return list;
    }

    std::shared_ptr<DisplayObject> leaf() {
        switch (pick(5)) {
        case 0: return square(colour(), real(-10, 40), real(-10, 40), real(4, 40), pick(2) ? 1 : real(0.3, 1));
        case 1: return circle(colour(), real(-10, 40), real(-10, 40), real(3, 25), pick(2) ? 1 : real(0.3, 1));
        case 2: {
            auto b = std::make_shared<Bitmap>(picture_);
            b->setPosition(real(-10, 40), real(-10, 40));
            return b;
        }
        case 3: {
            auto t = TextField::create();
            t->setText(pick(2) == 0 ? "字样 Text" : "标签");
            t->setTextColor(colour());
            t->setPosition(real(-10, 40), real(-10, 40));
            return t;
        }
        default: {
            auto s = std::make_shared<Shape>();
            s->graphics().lineStyle(real(1, 4), colour());
            s->graphics().moveTo(0, 0);
            s->graphics().curveTo(real(0, 40), real(0, 40), real(0, 40), real(0, 40));
            s->setPosition(real(-10, 40), real(-10, 40));
            return s;
        }
        }
    }

    void decorate(DisplayObject& o) {
        if (pick(4) == 0) o.setRotation(real(-90, 90));
        if (pick(5) == 0) o.setScaleX(-1);
        if (pick(4) == 0) o.setAlpha(real(0.3, 1));
        if (pick(3) == 0) o.setBlendMode(randomBlend());
        if (pick(6) == 0) o.setFilters(randomFilters());
        if (pick(6) == 0) o.setCacheAsBitmap(true);
    }

    void add(DisplayObjectContainer& parent, int depth) {
        std::shared_ptr<DisplayObject> o;
        if (depth < 3 && pick(3) == 0) {
            auto s = std::make_shared<Sprite>();
            s->setPosition(real(0, 120), real(0, 80));
            if (pick(2) == 0) {
                s->graphics().beginFill(colour(), real(0.3, 1));
                s->graphics().drawRect(0, 0, real(10, 50), real(10, 50));
                s->graphics().endFill();
            }
            for (int i = 0, n = 1 + pick(3); i < n; ++i) add(*s, depth + 1);
            if (pick(5) == 0) s->setScrollRect(Rectangle{0, 0, real(10, 60), real(10, 60)});
            if (pick(6) == 0) s->setMask(circle(0, real(0, 30), real(0, 30), real(8, 30)));
            containers_.push_back(s);
            o = s;
        } else {
            o = leaf();
        }
        decorate(*o);
        parent.addChild(o);
        objects_.push_back(o);
    }

    void remove(std::size_t index) {
        auto o = objects_[index];
        if (auto* parent = o->parent()) parent->removeChild(*o);
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    Stage& stage_;
    std::mt19937 rng_;
    std::shared_ptr<BitmapData> picture_;
    std::vector<std::shared_ptr<DisplayObject>> objects_;
    std::vector<std::shared_ptr<Sprite>> containers_;
    std::vector<std::shared_ptr<DisplayObject>> animated_;
};

}  // namespace

namespace {

struct PropertyCase {
    const char* name;
    KeptPictureOptions kept;
    int clipTolerance;
    double scale = 1;
    int animations = 0;   // effects changing on every frame, most blended
    int changeEvery = 4;  // with animations, a random change every so many frames
};

void PrintTo(const PropertyCase& c, std::ostream* out) { *out << c.name; }

// The seeds the property test runs: 1 to 60, or the range set in
// VELMORA_REDRAW_SEEDS ("FIRST-LAST", or one seed) for a longer search.
std::pair<unsigned, unsigned> propertySeeds() {
    std::pair<unsigned, unsigned> seeds{1, 60};
    if (const char* set = std::getenv("VELMORA_REDRAW_SEEDS")) {
        unsigned first = 0, last = 0;
        const int read = std::sscanf(set, "%u-%u", &first, &last);
        if (read >= 1 && first > 0) seeds = {first, read == 2 && last >= first ? last : first};
    }
    return seeds;
}

// Plays one seed's scene under its changes; "" when every frame agreed, else
// the first disagreement and the changes that led to it.
std::string playSeed(const PropertyCase& c, unsigned seed, std::size_t& framesWithPictures) {
    auto stage = Stage::create(160, 120);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions(c.kept);
    renderer.setScale(c.scale);
    RandomScene scene(*stage, seed);
    scene.addAnimations(c.animations);
    renderer.render();
    Frame previous = frameOf(renderer);
    if (std::string d = compare(previous, fullRedraw(*stage, c.scale), renderer.width(), 0); !d.empty())
        return "first frame: " + d;
    std::string history;
    for (int step = 0; step < 30; ++step) {
        // Some frames change nothing but what the pictures are made of.
        if (c.animations > 0) scene.animate();
        // With animations, most frames change nothing else.
        const bool mutates = c.animations == 0 || step % c.changeEvery == 0;
        history += step % 3 == 2 ? std::string("redraw all; ") : mutates ? scene.mutate() + "; " : "animate; ";
        if (step % 3 == 2) renderer.invalidateAll();
        if (!renderer.render()) continue;
        const Frame frame = frameOf(renderer);
        const DirtyRegion region = renderer.lastRegion();
        if (c.scale == 1) {
            if (std::string d =
                    compare(frame, redrawUnderClip(*stage, previous, region), renderer.width(), c.clipTolerance);
                !d.empty())
                return "under the same clip " + d + " after " + history;
        }
        // Seeds 1 to 3,000 differ from a full redraw by 10 levels at most.
        if (std::string d = compare(frame, fullRedraw(*stage, c.scale), renderer.width(), 12); !d.empty())
            return "against a full redraw " + d + " after " + history;
        if (renderer.keptPictures().bytes() > c.kept.capBytes) return "kept pictures above the cap";
        if (renderer.keptPictures().count() > 0) ++framesWithPictures;
        previous = frame;
    }
    return "";
}

}  // namespace

// Every changed-area frame equals the same area drawn by a fresh renderer under
// the same clip (exactly when everything is drawn directly; composing a kept
// picture rounds its half-covered pixels once more); and it equals a full
// redraw by a fresh renderer up to the few levels by which cairo's
// antialiasing and rounding differ under a smaller clip (anything stale or
// wiped differs by far more). With pictures kept, a tiny cap makes them evict
// each other, and the memory never goes above the cap. The same holds for
// frames drawn larger or smaller than the stage (a resized window), compared
// with full redraws at that scale.
class RedrawProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(RedrawProperty, ChangedAreaFramesEqualFreshRedrawsOfRandomScenes) {
    const PropertyCase& c = GetParam();
    const auto [first, last] = propertySeeds();
    std::size_t framesWithPictures = 0;
    for (unsigned seed = first; seed <= last; ++seed)
        EXPECT_EQ(playSeed(c, seed, framesWithPictures), "") << c.name << " seed " << seed;
    // The scenes did draw through kept pictures.
    if (c.kept.capBytes > 0 && last - first >= 29) {
        EXPECT_GT(framesWithPictures, 50u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedrawProperty,
    ::testing::Values(
        PropertyCase{"drawn directly", {0, 3, 4}, 0}, PropertyCase{"pictures kept", {std::size_t{64} << 20, 1, 1}, 2},
        PropertyCase{"pictures kept under a tiny cap", {24 * 1024, 1, 1}, 2},
        PropertyCase{"drawn directly at 1.6 times", {0, 3, 4}, 0, 1.6},
        PropertyCase{"pictures kept at 0.7 times", {std::size_t{64} << 20, 1, 1}, 2, 0.7},
        PropertyCase{"pictures kept below animated blends", {std::size_t{64} << 20, 1, 1}, 2, 1, 3},
        PropertyCase{"pictures kept below animated blends, held three frames", {std::size_t{64} << 20, 3, 2}, 2, 1, 2},
        // Still long enough below the animations for the frame below them to
        // be kept and drawn from.
        PropertyCase{
            "animations over still scenes, a change now and then", {std::size_t{64} << 20, 1, 1}, 2, 1, 2, 10}),
    [](const ::testing::TestParamInfo<PropertyCase>& param) {
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// A panel kept as a picture shows a change made deep inside it (a shape three
// containers down recoloured, a mask that lives elsewhere moved), and is kept
// again once still.
TEST(KeptPictures, AChangeDeepInsideDropsThePicture) {
    auto stage = Stage::create(200, 100);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 2, 2});
    auto panel = std::make_shared<Sprite>();
    auto row = std::make_shared<Sprite>();
    auto cell = std::make_shared<Sprite>();
    auto deep = square(0x00AA00, 4, 4, 20);
    cell->addChild(deep);
    cell->addChild(circle(0x884400, 40, 14, 10));
    row->addChild(cell);
    row->addChild(square(0x2222CC, 60, 0, 30));
    panel->addChild(square(0x333333, 0, 0, 120));
    panel->addChild(row);
    panel->setPosition(10.5, 5);
    auto clipped = std::make_shared<Sprite>();
    clipped->addChild(square(0xCC2222, 0, 0, 40));
    clipped->addChild(circle(0xEEEEEE, 20, 20, 8));
    clipped->setPosition(140, 30);
    panel->addChild(clipped);
    auto window = square(0, 0, 0, 30);  // the mask lives on the stage, not in the panel
    window->setPosition(150, 30);
    clipped->setMask(window);
    stage->addChild(panel);
    stage->addChild(window);
    auto other = square(0xFFFF00, 180, 80, 10);
    stage->addChild(other);

    auto settle = [&] {
        for (int i = 0; i < 4; ++i) {
            other->setX(other->x() == 180 ? 181 : 180);  // frames that draw over the panel's neighbour
            renderer.invalidateAll();
            renderer.render();
        }
    };
    settle();
    ASSERT_GE(renderer.keptPictures().count(), 1u);
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");

    auto* deepShape = static_cast<Shape*>(deep.get());
    deepShape->graphics().clear();
    deepShape->graphics().beginFill(0xFF00FF);
    deepShape->graphics().drawRect(0, 0, 20, 20);
    deepShape->graphics().endFill();
    renderer.render();
    EXPECT_EQ(renderer.pixel(25, 19), 0xFFFF00FFu);
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    settle();
    EXPECT_EQ(renderer.pixel(25, 19), 0xFFFF00FFu);

    window->setX(165);  // shows the clipped square's right end, hides its left
    renderer.render();
    EXPECT_EQ(renderer.pixel(185, 40), 0xFFCC2222u);
    EXPECT_EQ(renderer.pixel(155, 40), 0xFFFFFFFFu);
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    settle();
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
}

// A list scrolled by whole pixels (its rows half a pixel across): each
// row's picture moves with the row instead of the row being drawn again, every
// frame the same as a fresh redraw; a move by a fraction of a pixel draws the
// rows again.
TEST(KeptPictures, RowsOfAListScrolledByWholePixelsMoveTheirPictures) {
    auto stage = Stage::create(200, 100);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 2, 2});
    auto list = std::make_shared<Sprite>();
    list->setPosition(10, 10);
    list->setScrollRect(Rectangle(0, 0, 120, 60));
    auto content = std::make_shared<Sprite>();
    content->setX(0.5);
    list->addChild(content);
    std::vector<std::shared_ptr<CountedSquare>> counted;
    for (int i = 0; i < 6; ++i) {
        auto row = std::make_shared<Sprite>();
        row->addChild(square(0x224466 + 0x101010 * static_cast<std::uint32_t>(i), 0, 0, 28));
        row->addChild(circle(0xEEDD00, 50, 14, 9, 0.7));
        counted.push_back(std::make_shared<CountedSquare>(0xAA3311, 80, 4, 20));
        row->addChild(counted.back());
        row->setY(30 * i);
        content->addChild(row);
    }
    stage->addChild(list);
    const auto draws = [&] {
        int n = 0;
        for (const auto& c : counted) n += c->draws;
        return n;
    };
    int drawnByRenderer = 0;  // the fresh redraws the frames are compared with draw too
    const auto step = [&](double dy) {
        content->setY(content->y() + dy);
        const int before = draws();
        renderer.render();
        drawnByRenderer += draws() - before;
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "") << content->y();
    };
    for (int i = 0; i < 6; ++i) step(-1);
    ASSERT_GE(renderer.keptPictures().count(), 2u);
    const int settled = drawnByRenderer;
    for (int i = 0; i < 40; ++i) step(-3);
    for (int i = 0; i < 40; ++i) step(3);
    // Drawn directly, the rows in the window would draw about 240 times in
    // those 80 frames; only a row coming into the window is drawn, until its
    // picture is made.
    EXPECT_LT(drawnByRenderer - settled, 40) << "the rows' pictures move with them";
    const int whole = drawnByRenderer;
    step(-0.5);
    EXPECT_GT(drawnByRenderer, whole) << "a move by a fraction of a pixel draws the rows again";
}

// A change wholly off the screen (an effect turning beside the stage, "add"
// blended) leaves the picture of the panel holding it as it is; once the
// effect comes on screen the panel is drawn directly, the effect adding to
// what lies below it.
TEST(KeptPictures, ChangesWhollyOffTheScreenKeepThePicture) {
    auto stage = Stage::create(200, 100);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 2, 3});
    stage->addChild(square(0x203040, 0, 0, 200));
    auto panel = std::make_shared<Sprite>();
    for (int i = 0; i < 5; ++i)
        panel->addChild(square(0x44AA00 + 0x10 * static_cast<std::uint32_t>(i), 10 + 30 * i, 20, 24));
    auto effect = circle(0x402010, 260, 50, 20);
    effect->setBlendMode(BlendMode::Add);
    panel->addChild(effect);
    stage->addChild(panel);
    for (int i = 0; i < 4; ++i) {  // still frames drawn: the panel is kept
        effect->setRotation(effect->rotation() + 9);
        renderer.invalidateAll();
        renderer.render();
    }
    ASSERT_EQ(renderer.keptPictures().count(), 1u);
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    for (int i = 0; i < 5; ++i) {
        effect->setRotation(effect->rotation() + 9);
        effect->setX(effect->x() + 1);
        EXPECT_FALSE(renderer.render());  // nothing on screen changed
        EXPECT_EQ(renderer.keptPictures().count(), 1u);
    }
    effect->setX(150);
    renderer.render();
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    for (int i = 0; i < 4; ++i) {
        effect->setRotation(effect->rotation() + 9);
        renderer.render();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    }
}

// A panel whose picture holds only what lies below an animation in it: once
// the animation stops, the picture is made again to hold the still pieces
// above it too, so that a full redraw composes them instead of drawing them;
// when it moves again it shows as a fresh drawing shows it.
TEST(KeptPictures, APictureBelowAnAnimationGrowsOnceItStops) {
    auto stage = Stage::create(200, 100);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 2, 1, 4});
    auto panel = std::make_shared<Sprite>();
    panel->addChild(square(0x203040, 0, 0, 100));
    auto walker = circle(0xE0A030, 20, 50, 8);
    panel->addChild(walker);
    auto above = std::make_shared<CountedSquare>(0x40C060, 60, 10, 30);
    panel->addChild(above);
    panel->addChild(circle(0xC04060, 150, 50, 20));
    stage->addChild(panel);
    auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            walker->setX(walker->x() + 1);
            renderer.render();
        }
    };
    auto fullFrameDraws = [&] {
        const int before = above->draws;
        renderer.invalidateAll();
        renderer.render();
        return above->draws - before;
    };
    walk(6);
    ASSERT_GE(renderer.keptPictures().count(), 1u);
    EXPECT_EQ(fullFrameDraws(), 1) << "the picture holds only what lies below the walker";
    for (int i = 0; i < 2 * 4 + 2 * 2 + 2; ++i) {  // the walker stands still
        renderer.invalidateAll();
        renderer.render();
    }
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    EXPECT_EQ(fullFrameDraws(), 0) << "the picture holds the pieces above the walker too";
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    walk(3);
    EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
}

// A hidden child takes no part in its holder's extent: moved while hidden, it
// shows at its new place once shown, as a fresh drawing shows it; a text
// drawn from its picture shows each change made to it.
TEST(KeptPictures, HiddenChildrenAndTextsShowTheirChanges) {
    auto stage = Stage::create(200, 100);
    stage->setColor(0x000000);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 2, 2});
    auto holder = std::make_shared<Sprite>();
    holder->addChild(square(0x336699, 0, 0, 40));
    auto hidden = square(0xE0A030, 10, 10, 16);
    hidden->setVisible(false);
    holder->addChild(hidden);
    auto label = TextField::create();
    label->setText("灯塔 7");
    label->setTextColor(0xFFFFFF);
    label->setPosition(60.4, 30.7);
    holder->addChild(label);
    stage->addChild(holder);
    auto settle = [&] {
        for (int i = 0; i < 4; ++i) {
            renderer.invalidateAll();
            renderer.render();
        }
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"moved while hidden", [&] { hidden->setPosition(150, 60); }},
        {"shown", [&] { hidden->setVisible(true); }},
        {"text changed", [&] { label->setText("灯塔 12"); }},
        {"text recoloured", [&] { label->setTextColor(0xFF8040); }},
        {"text moved by part of a pixel", [&] { label->setX(61.1); }},
        {"holder tinted",
         [&] {
             ColorTransform tint;
             tint.blueOffset = 80;
             holder->setColorTransform(tint);
         }},
        {"hidden again and moved",
         [&] {
             hidden->setVisible(false);
             hidden->setPosition(100, 5);
         }},
    };
    settle();
    for (const Step& step : steps) {
        step.change();
        renderer.render();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "") << step.name;
        settle();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "") << step.name << ", settled";
    }
    // Drawn directly (no renderer's store of pictures) it looks the same.
    BitmapData direct(200, 100, false, 0xFF000000);
    direct.draw(*stage);
    int worst = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t a = renderer.pixel(x, y), b = direct.getPixel32(x, y);
            for (int sh = 0; sh < 24; sh += 8)
                worst =
                    std::max(worst, std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
        }
    EXPECT_LE(worst, 2);
}

// Below an animation over a still screen, the changed-area frames start from a
// copy of the frame as it stands below the animation (a frame's worth of the
// kept pictures' memory). A change below the animation (deep inside a panel,
// a piece added or taken away, the stage's colour), above it or to the
// animation's own holder shows in the next frames as a fresh drawing shows
// it, and the copy is taken again once what lies below is still.
TEST(KeptPictures, AnimationsOverStillScreensDrawFromTheFrameBelowThem) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::pair<int, int> at;  // a pixel the change shows at
        std::uint32_t shows;
    };
    auto stage = Stage::create(200, 100);
    auto below = std::make_shared<Sprite>();
    auto ground = square(0x336699, 0, 0, 200);
    below->addChild(ground);
    auto row = std::make_shared<Sprite>();
    for (int i = 0; i < 4; ++i)
        row->addChild(square(0x44AA00 + 0x20 * static_cast<std::uint32_t>(i), 10 + 45 * i, 30, 30));
    below->addChild(row);
    auto holder = std::make_shared<Sprite>();
    auto walker = circle(0xFFCC00, 20, 50, 8);
    holder->addChild(walker);
    auto above = square(0xCC2222, 120, 40, 30, 0.5);
    stage->addChild(below);
    stage->addChild(holder);
    stage->addChild(above);
    auto added = square(0xFFFFFF, 60, 62, 12);
    const Case cases[] = {
        {"a piece deep inside a panel below recoloured",
         [&] {
             auto& g = static_cast<Shape&>(*row->getChildAt(1)).graphics();
             g.clear();
             g.beginFill(0x00FFFF);
             g.drawRect(0, 0, 30, 30);
             g.endFill();
         },
         {60, 35},
         0xFF00FFFFu},
        {"a piece added below", [&] { row->addChild(added); }, {65, 66}, 0xFFFFFFFFu},
        {"a piece below taken away", [&] { row->removeChild(*added); }, {65, 66}, 0xFF336699u},
        {"the stage's colour", [&] { ground->setVisible(false), stage->setColor(0x102030); }, {5, 5}, 0xFF102030u},
        {"a piece above moved", [&] { above->setX(60); }, {135, 35}, 0xFF102030u},
        {"the animation's holder moved", [&] { holder->setY(20); }, {5, 5}, 0xFF102030u},
    };
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 1, 2});
    const std::size_t frameBytes = 200 * 100 * 4;
    auto walk = [&](int frames, const char* name) {
        for (int i = 0; i < frames; ++i) {
            walker->setX(walker->x() < 170 ? walker->x() + 3 : 20);
            renderer.render();
            ASSERT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "")
                << name << ", frame " << i;
        }
    };
    walk(12, "settling");
    ASSERT_GE(renderer.keptPictures().bytes(), frameBytes);
    for (const Case& c : cases) {
        c.change();
        walk(2, c.name);
        EXPECT_EQ(renderer.pixel(c.at.first, c.at.second), c.shows) << c.name;
        walk(60, c.name);  // the walker crosses what changed, from the frame below it taken again
        EXPECT_GE(renderer.keptPictures().bytes(), frameBytes) << c.name;
    }
}

// A turned picture below an animation draws the same pixels under any clip
// (its edges are rasterised whole), so the frame's copy below the animation
// is taken over it as over anything still: the pieces below are drawn no more
// while the walker crosses them, and every frame shows what a fresh drawing
// shows.
TEST(KeptPictures, AFrameBelowAnAnimationIsCopiedOverATurnedPicture) {
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smoothed" : "not smoothed");
        auto stage = Stage::create(200, 100);
        stage->addChild(square(0x336699, 0, 0, 200));
        auto picture = BitmapData::create(40, 24, true, 0);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                picture->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 10) << 8);
        auto turned = std::make_shared<Bitmap>(picture);
        turned->setSmoothing(smooth);
        turned->setPosition(50.37, 20.81);
        turned->setRotation(33.5);
        stage->addChild(turned);
        auto below = std::make_shared<CountedSquare>(0x40C060, 90, 40, 30);
        stage->addChild(below);
        auto walker = circle(0xFFCC00, 40, 55, 8);
        stage->addChild(walker);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions({std::size_t{8} << 20, 1, 2, 4});
        auto walk = [&](int n) {
            int draws = 0;
            for (int i = 0; i < n; ++i) {
                walker->setX(walker->x() < 140 ? walker->x() + 3 : 40);
                const int before = below->draws;
                renderer.render();
                draws += below->draws - before;
                EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "") << "frame " << i;
            }
            return draws;
        };
        walk(60);
        EXPECT_EQ(walk(30), 0) << "in the copy below the walker, the turned picture with it";
    }
}

// The frame's copy below an animation is taken again further on once the
// animation stops and something above it keeps changing: a piece between the
// two is then in the copy, no longer drawn in each changed-area frame.
TEST(KeptPictures, TheFrameBelowAnAnimationIsTakenAgainAboveItOnceItStops) {
    auto stage = Stage::create(200, 100);
    stage->addChild(square(0x336699, 0, 0, 200));
    auto walker = circle(0xFFCC00, 20, 50, 8);
    stage->addChild(walker);
    auto between = std::make_shared<CountedSquare>(0x40C060, 100, 20, 60);
    stage->addChild(between);
    auto blinker = square(0xCC2222, 120, 40, 12);
    stage->addChild(blinker);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({std::size_t{8} << 20, 1, 2, 4});
    auto frames = [&](int n, bool walking) {
        int draws = 0;  // by the renderer (the fresh drawing compared with draws it too)
        for (int i = 0; i < n; ++i) {
            if (walking) walker->setX(walker->x() < 60 ? walker->x() + 2 : 20);
            blinker->setX(i % 2 ? 120 : 121);
            const int before = between->draws;
            renderer.render();
            draws += between->draws - before;
            EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "") << "frame " << i;
        }
        return draws;
    };
    frames(40, true);
    EXPECT_EQ(frames(8, true), 8) << "drawn over the copy below the walker";
    frames(40, false);
    EXPECT_EQ(frames(8, false), 0) << "in the copy taken below the blinker";
    EXPECT_EQ(frames(8, true), 8) << "the walker walks again";
}

// Scenes the random ones once found drawn wrong, each reduced to its fault:
// a second piece under a blend mode, or a piece turned to "erase" inside a
// "layer", changes how the whole container is composed; "alpha" deep inside a
// layer clears it beyond the bounds of what holds it; a panel kept as a picture behind a soft edge (a scroll window off
// the pixel grid) composed differently from its pieces drawn one by one; a
// turned bitmap inside a kept panel drawn a few levels off where only part of
// it was redrawn; turned text in a kept panel a pixel off; and
// a change hidden by a window was missing from the picture inside the window
// once the window grew.
TEST(KeptPictures, ScenesOnceDrawnWrong) {
    const KeptPictureOptions kept{std::size_t{64} << 20, 1, 1};
    // Below a panel, it keeps the window holding both from being kept whole.
    auto glowBelow = [] {
        auto glow = circle(0x303030, 8, 8, 6);
        glow->setBlendMode(BlendMode::Add);
        return glow;
    };
    auto settle = [](StageRenderer& renderer) {
        for (int i = 0; i < 3; ++i) {
            renderer.invalidateAll();
            renderer.render();
        }
    };
    {
        SCOPED_TRACE("a second piece under a blend mode");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        stage->addChild(square(0x3060A0, 0, 0, 120));
        auto blended = std::make_shared<Sprite>();
        blended->setBlendMode(BlendMode::Overlay);
        auto first = square(0xC08020, 40, 30, 30);
        first->setBlendMode(BlendMode::Difference);
        blended->addChild(first);
        stage->addChild(blended);
        renderer.render();
        blended->addChild(square(0x20C040, 20, 10, 24));  // above the first, beside most of it
        renderer.render();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 0), "");
    }
    for (const bool added : {false, true}) {
        // "erase" makes the "layer" around it compose its pieces first, so the
        // overlay beside it no longer meets the backdrop.
        SCOPED_TRACE(added ? "a piece with \"erase\" added to a layer" : "a piece of a layer turned to \"erase\"");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        stage->addChild(square(0x3060A0, 0, 0, 120));
        auto layer = std::make_shared<Sprite>();
        layer->setBlendMode(BlendMode::Layer);
        auto inner = std::make_shared<Sprite>();
        inner->addChild(square(0xC08020, 10, 10, 30));
        layer->addChild(inner);
        auto overlay = square(0x20C040, 60, 20, 30);
        overlay->setBlendMode(BlendMode::Overlay);
        layer->addChild(overlay);
        auto cutter = circle(0, 20, 20, 6);
        if (!added) inner->addChild(cutter);
        stage->addChild(layer);
        renderer.render();
        if (added) {
            cutter->setBlendMode(BlendMode::Erase);
            inner->addChild(cutter);
        } else {
            cutter->setBlendMode(BlendMode::Erase);
        }
        renderer.render();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 0), "");
    }
    {
        SCOPED_TRACE("a panel behind a scroll window off the pixel grid");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions(kept);
        stage->addChild(square(0x202020, 0, 0, 120));
        auto window = std::make_shared<Sprite>();
        window->setPosition(10.5, 10.5);
        window->setScrollRect(Rectangle{0, 0, 40, 40});
        auto panel = std::make_shared<Sprite>();
        panel->addChild(square(0xFF0000, 20, 0, 40));  // both across the window's right edge
        panel->addChild(square(0x00FF00, 30, 10, 40));
        window->addChild(glowBelow());
        window->addChild(panel);
        stage->addChild(window);
        settle(renderer);
        const Frame frame = frameOf(renderer);
        stage->dirty().addAll();
        EXPECT_EQ(compare(frame, redrawUnderClip(*stage, frame, renderer.lastRegion()), renderer.width(), 2), "");
    }
    // A backdrop, and over it a layer holding a square and, apart from it, a
    // holder of an "alpha" circle; the square is cleared (it lies outside the
    // circle). Returns the holder.
    auto alphaInALayer = [](Stage& stage) {
        stage.addChild(square(0x3060A0, 0, 0, 120));
        auto layer = std::make_shared<Sprite>();
        layer->setBlendMode(BlendMode::Layer);
        layer->addChild(square(0xC08020, 10, 10, 40));
        auto holder = std::make_shared<Sprite>();
        holder->setPosition(80, 40);
        auto keeper = circle(0xFFFFFF, 10, 10, 8);
        keeper->setBlendMode(BlendMode::Alpha);
        holder->addChild(keeper);
        layer->addChild(holder);
        stage.addChild(layer);
        return holder;
    };
    {
        // "alpha" clears the layer around it outside itself, so what holds it
        // is drawn wherever that layer is redrawn, far from its own bounds.
        SCOPED_TRACE("\"alpha\" deep inside a layer, redrawn elsewhere");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        alphaInALayer(*stage);
        auto passing = square(0x20C040, 20, 20, 6);
        stage->addChild(passing);
        renderer.render();
        passing->setX(26);
        renderer.render();
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 0), "");
    }
    for (const char* change : {"cached as a bitmap", "given a filter", "turned to \"layer\""}) {
        // A picture of its own around an "alpha" piece takes the piece's
        // clearing from the layer around it, far from the picture's bounds.
        SCOPED_TRACE(std::string("a holder of \"alpha\" inside a layer ") + change);
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        auto holder = alphaInALayer(*stage);
        renderer.render();
        for (const bool on : {true, false}) {
            if (change[0] == 'c') holder->setCacheAsBitmap(on);
            if (change[0] == 'g')
                holder->setFilters(on ? FilterList{std::make_shared<BlurFilter>(2, 2, 1)} : FilterList{});
            if (change[0] == 't') holder->setBlendMode(on ? BlendMode::Layer : BlendMode::Normal);
            renderer.render();
            EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 0), "") << (on ? "on" : "off");
        }
    }
    {
        // Off the screen, "alpha" still clears the whole layer around it, so
        // the panel holding it is never kept as a picture of its own.
        SCOPED_TRACE("a panel holding \"alpha\" off the screen, inside a layer");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions(kept);
        stage->addChild(square(0x3060A0, 0, 0, 120));
        auto layer = std::make_shared<Sprite>();
        layer->setBlendMode(BlendMode::Layer);
        layer->addChild(square(0xC08020, 10, 10, 20));
        auto panel = std::make_shared<Sprite>();
        panel->addChild(square(0x20C040, 60, 30, 20));
        auto keeper = circle(0xFFFFFF, 40, 150, 8);  // below the stage
        keeper->setBlendMode(BlendMode::Alpha);
        panel->addChild(keeper);
        layer->addChild(panel);
        stage->addChild(layer);
        settle(renderer);
        EXPECT_EQ(renderer.pixel(15, 15), 0xFF3060A0u);
        EXPECT_EQ(renderer.pixel(65, 35), 0xFF3060A0u);
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 0), "");
    }
    {
        // A group composed under a small changed area, after frames that
        // composed larger ones: its soft edges as on a layer of its own size.
        SCOPED_TRACE("a group with a soft edge redrawn in part after larger groups");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        stage->addChild(square(0x336699, 0, 0, 120));
        auto window = std::make_shared<Sprite>();
        window->setBlendMode(BlendMode::Add);
        window->setScaleX(-1);
        window->setPosition(80.379, 34.577);
        window->setScrollRect(Rectangle{3.2, 1.7, 22.728, 11.46});
        auto picture = BitmapData::create(24, 16, true, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                picture->setPixel32(x, y,
                                    0xFF000000u | std::uint32_t(x * 10) << 16 | std::uint32_t(y * 15) << 8 | 0xC0u);
        window->addChild(circle(0x204010, 12, 8, 14, 0.7));
        auto bitmap = std::make_shared<Bitmap>(picture);
        bitmap->setPosition(4.6467, 2.07844);
        window->addChild(bitmap);
        stage->addChild(window);
        auto passing = square(0xE0E0E0, 30, 60, 4);
        stage->addChild(passing);
        renderer.render();
        for (int step = 0; step < 6; ++step) {
            const Frame before = frameOf(renderer);
            passing->setPosition(52 + 2 * step, 40 + step);  // over the window's lower left corner
            renderer.render();
            EXPECT_EQ(
                compare(frameOf(renderer), redrawUnderClip(*stage, before, renderer.lastRegion()), renderer.width(), 0),
                "")
                << "step " << step;
        }
    }
    for (const bool smooth : {false, true}) {
        // A turned picture's edges, and the pixels it samples, do not depend
        // on where the redrawn area starts.
        SCOPED_TRACE(smooth ? "a turned smoothed bitmap in a kept panel" : "a turned bitmap in a kept panel");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions(kept);
        stage->addChild(square(0x202020, 0, 0, 120));
        auto picture = BitmapData::create(24, 16, true, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                picture->setPixel32(x, y,
                                    0xFF000000u | std::uint32_t(x * 10) << 16 | std::uint32_t(y * 15) << 8 | 0x80u);
        auto panel = std::make_shared<Sprite>();
        for (int i = 0; i < 3; ++i) panel->addChild(square(0x4060A0, 4 + 24 * i, 50, 16));
        auto turned = std::make_shared<Bitmap>(picture);
        turned->setSmoothing(smooth);
        turned->setPosition(32.58, 10.03);
        turned->setRotation(42.2);
        panel->addChild(turned);
        stage->addChild(panel);
        auto passing = square(0xE0E0E0, 60, 0, 4);
        stage->addChild(passing);
        settle(renderer);
        ASSERT_EQ(renderer.keptPictures().count(), 1u);
        for (int step = 0; step < 6; ++step) {
            const Frame before = frameOf(renderer);
            passing->setPosition(14 + 3 * step, 13 + 3 * step);  // redraws a little of the bitmap
            renderer.render();
            const Frame frame = frameOf(renderer);
            EXPECT_EQ(compare(frame, redrawUnderClip(*stage, before, renderer.lastRegion()), renderer.width(), 2), "")
                << "step " << step;
            EXPECT_EQ(compare(frame, fullRedraw(*stage), renderer.width(), 2), "") << "step " << step;
        }
    }
    {
        // Turned glyphs near a half pixel land a pixel apart on a picture of
        // the panel, whose device offset is not the frame's.
        SCOPED_TRACE("turned text in a kept panel, drawn smaller");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions(kept);
        renderer.setScale(0.7);
        stage->addChild(square(0x336699, 0, 0, 120));
        auto panel = std::make_shared<Sprite>();
        panel->setPosition(94.5852, 32.6439);
        auto label = TextField::create();
        label->setText("标签");
        label->setTextColor(0xFFCC00);
        label->setPosition(-5.81451, -6.91681);
        label->setRotation(-78.6444);
        panel->addChild(label);
        stage->addChild(panel);
        settle(renderer);
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage, 0.7), renderer.width(), 2), "");
    }
    {
        SCOPED_TRACE("a change hidden by a window that then grows");
        auto stage = Stage::create(120, 80);
        StageRenderer renderer(*stage);
        renderer.setKeptPictureOptions(kept);
        stage->addChild(square(0x202020, 0, 0, 120));
        auto window = std::make_shared<Sprite>();
        window->setScrollRect(Rectangle{0, 0, 50, 80});
        auto panel = std::make_shared<Sprite>();
        panel->addChild(square(0x4040C0, 5, 5, 30));
        auto hidden = square(0xC04040, 70, 20, 30);  // on the screen, outside the window
        panel->addChild(hidden);
        window->addChild(glowBelow());
        window->addChild(panel);
        stage->addChild(window);
        settle(renderer);
        auto& g = static_cast<Shape&>(*hidden).graphics();
        g.clear();
        g.beginFill(0x40C040);
        g.drawRect(0, 0, 30, 30);
        g.endFill();
        renderer.render();
        window->setScrollRect(Rectangle{0, 0, 120, 80});
        renderer.render();
        EXPECT_EQ(renderer.pixel(85, 35), 0xFF40C040u);
        EXPECT_EQ(compare(frameOf(renderer), fullRedraw(*stage), renderer.width(), 2), "");
    }
}

// Changed areas of several rectangles, apart and crossing (which the frame's
// clip holds as boxes that do not overlap), redrawn through a scroll window on
// whole pixels over a picture kept as a bitmap, with shapes across the
// window's edges, give the pixels of a fresh full redraw at every frame.
TEST_F(Redraw, SeveralChangedRectanglesUnderAWindowMatchAFullRedraw) {
    stage->addChild(square(0x204060, 0, 0, 200));
    auto window = std::make_shared<Sprite>();
    window->setPosition(12, 6);
    window->setScrollRect(Rectangle{4, 3, 150, 80});
    auto cached = circle(0xC08030, 40, 40, 30, 0.7);
    cached->setCacheAsBitmap(true);
    window->addChild(cached);
    window->addChild(square(0x30A050, 130, 50, 40, 0.6));  // across the window's corner
    auto across = std::make_shared<Shape>();               // a wide bar and a tall one crossing
    across->graphics().beginFill(0xE0E0E0, 0.8);
    across->graphics().drawRect(0, 0, 170, 3);  // both out of the window
    across->graphics().endFill();
    auto down = std::make_shared<Shape>();
    down->graphics().beginFill(0x802020, 0.9);
    down->graphics().drawRect(0, 0, 3, 95);
    down->graphics().endFill();
    across->setPosition(10, 30);
    down->setPosition(50, 5);
    window->addChild(across);
    window->addChild(down);
    stage->addChild(window);
    auto apart = circle(0xFFFFFF, 185, 90, 6, 0.5);  // outside the window, far from the bars
    stage->addChild(apart);
    renderAndCompare();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        across->setY(30 + step);
        down->setX(50 + step);
        apart->setX(185 - step);
        if (step == 4) cached->setX(41);
        renderAndCompare();
    }
}
