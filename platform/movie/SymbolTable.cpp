/*
 * Decodes movie archives, builds display objects from their descriptions, and finds symbols by
 * name across the loaded movies. Movie::decode fills one MovieContent with the parsed description,
 * the bitmaps and the raw sounds; instances made from it share that content, and its drawings and
 * reaches are cached there by address on first use. The instantiation functions call each other
 * down the tree of placements, while the reach functions walk the same tree to find how far a
 * timeline can extend. SymbolTable keeps its movies in load order, and the earliest movie that
 * defines a name wins, after the parent table has been asked. Movies can also be queued undecoded;
 * they keep their place in that order and are decoded when a lookup could depend on them.
 */
#include "platform/movie/SymbolTable.h"

#include <algorithm>

#include "platform/codec/ZipArchive.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/image/Image.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieContent.h"
#include "platform/movie/MovieText.h"

namespace platform {

namespace {

// Caps on what one movie file may hold.
constexpr std::uint64_t kMaxDescriptionBytes = 16u << 20;
// Applies to each bitmap or sound entry separately.
constexpr std::uint64_t kMaxAssetBytes = 64u << 20;

// Each item sets or clears the line style before it draws, so no outline carries over from the
// item before. Items are drawn in list order, later ones on top.
void drawItems(Graphics& g, const std::vector<DrawItem>& items) {
    for (const auto& item : items) {
        if (item.line)
            g.lineStyle(item.line->thickness, item.line->color, item.line->alpha);
        else
            g.lineStyle();
        if (item.fill) g.beginFill(*item.fill, item.fillAlpha);
        switch (item.type) {
        case DrawItem::Type::Rect: g.drawRect(item.x, item.y, item.width, item.height); break;
        case DrawItem::Type::RoundRect:
            // The item holds a corner radius, while drawRoundRect takes the full width of the
            // corner ellipse: a radius of 5 is passed as 10.
            g.drawRoundRect(item.x, item.y, item.width, item.height, item.radius * 2);
            break;
        case DrawItem::Type::Circle: g.drawCircle(item.x, item.y, item.radius); break;
        case DrawItem::Type::Ellipse: g.drawEllipse(item.x, item.y, item.width, item.height); break;
        case DrawItem::Type::Path:
            // All contours go into one fill, which lets an inner contour cut a hole. Each contour
            // must have at least one point, because its first point is read unconditionally.
            for (const auto& contour : item.contours) {
                g.moveTo(contour[0][0], contour[0][1]);
                for (std::size_t i = 1; i < contour.size(); ++i) g.lineTo(contour[i][0], contour[i][1]);
                // Returns to the first point explicitly, so that the outline is stroked on the
                // closing side too.
                g.lineTo(contour[0][0], contour[0][1]);
            }
            break;
        }
        if (item.fill) g.endFill();
    }
    g.lineStyle();
}

// One drawing per list of drawing items of the movie, shared by every shape
// made of it (a list is part of the immutable content: its address names it).
std::shared_ptr<const Graphics::Drawing> drawingOf(const MovieContent& movie, const std::vector<DrawItem>& items) {
    // The entry is created empty on first use and filled through the reference. Since the key is
    // the vector's address, the lists must not be moved or copied elsewhere once the movie is in
    // use.
    auto& known = movie.drawings[&items];
    if (!known) {
        Graphics g;
        drawItems(g, items);
        known = g.shareDrawing();
    }
    return known;
}

// Halves each channel on its own, so no bit spills into its neighbour: 0xC0C0C0 becomes 0x606060,
// and 0xFF in a channel becomes 0x7F.
std::uint32_t darker(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16 & 0xFF) / 2, gr = (rgb >> 8 & 0xFF) / 2, b = (rgb & 0xFF) / 2;
    return r << 16 | gr << 8 | b;
}

std::shared_ptr<DisplayObject> makePlaceholder(const PlaceholderSpec& desc) {
    auto box = std::make_shared<Sprite>();
    Graphics& g = box->graphics();
    g.beginFill(desc.color, 0.8);
    g.drawRect(0, 0, desc.width, desc.height);
    g.endFill();
    // The border and the two diagonals come after endFill, so they are stroked over the box
    // without being filled.
    g.lineStyle(1, darker(desc.color));
    g.drawRect(0, 0, desc.width, desc.height);
    g.moveTo(0, 0);
    g.lineTo(desc.width, desc.height);
    g.moveTo(desc.width, 0);
    g.lineTo(0, desc.height);
    g.lineStyle();
    if (!desc.label.empty()) {
        if (auto label = makePlaceholderLabel(desc.label, desc.width, desc.height)) box->addChild(label);
    }
    return box;
}

// A sprite holding placements (sprite symbols, button states).
std::shared_ptr<Sprite> makeSpriteOf(const std::shared_ptr<const MovieContent>& movie,
                                     const std::vector<Placement>& children) {
    auto sprite = std::make_shared<Sprite>();
    // Placements are listed bottom first, so adding them in order gives the right stacking. A
    // placement that yields no object, such as one of a sound symbol, is skipped. Nested sprites
    // and buttons recurse through here, which ends because the parser rejects cycles among
    // symbols.
    for (const auto& p : children)
        if (auto child = instantiatePlacement(movie, p)) sprite->addChild(child);
    return sprite;
}

std::shared_ptr<BitmapFilter> makeFilter(const FilterSpec& f) {
    switch (f.type) {
    case FilterSpec::Type::Glow:
        return std::make_shared<GlowFilter>(f.color, f.alpha, f.blurX, f.blurY, f.strength, 1, f.inner, f.knockout);
    case FilterSpec::Type::DropShadow:
        return std::make_shared<DropShadowFilter>(f.distance, f.angle, f.color, f.alpha, f.blurX, f.blurY, f.strength,
                                                  1, f.inner, f.knockout);
    case FilterSpec::Type::Blur: return std::make_shared<BlurFilter>(f.blurX, f.blurY);
    case FilterSpec::Type::ColorMatrix: return std::make_shared<ColorMatrixFilter>(f.matrix);
    }
    // Reached only if the type holds none of the listed values; the caller leaves a null filter
    // out.
    return nullptr;
}

}  // namespace

// --- instantiation ------------------------------------------------------------

void applyPlacementProps(DisplayObject& o, const PlacementProps& p) {
    // The matrix goes first because the single fields after it replace parts of it: a matrix with
    // tx = 10 together with x = 50 puts the object at 50. Fields that are not set leave the object
    // as it is, so when an object is reused, the values from an earlier call stay.
    if (p.matrix) {
        const auto& m = *p.matrix;
        o.setMatrix(Matrix(m[0], m[1], m[2], m[3], m[4], m[5]));
    }
    if (p.x) o.setX(*p.x);
    if (p.y) o.setY(*p.y);
    if (p.scaleX) o.setScaleX(*p.scaleX);
    if (p.scaleY) o.setScaleY(*p.scaleY);
    if (p.rotation) o.setRotation(*p.rotation);
    // The colour transform's alpha multiplier is the alpha property, so an
    // explicit alpha is applied after it.
    if (p.colorTransform) {
        const auto& c = *p.colorTransform;
        o.setColorTransform(ColorTransform(c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                                           c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset));
    }
    if (p.alpha) o.setAlpha(*p.alpha);
    if (p.visible) o.setVisible(*p.visible);
    // A name that blendModeFromName does not know falls back to Normal.
    if (p.blendMode) o.setBlendMode(blendModeFromName(*p.blendMode).value_or(BlendMode::Normal));
    // A list that is set but empty removes the object's filters, while an unset one keeps them.
    if (p.filters) {
        FilterList list;
        for (const auto& f : *p.filters)
            if (auto filter = makeFilter(f)) list.push_back(std::move(filter));
        o.setFilters(list);
    }
}

std::shared_ptr<DisplayObject> instantiateSymbol(const std::shared_ptr<const MovieContent>& movie, const SymbolSpec& s,
                                                 bool ownPixels) {
    // `ownPixels` affects a bitmap symbol itself and not bitmaps nested in other symbols, since
    // instantiatePlacement passes false for those.
    switch (s.kind) {
    // The clip description is passed by address and lies inside the movie's content, so it is
    // valid only as long as that content lives.
    case SymbolKind::Clip: return MovieClip::create(movie, &s.clip, s.name);
    case SymbolKind::Sprite: return makeSpriteOf(movie, s.clip.children);
    case SymbolKind::Button: {
        auto hit = makeSpriteOf(movie, s.button.hit);
        return std::make_shared<SimpleButton>(makeSpriteOf(movie, s.button.up), makeSpriteOf(movie, s.button.over),
                                              makeSpriteOf(movie, s.button.down), hit);
    }
    case SymbolKind::Bitmap: {
        // Movie::decode stores pixels for each bitmap symbol or fails, so the lookup finds them;
        // at() would throw otherwise. Without `ownPixels`, all instances show the same BitmapData,
        // and a change to it appears in each of them.
        const auto& pixels = movie->bitmaps.at(s.name);
        return std::make_shared<Bitmap>(ownPixels ? pixels->clone() : pixels, PixelSnapping::Auto, s.smoothing);
    }
    case SymbolKind::Shape: {
        auto shape = std::make_shared<Shape>();
        shape->graphics().showDrawing(drawingOf(*movie, s.graphics));
        return shape;
    }
    case SymbolKind::Text: return makeTextField(s.text);
    // A sound has nothing to display, so callers must expect null.
    case SymbolKind::Sound: return nullptr;
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> instantiatePlacement(const std::shared_ptr<const MovieContent>& movie,
                                                    const Placement& p) {
    std::shared_ptr<DisplayObject> child;
    switch (p.content) {
    case Placement::Content::Symbol: {
        const SymbolSpec* s = movie->description.find(p.symbol);
        // An unknown symbol name leaves `child` null, and the placement is dropped like one of a
        // sound.
        if (s) child = instantiateSymbol(movie, *s, false);
        break;
    }
    case Placement::Content::Placeholder: child = makePlaceholder(p.placeholder); break;
    case Placement::Content::Shape: {
        auto shape = std::make_shared<Shape>();
        shape->graphics().showDrawing(drawingOf(*movie, p.shape));
        child = shape;
        break;
    }
    case Placement::Content::Text: child = makeTextField(p.text); break;
    }
    if (!child) return nullptr;
    child->setName(p.name);
    // Applies the placement's own values only; its frame keys are not looked at here.
    applyPlacementProps(*child, p.props);
    return child;
}

// --- reach --------------------------------------------------------------------

namespace {

// Declared ahead because placements and symbols refer to each other: reachOfPlacement asks for a
// symbol's reach, which in turn goes through that symbol's placements.
const Reach& reachOfContent(const std::shared_ptr<const MovieContent>& movie, const SymbolSpec& s, int depth);

// Past this depth of nesting a timeline counts as reaching everywhere.
constexpr int kMaxReachDepth = 64;

// A square from -1e9 to 1e9 on both axes, which stands for "no useful limit".
Reach everywhere() {
    constexpr double kPlane = 1e9;
    return {Rectangle(-kPlane, -kPlane, 2 * kPlane, 2 * kPlane), 0};
}

// A fresh object's own area (a leaf of the movie: its children, if any, are
// its own still art).
Reach measured(const std::shared_ptr<DisplayObject>& o) {
    if (!o) return {};
    // Measured in the object's own coordinates, so its position, scale and rotation do not count.
    // Any empty result is replaced by a default rectangle, which gives callers one form of
    // "nothing".
    Rectangle r = o->getBounds(o.get());
    return {r.isEmpty() ? Rectangle{} : r, 0};
}

// Gives the area that one placement can cover over its whole range of frames, in the coordinates
// of its parent. The child's area is found first, then moved through each state that the placement
// takes.
Reach reachOfPlacement(const std::shared_ptr<const MovieContent>& movie, const Placement& p, int depth) {
    Reach inner;
    if (p.content == Placement::Content::Symbol) {
        const SymbolSpec* s = movie->description.find(p.symbol);
        if (!s) return {};
        inner = reachOfContent(movie, *s, depth + 1);
    } else {
        // instantiatePlacement has already applied the placement's properties, but measured()
        // ignores the object's own transform, so `take` does not count it twice.
        inner = measured(instantiatePlacement(movie, p));
    }
    if (inner.rect.isEmpty()) return {};
    Reach out;
    auto scratch = std::make_shared<Shape>();
    // The same scratch shape serves all states. That works because propsAt gives a default for a
    // property that some key sets but that has no value yet on the frame; without it, a value from
    // an earlier state would linger.
    auto take = [&](const PlacementProps& props) {
        applyPlacementProps(*scratch, props);
        out.rect = out.rect.unionWith(scratch->matrix().transformRect(inner.rect));
        // Padding adds up through nesting: a child with a pad of 4 inside a placement whose
        // filters need 6 gives 10. Between states and siblings the largest is taken, not the sum.
        out.pad = std::max(out.pad, inner.pad + filterPadding(scratch->filters()));
    };
    // Properties change only at keys, so the first frame and the keys within the range cover all
    // states. With frames 3 to 10 and keys at 1, 5 and 12, the states taken are frame 3, which
    // already includes key 1, and frame 5; key 12 is never shown.
    take(p.propsAt(p.firstFrame));
    for (const auto& key : p.keys)
        if (p.onFrame(key.first)) take(p.propsAt(key.first));
    return out;
}

// Joins all placements whatever their frames, so the result holds for the timeline as a whole and
// need not be worked out again when the playhead moves.
Reach reachOfList(const std::shared_ptr<const MovieContent>& movie, const std::vector<Placement>& list, int depth) {
    Reach r;
    for (const auto& p : list) {
        Reach one = reachOfPlacement(movie, p, depth);
        r.rect = r.rect.unionWith(one.rect);
        r.pad = std::max(r.pad, one.pad);
    }
    return r;
}

template <class Work>
const Reach& cachedReach(const std::shared_ptr<const MovieContent>& movie, const void* key, int depth, Work work) {
    // `key` is the address of a description inside the movie's content, which stays put while the
    // content lives.
    if (auto it = movie->reaches.find(key); it != movie->reaches.end()) return it->second;
    // `work` can recurse and add entries of its own, so the result is inserted afterwards and no
    // iterator is held across the call. Depth 64 is still computed; depth 65 answers with the
    // whole plane, and that answer is cached like any other.
    Reach r = depth > kMaxReachDepth ? everywhere() : work();
    return movie->reaches.insert_or_assign(key, r).first->second;
}

const Reach& reachOfTimeline(const std::shared_ptr<const MovieContent>& movie, const ClipSpec& clip, int depth) {
    // Keyed by the clip and not by its symbol, so that the root timeline, which has no SymbolSpec,
    // can use the same cache.
    return cachedReach(movie, &clip, depth, [&] { return reachOfList(movie, clip.children, depth); });
}

const Reach& reachOfContent(const std::shared_ptr<const MovieContent>& movie, const SymbolSpec& s, int depth) {
    switch (s.kind) {
    case SymbolKind::Clip:
    case SymbolKind::Sprite: return reachOfTimeline(movie, s.clip, depth);
    case SymbolKind::Button:
        return cachedReach(movie, &s, depth, [&] {
            Reach r;
            // All four states count, the hit area included, because the result must hold whichever
            // state the button is in.
            for (const auto* list : {&s.button.up, &s.button.over, &s.button.down, &s.button.hit}) {
                Reach one = reachOfList(movie, *list, depth);
                r.rect = r.rect.unionWith(one.rect);
                r.pad = std::max(r.pad, one.pad);
            }
            return r;
        });
    case SymbolKind::Bitmap:
    case SymbolKind::Shape:
    case SymbolKind::Text:
        // These kinds have no placements to walk, so one instance is built, measured and thrown
        // away. It shares the movie's pixels, as nothing is drawn on it.
        return cachedReach(movie, &s, depth, [&] { return measured(instantiateSymbol(movie, s, false)); });
    case SymbolKind::Sound: break;
    }
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const Reach none;
    return none;
}

}  // namespace

// Counts nesting from the given timeline, which is at depth 0. The clip must belong to this
// movie's content, since its address becomes the cache key.
const Reach& timelineReach(const std::shared_ptr<const MovieContent>& movie, const ClipSpec& clip) {
    return reachOfTimeline(movie, clip, 0);
}

// --- Movie --------------------------------------------------------------------

Movie::~Movie() = default;

// Reads and checks the whole archive before the Movie is made, so a failure leaves no half-built
// movie behind. Bitmaps are decoded here, while sounds are kept as the bytes found in the archive.
std::shared_ptr<Movie> Movie::decode(const ByteArray& bytes, std::string url) {
    const std::string where = url.empty() ? std::string("movie") : "movie " + url;
    auto content = std::make_shared<MovieContent>();
    try {
        ZipArchive zip{ByteArray(bytes.span())};
        const auto json = zip.read(kMovieDescriptionEntry, kMaxDescriptionBytes);
        if (!json) throw FormatError("no " + std::string(kMovieDescriptionEntry) + " in the archive");
        content->description =
            parseMovieDescription(std::string_view(reinterpret_cast<const char*>(json->data()), json->length()));
        for (const auto& s : content->description.symbols) {
            // The other kinds are described fully in the JSON and need no file.
            if (s.kind != SymbolKind::Bitmap && s.kind != SymbolKind::Sound) continue;
            auto file = zip.read(s.file, kMaxAssetBytes);
            if (!file) throw FormatError("symbol '" + s.name + "': file \"" + s.file + "\" is not in the archive");
            if (s.kind == SymbolKind::Sound) {
                content->sounds.emplace(s.name, std::move(*file));
                continue;
            }
            // Whatever the image decoder throws becomes a FormatError naming the symbol and the
            // file. The outer handler then puts the movie's name in front, giving a message such
            // as "movie a.vmv: symbol 'logo': logo.png: ..." for a movie with the url a.vmv.
            try {
                content->bitmaps.emplace(s.name, BitmapData::fromImage(decodeImage(file->span())));
            } catch (const std::exception& e) {
                throw FormatError("symbol '" + s.name + "': " + s.file + ": " + e.what());
            }
        }
    } catch (const FormatError& e) {
        throw FormatError(where + ": " + e.what());
    } catch (const RangeError& e) {
        throw FormatError(where + ": " + e.what());
    }
    auto movie = std::shared_ptr<Movie>(new Movie());
    movie->url_ = std::move(url);
    movie->content_ = content;
    // The root clip points into the content's description, so it is created once the description
    // is complete and has its final address.
    movie->root_ = MovieClip::create(content, &content->description.root, std::string());
    return movie;
}

const MovieDescription& Movie::description() const { return content_->description; }

bool Movie::defines(std::string_view name) const { return content_->description.find(name) != nullptr; }

std::optional<SymbolKind> Movie::kindOf(std::string_view name) const {
    const SymbolSpec* s = content_->description.find(name);
    if (!s) return std::nullopt;
    return s->kind;
}

std::shared_ptr<DisplayObject> Movie::rootChildByName(std::string_view name) const {
    // Returns the instance that is already on the root timeline, where createInstance builds a new
    // object on each call.
    return root_->getChildByName(name);
}

std::shared_ptr<DisplayObject> Movie::createInstance(std::string_view name) const {
    const SymbolSpec* s = content_->description.find(name);
    // Asks for own pixels, so a caller can draw on a bitmap instance without changing the placed
    // ones.
    return s ? instantiateSymbol(content_, *s, true) : nullptr;
}

std::shared_ptr<BitmapData> Movie::bitmapData(std::string_view name) const {
    auto it = content_->bitmaps.find(std::string(name));
    // Returns a copy for the same reason; names of symbols that are not bitmaps give null.
    return it == content_->bitmaps.end() ? nullptr : it->second->clone();
}

std::optional<ByteArray> Movie::soundBytes(std::string_view name) const {
    auto it = content_->sounds.find(std::string(name));
    if (it == content_->sounds.end()) return std::nullopt;
    return ByteArray(it->second.span());
}

// --- SymbolTable --------------------------------------------------------------

SymbolTable& SymbolTable::current() { return Services::current().ensure<SymbolTable>(); }

SymbolTable* SymbolTable::currentOrNull() { return lookupService<SymbolTable>(); }

std::shared_ptr<Movie> SymbolTable::load(const ByteArray& bytes, std::string url) {
    // Decoding comes first: if it throws, the table is unchanged and no order number is used up.
    auto movie = Movie::decode(bytes, std::move(url));
    // Loaded and deferred movies draw from the same counter, so their order numbers can be
    // compared. Appending keeps `movies_` sorted, because the newest number is the largest.
    movie->order_ = nextOrder_++;
    movies_.push_back(movie);
    // Only names not defined yet point at the new movie.
    for (const auto& s : movie->description().symbols) index_.try_emplace(s.name, movie);
    return movie;
}

void SymbolTable::loadDeferred(ByteArray bytes, std::string url) {
    // The order number is taken now and not at decoding, so the movie keeps its rank against those
    // loaded later. Errors in the bytes do not show until decodeDeferred runs.
    deferred_.push_back(Deferred{std::move(bytes), std::move(url), nextOrder_++});
}

std::size_t SymbolTable::decodeDeferred() const {
    if (deferred_.empty()) return 0;
    std::vector<Deferred> pending;
    // The queue is emptied before any decoding, so each movie is tried once and a lookup made
    // meanwhile finds nothing left to decode.
    pending.swap(deferred_);
    std::size_t decoded = 0;
    for (Deferred& d : pending) {
        std::shared_ptr<Movie> movie;
        try {
            movie = Movie::decode(d.bytes, d.url);
        } catch (const std::exception& e) {
            logWarning("movie: " + d.url + " does not decode and is left out: " + e.what());
            // One broken movie is logged and dropped, and the rest are still decoded; it does not
            // count in the result.
            continue;
        }
        movie->order_ = d.order;
        // Into its place in the load order, before the movies loaded after it.
        const auto at = std::upper_bound(movies_.begin(), movies_.end(), d.order,
                                         [](std::uint64_t order, const auto& m) { return order < m->order_; });
        movies_.insert(at, std::move(movie));
        ++decoded;
    }
    // A movie inserted before others can take over names that the index gave to later ones, so
    // adding its names is not enough and the index is built anew.
    rebuildIndex();
    return decoded;
}

void SymbolTable::unload(Movie& movie) {
    auto it = std::find_if(movies_.begin(), movies_.end(), [&](const auto& m) { return m.get() == &movie; });
    // A movie that is not in this table is left alone.
    if (it == movies_.end()) return;
    // Holds a reference until the end of the function, because erasing the table's entries could
    // otherwise destroy `movie` while it is still being used.
    auto keep = *it;
    movies_.erase(it);
    movie.loaded_ = false;
    movie.root_->stop();
    if (auto* parent = movie.root_->parent()) parent->removeChild(*movie.root_);
    // Names that this movie had hidden now pass to the next movie that defines them.
    rebuildIndex();
}

void SymbolTable::clear() {
    // Queued movies are dropped without being decoded. Each unload below removes the first movie,
    // so the loop ends.
    deferred_.clear();
    while (!movies_.empty()) unload(*movies_.front());
}

void SymbolTable::rebuildIndex() const {
    index_.clear();
    // Goes through the movies in load order, and try_emplace keeps the first entry, so the
    // earliest definition of a name wins.
    for (const auto& m : movies_)
        for (const auto& s : m->description().symbols) index_.try_emplace(s.name, m);
}

std::shared_ptr<Movie> SymbolTable::definingMovie(std::string_view name) const {
    // The parent's definitions take precedence, even over a movie loaded earlier in this table.
    if (parent_)
        if (auto m = parent_->definingMovie(name)) return m;
    auto it = index_.find(name);
    // A movie kept for later that comes before the one found (or before
    // none) might define the name first: it is decoded now, and asked.
    if (!deferred_.empty() && (it == index_.end() || it->second->order_ > deferred_.front().order)) {
        decodeDeferred();
        // decodeDeferred rebuilds the index, which invalidates the old iterator, so the name must
        // be looked up again.
        it = index_.find(name);
    }
    return it == index_.end() ? nullptr : it->second;
}

std::optional<SymbolKind> SymbolTable::symbolKind(std::string_view name) const {
    // Even asking for the kind can decode queued movies. The answer comes from the winning
    // definition alone.
    auto m = definingMovie(name);
    return m ? m->kindOf(name) : std::nullopt;
}

std::shared_ptr<DisplayObject> SymbolTable::createInstance(std::string_view name) const {
    auto m = definingMovie(name);
    return m ? m->createInstance(name) : nullptr;
}

std::shared_ptr<MovieClip> SymbolTable::createMovieClip(std::string_view name) const {
    // The kind check is what makes the unchecked cast valid, since a Clip symbol is created as a
    // MovieClip. If the winning definition has another kind, the result is null, even when a later
    // movie defines a clip of that name.
    return symbolKind(name) == SymbolKind::Clip ? std::static_pointer_cast<MovieClip>(createInstance(name)) : nullptr;
}

std::shared_ptr<Sprite> SymbolTable::createSprite(std::string_view name) const {
    const auto kind = symbolKind(name);
    // Clips are accepted too, because a MovieClip can be used as a Sprite.
    if (kind != SymbolKind::Clip && kind != SymbolKind::Sprite) return nullptr;
    return std::static_pointer_cast<Sprite>(createInstance(name));
}

std::shared_ptr<SimpleButton> SymbolTable::createButton(std::string_view name) const {
    return symbolKind(name) == SymbolKind::Button ? std::static_pointer_cast<SimpleButton>(createInstance(name))
                                                  : nullptr;
}

std::shared_ptr<BitmapData> SymbolTable::bitmapData(std::string_view name) const {
    auto m = definingMovie(name);
    // Null covers both an unknown name and a symbol that is not a bitmap.
    return m ? m->bitmapData(name) : nullptr;
}

std::optional<ByteArray> SymbolTable::soundBytes(std::string_view name) const {
    auto m = definingMovie(name);
    return m ? m->soundBytes(name) : std::nullopt;
}

}  // namespace platform
