#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

// GCC says it builds with AddressSanitizer through __SANITIZE_ADDRESS__, clang
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_TEXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_TEXT_ASAN 1
#endif
#endif

#if defined(VELMORA_TEXT_ASAN)
// Fontconfig, Pango and GLib keep process-lifetime caches (font lists, type
// registrations) that they never free; the leak checker must not report them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n";
}
#endif

namespace platform {

const char* const kTextFallbackFamilies = "WenQuanYi Micro Hei, Noto Sans CJK SC, sans-serif";

namespace {

// One Pango context per thread, with hinting off so that metrics are the same
// whatever surface the text is later drawn on.
PangoContext* sharedContext() {
    thread_local struct Holder {
        PangoContext* ctx = nullptr;
        Holder() {
            PangoFontMap* map = pango_cairo_font_map_get_default();
            ctx = pango_font_map_create_context(map);
            cairo_font_options_t* opts = cairo_font_options_create();
            cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
            cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
            pango_cairo_context_set_font_options(ctx, opts);
            cairo_font_options_destroy(opts);
            pango_cairo_context_set_resolution(ctx, 72.0);
        }
        ~Holder() {
            if (ctx) g_object_unref(ctx);
        }
    } holder;
    return holder.ctx;
}

// Sizes and spacings in pixels, kept where their Pango units (1/1024 px in an
// int) and the heights of many lines made of them stay far from overflowing.
constexpr double kMaxFontPixels = 512;
constexpr double kMaxLeadingPixels = 512;
int fontUnits(double px) { return static_cast<int>(std::lround(std::clamp(px, 1.0, kMaxFontPixels) * PANGO_SCALE)); }
int leadingUnits(double px) {
    return static_cast<int>(std::lround(std::clamp(px, -kMaxLeadingPixels, kMaxLeadingPixels) * PANGO_SCALE));
}

guint16 channel16(std::uint32_t rgb, int shift) { return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257); }

void addAttr(PangoAttrList* list, PangoAttribute* a, std::size_t begin, std::size_t end) {
    a->start_index = static_cast<guint>(begin);
    a->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, a);
}

void addRunAttributes(PangoAttrList* list, const ResolvedTextFormat& f, std::size_t b, std::size_t e,
                      const std::function<std::uint32_t(std::uint32_t)>* recolor) {
    const std::string family =
        f.font.empty() ? std::string(kTextFallbackFamilies) : f.font + ", " + kTextFallbackFamilies;
    addAttr(list, pango_attr_family_new(family.c_str()), b, e);
    addAttr(list, pango_attr_size_new_absolute(fontUnits(f.size)), b, e);
    addAttr(list, pango_attr_weight_new(f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), b, e);
    addAttr(list, pango_attr_style_new(f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), b, e);
    if (f.underline) addAttr(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
    std::uint32_t argb = 0xFF000000u | (f.color & 0xFFFFFFu);
    if (recolor) argb = (*recolor)(argb);
    addAttr(list, pango_attr_foreground_new(channel16(argb, 16), channel16(argb, 8), channel16(argb, 0)), b, e);
    if ((argb >> 24) != 0xFF)
        addAttr(list, pango_attr_foreground_alpha_new(static_cast<guint16>((argb >> 24) * 257)), b, e);
}

double units(int v) { return static_cast<double>(v) / PANGO_SCALE; }

// Pango shapes an item whole each time it cuts a line from it, so a word with
// no break opportunity in it costs the square of its length to wrap (a 32 KiB
// word took seconds). A long unbroken stretch (no white space, no character
// from U+3000 on, where lines may break anywhere) is cut into items of
// kWordPiece bytes by an attribute that changes nothing drawn, so wrapping it
// costs what its length costs and it still breaks where the field ends.
constexpr std::size_t kLongWord = 256;
constexpr std::size_t kWordPiece = 64;

bool breaksWord(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c >= 0xE3; }

void addWordPieces(PangoAttrList* list, const std::string& text) {
    const std::size_t n = text.size();
    const auto lead = [&](std::size_t i) {  // the next character boundary at or after i
        while (i < n && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        return i;
    };
    std::size_t i = 0;
    while (i < n) {
        while (i < n && breaksWord(static_cast<unsigned char>(text[i]))) i = lead(i + 1);
        const std::size_t begin = i;
        while (i < n && !breaksWord(static_cast<unsigned char>(text[i]))) ++i;
        if (i - begin <= kLongWord) continue;
        for (std::size_t b = begin; b < i;) {
            const std::size_t e = std::min(lead(b + kWordPiece), i);
            addAttr(list, pango_attr_fallback_new(TRUE), b, e);
            b = lead(e + kWordPiece);
        }
    }
}

// Each paragraph (the text between line breaks) is laid out on its own and kept
// while its text, formats and width stay, so a line added to a long text costs
// what the new line costs, and laying out a whole text is linear in its length.
// One paragraph: its own Pango layout, kept while what it was laid out from
// stays the same. Offsets and lines are the paragraph's own.
struct Paragraph {
    PangoLayout* layout = nullptr;
    std::string text;
    std::vector<TextRun> runs;     // byte offsets into `text`
    ResolvedTextFormat emptyFont;  // what an empty paragraph is measured with
    ResolvedTextFormat first;      // the text's first format: font, spacing, justification
    double wrapWidth = 0;
    std::size_t hash = 0;
    std::vector<TextLine> lines;  // begin, end, y and baseline within the paragraph
    double width = 0;
    double height = 0;
    int unknown = 0;
    std::size_t offset = 0;  // in the whole text, as of the last layout
    double y = 0;
    double widest = 0;  // the widest of the paragraphs up to this one
    std::size_t firstLine = 0;
    TextAlign align = TextAlign::Left;  // that of its first character

    Paragraph() = default;
    Paragraph(const Paragraph&) = delete;
    Paragraph& operator=(const Paragraph&) = delete;
    ~Paragraph() {
        if (layout) g_object_unref(layout);
    }

    bool sameAs(const Paragraph& o) const {
        return hash == o.hash && wrapWidth == o.wrapWidth && text == o.text && first == o.first &&
               (!text.empty() || emptyFont == o.emptyFont) && runsEqual(o);
    }
    bool runsEqual(const Paragraph& o) const {
        if (runs.size() != o.runs.size()) return false;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].begin != o.runs[i].begin || runs[i].end != o.runs[i].end ||
                !(runs[i].format == o.runs[i].format))
                return false;
        return true;
    }

    void applyAttributes(const std::function<std::uint32_t(std::uint32_t)>* recolor) {
        PangoAttrList* attrs = pango_attr_list_new();
        if (text.empty()) {
            addRunAttributes(attrs, emptyFont, 0, PANGO_ATTR_INDEX_TO_TEXT_END, recolor);
        } else {
            for (const auto& r : runs) addRunAttributes(attrs, r.format, r.begin, r.end, recolor);
            if (wrapWidth > 0) addWordPieces(attrs, text);
        }
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }

    void lay() {
        if (!layout) layout = pango_layout_new(sharedContext());
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        applyAttributes(nullptr);
        // A layout without attributes for its text end (the caret after the
        // last character of an empty line) uses the context font: make that
        // the first format's.
        PangoFontDescription* desc = pango_font_description_new();
        const std::string family =
            first.font.empty() ? std::string(kTextFallbackFamilies) : first.font + ", " + kTextFallbackFamilies;
        pango_font_description_set_family(desc, family.c_str());
        pango_font_description_set_absolute_size(desc, fontUnits(first.size));
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_spacing(layout, leadingUnits(first.leading));
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        // Justified text stretches wrapped lines to the width (the first
        // paragraph's alignment decides); other alignments are placed per line.
        pango_layout_set_justify(layout, wrapWidth > 0 && first.align == TextAlign::Justify);
        if (wrapWidth > 0) {
            pango_layout_set_width(layout, static_cast<int>(std::lround(wrapWidth * PANGO_SCALE)));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        } else {
            pango_layout_set_width(layout, -1);
        }
        lines.clear();
        width = 0;
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(it, nullptr, &logical);
            TextLine tl;
            tl.begin = static_cast<std::size_t>(line->start_index);
            tl.end = tl.begin + static_cast<std::size_t>(line->length);
            tl.y = units(logical.y);
            tl.width = units(logical.width);
            tl.height = units(logical.height);
            tl.baseline = units(pango_layout_iter_get_baseline(it));
            width = std::max(width, tl.width);
            lines.push_back(tl);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        PangoRectangle total;
        pango_layout_get_extents(layout, nullptr, &total);
        height = units(total.height);
        if (height < 0 || (!lines.empty() && lines.back().y < 0)) {
            // Pango's int units ran over on a very long paragraph: add the
            // lines up in double instead, and place them from there.
            double top = 0;
            const double spacing = units(leadingUnits(first.leading));
            for (auto& l : lines) {
                l.y = top;
                top += l.height + spacing;
            }
            height = std::max(0.0, top - spacing);
        }
        unknown = text.empty() ? 0 : pango_layout_get_unknown_glyphs_count(layout);
    }
};

// The paragraphs of a layout, kept as data of its Pango layout object.
struct Paragraphs {
    std::vector<std::unique_ptr<Paragraph>> list;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lineRefs;  // per line: paragraph, its line there
    bool recolored = false;
    // What the paragraphs were laid out from, to tell text that only grew.
    std::string text;
    std::vector<TextRun> runs;
    ResolvedTextFormat emptyFormat;
    double wrapWidth = -1;
    double alignBox = -1;
    double placedIn = -1;  // the box the lines were placed in

    // Whether `s` and `r` are the text laid out before with more at its end.
    bool grewFrom(const std::string& s, const std::vector<TextRun>& r, const ResolvedTextFormat& empty, double wrap,
                  double box) const {
        if (list.empty() || text.empty() || s.size() < text.size() || wrap != wrapWidth || box != alignBox ||
            !(empty == emptyFormat) || r.size() < runs.size() || runs.empty())
            return false;
        if (std::memcmp(s.data(), text.data(), text.size()) != 0) return false;
        for (std::size_t i = 0; i + 1 < runs.size(); ++i)
            if (r[i].begin != runs[i].begin || r[i].end != runs[i].end || !(r[i].format == runs[i].format))
                return false;
        const TextRun &last = runs.back(), &now = r[runs.size() - 1];
        return now.begin == last.begin && now.end >= last.end && now.format == last.format;
    }

    const Paragraph& of(std::size_t line) const { return *list[lineRefs[line].first]; }
    PangoLayoutLine* pangoLine(std::size_t line) const {
        return pango_layout_get_line_readonly(of(line).layout, static_cast<int>(lineRefs[line].second));
    }
    // The paragraph that holds byte offset i.
    const Paragraph& at(std::size_t i) const {
        auto it = std::upper_bound(list.begin(), list.end(), i,
                                   [](std::size_t v, const std::unique_ptr<Paragraph>& p) { return v < p->offset; });
        return it == list.begin() ? *list.front() : **(it - 1);
    }
};

constexpr const char* kParagraphsKey = "velmora-paragraphs";

Paragraphs& paragraphsOf(PangoLayout* layout) {
    return *static_cast<Paragraphs*>(g_object_get_data(G_OBJECT(layout), kParagraphsKey));
}

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(sharedContext())) {
    g_object_set_data_full(G_OBJECT(layout_), kParagraphsKey, new Paragraphs,
                           [](gpointer p) { delete static_cast<Paragraphs*>(p); });
}

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

void TextLayout::layout(const StyledText& text, const ResolvedTextFormat& emptyFormat, double wrapWidth,
                        double alignBox) {
    Paragraphs& paragraphs = paragraphsOf(layout_);
    const std::string& s = text.text();
    const std::vector<TextRun>& runs = text.runs();
    empty_ = s.empty();
    emptyFormat_ = emptyFormat;
    const ResolvedTextFormat& first = text.formatAt(0, emptyFormat);

    // Text that only grew keeps every paragraph but its last as it stands and
    // lays out from there; other text is laid out whole, taking again the
    // paragraphs laid out before that come back unchanged (lines removed or
    // inserted anywhere).
    std::vector<std::unique_ptr<Paragraph>>& list = paragraphs.list;
    std::size_t from = 0;  // the first paragraph laid out again
    if (paragraphs.grewFrom(s, runs, emptyFormat, wrapWidth, alignBox)) from = list.size() - 1;
    std::vector<std::unique_ptr<Paragraph>> old;
    for (std::size_t i = from; i < list.size(); ++i) old.push_back(std::move(list[i]));
    list.resize(from);
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    byHash.reserve(old.size());
    for (std::size_t i = 0; i < old.size(); ++i) byHash.emplace(old[i]->hash, i);
    const bool recolored = paragraphs.recolored;
    paragraphs.recolored = false;
    if (recolored)
        for (auto& p : list) p->applyAttributes(nullptr);

    std::size_t b = from == 0 ? 0 : old.front()->offset;
    // The first run that reaches the paragraph.
    std::size_t r = static_cast<std::size_t>(
        std::lower_bound(runs.begin(), runs.end(), b, [](const TextRun& run, std::size_t v) { return run.end <= v; }) -
        runs.begin());
    while (true) {
        std::size_t e = s.find('\n', b);
        if (e == std::string::npos) e = s.size();
        auto p = std::make_unique<Paragraph>();
        p->text.assign(s, b, e - b);
        while (r < runs.size() && runs[r].end <= b) ++r;
        for (std::size_t k = r; k < runs.size() && runs[k].begin < e; ++k) {
            const std::size_t rb = std::max(runs[k].begin, b), re = std::min(runs[k].end, e);
            if (rb < re) p->runs.push_back(TextRun{rb - b, re - b, runs[k].format});
        }
        // An empty line is as tall as the format at its break (the first
        // format after the last break; the given one for an empty text).
        const bool covered = r < runs.size() && runs[r].begin <= b && b < runs[r].end;
        if (empty_)
            p->emptyFont = emptyFormat;
        else if (covered)
            p->emptyFont = runs[r].format;
        else
            p->emptyFont = first;
        p->first = first;
        p->wrapWidth = wrapWidth;
        p->hash = std::hash<std::string_view>{}(p->text);
        p->offset = b;
        // The paragraph's alignment is that of its first character (of the
        // last run at the text's end).
        p->align = !p->runs.empty() ? p->runs.front().format.align
                   : covered        ? runs[r].format.align
                   : !runs.empty()  ? runs.back().format.align
                                    : emptyFormat.align;

        std::unique_ptr<Paragraph> kept;
        auto [lo, hi] = byHash.equal_range(p->hash);
        for (auto it = lo; it != hi; ++it) {
            if (old[it->second] && old[it->second]->sameAs(*p)) {
                kept = std::move(old[it->second]);
                byHash.erase(it);
                break;
            }
        }
        if (kept) {
            kept->offset = b;
            kept->align = p->align;
            if (recolored) kept->applyAttributes(nullptr);
            list.push_back(std::move(kept));
        } else {
            p->lay();
            list.push_back(std::move(p));
        }
        if (e >= s.size()) break;
        b = e + 1;
    }
    if (from > 0)
        paragraphs.text.append(s, paragraphs.text.size());  // the text only grew
    else
        paragraphs.text = s;
    paragraphs.runs = runs;
    paragraphs.emptyFormat = emptyFormat;
    paragraphs.wrapWidth = wrapWidth;
    paragraphs.alignBox = alignBox;

    // Paragraphs stack with the line spacing between them, as lines do.
    const double spacing = units(leadingUnits(first.leading));
    const std::size_t keptLines = from == 0 ? 0 : list[from - 1]->firstLine + list[from - 1]->lines.size();
    lines_.resize(keptLines);
    paragraphs.lineRefs.resize(keptLines);
    double y = from == 0 ? 0 : list[from - 1]->y + list[from - 1]->height + spacing;
    for (std::size_t i = from; i < list.size(); ++i) {
        Paragraph& p = *list[i];
        p.y = y;
        p.firstLine = lines_.size();
        for (std::size_t k = 0; k < p.lines.size(); ++k) {
            TextLine l = p.lines[k];
            l.begin += p.offset;
            l.end += p.offset;
            l.y += y;
            l.baseline += y;
            lines_.push_back(l);
            paragraphs.lineRefs.emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k));
        }
        y += p.height + (i + 1 < list.size() ? spacing : 0);
        p.widest = std::max(p.width, i == 0 ? 0.0 : list[i - 1]->widest);
    }
    textWidth_ = list.empty() ? 0 : list.back()->widest;
    textHeight_ = y;
    if (empty_) {
        textWidth_ = 0;
        textHeight_ = 0;
    }

    // Place each line in the alignment box by the alignment of its paragraph.
    // Lines kept from the last layout keep their place while the box stays.
    const double box = alignBox > 0 ? alignBox : (wrapWidth > 0 ? wrapWidth : textWidth_);
    const std::size_t placed = box == paragraphs.placedIn ? keptLines : 0;
    paragraphs.placedIn = box;
    for (std::size_t k = placed; k < lines_.size(); ++k) {
        TextLine& l = lines_[k];
        const TextAlign a = list[paragraphs.lineRefs[k].first]->align;
        const double room = std::max(0.0, box - l.width);
        l.x = a == TextAlign::Center ? room / 2 : a == TextAlign::Right ? room : 0;
    }
}

void TextLayout::recolor(const std::function<std::uint32_t(std::uint32_t)>& map) {
    // Colours do not move glyphs: the lines found by layout() stay valid.
    applyAttributes(map ? &map : nullptr);
}

void TextLayout::applyAttributes(const std::function<std::uint32_t(std::uint32_t)>* recolor) {
    Paragraphs& paragraphs = paragraphsOf(layout_);
    for (auto& p : paragraphs.list) p->applyAttributes(recolor);
    paragraphs.recolored = recolor != nullptr;
}

int TextLayout::unknownGlyphs() const {
    const Paragraphs& paragraphs = paragraphsOf(layout_);
    int n = 0;
    for (const auto& p : paragraphs.list) n += p->unknown;
    return n;
}

int TextLayout::lineOf(std::size_t i) const {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const bool last = k + 1 == lines_.size();
        if (i < lines_[k].end || (i == lines_[k].end && (last || lines_[k + 1].begin > i))) return static_cast<int>(k);
        if (!last && i < lines_[k + 1].begin) return static_cast<int>(k);
    }
    return lines_.empty() ? 0 : static_cast<int>(lines_.size()) - 1;
}

std::size_t TextLayout::indexAt(double x, double y) const {
    const Paragraphs& paragraphs = paragraphsOf(layout_);
    if (empty_) return npos;
    auto it = std::upper_bound(lines_.begin(), lines_.end(), y, [](double v, const TextLine& l) { return v < l.y; });
    if (it == lines_.begin()) return npos;
    const std::size_t k = static_cast<std::size_t>(it - lines_.begin()) - 1;
    const TextLine& l = lines_[k];
    if (y < l.y || y >= l.y + l.height) return npos;
    const double lx = x - l.x;
    if (lx < 0 || lx >= l.width) return npos;
    int index = 0, trailing = 0;
    if (!pango_layout_line_x_to_index(paragraphs.pangoLine(k), static_cast<int>(std::lround(lx * PANGO_SCALE)), &index,
                                      &trailing))
        return npos;
    return paragraphs.of(k).offset + static_cast<std::size_t>(index);
}

void TextLayout::caret(std::size_t i, double& x, double& y, double& h) const {
    const Paragraphs& paragraphs = paragraphsOf(layout_);
    const Paragraph& p = paragraphs.at(i);
    PangoRectangle strong;
    pango_layout_get_cursor_pos(p.layout, static_cast<int>(std::min(i - std::min(i, p.offset), p.text.size())), &strong,
                                nullptr);
    const int k = lineOf(i);
    const double off = lines_.empty() ? 0 : lines_[static_cast<std::size_t>(k)].x;
    x = units(strong.x) + off;
    y = units(strong.y) + p.y;
    h = units(strong.height);
}

void TextLayout::draw(cairo_t* cr, double dx, double dy, int firstLine, double maxY) const {
    const Paragraphs& paragraphs = paragraphsOf(layout_);
    if (empty_) return;
    const double top = firstLine > 0 && firstLine < numLines() ? lines_[static_cast<std::size_t>(firstLine)].y : 0;
    for (std::size_t k = static_cast<std::size_t>(std::max(0, firstLine)); k < lines_.size(); ++k) {
        const TextLine& l = lines_[k];
        if (dy + l.y - top > maxY) break;
        cairo_move_to(cr, dx + l.x, dy + l.baseline - top);
        pango_cairo_show_layout_line(cr, paragraphs.pangoLine(k));
    }
}

}  // namespace platform
