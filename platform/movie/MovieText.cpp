#include "platform/movie/MovieText.h"

#include <algorithm>

#include "platform/movie/MovieFormat.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

TextAlign alignOf(const std::string& align) {
    if (align == "center") return TextAlign::Center;
    if (align == "right") return TextAlign::Right;
    return TextAlign::Left;
}

}  // namespace

std::shared_ptr<DisplayObject> makeTextField(const TextSpec& spec) {
    auto field = TextField::create();
    TextFormat format;
    if (!spec.format.font.empty()) format.font = spec.format.font;
    format.size = spec.format.size;
    format.color = spec.format.color;
    format.bold = spec.format.bold;
    format.italic = spec.format.italic;
    format.align = alignOf(spec.format.align);
    format.leading = spec.format.leading;
    field->setDefaultTextFormat(format);
    field->setMultiline(spec.multiline);
    field->setWordWrap(spec.wordWrap);
    field->setSelectable(spec.selectable);
    field->setSize(spec.width, spec.height);
    if (spec.html) field->setHtmlText(spec.text);
    else field->setText(spec.text);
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
    field->setY(std::max(0.0, (height - kLineHeight) / 2));
    field->setText(label);
    return field;
}

}  // namespace platform
