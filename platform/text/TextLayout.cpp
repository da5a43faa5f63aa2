#include "platform/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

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
    addAttr(list, pango_attr_size_new_absolute(static_cast<int>(std::lround(f.size * PANGO_SCALE))), b, e);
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

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(sharedContext())) {}

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

void TextLayout::layout(const StyledText& text, const ResolvedTextFormat& emptyFormat, double wrapWidth,
                        double alignBox) {
    const std::string& s = text.text();
    empty_ = s.empty();
    pango_layout_set_text(layout_, s.c_str(), static_cast<int>(s.size()));

    runs_ = text.runs();
    emptyFormat_ = emptyFormat;
    applyAttributes(nullptr);

    // A layout without attributes for its text end (the caret after the last
    // character of an empty line) uses the context font: make that the format's.
    const ResolvedTextFormat& first = text.formatAt(0, emptyFormat);
    PangoFontDescription* desc = pango_font_description_new();
    const std::string family =
        first.font.empty() ? std::string(kTextFallbackFamilies) : first.font + ", " + kTextFallbackFamilies;
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_absolute_size(desc, first.size * PANGO_SCALE);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);

    pango_layout_set_spacing(layout_, static_cast<int>(std::lround(first.leading * PANGO_SCALE)));
    pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
    // Justified text stretches wrapped lines to the width (the first
    // paragraph's alignment decides); other alignments are placed per line below.
    pango_layout_set_justify(layout_, wrapWidth > 0 && first.align == TextAlign::Justify);
    if (wrapWidth > 0) {
        pango_layout_set_width(layout_, static_cast<int>(std::lround(wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout_, -1);
    }

    lines_.clear();
    textWidth_ = 0;
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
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
        textWidth_ = std::max(textWidth_, tl.width);
        lines_.push_back(tl);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);

    PangoRectangle total;
    pango_layout_get_extents(layout_, nullptr, &total);
    textHeight_ = units(total.height);
    if (empty_) {
        textWidth_ = 0;
        textHeight_ = 0;
    }

    // Place each line in the alignment box by the alignment of its paragraph.
    const double box = alignBox > 0 ? alignBox : (wrapWidth > 0 ? wrapWidth : textWidth_);
    for (auto& l : lines_) {
        std::size_t paraStart = 0;
        if (l.begin > 0) {
            const std::size_t p = s.rfind('\n', l.begin - 1);
            paraStart = p == std::string::npos ? 0 : p + 1;
        }
        const TextAlign a = text.formatAt(std::min(paraStart, s.size()), emptyFormat).align;
        const double room = std::max(0.0, box - l.width);
        l.x = a == TextAlign::Center ? room / 2 : a == TextAlign::Right ? room : 0;
    }
}

void TextLayout::applyAttributes(const std::function<std::uint32_t(std::uint32_t)>* recolor) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (empty_) {
        addRunAttributes(attrs, emptyFormat_, 0, PANGO_ATTR_INDEX_TO_TEXT_END, recolor);
    } else {
        for (const auto& r : runs_) addRunAttributes(attrs, r.format, r.begin, r.end, recolor);
    }
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
}

void TextLayout::recolor(const std::function<std::uint32_t(std::uint32_t)>& map) {
    // Colours do not move glyphs: the lines found by layout() stay valid.
    applyAttributes(map ? &map : nullptr);
}

int TextLayout::unknownGlyphs() const { return empty_ ? 0 : pango_layout_get_unknown_glyphs_count(layout_); }

int TextLayout::lineOf(std::size_t i) const {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const bool last = k + 1 == lines_.size();
        if (i < lines_[k].end || (i == lines_[k].end && (last || lines_[k + 1].begin > i))) return static_cast<int>(k);
        if (!last && i < lines_[k + 1].begin) return static_cast<int>(k);
    }
    return lines_.empty() ? 0 : static_cast<int>(lines_.size()) - 1;
}

std::size_t TextLayout::indexAt(double x, double y) const {
    if (empty_) return npos;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const TextLine& l = lines_[k];
        if (y < l.y || y >= l.y + l.height) continue;
        const double lx = x - l.x;
        if (lx < 0 || lx >= l.width) return npos;
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, static_cast<int>(k));
        int index = 0, trailing = 0;
        if (!pango_layout_line_x_to_index(line, static_cast<int>(std::lround(lx * PANGO_SCALE)), &index, &trailing))
            return npos;
        return static_cast<std::size_t>(index);
    }
    return npos;
}

void TextLayout::caret(std::size_t i, double& x, double& y, double& h) const {
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, static_cast<int>(i), &strong, nullptr);
    const int k = lineOf(i);
    const double off = lines_.empty() ? 0 : lines_[static_cast<std::size_t>(k)].x;
    x = units(strong.x) + off;
    y = units(strong.y);
    h = units(strong.height);
}

void TextLayout::draw(cairo_t* cr, double dx, double dy, int firstLine, double maxY) const {
    if (empty_) return;
    const double top = firstLine > 0 && firstLine < numLines() ? lines_[static_cast<std::size_t>(firstLine)].y : 0;
    for (std::size_t k = static_cast<std::size_t>(std::max(0, firstLine)); k < lines_.size(); ++k) {
        const TextLine& l = lines_[k];
        if (dy + l.y - top > maxY) break;
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, static_cast<int>(k));
        cairo_move_to(cr, dx + l.x, dy + l.baseline - top);
        pango_cairo_show_layout_line(cr, line);
    }
}

}  // namespace platform
