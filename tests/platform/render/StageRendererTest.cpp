// A few rendered pixels where a fault would show: blend modes, masks, mirrored
// and rotated bitmaps, colour transforms, filters, caches, clipping and the
// changed-area redraw.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/CacheMatrix.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/Filters.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"

using namespace platform;

namespace {

std::shared_ptr<Shape> rect(std::uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

MATCHER_P2(NearColor, expected, tolerance, "") {
    for (int s : {0, 8, 16, 24})
        if (std::abs(channel(arg, s) - channel(expected, s)) > tolerance) {
            *result_listener << "got 0x" << std::hex << arg;
            return false;
        }
    return true;
}

}  // namespace

class Render : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = Stage::create(64, 48);
    StageRenderer renderer{*stage};
    void SetUp() override { stage->setColor(0x000000); }
    std::uint32_t at(int x, int y) {
        renderer.render();
        return renderer.pixel(x, y);
    }
};

TEST_F(Render, BackgroundShapesAndAlpha) {
    stage->addChild(rect(0xFF0000, 10, 10, 10, 10));
    stage->addChild(rect(0x0000FF, 15, 15, 10, 10, 0.5));
    EXPECT_THAT(at(12, 12), NearColor(0xFFFF0000u, 0));
    EXPECT_THAT(at(17, 17), NearColor(0xFF800080u, 2));  // half blue over red
    EXPECT_THAT(at(40, 40), NearColor(0xFF000000u, 0));
}

TEST_F(Render, ContainerAlphaAppliesToEachChild) {
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(0xFF0000, 0, 0, 20, 20));
    group->addChild(rect(0x00FF00, 10, 0, 20, 20));
    group->setAlpha(0.5);
    stage->addChild(group);
    // The overlap shows the lower child through the upper one (no group layer).
    EXPECT_THAT(at(15, 5), NearColor(0xFF408000u, 2));
    group->setBlendMode(BlendMode::Layer);  // one picture, then half alpha
    EXPECT_THAT(at(15, 5), NearColor(0xFF008000u, 2));
}

TEST_F(Render, AddScreenAndInvertBlendModes) {
    stage->addChild(rect(0x804020, 0, 0, 64, 48));
    auto add = rect(0x40C0F0, 0, 0, 10, 10);
    add->setBlendMode(BlendMode::Add);
    stage->addChild(add);
    EXPECT_THAT(at(5, 5), NearColor(0xFFC0FFFFu, 1));  // clamped sums
    auto inv = rect(0x123456, 20, 0, 10, 10);
    inv->setBlendMode(BlendMode::Invert);
    stage->addChild(inv);
    EXPECT_THAT(at(25, 5), NearColor(0xFF7FBFDFu, 1));
    // A container with an added blend: its children are composed first.
    auto effect = std::make_shared<Sprite>();
    effect->addChild(rect(0x200000, 40, 0, 10, 10));
    effect->addChild(rect(0x002000, 45, 0, 10, 10));
    effect->setBlendMode(BlendMode::Add);
    stage->addChild(effect);
    EXPECT_THAT(at(47, 5), NearColor(0xFF804020u + 0x002000u, 1));  // upper child over lower, then added
    EXPECT_THAT(at(42, 5), NearColor(0xFFA04020u, 1));
    // The same one level down (an effect clip holding one clip of two layers).
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    inner->addChild(rect(0x200000, 40, 20, 10, 10));
    inner->addChild(rect(0x002000, 45, 20, 10, 10));
    outer->addChild(inner);
    outer->setBlendMode(BlendMode::Add);
    stage->addChild(outer);
    EXPECT_THAT(at(47, 25), NearColor(0xFF806020u, 1));
}

TEST_F(Render, MaskClipsToItsShape) {
    auto content = rect(0x00FF00, 0, 0, 64, 48);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(32, 24, 10);
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    EXPECT_THAT(at(32, 24), NearColor(0xFF00FF00u, 0));
    EXPECT_THAT(at(5, 5), NearColor(0xFF000000u, 0));  // outside; the mask itself is not drawn
    // Moving the mask redraws both the old and the new area.
    mask->setX(20);
    EXPECT_THAT(at(32, 24), NearColor(0xFF000000u, 0));
    EXPECT_THAT(at(52, 24), NearColor(0xFF00FF00u, 0));
}

TEST_F(Render, MirroredAndRotatedBitmaps) {
    auto bd = BitmapData::create(4, 2, true, 0);
    const std::uint32_t colors[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) bd->setPixel32(x, y, colors[x]);
    auto plain = std::make_shared<Bitmap>(bd);
    plain->setPosition(2, 2);
    auto mirrored = std::make_shared<Bitmap>(bd);
    mirrored->setPosition(20, 2);
    mirrored->setScaleX(-1);  // covers 16..19, first column at 19
    stage->addChild(plain);
    stage->addChild(mirrored);
    EXPECT_THAT(at(2, 2), NearColor(colors[0], 0));
    EXPECT_THAT(at(5, 3), NearColor(colors[3], 0));
    EXPECT_THAT(at(19, 2), NearColor(colors[0], 0));
    EXPECT_THAT(at(16, 3), NearColor(colors[3], 0));
    auto flipped = std::make_shared<Bitmap>(bd);
    flipped->setPosition(30, 10);
    flipped->setScaleY(-1);  // rows 8..9
    stage->addChild(flipped);
    EXPECT_THAT(at(30, 8), NearColor(colors[0], 0));
    EXPECT_THAT(at(30, 10), NearColor(0xFF000000u, 0));
    // Rotated by 90 degrees: column x becomes row x.
    auto rotated = std::make_shared<Bitmap>(bd);
    rotated->setPosition(50, 20);
    rotated->setRotation(90);  // covers x 48..49, y 20..23
    stage->addChild(rotated);
    EXPECT_THAT(at(49, 20), NearColor(colors[0], 0));
    EXPECT_THAT(at(48, 23), NearColor(colors[3], 0));
}

TEST_F(Render, ColourTransformsOnBitmapsAndShapes) {
    auto white = BitmapData::create(4, 4, true, 0xFFFFFFFF);
    auto bmp = std::make_shared<Bitmap>(white);
    bmp->setColorTransform(ColorTransform(1, 0, 0, 1, 0, 0, 0x40, 0));
    auto shape = rect(0x808080, 10, 0, 4, 4);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(shape);
    holder->setColorTransform(ColorTransform(1, 1, 1, 1, 45, 45, 45, 0));  // lightened, as a disabled button
    stage->addChild(bmp);
    stage->addChild(holder);
    EXPECT_THAT(at(1, 1), NearColor(0xFFFF0040u, 0));
    EXPECT_THAT(at(11, 1), NearColor(0xFFADADADu, 1));
    // Changing the picture's pixels redraws the bitmap.
    white->fillRect(white->rect(), 0xFF000000);
    EXPECT_THAT(at(1, 1), NearColor(0xFF000040u, 0));
}

TEST_F(Render, FiltersDrawOutsideTheObject) {
    auto glowing = rect(0xFFFFFF, 20, 20, 8, 8);
    glowing->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 6, 6, 2, 1)});
    stage->addChild(glowing);
    std::uint32_t halo = at(18, 24);
    EXPECT_GT(channel(halo, 16), 100);  // red glow beside the square
    EXPECT_EQ(channel(halo, 8), 0);
    EXPECT_THAT(at(24, 24), NearColor(0xFFFFFFFFu, 0));
    // Whole-pixel moves reuse the kept picture; the old place is cleared.
    glowing->setX(40);
    EXPECT_THAT(at(24, 24), NearColor(0xFF000000u, 0));
    EXPECT_THAT(at(44, 24), NearColor(0xFFFFFFFFu, 0));
    EXPECT_GT(channel(at(38, 24), 16), 100);

    auto shadowed = rect(0x00FF00, 4, 4, 6, 6);
    shadowed->setFilters({std::make_shared<DropShadowFilter>(4, 45, 0x0000FF, 1, 0, 0)});
    stage->addChild(shadowed);
    EXPECT_THAT(at(12, 12), NearColor(0xFF0000FFu, 0));  // the shadow, 4 px down-right
    EXPECT_THAT(at(5, 5), NearColor(0xFF00FF00u, 0));
}

TEST_F(Render, CacheAsBitmapFollowsChangesInside) {
    auto group = std::make_shared<Sprite>();
    auto child = rect(0xFF0000, 0, 0, 10, 10);
    group->addChild(child);
    group->setCacheAsBitmap(true);
    stage->addChild(group);
    EXPECT_THAT(at(5, 5), NearColor(0xFFFF0000u, 0));
    child->setX(20);  // a change inside refreshes the picture
    EXPECT_THAT(at(5, 5), NearColor(0xFF000000u, 0));
    EXPECT_THAT(at(25, 5), NearColor(0xFFFF0000u, 0));
    group->setY(10);
    EXPECT_THAT(at(25, 5), NearColor(0xFF000000u, 0));
    EXPECT_THAT(at(25, 15), NearColor(0xFFFF0000u, 0));
    // A glowing child far inside a cached group that hangs off the left edge.
    auto wide = std::make_shared<Sprite>();
    auto glowing = rect(0xFFFFFF, 80, 30, 6, 6);
    glowing->setFilters({std::make_shared<GlowFilter>(0x0000FF, 1, 4, 4, 2, 1)});
    wide->addChild(glowing);
    wide->setCacheAsBitmap(true);
    wide->setX(-40);
    stage->addChild(wide);
    EXPECT_THAT(at(42, 32), NearColor(0xFFFFFFFFu, 0));
    EXPECT_GT(channel(at(39, 32), 0), 60);  // its glow
}

TEST_F(Render, ACacheMatrixKeepsThePictureWhateverTheTransform) {
    auto group = std::make_shared<Sprite>();
    auto child = rect(0xFF0000, 0, 0, 10, 10);
    group->addChild(child);
    group->setCacheAsBitmap(true);
    setCacheAsBitmapMatrix(*group, Matrix::identity());
    stage->addChild(group);
    EXPECT_THAT(at(5, 5), NearColor(0xFFFF0000u, 0));
    EXPECT_EQ(cachedPictureDraws(*group), 1);
    // Moved by fractions of a pixel and grown: the same picture, where the group is now.
    group->setPosition(20.4, 3.6);
    EXPECT_THAT(at(25, 9), NearColor(0xFFFF0000u, 0));
    EXPECT_THAT(at(5, 5), NearColor(0xFF000000u, 0));
    group->setScale(2);
    EXPECT_THAT(at(36, 18), NearColor(0xFFFF0000u, 0));
    EXPECT_EQ(cachedPictureDraws(*group), 1) << "neither a move nor a scale draws the picture again";
    // A change inside, or another matrix, draws it again.
    child->setX(2);
    EXPECT_THAT(at(22, 9), NearColor(0xFF000000u, 0)) << "the moved child left its place";
    EXPECT_EQ(cachedPictureDraws(*group), 2);
    setCacheAsBitmapMatrix(*group, Matrix(2, 0, 0, 2, 0, 0));
    at(0, 0);
    EXPECT_EQ(cachedPictureDraws(*group), 3);
    // Without one, a move by a fraction of a pixel draws the picture again.
    setCacheAsBitmapMatrix(*group, std::nullopt);
    at(0, 0);
    group->setX(20.9);
    EXPECT_THAT(at(30, 9), NearColor(0xFFFF0000u, 0));
    EXPECT_EQ(cachedPictureDraws(*group), 5);
}

TEST_F(Render, ScrollRectClipsTheContent) {
    auto view = std::make_shared<Sprite>();
    view->addChild(rect(0x00FF00, 0, 0, 40, 40));
    view->setScrollRect(Rectangle{10, 10, 10, 10});
    view->setPosition(30, 5);
    stage->addChild(view);
    EXPECT_THAT(at(35, 10), NearColor(0xFF00FF00u, 0));
    EXPECT_THAT(at(41, 10), NearColor(0xFF000000u, 0));
    EXPECT_THAT(at(29, 10), NearColor(0xFF000000u, 0));
}

TEST_F(Render, OnlyTheChangedAreaIsRedrawn) {
    auto a = rect(0xFF0000, 0, 0, 8, 8), b = rect(0x00FF00, 40, 30, 8, 8);
    stage->addChild(a);
    stage->addChild(b);
    EXPECT_TRUE(renderer.render());
    EXPECT_FALSE(renderer.render());  // nothing changed: nothing drawn
    b->setX(41);
    EXPECT_TRUE(renderer.render());
    const DirtyRegion& region = renderer.lastRegion();
    EXPECT_TRUE(region.intersects({40, 30, 9, 8}));
    EXPECT_FALSE(region.intersects({0, 0, 8, 8}));
    EXPECT_LE(region.area(), 12.0 * 12.0);
    EXPECT_THAT(renderer.pixel(40, 31), NearColor(0xFF000000u, 0));
    EXPECT_THAT(renderer.pixel(48, 31), NearColor(0xFF00FF00u, 0));
    // Removal, hiding and reordering redraw too.
    stage->removeChild(*a);
    EXPECT_THAT(at(4, 4), NearColor(0xFF000000u, 0));
    auto c = rect(0x0000FF, 41, 30, 4, 4);
    stage->addChildAt(c, 0);
    EXPECT_THAT(at(42, 31), NearColor(0xFF00FF00u, 0));
    stage->setChildIndex(*c, 1);
    EXPECT_THAT(at(42, 31), NearColor(0xFF0000FFu, 0));
    b->setVisible(false);
    EXPECT_THAT(at(47, 31), NearColor(0xFF000000u, 0));
}

TEST_F(Render, ChangesInsideHiddenContentDrawNothing) {
    // A hidden holder whose content keeps moving (an effect turning while its
    // light is off) costs no redraw, drawn or not before it was hidden.
    auto holder = std::make_shared<Sprite>();
    auto spinner = rect(0xFF0000, 4, 4, 8, 8);
    holder->addChild(spinner);
    holder->setVisible(false);
    stage->addChild(holder);
    renderer.render();
    for (int i = 1; i <= 3; ++i) {
        spinner->setRotation(10.0 * i);
        EXPECT_FALSE(renderer.render()) << "frame " << i;
    }
    holder->setVisible(true);
    spinner->setRotation(0);
    spinner->setX(20);
    EXPECT_THAT(at(22, 6), NearColor(0xFFFF0000u, 0));
    holder->setVisible(false);
    EXPECT_THAT(at(22, 6), NearColor(0xFF000000u, 0));
    // Its first change once hidden redraws where it was drawn, no later one.
    spinner->setX(30);
    renderer.render();
    spinner->setX(31);
    EXPECT_FALSE(renderer.render());
    // Shown again: drawn where it now is, nothing left where it was.
    holder->setVisible(true);
    EXPECT_THAT(at(32, 6), NearColor(0xFFFF0000u, 0));
    EXPECT_THAT(renderer.pixel(22, 6), NearColor(0xFF000000u, 0));
    // A hidden mask still clips what it masks as it moves.
    auto masked = rect(0x00FF00, 0, 30, 64, 10);
    auto mask = rect(0xFFFFFF, 0, 30, 8, 10);
    mask->setVisible(false);
    stage->addChild(masked);
    stage->addChild(mask);
    masked->setMask(mask);
    EXPECT_THAT(at(4, 34), NearColor(0xFF00FF00u, 0));
    mask->setX(40);
    EXPECT_THAT(at(44, 34), NearColor(0xFF00FF00u, 0));
    EXPECT_THAT(renderer.pixel(4, 34), NearColor(0xFF000000u, 0));
}

TEST_F(Render, SnapshotWritesAPng) {
    stage->addChild(rect(0xFF0000, 0, 0, 8, 8));
    renderer.render();
    auto path = std::filesystem::temp_directory_path() / "velmora_render_snapshot.png";
    renderer.writePng(path.string());
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(path);
}

// Outlines and fills are drawn through a coverage mask kept with their
// graphics: the pixels are those of cairo stroking and filling the same path
// straight onto the frame (the outline over the fill it was drawn with), at
// fractional positions, rotated and scaled, for every kind of join and cap,
// thin and thick, and after whole-pixel moves (mitred corners reach beyond
// half the line's width, and their old place is redrawn) and a changed-area
// redraw that cuts through them.
TEST(Outlines, KeptOutlinesMatchAPlainStroke) {
    struct Op {
        char kind;  // 'M'ove, 'L'ine, 'Q'uadratic (control, anchor)
        double x1, y1, x2 = 0, y2 = 0;
    };
    struct Case {
        const char* name;
        std::vector<Op> path;
        double thickness;
        CapsStyle caps;
        JointStyle joints;
        Matrix place;
        bool filled = false;
    };
    const std::vector<Op> box = {{'M', 0, 0}, {'L', 50, 0}, {'L', 50, 30}, {'L', 0, 30}, {'L', 0, 0}};
    const std::vector<Op> zigzag = {{'M', 0, 20}, {'L', 15, 0}, {'L', 30, 25}, {'L', 45, 2}, {'L', 60, 28}};
    const std::vector<Op> curve = {{'M', 0, 0}, {'Q', 40, 0, 40, 30}, {'Q', 40, 45, 10, 40}};
    const Case cases[] = {
        {"a box, one pixel, at half pixels", box, 1, CapsStyle::Round, JointStyle::Round,
         Matrix(1, 0, 0, 1, 10.5, 12.5)},
        {"a box filled and outlined", box, 2, CapsStyle::Round, JointStyle::Round, Matrix(1, 0, 0, 1, 20.3, 8.7), true},
        {"a zigzag, thick, mitred", zigzag, 5, CapsStyle::Square, JointStyle::Miter, Matrix(1, 0, 0, 1, 14.25, 30.6)},
        {"a zigzag, bevelled, no caps", zigzag, 3, CapsStyle::None, JointStyle::Bevel, Matrix(1, 0, 0, 1, 8, 40)},
        {"a curve, rotated and scaled", curve, 3, CapsStyle::Round, JointStyle::Round,
         Matrix(1.3, 0.75, -0.75, 1.3, 60.4, 10.2)},
        {"a hairline at twice the size", curve, 0, CapsStyle::Round, JointStyle::Round, Matrix(2, 0, 0, 2, 5.5, 6.5)},
        {"a mirrored box", box, 1.5, CapsStyle::Round, JointStyle::Round, Matrix(-1, 0, 0, 1, 110.2, 50.1)},
    };
    constexpr int kW = 140, kH = 110;
    constexpr std::uint32_t kLine = 0xD04020, kFill = 0x3080C0;
    for (const Case& c : cases) {
        auto stage = Stage::create(kW, kH);
        stage->setColor(0x203040);
        StageRenderer renderer(*stage);
        auto shape = std::make_shared<Shape>();
        Graphics& g = shape->graphics();
        g.lineStyle(c.thickness, kLine, 0.9, c.caps, c.joints, 3);
        if (c.filled) g.beginFill(kFill, 0.7);
        for (const Op& op : c.path) {
            if (op.kind == 'M') g.moveTo(op.x1, op.y1);
            if (op.kind == 'L') g.lineTo(op.x1, op.y1);
            if (op.kind == 'Q') g.curveTo(op.x1, op.y1, op.x2, op.y2);
        }
        if (c.filled) g.endFill();
        g.lineStyle();
        shape->setMatrix(c.place);
        stage->addChild(shape);

        // The same path filled and stroked by cairo itself.
        auto plain = [&](double dx) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 0x20 / 255.0, 0x30 / 255.0, 0x40 / 255.0);
            cairo_paint(cr);
            cairo_matrix_t m;
            cairo_matrix_init(&m, c.place.a, c.place.b, c.place.c, c.place.d, c.place.tx + dx, c.place.ty);
            cairo_set_matrix(cr, &m);
            auto trace = [&] {
                cairo_new_path(cr);
                double px = 0, py = 0;
                for (const Op& op : c.path) {
                    if (op.kind == 'M') cairo_move_to(cr, op.x1, op.y1);
                    if (op.kind == 'L') cairo_line_to(cr, op.x1, op.y1);
                    if (op.kind == 'Q')
                        cairo_curve_to(cr, px + 2.0 / 3 * (op.x1 - px), py + 2.0 / 3 * (op.y1 - py),
                                       op.x2 + 2.0 / 3 * (op.x1 - op.x2), op.y2 + 2.0 / 3 * (op.y1 - op.y2), op.x2,
                                       op.y2);
                    px = op.kind == 'Q' ? op.x2 : op.x1;
                    py = op.kind == 'Q' ? op.y2 : op.y1;
                }
            };
            if (c.filled) {
                trace();
                cairo_close_path(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_set_source_rgba(cr, 0x30 / 255.0, 0x80 / 255.0, 0xC0 / 255.0, 0.7);
                cairo_fill(cr);
            }
            trace();
            double ux = 1, uy = 1;
            cairo_device_to_user_distance(cr, &ux, &uy);
            cairo_set_line_width(cr, c.thickness > 0 ? c.thickness : std::max(std::abs(ux), std::abs(uy)));
            cairo_set_line_cap(cr, c.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                                   : c.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                               : CAIRO_LINE_CAP_SQUARE);
            cairo_set_line_join(cr, c.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                                    : c.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                    : CAIRO_LINE_JOIN_MITER);
            cairo_set_miter_limit(cr, 3);
            cairo_set_source_rgba(cr, 0xD0 / 255.0, 0x40 / 255.0, 0x20 / 255.0, 0.9);
            cairo_stroke(cr);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            return s;
        };
        auto expectSame = [&](double dx, const char* when) {
            cairo_surface_t* want = plain(dx);
            const auto* pixels = cairo_image_surface_get_data(want);
            const int stride = cairo_image_surface_get_stride(want);
            int worst = 0, wx = 0, wy = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x];
                    const std::uint32_t a = p >> 24;
                    auto straight = [a](std::uint32_t v) {
                        return a ? std::min<std::uint32_t>(255, (v * 255 + a / 2) / a) : 0;
                    };
                    const std::uint32_t expected = (a << 24) | (straight((p >> 16) & 0xFF) << 16) |
                                                   (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
                    const std::uint32_t got = renderer.pixel(x, y);
                    for (int s : {0, 8, 16, 24})
                        if (int d = std::abs(channel(got, s) - channel(expected, s)); d > worst)
                            worst = d, wx = x, wy = y;
                }
            cairo_surface_destroy(want);
            EXPECT_LE(worst, 2) << c.name << ", " << when << ", at (" << wx << ", " << wy << ")";
        };
        renderer.render();
        expectSame(0, "first drawn");
        shape->setX(shape->x() + 3);  // a whole-pixel move keeps the outline's mask
        renderer.render();
        expectSame(3, "moved by three pixels");
        auto cover = rect(0x203040, 0, 0, 70, 55);  // a changed area cutting through the outline
        stage->addChild(cover);
        renderer.render();
        stage->removeChild(*cover);
        renderer.render();
        expectSame(3, "redrawn in part");
    }
}

// Each renderer counts the masks of what it draws: a shape taken to another
// stage takes its masks there, and a renderer gone before the shapes it drew
// leaves them drawable elsewhere.
TEST(ShapeMasks, EachRendererCountsTheMasksOfWhatItDraws) {
    auto first = Stage::create(60, 60);
    auto second = Stage::create(60, 60);
    StageRenderer one(*first);
    auto shape = rect(0x60A0FF, 10.5, 10.25, 30, 20);
    shape->setRotation(10);
    first->addChild(shape);
    one.render();
    ASSERT_GT(one.coverageMasks().count(), 0u);
    const std::uint32_t drawn = one.pixel(25, 22);
    {
        StageRenderer two(*second);
        second->addChild(shape);
        two.render();
        EXPECT_EQ(one.coverageMasks().count(), 0u);
        EXPECT_GT(two.coverageMasks().count(), 0u);
        EXPECT_EQ(two.pixel(25, 22), drawn);
    }
    first->addChild(shape);
    one.render();
    EXPECT_GT(one.coverageMasks().count(), 0u);
    EXPECT_EQ(one.pixel(25, 22), drawn);
}

// A shape of several paints drawn with "add" composes one picture of their
// sum: the pixels of each paint added alone (shapes of one paint each), where
// they overlap and saturate too, through a colour transform and after it
// changes, and when the sum would be too large for a picture.
TEST(ShapeMasks, PaintsAddedTogetherMatchEachAddedAlone) {
    using Paint = std::function<void(Graphics&)>;
    const std::vector<Paint> paints = {
        [](Graphics& g) {
            g.beginFill(0xFFC040, 0.7);
            g.moveTo(0, -30);
            g.lineTo(6, 0);
            g.lineTo(0, 30);
            g.lineTo(-6, 0);
            g.endFill();
        },
        [](Graphics& g) {
            g.beginFill(0xFFE080, 0.8);
            g.moveTo(-30, 0);
            g.lineTo(0, 6);
            g.lineTo(30, 0);
            g.lineTo(0, -6);
            g.endFill();
        },
        [](Graphics& g) {
            g.lineStyle(3, 0x80FF40, 0.9);
            g.drawCircle(0, 0, 12);
            g.lineStyle();
        },
    };
    struct Case {
        const char* name;
        double scale;
    };
    for (const Case& c : {Case{"small", 1}, Case{"larger than a picture may be", 18}}) {
        const int size = static_cast<int>(80 * c.scale);
        auto stageOf = [&](std::vector<std::shared_ptr<Shape>>& shapes, bool together) {
            auto stage = Stage::create(size, size);
            stage->addChild(rect(0x404060, 0, 0, size, size));
            for (std::size_t i = 0; i < (together ? 1 : paints.size()); ++i) {
                auto s = std::make_shared<Shape>();
                for (std::size_t k = 0; k < paints.size(); ++k)
                    if (together || k == i) paints[k](s->graphics());
                s->setMatrix(Matrix::box(c.scale, c.scale, 0.3, 40.4 * c.scale, 39.7 * c.scale));
                s->setBlendMode(BlendMode::Add);
                stage->addChild(s);
                shapes.push_back(s);
            }
            return stage;
        };
        std::vector<std::shared_ptr<Shape>> sum, alone;
        auto sumStage = stageOf(sum, true), aloneStage = stageOf(alone, false);
        StageRenderer sumRenderer(*sumStage), aloneRenderer(*aloneStage);
        auto expectAlike = [&](const char* when) {
            sumRenderer.render();
            aloneRenderer.render();
            for (int y = 0; y<size; y += c.scale> 1 ? 7 : 1)
                for (int x = 0; x<size; x += c.scale> 1 ? 7 : 1)
                    ASSERT_THAT(sumRenderer.pixel(x, y), NearColor(aloneRenderer.pixel(x, y), 1))
                        << c.name << ", " << when << ", at (" << x << ", " << y << ")";
        };
        expectAlike("plain");
        ColorTransform dim;
        dim.alphaMultiplier = 0.6;
        dim.redOffset = -40;
        for (auto& s : sum) s->setColorTransform(dim);
        for (auto& s : alone) s->setColorTransform(dim);
        expectAlike("dimmed");
        dim.blueOffset = 90;
        for (auto& s : sum) s->setColorTransform(dim);
        for (auto& s : alone) s->setColorTransform(dim);
        expectAlike("tinted blue");
    }
}

// A shape turning through the same angles again composes the masks it made
// the first time round (as many as it has angles, their memory counted under
// the cap), and shows what a shape just drawn shows: after its graphics
// change too, and under a cap so small that the masks evict each other.
TEST(ShapeMasks, ATurningShapeKeepsAMaskForEachAngleUnderTheCap) {
    auto draw = [](Graphics& g, std::uint32_t color) {
        g.clear();
        g.lineStyle(2, 0xE0C060, 0.8);
        g.beginFill(color, 0.6);
        g.moveTo(0, -40);
        g.lineTo(6, 0);
        g.lineTo(0, 40);
        g.lineTo(-6, 0);
        g.lineTo(0, -40);
        g.endFill();
    };
    auto stage = Stage::create(100, 100);
    StageRenderer renderer(*stage);
    renderer.setKeptPictureOptions({0, 3, 4});
    CoverageMasks& masks = renderer.coverageMasks();
    auto glow = std::make_shared<Shape>();
    draw(glow->graphics(), 0x60A0FF);
    glow->setPosition(50.5, 50.25);
    glow->setBlendMode(BlendMode::Add);
    stage->addChild(rect(0x302010, 0, 0, 100, 100));
    stage->addChild(glow);
    // The same drawing made anew for every frame compared: masks of its own.
    auto expectAsDrawnAnew = [&](std::uint32_t color, const char* when) {
        auto twinStage = Stage::create(100, 100);
        StageRenderer twinRenderer(*twinStage);
        twinRenderer.setKeptPictureOptions({0, 3, 4});
        auto twin = std::make_shared<Shape>();
        draw(twin->graphics(), color);
        twin->setMatrix(glow->matrix());
        twin->setBlendMode(BlendMode::Add);
        twinStage->addChild(rect(0x302010, 0, 0, 100, 100));
        twinStage->addChild(twin);
        twinRenderer.render();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(renderer.pixel(x, y), twinRenderer.pixel(x, y))
                    << when << " at " << glow->rotation() << " degrees, (" << x << ", " << y << ")";
    };
    constexpr int kAngles = 12;
    auto turn = [&](std::uint32_t color, const char* when) {
        for (int i = 0; i < kAngles; ++i) {
            glow->setRotation(i * 30.0 - 180);
            renderer.render();
            expectAsDrawnAnew(color, when);
        }
    };
    turn(0x60A0FF, "first turn");
    const std::size_t afterOneTurn = masks.count(), bytes = masks.bytes();
    // Drawn with "add": one picture of fill and outline at each angle, and the
    // backdrop's mask.
    EXPECT_EQ(afterOneTurn, std::size_t{kAngles} + 1);
    turn(0x60A0FF, "second turn");
    EXPECT_EQ(masks.count(), afterOneTurn);
    EXPECT_EQ(masks.bytes(), bytes);
    draw(glow->graphics(), 0xFF6040);  // the same angles come again with other masks
    turn(0xFF6040, "after a change");
    EXPECT_EQ(masks.count(), afterOneTurn);

    masks.setCapBytes(bytes / 5);
    EXPECT_LE(masks.bytes(), bytes / 5);
    turn(0xFF6040, "under a small cap");
    EXPECT_LE(masks.bytes(), bytes / 5);
    masks.setCapBytes(0);  // nothing kept: drawn directly
    EXPECT_EQ(masks.count(), 0u);
    glow->setRotation(45);
    renderer.render();
    EXPECT_EQ(masks.count(), 0u);
}

namespace {

// The pixels of a 48 x 36 frame with stripes below, a device offset, a clip
// of one or two boxes and an operator, after `paint` drew on it.
std::vector<unsigned char> stripedFrame(double offset, bool twoBoxes, cairo_operator_t op,
                                        const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 36);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < 48; i += 6) {
        cairo_set_source_rgba(cr, i / 48.0, 0.5, 1 - i / 48.0, 0.75);
        cairo_rectangle(cr, i, 0, 3, 36);
        cairo_fill(cr);
    }
    cairo_surface_set_device_offset(s, offset, offset);
    cairo_rectangle(cr, 2 - offset, 1 - offset, twoBoxes ? 10 : 44, 30);
    if (twoBoxes) cairo_rectangle(cr, 20 - offset, 5 - offset, 20, 20);
    cairo_clip(cr);
    cairo_set_operator(cr, op);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(s) * 36);
    cairo_surface_destroy(s);
    return pixels;
}

std::size_t differingBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// A 24 x 20 surface of `format` with a disc and a translucent band.
cairo_surface_t* discAndBand(cairo_format_t format) {
    cairo_surface_t* s = cairo_image_surface_create(format, 24, 20);
    cairo_t* m = cairo_create(s);
    cairo_set_source_rgba(m, 0.9, 0.4, 0.2, 0.85);
    cairo_arc(m, 12, 10, 9.3, 0, 6.283);
    cairo_fill(m);
    cairo_set_source_rgba(m, 0.1, 0.3, 0.8, 0.4);
    cairo_rectangle(m, 0, 0, 24, 3);
    cairo_fill(m);
    cairo_destroy(m);
    return s;
}

}  // namespace

// A colour through a coverage mask, composed by pixman directly where the
// place and the clip are whole pixels, gives cairo_mask_surface's own pixels:
// opaque and translucent colours, "over" and "add", a clip of two boxes, a
// mask running off the target, a target with a device offset (a layer) and a
// place between pixels (left to cairo).
TEST(ShapeMasks, DirectMaskCompositionMatchesCairos) {
    struct Case {
        const char* name;
        double r, g, b, a;
        cairo_operator_t op;
        double x, y;
        bool twoBoxes;
        double offset;
    };
    const Case cases[] = {
        {"opaque over", 0.8, 0.3, 0.1, 1, CAIRO_OPERATOR_OVER, 5, 4, false, 0},
        {"translucent over", 0.33, 0.71, 0.52, 0.37, CAIRO_OPERATOR_OVER, 5, 4, false, 0},
        {"add", 0.6, 0.2, 0.9, 0.55, CAIRO_OPERATOR_ADD, 5, 4, false, 0},
        {"two boxes", 0.1, 0.9, 0.4, 0.8, CAIRO_OPERATOR_OVER, 3, 2, true, 0},
        {"off the target", 0.9, 0.9, 0.2, 0.6, CAIRO_OPERATOR_OVER, 40, 30, false, 0},
        {"layer", 0.2, 0.4, 0.6, 0.9, CAIRO_OPERATOR_OVER, 12, 9, false, -7},
        {"between pixels", 0.7, 0.1, 0.3, 0.5, CAIRO_OPERATOR_OVER, 5.5, 4.25, false, 0},
    };
    cairo_surface_t* mask = discAndBand(CAIRO_FORMAT_A8);
    for (const Case& c : cases) {
        auto draw = [&](bool direct) {
            return stripedFrame(c.offset, c.twoBoxes, c.op, [&](cairo_t* cr) {
                cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                if (direct) {
                    composeMask(cr, mask, c.x - c.offset, c.y - c.offset);
                } else {
                    cairo_mask_surface(cr, mask, c.x - c.offset, c.y - c.offset);
                }
            });
        };
        EXPECT_EQ(differingBytes(draw(true), draw(false)), 0u) << c.name;
    }
    cairo_surface_destroy(mask);
}

// A clip its drawer knows (the frame's changed rectangles, read once, then cut
// to a box that is not set as cairo's clip) composes the pixels the same
// composition gives under that clip set as cairo's, for colours through masks and pictures with and without an
// alpha: one rectangle, two apart, two overlapping (read back from cairo as
// boxes that do not overlap, so no pixel is composed twice), a cut, a layer's
// device offset, and a place between pixels (left to cairo, kept to the cut).
TEST(ShapeMasks, CompositionUnderAKnownClipMatchesCairos) {
    struct Case {
        const char* name;
        std::vector<Rectangle> rects;
        Rectangle cut;  // none when empty
        double offset;
        double place = 0;
    };
    const Case cases[] = {
        {"one rectangle", {{2, 1, 44, 30}}, {}, 0},
        {"two apart", {{2, 1, 10, 30}, {20, 5, 20, 20}}, {}, 0},
        {"two overlapping", {{2, 1, 20, 20}, {10, 8, 24, 20}}, {}, 0},
        {"cut to a box", {{2, 1, 10, 30}, {20, 5, 20, 20}}, {8, 3, 18, 12}, 0},
        {"layer", {{2, 1, 20, 20}, {10, 8, 24, 20}}, {}, -7},
        {"between pixels, cut", {{2, 1, 44, 30}}, {8, 3, 18, 12}, 0, 0.5},
    };
    enum class Kind { Mask, Picture, PictureWithAlpha };
    cairo_surface_t* mask = discAndBand(CAIRO_FORMAT_A8);
    cairo_surface_t* picture = discAndBand(CAIRO_FORMAT_ARGB32);
    for (const Case& c : cases) {
        for (Kind kind : {Kind::Mask, Kind::Picture, Kind::PictureWithAlpha}) {
            auto draw = [&](bool known) {
                cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 36);
                {
                    cairo_t* st = cairo_create(s);
                    for (int i = 0; i < 48; i += 6) {
                        cairo_set_source_rgba(st, i / 48.0, 0.5, 1 - i / 48.0, 0.75);
                        cairo_rectangle(st, i, 0, 3, 36);
                        cairo_fill(st);
                    }
                    cairo_destroy(st);
                }
                cairo_surface_set_device_offset(s, c.offset, c.offset);
                RenderContext ctx(s, Matrix{}, RenderContext::Target::Frame);
                cairo_t* cr = ctx.cairo();
                std::vector<Rectangle> rects = c.rects;
                for (Rectangle& r : rects) {
                    r.offset(-c.offset, -c.offset);
                    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                }
                cairo_clip(cr);
                EXPECT_TRUE(ctx.readClip(rects.data(), rects.size())) << c.name;
                ClipBoxes clip = ctx.knownClip();
                EXPECT_TRUE(clip.known) << c.name;
                if (!c.cut.isEmpty()) {
                    Rectangle cut = c.cut;
                    cut.offset(-c.offset, -c.offset);
                    if (known) {
                        clip = clip.cut(cut);
                    } else {
                        cairo_rectangle(cr, cut.x, cut.y, cut.width, cut.height);
                        cairo_clip(cr);
                    }
                }
                const double x = 5 + c.place - c.offset, y = 4 + c.place - c.offset;
                // Not known: the same composition asks cairo for its clip.
                const ClipBoxes given = known ? clip : ClipBoxes{};
                if (kind == Kind::Mask) {
                    composeMask(cr, Rgba{0.33, 0.71, 0.52, 0.63}, mask, x, y, given);
                } else if (kind == Kind::Picture) {
                    composePicture(cr, picture, x, y, 24, 20, given);
                } else {
                    composePictureWithAlpha(cr, picture, x, y, 0.43, given);
                }
                cairo_surface_flush(s);
                const unsigned char* data = cairo_image_surface_get_data(s);
                std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(s) * 36);
                cairo_surface_destroy(s);
                return pixels;
            };
            EXPECT_EQ(differingBytes(draw(true), draw(false)), 0u) << c.name << ", kind " << static_cast<int>(kind);
        }
    }
    cairo_surface_destroy(mask);
    cairo_surface_destroy(picture);
}

// A picture painted with an alpha, composed by pixman directly at whole
// pixels, gives cairo_paint_with_alpha's own pixels: whole and partial alpha,
// "over", "add" and "source" (left to cairo under an alpha), a clip of two
// boxes, a picture running off the target, a layer's device offset and a
// picture's own (a cached picture's).
TEST(ShapeMasks, DirectPictureCompositionMatchesCairos) {
    struct Case {
        const char* name;
        double alpha;
        cairo_operator_t op;
        double x, y;
        bool twoBoxes;
        double offset;
        double pictureOffset = 0;
    };
    const Case cases[] = {
        {"whole over", 1, CAIRO_OPERATOR_OVER, 5, 4, false, 0},
        {"partial over", 0.43, CAIRO_OPERATOR_OVER, 5, 4, false, 0},
        {"partial add", 0.66, CAIRO_OPERATOR_ADD, 5, 4, false, 0},
        {"partial source", 0.5, CAIRO_OPERATOR_SOURCE, 5, 4, false, 0},
        {"two boxes", 0.8, CAIRO_OPERATOR_OVER, 3, 2, true, 0},
        {"off the target", 0.9, CAIRO_OPERATOR_OVER, 40, 30, false, 0},
        {"layer", 0.31, CAIRO_OPERATOR_OVER, 12, 9, false, -7},
        {"between pixels", 0.7, CAIRO_OPERATOR_OVER, 5.5, 4.25, false, 0},
        {"picture with an offset", 0.6, CAIRO_OPERATOR_OVER, 5, 4, false, 0, -3},
    };
    cairo_surface_t* picture = discAndBand(CAIRO_FORMAT_ARGB32);
    for (const Case& c : cases) {
        cairo_surface_set_device_offset(picture, c.pictureOffset, c.pictureOffset);
        auto draw = [&](bool direct) {
            return stripedFrame(c.offset, c.twoBoxes, c.op, [&](cairo_t* cr) {
                if (direct) {
                    composePictureWithAlpha(cr, picture, c.x - c.offset, c.y - c.offset, c.alpha);
                } else {
                    cairo_set_source_surface(cr, picture, c.x - c.offset, c.y - c.offset);
                    cairo_paint_with_alpha(cr, c.alpha);
                }
            });
        };
        EXPECT_EQ(differingBytes(draw(true), draw(false)), 0u) << c.name;
    }
    cairo_surface_destroy(picture);
}
