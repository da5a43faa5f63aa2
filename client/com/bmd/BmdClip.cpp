/*
 * Plays a timeline clip as a run of bitmaps. Creating a clip captures the source under a name if
 * the cache has no entry for it, then copies the list of shared units into the clip in the wanted
 * order. While the clip plays, frame events reach onFrame(), which counts ticks, renders the unit
 * at index_ and moves on; past the last unit, render() takes its end branch with the callback and
 * the isSelf flags. Units of one capture share one source clip and move it to their own frame
 * before drawing, so its current frame means nothing between calls.
 */
#include "client/com/bmd/BmdClip.h"

#include <algorithm>
#include <cmath>

#include "client/Const.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"

namespace com {

namespace {

// A new transparent picture of w x h (white of alpha 0), nullptr for a zero size.
std::shared_ptr<platform::BitmapData> blank(double w, double h) {
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    // Sizes are truncated first, so a picture 0.8 wide counts as 0 and gives nullptr, as does a
    // side of 8192; callers then show no picture for that frame.
    if (iw < 1 || ih < 1 || iw > 8191 || ih > 8191) return nullptr;
    return platform::BitmapData::create(iw, ih, true, 0x00FFFFFF);
}

std::shared_ptr<platform::BitmapData> drawShape(platform::Shape& shape, const platform::Rectangle& bounds) {
    auto data = blank(shape.width(), shape.height());
    if (!data) return nullptr;
    // Moves the top-left corner of the bounds to pixel (0, 0): with bounds starting at (-20, -35)
    // the shape is shifted by (20, 35). The unit's x and y put that offset back on screen.
    data->draw(shape, platform::Matrix::translation(-bounds.x, -bounds.y), std::nullopt, platform::BlendMode::Normal,
               std::nullopt, true);
    return data;
}

}  // namespace

// ------------------------------------------------------------------ BmdUnit

BmdUnit::BmdUnit(const std::shared_ptr<platform::MovieClip>& source, int frameNumber,
                 std::optional<std::string> frameLabel, const std::optional<platform::Point>& initPos, bool preDraw)
    : frame(frameNumber), label(std::move(frameLabel)), source_(source) {
    // The marker must leave the source before the child count below, or a first frame with a
    // marker and one picture would count two children and go unmeasured.
    if (frameNumber == 1) {
        if (auto marker = source->getChildByName("pos")) {
            pos = platform::Point(marker->x(), marker->y());
            source->removeChild(*marker);
        }
    }
    if (source->numChildren() == 1) {
        const auto& child = source->getChildAt(0);
        platform::Rectangle bounds;
        bool known = false;
        if (auto* shape = dynamic_cast<platform::Shape*>(child.get())) {
            bounds = source->getBounds(shape);
            shapeBounds_ = bounds;
            known = true;
            if (preDraw && shape->width() != 0 && shape->height() != 0) preDrawn_ = drawShape(*shape, bounds);
        } else if (dynamic_cast<platform::MovieClip*>(child.get()) || dynamic_cast<platform::Bitmap*>(child.get())) {
            bounds = {child->x(), child->y(), child->width(), child->height()};
            known = true;
        }
        if (known) {
            x = bounds.x;
            y = bounds.y;
        }
    }
    // Moves the anchor along with the picture, so their distance stays the same. With x -20, pos x
    // 10 and initPos x 5, pos x becomes 10 - (-20 - 5) = 35, still 30 from the picture. The old x
    // and y are needed for this, so they are overwritten last.
    if (initPos) {
        if (pos) {
            pos->x -= x - initPos->x;
            pos->y -= y - initPos->y;
        }
        x = initPos->x;
        y = initPos->y;
    }
}

BmdUnit::Drawn BmdUnit::bitmapData(bool shownMirrored) const {
    // Reported as not owned because each clip of the name shows these same pixels; a clip that
    // disposed of them would blank the others.
    if (preDrawn_) return {preDrawn_, false};
    if (!source_) return {};
    source_->gotoAndStop(frame);
    if (source_->numChildren() == 0) return {};
    const auto& child = source_->getChildAt(0);
    if (auto* shape = dynamic_cast<platform::Shape*>(child.get())) {
        if (shape->width() == 0 || shape->height() == 0) return {};
        // Uses the bounds from capture time, the same ones that gave x and y, so that picture and
        // placement agree.
        return {drawShape(*shape, shapeBounds_), true};
    }
    if (auto* clip = dynamic_cast<platform::MovieClip*>(child.get())) {
        auto data = blank(clip->width(), clip->height());
        if (!data) return {};
        // A frame's caption names the art that plays (appearance, clip): it is
        // drawn in debug mode only, flipped in place (over the same box) when
        // the clip is shown mirrored, then put back.
        auto named = clip->getChildByName("caption");
        if (named) named->setVisible(client::Const::isDebug);
        auto caption = shownMirrored && named && named->visible() ? named : nullptr;
        const double captionX = caption ? caption->x() : 0, captionScale = caption ? caption->scaleX() : 1;
        if (caption) {
            const double left = caption->getBounds(clip).x;
            caption->setScaleX(-captionScale);
            // Brings the flipped caption back over its old box. With x 10 and a box from 10 to 70,
            // flipping puts the box at -50 to 10, so x becomes 10 + 10 + 50 = 70 and the box is 10
            // to 70 again.
            caption->setX(captionX + left - caption->getBounds(clip).x);
        }
        data->draw(*clip, platform::Matrix(), std::nullopt, platform::BlendMode::Normal, std::nullopt, true);
        if (caption) {
            caption->setScaleX(captionScale);
            caption->setX(captionX);
        }
        return {data, true};
    }
    if (auto* bitmap = dynamic_cast<platform::Bitmap*>(child.get())) return {bitmap->bitmapData(), false};
    return {};
}

void BmdUnit::release() {
    label.reset();
    source_.reset();
    pos.reset();
    frame = 0;
    x = 0;
    y = 0;
    // Dropping the reference frees the pre-drawn pixels once no clip shows them.
    preDrawn_.reset();
}

// ------------------------------------------------------------------ BmdCache

// The run's cache.
struct BmdCache::RunState {
    static constexpr std::string_view SERVICE_NAME = "frame caches";
    std::unordered_map<std::string, std::shared_ptr<BmdUnitList>> map;
};

std::shared_ptr<BmdCache::RunState> BmdCache::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using RunBmdCache = BmdCache::RunState;

// The run's entries to read or release: none outside a run.
std::unordered_map<std::string, std::shared_ptr<BmdUnitList>>* runEntries() {
    RunBmdCache* run = platform::lookupService<RunBmdCache>();
    return run ? &run->map : nullptr;
}

}  // namespace

std::unordered_map<std::string, std::shared_ptr<BmdUnitList>>& BmdCache::entries() {
    // Only capturing comes through here and may make the run's state; look-ups and releases use
    // runEntries(), which leaves a missing state missing.
    return platform::Services::current().ensure<RunBmdCache>().map;
}

void BmdCache::createBmdClipCache(const std::shared_ptr<platform::MovieClip>& source, const std::string& name,
                                  const std::optional<platform::Point>& initPos, bool preDraw) {
    if (!source) return;
    if (entries().count(name)) throw platform::RangeError(" ---------BmdCache createBmdClipCache ----------- ");
    auto list = std::make_shared<BmdUnitList>();
    const int total = source->totalFrames();
    list->reserve(static_cast<std::size_t>(total));
    for (int i = 1; i <= total; ++i) {
        // The unit's constructor measures whatever frame the source stands on, so the source has
        // to be moved first.
        source->gotoAndStop(i);
        std::string l = source->frameLabel(i);
        list->push_back(std::make_shared<BmdUnit>(source, source->currentFrame(),
                                                  l.empty() ? std::nullopt : std::optional<std::string>(l), initPos,
                                                  preDraw));
    }
    // Entered only once all frames are captured, so an exception on the way leaves no partial
    // entry under the name.
    entries().emplace(name, std::move(list));
}

std::shared_ptr<BmdUnitList> BmdCache::referenceBmdClipCache(const std::string& name) {
    auto* map = runEntries();
    if (!map) return nullptr;
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second;
}

bool BmdCache::hasBmdClipCache(const std::string& name) {
    auto* map = runEntries();
    return map && map->count(name) != 0;
}

void BmdCache::releaseBmdClipCache(const std::string& name) {
    auto* map = runEntries();
    if (!map) return;
    auto it = map->find(name);
    if (it == map->end()) return;
    // Holds the list past the erase so that its units can still be blanked. Clips have their own
    // vectors of the same units, so they keep their frame count but find the units empty.
    auto list = it->second;
    map->erase(it);
    for (auto& unit : *list) unit->release();
    list->clear();
}

// ------------------------------------------------------------------ BmdClip

BmdClip::BmdClip() = default;

BmdClip::~BmdClip() { disposeShown(); }

std::shared_ptr<BmdClip> BmdClip::create(const std::shared_ptr<platform::MovieClip>& source, bool play,
                                         std::string uniqueName, const std::optional<platform::Point>& initPos,
                                         int rate, int playType) {
    // Set-up waits for init() because render() takes a shared reference to the clip, which does
    // not exist yet inside a constructor.
    auto clip = std::make_shared<BmdClip>();
    clip->init(source, play, std::move(uniqueName), initPos, rate, playType);
    return clip;
}

void BmdClip::init(const std::shared_ptr<platform::MovieClip>& source, bool startPlaying, std::string uniqueName,
                   const std::optional<platform::Point>& initPos, int rate, int playType) {
    bmp_ = std::make_shared<platform::Bitmap>(nullptr, platform::PixelSnapping::Auto, true);
    addChild(bmp_);
    if (uniqueName.empty() && source)
        uniqueName = source->symbolName().empty() ? std::string("MovieClip") : source->symbolName();
    name_ = std::move(uniqueName);
    // An existing entry wins over the arguments: source and initPos count only for the first
    // capture, and later clips of the name take over its frames and placement.
    if (!BmdCache::hasBmdClipCache(name_))
        BmdCache::createBmdClipCache(source, name_, initPos, name_ == FOG_EFFECT_KEY);
    if (auto entry = BmdCache::referenceBmdClipCache(name_)) {
        units_ = *entry;
        if (playType == BmdType::PLAY_REVERSE) {
            std::reverse(units_.begin(), units_.end());
        } else if (playType == BmdType::PLAY_RECYCLE) {
            // Frames 1 2 3 become 1 2 3 3 2 1. The range is read from the cached list, since
            // inserting a vector's own range into itself is not allowed.
            units_.insert(units_.end(), entry->rbegin(), entry->rend());
        }
    }
    // Set even when nothing was captured; the empty list then counts as played out at the first
    // render. It turns false only in destory().
    hasList_ = true;
    index_ = 0;
    setFrameRate(rate);
    if (startPlaying) play();
}

void BmdClip::setFrameRate(int rate) {
    rate_ = rate;
    // Ticks per shown frame, in whole numbers: rate 15 gives 2, 12 also gives 2, and 20 gives 1. A
    // rate above 30 or not above zero gives 0, which renders on each tick.
    divider_ = rate > 0 ? NORMAL_FPS / rate : 0;
}

void BmdClip::listen() {
    if (listening_) return;
    listening_ = true;
    addEventListener(platform::Event::ENTER_FRAME, this, &BmdClip::onFrame);
}

void BmdClip::unlisten() {
    listening_ = false;
    removeEventListener(platform::Event::ENTER_FRAME, this, &BmdClip::onFrame);
}

void BmdClip::play() {
    playing_ = true;
    // Shows the current frame at once without advancing, so the first due tick renders it again
    // and sends its label again. The list is tested afterwards because an end action inside
    // render() may have destroyed the clip, which must not start listening again.
    render();
    if (hasList_) listen();
}

void BmdClip::stop() {
    playing_ = false;
    render();
    unlisten();
}

void BmdClip::gotoAndPlay(int n) {
    // Frame numbers start at 1. One outside the list, such as 0 (index -1), makes render() take
    // its end branch.
    index_ = n - 1;
    play();
}

void BmdClip::gotoAndStop(int n) {
    index_ = n - 1;
    stop();
}

void BmdClip::disposeShown() {
    if (bmp_ && ownsShown_ && bmp_->bitmapData()) bmp_->bitmapData()->dispose();
    ownsShown_ = false;
}

void BmdClip::render() {
    // Keeps the clip alive while an end action takes it off the display list.
    std::shared_ptr<platform::DisplayObject> keep = weak_from_this().lock();
    if (bmp_ && hasList_ && index_ >= 0 && index_ < static_cast<int>(units_.size())) {
        const auto unit = units_[static_cast<std::size_t>(index_)];
        disposeShown();
        // Mirrored on screen when an odd number of its holders (itself included) are.
        bool mirrored = false;
        for (const platform::DisplayObject* o = this; o; o = o->parent())
            if (o->scaleX() < 0) mirrored = !mirrored;
        BmdUnit::Drawn drawn = unit->bitmapData(mirrored);
        bmp_->setBitmapData(drawn.data);
        ownsShown_ = drawn.owned && drawn.data != nullptr;
        bmp_->setPosition(unit->x, unit->y);
        // Sent for each frame rendered, with no label where the frame has none. The event holds
        // its own copy, so a handler may release the units.
        BmdEvent e(unit->label);
        dispatchEvent(e);
        return;
    }
    // Reset before the callback, so that a gotoAndPlay() made there is not overwritten. The last
    // picture stays on screen meanwhile.
    index_ = 0;
    if (callback) {
        auto fn = callback;  // the callback may replace or drop itself
        fn(*this);
    }
    // The flags are read after the callback, which may still set them. destory() keeps name_, so a
    // release() following it still finds the cache entry.
    if (isSelfRemove) removeFromParent();
    if (isSelfDestory) destory();
    if (isSelfRelease) release();
}

void BmdClip::onFrame(platform::Event&) {
    std::shared_ptr<platform::DisplayObject> keep = weak_from_this().lock();
    ++ticks_;
    if (ticks_ < divider_) return;
    ticks_ = 0;
    render();
    // A clip stopped by its own frame handler or end callback stays on the
    // frame it shows.
    if (playing_) ++index_;
}

std::vector<std::pair<std::optional<std::string>, int>> BmdClip::currentLabels() const {
    std::vector<std::pair<std::optional<std::string>, int>> out;
    out.reserve(units_.size());
    // The numbers are those of the source timeline, so a reversed clip of three frames lists 3, 2,
    // 1.
    for (const auto& u : units_) out.emplace_back(u->label, u->frame);
    return out;
}

std::optional<platform::Point> BmdClip::pos() const {
    if (!hasList_ || units_.empty()) return platform::Point(0, 0);
    // Only source frame 1 can carry an anchor, so a reversed clip of several frames has none here.
    return units_.front()->pos;
}

double BmdClip::initX() const { return units_.empty() ? 0 : units_.front()->x; }
double BmdClip::initY() const { return units_.empty() ? 0 : units_.front()->y; }

std::shared_ptr<BmdClip> BmdClip::copyAs(int playType) const {
    // Without a source the copy lives on the cache entry alone: once the name is released, it gets
    // no units. The callback and the isSelf flags are not carried over.
    auto copy = BmdClip::create(nullptr, false, name_, std::nullopt, rate_, playType);
    copy->setPosition(x(), y());
    if (playing_) copy->play();
    return copy;
}

// The order is built from the cache, not from this clip: clone() of a reversed clip plays
// forwards, and reverse() of one is again reversed, not turned back.
std::shared_ptr<BmdClip> BmdClip::clone() const { return copyAs(BmdType::PLAY_NORMAL); }
std::shared_ptr<BmdClip> BmdClip::reverse() const { return copyAs(BmdType::PLAY_REVERSE); }
std::shared_ptr<BmdClip> BmdClip::cloneAndReverse() const { return copyAs(BmdType::PLAY_RECYCLE); }

void BmdClip::removeFromParent() {
    // The parent may hold the last reference, so the clip is kept alive until the method returns.
    std::shared_ptr<platform::DisplayObject> keep = weak_from_this().lock();
    unlisten();
    if (auto* p = parent()) p->removeChild(*this);
}

void BmdClip::destory() {
    std::shared_ptr<platform::DisplayObject> keep = weak_from_this().lock();
    removeFromParent();
    units_.clear();
    hasList_ = false;
    // Has to come before bmp_ is dropped, as the owned pixels are reached through it. The bitmap
    // is then emptied, so a holder of bmp() does not show disposed pixels.
    disposeShown();
    if (bmp_) {
        bmp_->setBitmapData(nullptr);
        removeChild(*bmp_);
        bmp_.reset();
    }
    callback = nullptr;
}

void BmdClip::release() {
    std::shared_ptr<platform::DisplayObject> keep = weak_from_this().lock();
    // Needs the name, so it runs before name_ is cleared; it blanks the units for the other clips
    // of that name too.
    BmdCache::releaseBmdClipCache(name_);
    name_.clear();
    destory();
}

}  // namespace com
