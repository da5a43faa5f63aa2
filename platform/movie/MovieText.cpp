/*
 * Builds the text fields that movies need: one from a described text symbol or placement, and one
 * as the caption of a placeholder box. Both functions fill a TextFormat, make it the field's
 * default, set the size and flags, and put the text in last.
 */
#include "platform/movie/MovieText.h"

#include <algorithm>

#include "platform/movie/MovieFormat.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

TextAlign alignOf(const std::string& align) {
    // Any value other than "center" or "right", an empty string included, means left.
    if (align == "center") return TextAlign::Center;
    if (align == "right") return TextAlign::Right;
    return TextAlign::Left;
}

}  // namespace

std::shared_ptr<DisplayObject> makeTextField(const TextSpec& desc) {
    auto field = TextField::create();
    TextFormat format;
    // An empty font name leaves the TextFormat's own font in place.
    if (!desc.format.font.empty()) format.font = desc.format.font;
    format.size = desc.format.size;
    format.color = desc.format.color;
    format.bold = desc.format.bold;
    format.italic = desc.format.italic;
    format.align = alignOf(desc.format.align);
    format.leading = desc.format.leading;
    field->setDefaultTextFormat(format);
    field->setMultiline(desc.multiline);
    field->setWordWrap(desc.wordWrap);
    field->setSelectable(desc.selectable);
    field->setSize(desc.width, desc.height);
    if (desc.html)
        field->setHtmlText(desc.text);
    else
        field->setText(desc.text);
    return field;
}

std::shared_ptr<DisplayObject> makePlaceholderLabel(const std::string& label, double width, double height) {
    constexpr double kSize = 12;
    constexpr double kLineHeight = kSize + 6;
    auto field = TextField::create();
    TextFormat format;
    format.size = kSize;
    format.color = 0x000000;
    format.align = TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);  // the box takes the pointer, not its caption
    field->setSize(std::max(width, 1.0), kLineHeight);
    // Centres the 18-pixel line vertically: a height of 100 gives y = 41. A box lower than the
    // line gives 0, so the caption starts at the top edge and runs past the bottom.
    field->setY(std::max(0.0, (height - kLineHeight) / 2));
    field->setText(label);
    return field;
}

}  // namespace platform
