/*
 * Combines partial formats field by field and converts between them and fully resolved ones. A
 * field added to the structs must also be listed in all four methods here, whereas the defaulted
 * comparisons pick it up themselves.
 */
#include "platform/text/TextFormat.h"

namespace platform {

namespace {
template <class T>
void take(std::optional<T>& dst, const std::optional<T>& src) {
    if (src) dst = src;
}
template <class T>
void keepIfEqual(std::optional<T>& dst, const std::optional<T>& src) {
    // A cleared field stays cleared: sizes 12, 14, 12 intersected in turn give 12, unset, unset,
    // because unset differs from 12.
    if (dst != src) dst.reset();
}
template <class T>
void set(T& dst, const std::optional<T>& src) {
    // Skipping unset sources keeps the resolved format complete.
    if (src) dst = *src;
}
}  // namespace

void TextFormat::merge(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(align, o.align);
    take(leading, o.leading);
    take(url, o.url);
}

void TextFormat::intersect(const TextFormat& o) {
    keepIfEqual(font, o.font);
    keepIfEqual(size, o.size);
    keepIfEqual(color, o.color);
    keepIfEqual(bold, o.bold);
    keepIfEqual(italic, o.italic);
    keepIfEqual(underline, o.underline);
    keepIfEqual(align, o.align);
    keepIfEqual(leading, o.leading);
    keepIfEqual(url, o.url);
}

void ResolvedTextFormat::apply(const TextFormat& f) {
    set(font, f.font);
    set(size, f.size);
    set(color, f.color);
    set(bold, f.bold);
    set(italic, f.italic);
    set(underline, f.underline);
    set(align, f.align);
    set(leading, f.leading);
    set(url, f.url);
}

// Even an empty url comes out as set, so merging the result overwrites an existing link.
TextFormat ResolvedTextFormat::toFormat() const {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    f.align = align;
    f.leading = leading;
    f.url = url;
    return f;
}

}  // namespace platform
