// Transforms, bounds in other coordinate spaces and point conversion under
// scale, rotation, mirroring and nesting.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

constexpr double kEps = 1e-6;

void expectRect(const Rectangle& r, double x, double y, double w, double h, double eps = kEps) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

}  // namespace

TEST(Geometry, MatrixAlgebra) {
    Matrix m = Matrix::box(2, 3, std::numbers::pi / 2, 10, 20);
    Point p = m.transformPoint({1, 1});
    EXPECT_NEAR(p.x, 10 - 3, kEps);
    EXPECT_NEAR(p.y, 20 + 2, kEps);
    Point back = m.inverted().transformPoint(p);
    EXPECT_NEAR(back.x, 1, kEps);
    EXPECT_NEAR(back.y, 1, kEps);
    // concat: this first, then the argument.
    Matrix t = Matrix::translation(5, 0).concatenated(Matrix{2, 0, 0, 2, 0, 0});
    EXPECT_EQ(t.transformPoint({1, 0}), Point(12, 0));
    // A singular matrix does not produce NaNs.
    Point q = Matrix{0, 0, 0, 0, 3, 4}.inverted().transformPoint({1, 1});
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(Geometry, PropertiesReadBackAsSet) {
    auto s = box(0, 0, 100, 50);
    s->setScaleX(-1);  // mirrored: the sign reads back
    EXPECT_EQ(s->scaleX(), -1);
    EXPECT_NEAR(s->width(), 100, kEps);
    s->setRotation(270);
    EXPECT_NEAR(s->rotation(), -90, kEps);
    s->setRotation(-190);
    EXPECT_NEAR(s->rotation(), 170, kEps);

    // Setting width/height goes through the scale and keeps the mirror.
    auto t = box(0, 0, 100, 50);
    t->setScaleX(-1);
    t->setWidth(50);
    EXPECT_NEAR(t->scaleX(), -0.5, kEps);
    t->setHeight(100);
    EXPECT_NEAR(t->scaleY(), 2, kEps);
    EXPECT_NEAR(t->height(), 100, kEps);

    // A mirrored matrix decomposes into a negative scaleX without rotation.
    auto u = box(0, 0, 10, 10);
    u->setMatrix({-2, 0, 0, 3, 7, 8});
    EXPECT_NEAR(u->scaleX(), -2, kEps);
    EXPECT_NEAR(u->scaleY(), 3, kEps);
    EXPECT_NEAR(u->rotation(), 0, kEps);
    EXPECT_EQ(u->x(), 7);
    EXPECT_EQ(u->y(), 8);
    Matrix rotated = Matrix::box(1, 1, std::numbers::pi / 6);
    u->setMatrix(rotated);
    EXPECT_NEAR(u->rotation(), 30, kEps);
}

TEST(Geometry, BoundsInOtherSpacesUnderScaleRotationAndNesting) {
    auto stage = Stage::create(800, 600);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto shape = box(0, 0, 40, 20);
    stage->addChild(outer);
    outer->addChild(inner);
    inner->addChild(shape);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(10, 0);
    inner->setRotation(90);
    // shape (0..40, 0..20) rotated 90 degrees about inner's origin: x -20..0, y 0..40,
    // then +10 in outer, then x2 and +(100, 50) on the stage.
    expectRect(shape->getBounds(inner.get()), 0, 0, 40, 20);
    expectRect(shape->getBounds(outer.get()), -10, 0, 20, 40);
    expectRect(shape->getBounds(stage.get()), 80, 50, 40, 80);
    expectRect(outer->getBounds(outer.get()), -10, 0, 20, 40);
    EXPECT_NEAR(outer->width(), 40, kEps);
    EXPECT_NEAR(outer->height(), 80, kEps);
    // And from the stage back into the shape's space.
    expectRect(stage->getBounds(shape.get()), 0, 0, 40, 20);

    Point g = shape->localToGlobal({40, 20});
    EXPECT_NEAR(g.x, 100 + 2 * (10 - 20), kEps);
    EXPECT_NEAR(g.y, 50 + 2 * 40, kEps);
    Point l = shape->globalToLocal(g);
    EXPECT_NEAR(l.x, 40, kEps);
    EXPECT_NEAR(l.y, 20, kEps);
}

TEST(Geometry, StrokesAndCurvesInBounds) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().drawRect(0, 0, 10, 10);
    expectRect(s->getBounds(s.get()), -2, -2, 14, 14);
    expectRect(s->getRect(s.get()), 0, 0, 10, 10);
    // A circle's bounds are the circle's, not its control points'.
    auto c = std::make_shared<Shape>();
    c->graphics().beginFill(0);
    c->graphics().drawCircle(50, 50, 10);
    expectRect(c->getBounds(nullptr), 40, 40, 20, 20, 1e-3);
    // An empty object has empty bounds at its origin in the target space.
    auto parent = std::make_shared<Sprite>();
    auto empty = std::make_shared<Sprite>();
    parent->addChild(empty);
    empty->setPosition(5, 6);
    expectRect(empty->getBounds(parent.get()), 5, 6, 0, 0);
}

TEST(Geometry, ScrollRectShowsAWindowAtTheOrigin) {
    auto stage = Stage::create(200, 200);
    auto view = std::make_shared<Sprite>();
    stage->addChild(view);
    view->addChild(box(0, 0, 100, 100));
    view->setPosition(10, 10);
    view->setScrollRect(Rectangle{30, 40, 20, 20});
    expectRect(view->getBounds(stage.get()), 10, 10, 20, 20);
    // Content at (30, 40) appears at the view's origin.
    Point p = view->getChildAt(0)->localToGlobal({30, 40});
    EXPECT_NEAR(p.x, 10, kEps);
    EXPECT_NEAR(p.y, 10, kEps);
    EXPECT_TRUE(view->hitTestPoint(15, 15, true));
    EXPECT_FALSE(view->hitTestPoint(35, 15, true));
}

TEST(Geometry, HitTestPointAndObject) {
    auto stage = Stage::create(200, 200);
    // A ring: the even-odd fill of two rectangles leaves a hole.
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x000000, 0.5);
    ring->graphics().drawRect(0, 0, 100, 100);
    ring->graphics().drawRect(25, 25, 50, 50);
    ring->graphics().endFill();
    stage->addChild(ring);
    ring->setPosition(50, 50);
    EXPECT_TRUE(ring->hitTestPoint(60, 60, true));
    EXPECT_FALSE(ring->hitTestPoint(100, 100, true));  // in the hole
    EXPECT_TRUE(ring->hitTestPoint(100, 100, false));  // but inside the bounds
    EXPECT_FALSE(ring->hitTestPoint(10, 10, false));

    auto near = box(0, 0, 10, 10);
    stage->addChild(near);
    near->setPosition(145, 145);
    EXPECT_TRUE(ring->hitTestObject(*near));
    near->setPosition(151, 151);
    EXPECT_FALSE(ring->hitTestObject(*near));

    // Bitmaps take hits over their rectangle.
    auto bmp = std::make_shared<Bitmap>(BitmapData::create(8, 8, true, 0));
    stage->addChild(bmp);
    EXPECT_TRUE(bmp->hitTestPoint(7.5, 7.5, true));
    EXPECT_FALSE(bmp->hitTestPoint(8.5, 1, true));
}

// A shape's hits reach as far as its drawing: a hair line takes the pointer
// half a point from it, a wide stroke half its width, a curve's fill its
// bulge; a point beyond takes none.
TEST(Geometry, ShapesTakeHitsUpToTheEdgesOfTheirStrokesAndCurves) {
    auto stage = Stage::create(300, 300);
    auto hair = std::make_shared<Shape>();
    hair->graphics().lineStyle(0.2, 0x000000);
    hair->graphics().moveTo(10, 10);
    hair->graphics().lineTo(110, 10);
    auto wide = std::make_shared<Shape>();
    wide->graphics().lineStyle(20, 0x000000);
    wide->graphics().moveTo(10, 100);
    wide->graphics().lineTo(110, 100);
    auto bulge = std::make_shared<Shape>();
    bulge->graphics().beginFill(0x000000);
    bulge->graphics().moveTo(10, 200);
    bulge->graphics().curveTo(60, 260, 110, 200);
    bulge->graphics().lineTo(10, 200);
    bulge->graphics().endFill();
    for (const auto& s : {hair, wide, bulge}) stage->addChild(s);
    struct Case {
        const Shape* shape;
        double x, y;
        bool hit;
    } cases[] = {
        {hair.get(), 60, 10.45, true},  {hair.get(), 60, 9.55, true},  {hair.get(), 60, 10.6, false},
        {hair.get(), 111, 10, false},   {wide.get(), 60, 109.5, true}, {wide.get(), 60, 90.5, true},
        {wide.get(), 60, 110.5, false}, {wide.get(), 200, 100, false}, {bulge.get(), 60, 229, true},
        {bulge.get(), 60, 231, false},  {bulge.get(), 60, 199, false}, {bulge.get(), 5, 205, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shape->hitTestPoint(c.x, c.y, true), c.hit) << c.x << ", " << c.y;
}

TEST(Geometry, ColourTransformsConcatenateChildFirst) {
    auto parent = std::make_shared<Sprite>();
    auto child = box(0, 0, 1, 1);
    parent->addChild(child);
    parent->setColorTransform(ColorTransform(0.5, 1, 1, 1, 10, 0, 0, 0));
    child->setColorTransform(ColorTransform(1, 1, 1, 0.5, 100, 0, 0, 0));
    ColorTransform ct = child->concatenatedColorTransform();
    // The child's transform first, then the parent's: (255 + 100) clamps later,
    // so the red of 0x000000 becomes (0 + 100) * 0.5 + 10.
    EXPECT_EQ((ct.apply(0xFF000000) >> 16) & 0xFF, 60u);
    EXPECT_DOUBLE_EQ(ct.alphaMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(child->alpha(), 0.5);  // the alpha multiplier is the alpha property
    ColorTransform tint;
    tint.setColor(0x123456);
    EXPECT_EQ(tint.apply(0xFFFFFFFF), 0xFF123456u);
    EXPECT_EQ(tint.color(), 0x123456u);
}

TEST(Geometry, FilterListsAreCopiedWhenSet) {
    auto s = box(0, 0, 10, 10);
    auto glow = std::make_shared<GlowFilter>(0xFF0000);
    s->setFilters({glow});
    glow->color = 0x00FF00;  // changes nothing until set again
    ASSERT_EQ(s->filters().size(), 1u);
    EXPECT_EQ(dynamic_cast<const GlowFilter&>(*s->filters()[0]).color, 0xFF0000u);
    // Filters widen the redraw area, not the bounds.
    EXPECT_NEAR(s->getBounds(s.get()).width, 10, kEps);
}
