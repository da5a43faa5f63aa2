/*
 * Helpers for display trees, pixels and memory: they stop and resume the clips below a container,
 * detach or grey objects, render them into bitmaps, compose colour matrices and return free heap
 * memory to the system. stopAllMc and continueAllMc are a pair, joined by a process-wide table of
 * marks for the clips that were playing. adjustMatrix multiplies up to four 5x5 matrices into one
 * filter matrix, which mfbmpData applies to a copy of the pixels. A null object makes the tree
 * helpers do nothing.
 */
#include "client/GameLogic/utils/system/DisplayUtils.h"

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "client/Const.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filters.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

namespace {
// The continue marks live with the clips (by identity; a destroyed clip's
// address is dropped when it is next walked or resumed).
class Marks {
public:
    // The weak pointer keeps a mark from holding its clip alive and lets count() tell a dead
    // object from a new one at the same address.
    void insert(platform::DisplayObject* o) { map_[o] = o->self(); }
    void erase(const platform::DisplayObject* o) { map_.erase(o); }
    // A mark counts only while it belongs to this very object (not to a dead
    // object that had the same address).
    std::size_t count(const platform::DisplayObject* o) const {
        auto it = map_.find(o);
        return it != map_.end() && it->second.lock().get() == o ? 1 : 0;
    }

private:
    std::unordered_map<const platform::DisplayObject*, std::weak_ptr<platform::DisplayObject>> map_;
};
// One table for the whole process, so clips stopped through one container can be resumed through
// another that holds them.
Marks& marks() {
    static Marks m;
    return m;
}

// Visits the descendants from the last child to the first, each before its own children, but not
// the container itself. The children of a node are read after its visit, so the walk follows what
// the visit left there.
void walk(platform::DisplayObjectContainer& c, const std::function<void(platform::DisplayObject&)>& fn) {
    const auto children = c.children();  // a copy: the visit may change the list
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        fn(**it);
        if (auto* sub = (*it)->asContainer()) walk(*sub, fn);
    }
}
}  // namespace

bool DisplayUtils::hasContinueMark(const platform::DisplayObject* clip) { return marks().count(clip) != 0; }

void DisplayUtils::stopAllMc(platform::DisplayObjectContainer* container, bool useContinueFlag, int stopAtFrame) {
    if (!container) return;
    walk(*container, [&](platform::DisplayObject& o) {
        // These clips are stopped without a mark, so a flagged continueAllMc does not restart
        // them.
        if (auto* bmd = dynamic_cast<com::BmdClip*>(&o)) {
            bmd->stop();
            return;
        }
        auto* clip = dynamic_cast<platform::MovieClip*>(&o);
        if (!clip) return;
        // The old mark goes before the playing test, so a clip that is already stopped ends up
        // without one. Between two flagged stops continueAllMc has to run, or the second stop
        // drops the marks of the first.
        marks().erase(clip);
        if (!clip->isPlaying()) return;
        // A frame of 0 or less means stopping where the clip stands.
        if (stopAtFrame > 0)
            clip->gotoAndStop(stopAtFrame);
        else
            clip->stop();
        if (useContinueFlag) marks().insert(clip);
    });
}

void DisplayUtils::continueAllMc(platform::DisplayObjectContainer* container, bool useContinueFlag) {
    if (!container) return;
    walk(*container, [&](platform::DisplayObject& o) {
        auto* clip = dynamic_cast<platform::MovieClip*>(&o);
        if (!clip) return;
        // Without the flag every stopped clip starts, also one that had been standing still before
        // stopAllMc. The mark is used up either way.
        if (!clip->isPlaying() && (!useContinueFlag || marks().count(clip))) clip->play();
        marks().erase(clip);
    });
}

void DisplayUtils::removeForParent(platform::DisplayObject* object, bool stopAll) {
    if (!object || !object->parent()) return;
    // The parent may hold the last reference, and the object is still needed after its removal.
    auto keep = object->self();
    object->parent()->removeChild(*object);
    if (stopAll)
        if (auto* c = object->asContainer()) stopAllMc(c);
}

void DisplayUtils::removeAllChild(platform::DisplayObjectContainer* container, bool stopMc, bool withSubChild) {
    if (!container) return;
    while (container->numChildren() > 0) {
        // The returned pointer keeps the child alive for this round, so it can still be stopped
        // and emptied after leaving the list.
        auto child = container->removeChildAt(0);
        auto* sub = child->asContainer();
        if (!sub) continue;
        if (stopMc)
            if (auto* clip = dynamic_cast<platform::MovieClip*>(sub)) clip->stop();
        if (withSubChild) removeAllChild(sub, stopMc, withSubChild);
    }
}

bool DisplayUtils::hasParent(const platform::DisplayObject* object) {
    // Asks both directions: the object must name a parent, and that parent must list the object.
    return object && object->parent() && object->parent()->contains(object);
}

void DisplayUtils::removeAllMouseEvent(platform::DisplayObject* object, const platform::ListenerKey& listener,
                                       bool withSubChild) {
    if (!object) return;
    using M = platform::MouseEvent;
    for (auto type : {M::CLICK, M::DOUBLE_CLICK, M::MOUSE_DOWN, M::MOUSE_MOVE, M::MOUSE_OUT, M::MOUSE_OVER, M::MOUSE_UP,
                      M::MOUSE_WHEEL, M::ROLL_OUT, M::ROLL_OVER}) {
        if (object->hasEventListener(type)) {
            // Listeners for the bubbling and the capture phase are registered separately, so each
            // needs its own removal. Those under other keys stay.
            object->removeEventListener(type, listener, false);
            object->removeEventListener(type, listener, true);
        }
    }
    if (!withSubChild) return;
    if (auto* c = object->asContainer()) {
        const auto children = c->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) removeAllMouseEvent(it->get(), listener, true);
    }
}

const std::shared_ptr<const platform::ColorMatrixFilter>& DisplayUtils::grayFilter() {
    // One filter shared by all greyed objects. The three colour rows hold the same weights, which
    // add up to 1, so white stays white and pure red becomes 0.3086 * 255, about 79, in each
    // channel. The last row passes alpha through.
    static const std::shared_ptr<const platform::ColorMatrixFilter> filter =
        std::make_shared<platform::ColorMatrixFilter>(std::array<double, 20>{
            0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0});
    return filter;
}

namespace {
// The tests are independent because one object can match several of them, such as a container that
// is also interactive.
void setPointer(platform::DisplayObject& o, bool on) {
    if (auto* i = o.asInteractive()) i->setMouseEnabled(on);
    if (auto* c = o.asContainer()) c->setMouseChildren(on);
    if (auto* b = dynamic_cast<platform::SimpleButton*>(&o)) b->setEnabled(on);
}
}  // namespace

void DisplayUtils::enableDisplayObject(platform::DisplayObject* object, bool withMouseEvent) {
    if (!object) return;
    // Empties the whole filter list, not just the grey one. disableDisplayObject replaces the list
    // in the same way, so an object's own filters do not survive being disabled and enabled.
    object->setFilters({});
    if (withMouseEvent) setPointer(*object, true);
}

void DisplayUtils::disableDisplayObject(platform::DisplayObject* object, bool withMouseEvent) {
    if (!object) return;
    object->setFilters({grayFilter()});
    if (withMouseEvent) setPointer(*object, false);
}

// Renders the object unmirrored and mirrors the Bitmap instead. With scaleX -2 and bounds.x 10,
// the pixels are drawn at scale 2 and shifted by -20, then the Bitmap gets scaleX -1 and x = 10 *
// -2 = -20. The position is relative to the object's own origin; its x and y are not added.
std::shared_ptr<platform::Bitmap> DisplayUtils::copyAsBmp(platform::DisplayObject* object, bool smoothing) {
    if (!object) return nullptr;
    const double sx = object->scaleX(), sy = object->scaleY();
    const int w = static_cast<int>(object->width()), h = static_cast<int>(object->height());
    const platform::Rectangle bounds = object->getRect(object);
    std::shared_ptr<platform::BitmapData> data;
    // Outside 1 to 8191 pixels no data is made, but the caller still gets a Bitmap, with null
    // data.
    if (w >= 1 && h >= 1 && w <= 8191 && h <= 8191) {
        data = platform::BitmapData::create(w, h, true, 0);
        const double ax = std::fabs(sx), ay = std::fabs(sy);
        // The shift brings the content's top left corner to pixel 0,0; without it anything left of
        // or above the origin would be cut off.
        platform::Matrix m(ax, 0, 0, ay, -bounds.x * ax, -bounds.y * ay);
        data->draw(*object, m, std::nullopt, platform::BlendMode::Normal, std::nullopt, smoothing);
    }
    auto bmp = std::make_shared<platform::Bitmap>(data, platform::PixelSnapping::Auto, smoothing);
    if (sx < 0) bmp->setScaleX(-1);
    if (sy < 0) bmp->setScaleY(-1);
    bmp->setPosition(bounds.x * sx, bounds.y * sy);
    return bmp;
}

void DisplayUtils::scaleDisplayObject(platform::DisplayObject* object) {
    if (!object || object->width() == 0 || object->height() == 0) return;
    // Both sizes are read first, since setting a scale changes what width() and height() return.
    // The test above keeps the divisions from hitting zero.
    const double w = object->width(), h = object->height();
    object->setScaleX(client::Const::StageWidth / w);
    object->setScaleY(client::Const::StageHeight / h);
}

// ------------------------------------------------------------------ BmpAlphaChannelData

std::shared_ptr<platform::BitmapData> BmpAlphaChannelData::getBitmapData(platform::DisplayObject* object,
                                                                         double offsetX, double offsetY, double scale) {
    if (!object) return nullptr;
    const platform::Rectangle b = object->getBounds(object);
    // Both offsets must be UNSET for the content's own corner to be used.
    if (offsetX == UNSET && offsetY == UNSET) {
        offsetX = b.x;
        offsetY = b.y;
    }
    if (b.right() - offsetX <= 1 || b.bottom() - offsetY <= 1) return nullptr;
    // The size is cut to whole pixels before and after scaling: a right edge of 50.4 with offset
    // 10 gives 41, and at scale 0.5 that becomes 20.
    const double w = std::trunc(b.right() - offsetX + 1), h = std::trunc(b.bottom() - offsetY + 1);
    const int pw = static_cast<int>(w * scale), ph = static_cast<int>(h * scale);
    if (pw < 1 || ph < 1 || pw > 8191 || ph > 8191) return nullptr;
    auto data = platform::BitmapData::create(pw, ph, true, 0);
    // The shift is multiplied by the scale because a matrix translates after it has scaled.
    platform::Matrix m(scale, 0, 0, scale, -offsetX * scale, -offsetY * scale);
    data->draw(*object, m);
    return data;
}

namespace {
using M5 = std::array<double, 25>;
M5 identity5() {
    M5 m{};
    // Steps of 6 hit the diagonal of a 5x5 matrix stored row by row.
    for (int i = 0; i < 5; ++i) m[static_cast<std::size_t>(i * 6)] = 1;
    return m;
}
// In a product a * b, b acts on the colour first and a second. The fifth row and column carry the
// constant offsets through the multiplication.
M5 mul(const M5& a, const M5& b) {
    M5 r{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            double s = 0;
            for (int k = 0; k < 5; ++k)
                s += a[static_cast<std::size_t>(i * 5 + k)] * b[static_cast<std::size_t>(k * 5 + j)];
            r[static_cast<std::size_t>(i * 5 + j)] = s;
        }
    return r;
}
// Fills the red, green and blue rows; the alpha row and the constant row stay those of the
// identity.
M5 rows(std::array<double, 15> rgb) {
    M5 m = identity5();
    for (std::size_t i = 0; i < 15; ++i) m[i] = rgb[i];
    return m;
}
// Gain added to 1 for a positive contrast, indexed by its whole part: 0 adds nothing, 50 adds 1
// and 100 adds 10.
constexpr double kContrast[101] = {
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, 0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,
    0.21, 0.22, 0.24, 0.25, 0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42, 0.44, 0.46, 0.48, 0.5,
    0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74, 0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98, 1,
    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54, 1.6,  1.66, 1.72, 1.78, 1.84, 1.9,  1.96, 2,
    2.12, 2.25, 2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,  4,    4.3,  4.7,  4.9,  5,
    5.5,  6,    6.5,  6.8,  7,    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,  10};
// 0 means no change, and NaN is treated the same, as it would otherwise spread through the
// product.
bool usable(double v) { return v != 0 && !std::isnan(v); }
}  // namespace

std::array<double, 20> BmpAlphaChannelData::adjustMatrix(double brightness, double contrast, double saturation,
                                                         double hue) {
    // Each step is multiplied on the right, so the colour meets them in reverse: saturation,
    // brightness, contrast, then hue.
    M5 m = identity5();
    if (usable(hue)) {
        const double h = std::clamp(hue, -180.0, 180.0);
        const double a = h / 180 * M_PI, c = std::cos(a), s = std::sin(a);
        const double r = 0.213, g = 0.715, b = 0.072;
        // Each row adds up to 1 whatever the angle, so greys keep their value while colours turn.
        m = mul(m, rows({r + c * (1 - r) - s * r, g - c * g - s * g, b - c * b + s * (1 - b), 0, 0,
                         r - c * r + 0.143 * s, g + c * (1 - g) + 0.140 * s, b - c * b - 0.283 * s, 0, 0,
                         r - c * r - s * (1 - r), g - c * g + s * g, b + c * (1 - b) + s * b, 0, 0}));
    }
    if (usable(contrast)) {
        const double p = std::clamp(contrast, -100.0, 100.0);
        double x;
        if (p < 0) {
            x = 127 + p / 100 * 127;
        } else {
            const int i = static_cast<int>(p);
            const double f = p - i;
            // Between two whole values the table is interpolated: 50.5 lies halfway between 1 and
            // 1.06 and gives 1.03. The min keeps the upper index inside the table.
            x = f == 0 ? kContrast[i] : kContrast[i] * (1 - f) + kContrast[std::min(i + 1, 100)] * f;
            x = x * 127 + 127;
        }
        // The level 63.5 stays put and the others move away from it or towards it. Contrast 50
        // gives x = 254, k = 2 and o = -63.5; contrast -100 gives k = 0 and o = 63.5, one flat
        // tone.
        const double k = x / 127, o = 0.5 * (127 - x);
        m = mul(m, rows({k, 0, 0, 0, o, 0, k, 0, 0, o, 0, 0, k, 0, o}));
    }
    if (usable(brightness)) {
        const double p = std::clamp(brightness, -100.0, 100.0);
        m = mul(m, rows({1, 0, 0, 0, p, 0, 1, 0, 0, p, 0, 0, 1, 0, p}));
    }
    if (usable(saturation)) {
        const double p = std::clamp(saturation, -100.0, 100.0);
        // x runs from 0 at -100, where the rows become plain grey weights, over 1 at no change, to
        // 4 at 100. Greys are kept, since each row adds up to 1.
        const double x = p > 0 ? 1 + 3 * p / 100 : 1 + p / 100;
        const double r = 0.3086, g = 0.6094, b = 0.082;
        m = mul(m, rows({r * (1 - x) + x, g * (1 - x), b * (1 - x), 0, 0, r * (1 - x), g * (1 - x) + x, b * (1 - x), 0,
                         0, r * (1 - x), g * (1 - x), b * (1 - x) + x, 0, 0}));
    }
    std::array<double, 20> out{};
    // The fifth row served the multiplication alone; the filter takes the first four.
    std::copy(m.begin(), m.begin() + 20, out.begin());
    return out;
}

std::shared_ptr<platform::BitmapData> BmpAlphaChannelData::mfbmpData(const platform::BitmapData& data,
                                                                     double brightness, double contrast,
                                                                     double saturation, double hue) {
    // The filter reads and writes this clone, so the caller's bitmap stays unchanged.
    auto out = data.clone();
    platform::ColorMatrixFilter f(adjustMatrix(brightness, contrast, saturation, hue));
    out->applyFilter(*out, out->rect(), {0, 0}, f);
    return out;
}

// ------------------------------------------------------------------ GC

std::uint64_t GC::privateMemory() {
    // Linux reports the resident memory here in kB: a VmRSS of 2048 returns 2097152 bytes. Where
    // the file or the line is missing, the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream in(line.substr(6));
            std::uint64_t kb = 0;
            in >> kb;
            return kb * 1024;
        }
    }
    return 0;
}

namespace {
void traceMemory(const char* caption) {
    client::Const::TRACE(caption, static_cast<double>(GC::privateMemory()) / 1024 / 1024);
}
// Returns free heap pages to the system. It destroys no objects, so whatever is still referenced
// stays.
void collect() { malloc_trim(0); }
}  // namespace

void GC::clear(bool traceTotalMemory) {
    if (traceTotalMemory) traceMemory("System Memory Before GC:");
    collect();
    auto* loop = platform::EventLoop::currentOrNull();
    // Without an event loop the trim above is all that happens, and no closing figure is traced.
    if (!loop) return;
    auto count = std::make_shared<int>(0);
    // Shared, because the callback is built before setInterval returns the id; a plain copy would
    // still hold 0 when the timer is to be cleared.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = loop->setInterval(50, [loop, count, id, traceTotalMemory] {
        // Ticks one and two, about 50 and 100 ms on, trim again; the third traces the closing
        // figure and ends the timer, which would otherwise go on repeating.
        if (++*count < 3) {
            collect();  // the lighter requests
            return;
        }
        if (traceTotalMemory) traceMemory("System Memory After GC:");
        loop->clearTimer(*id);
    });
}

// The variant without a timer: it trims once and has both figures before it returns, so it needs
// no event loop.
void GC::clear2(bool traceTotalMemory) {
    if (traceTotalMemory) traceMemory("System Memory Before GC:");
    collect();
    if (traceTotalMemory) traceMemory("System Memory After GC:");
}

}  // namespace GameLogic
