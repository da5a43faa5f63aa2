/*
 * Holds the text of a field and drives its layout, scrolling, editing and drawing. Changes to
 * content_ end in contentChanged(), which refreshes the character count, links, password stars and
 * selection and then calls relayout(). That lays out at once for a field that sizes itself and
 * otherwise marks the layout as owed, so code that reads layout_ calls layOutIfOwed() first. Keys
 * and mouse move caret_ and selAnchor_, and typed or pasted text goes through typeText(). Caret
 * and selection count characters, while content_ and layout_ work in bytes.
 */
#include "platform/text/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"
#include "platform/loop/Services.h"
#include "platform/text/Utf8.h"
#include "platform/window/Clipboard.h"

namespace platform {

namespace {
constexpr double kGutter = 2;  // pixels between the box and the text

// Line breaks of any platform ("\r\n", "\r", "\n") become '\n'.
std::string normaliseBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '\n' right after '\r' belongs to the same break and is skipped: "a\r\nb" becomes
        // "a\nb", while "\r\r" stays two breaks.
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}
}  // namespace

TextField::TextField() {
    addEventListener(MouseEvent::CLICK, ListenerKey(this, 1), [this](Event& e) { onClick(e); });
    addEventListener(MouseEvent::MOUSE_DOWN, ListenerKey(this, 2), [this](Event& e) { onMouseDown(e); });
    addEventListener(MouseEvent::MOUSE_MOVE, ListenerKey(this, 3), [this](Event& e) { onMouseMove(e); });
    relayout();
}

TextField::~TextField() = default;

// ------------------------------------------------------------------ content

void TextField::setText(std::string_view text) {
    // With this flag off, setStyleSheet() does not parse the last HTML again over the plain text.
    contentFromHtml_ = false;
    content_.clear();
    content_.append(normaliseBreaks(text), defaultFormat_);
    chars_ = utf8::length(content_.text());
    caret_ = selAnchor_ = static_cast<int>(chars_);
    contentChanged(chars_);
}

void TextField::appendText(std::string_view text) {
    const std::string piece = normaliseBreaks(text);
    // Counts only the new piece and adds it, so that repeated appends do not decode the whole text
    // each time.
    const std::size_t chars = chars_ + utf8::length(piece);
    // Appended text goes on in the format of the last run; an empty field has none and uses the
    // default.
    content_.append(piece, content_.empty() ? defaultFormat_ : content_.runs().back().format);
    contentChanged(chars);
}

void TextField::setHtmlText(std::string_view html) {
    lastHtml_ = std::string(html);
    contentFromHtml_ = true;
    content_ = parseHtmlText(html, defaultFormat_, styleSheet_.get());
    chars_ = utf8::length(content_.text());
    caret_ = selAnchor_ = static_cast<int>(chars_);
    contentChanged(chars_);
}

void TextField::setStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    styleSheet_ = std::move(sheet);
    // The copy is needed: setHtmlText() assigns to lastHtml_ and then parses its argument, so a
    // view into lastHtml_ itself would point to replaced storage.
    if (contentFromHtml_) setHtmlText(std::string(lastHtml_));
}

// Recolours the present text as well as the default format, unlike setDefaultTextFormat(), which
// leaves existing text alone.
void TextField::setTextColor(std::uint32_t rgb) {
    TextFormat f;
    f.color = rgb & 0xFFFFFFu;
    defaultFormat_.apply(f);
    if (!content_.empty()) content_.applyFormat(0, content_.text().size(), f);
    contentChanged(chars_);
}

std::size_t TextField::length() const { return chars_; }

// Turns a character index into a byte offset in content_. In "éa" the first character takes two
// bytes, so index 1 is byte 2. A negative index counts as 0.
std::size_t TextField::byteOf(int charIndex) const {
    return utf8::offsetOf(content_.text(), static_cast<std::size_t>(std::max(0, charIndex)));
}

// The layout of a password field is made from its stars, so offsets for layout_ come from here and
// offsets for content_ from byteOf(). Mixing them up goes wrong as soon as a hidden character
// takes more than one byte.
std::size_t TextField::displayByteOf(int charIndex) const {
    // Password text is one byte ('*') per character.
    if (password_) return static_cast<std::size_t>(std::clamp(charIndex, 0, static_cast<int>(length())));
    return byteOf(charIndex);
}

// The way back from a layout offset to a character index, by counting the characters before it.
int TextField::charOfDisplayByte(std::size_t byte) const {
    if (password_) return static_cast<int>(byte);
    const std::string& s = content_.text();
    return static_cast<int>(utf8::length(std::string_view(s).substr(0, std::min(byte, s.size()))));
}

// ------------------------------------------------------------------ formats

void TextField::setDefaultTextFormat(const TextFormat& f) {
    defaultFormat_.apply(f);
    // An empty field takes its line height from the default format, so it has to be laid out
    // again.
    if (content_.empty()) contentChanged();
}

void TextField::setTextFormat(const TextFormat& f, int beginIndex, int endIndex) {
    const int n = static_cast<int>(length());
    int b = beginIndex, e = endIndex;
    // A negative begin means the whole text, a negative end one character: (3, -1) is [3, 4). In a
    // text of five characters (4, 9) is cut to [4, 5).
    if (b < 0) {
        b = 0;
        e = n;
    } else if (e < 0) {
        e = b + 1;
    }
    b = std::clamp(b, 0, n);
    e = std::clamp(e, b, n);
    if (b == e) return;
    content_.applyFormat(byteOf(b), byteOf(e), f);
    contentChanged(chars_);
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const {
    if (content_.empty()) return defaultFormat_.toFormat();
    const int n = static_cast<int>(length());
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = beginIndex < 0 ? n : (endIndex < 0 ? b + 1 : endIndex);
    b = std::clamp(b, 0, n);
    e = std::clamp(e, b, n);
    // An empty range still has an answer, the format at its position; setTextFormat() does nothing
    // for such a range.
    if (b == e) return content_.formatAt(byteOf(b), defaultFormat_).toFormat();
    return content_.formatOf(byteOf(b), byteOf(e));
}

// ------------------------------------------------------------------ box and layout

void TextField::setWidth(double w) {
    boxW_ = std::max(0.0, w);
    relayout();
}

void TextField::setHeight(double h) {
    boxH_ = std::max(0.0, h);
    relayout();
}

void TextField::setSize(double w, double h) {
    // Negative sizes count as 0. In a field that sizes itself, relayout() then computes the height
    // anew, and the width too unless the text wraps.
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    relayout();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    autoSize_ = a;
    relayout();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    relayout();
}

// Callers that already know the number of characters pass it to save a count over the whole text.
// It has to be stored first, because length() returns it and both the stars and the clamps below
// depend on length().
void TextField::contentChanged(std::optional<std::size_t> chars) {
    chars_ = chars ? *chars : utf8::length(content_.text());
    links_ = content_.links();
    if (password_) {
        passwordText_.clear();
        // One star per character, all in the format of the first, so that an offset into the stars
        // equals a character index.
        passwordText_.append(std::string(length(), '*'), content_.formatAt(0, defaultFormat_));
    }
    const int n = static_cast<int>(length());
    caret_ = std::clamp(caret_, 0, n);
    selAnchor_ = std::clamp(selAnchor_, 0, n);
    relayout();
}

// A field that sizes itself is laid out now, because its box and position result from the layout.
// For a fixed box several setters in a row cost one layout, done when something needs it.
void TextField::relayout() {
    if (autoSize_ == TextFieldAutoSize::None) {
        // The box stays: only what is drawn inside it waits for the layout.
        layoutOwed_ = true;
    } else {
        layOut();
    }
    redrawContent();
}

void TextField::layOut() {
    // Lowered before the work, because maxScrollV() near the end calls layOutIfOwed() itself.
    layoutOwed_ = false;
    const StyledText& shown = password_ ? passwordText_ : content_;
    const bool grows = autoSize_ != TextFieldAutoSize::None;
    const double inner = std::max(0.0, boxW_ - 2 * kGutter);
    // Without word wrap the wrap width passed is 0, so a wrapping field passes at least 1 even if
    // its box is narrower than the gutters.
    layout_.layout(shown, defaultFormat_, wordWrap_ ? std::max(1.0, inner) : 0, grows && !wordWrap_ ? 0 : inner);
    // The new layout has its plain colours again; drawContent() compares this value to see whether
    // it must recolour.
    layoutColor_ = ColorTransform{};

    if (grows) {
        // The old width is needed to hold the centre or the right edge in place. When the box
        // shrinks from 100 to 60, Center moves x by 20 and Right by 40.
        const double oldW = boxW_;
        // An empty field keeps the height of one line of its format.
        double h = layout_.textHeight();
        if (content_.empty() && !layout_.lines().empty()) h = layout_.lines().front().height;
        boxH_ = std::ceil(h + 2 * kGutter);
        if (!wordWrap_) {
            boxW_ = std::ceil(layout_.textWidth() + 2 * kGutter);
            if (autoSize_ == TextFieldAutoSize::Center)
                setX(x() + (oldW - boxW_) / 2);
            else if (autoSize_ == TextFieldAutoSize::Right)
                setX(x() + (oldW - boxW_));
        }
    }
    // Follows the new boxH_, which maxScrollV() reads. If the text got shorter, an old scrollV_
    // could lie past the last line, and other methods use scrollV_ - 1 as an index into the lines.
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
    const double maxH = std::max(0.0, layout_.textWidth() - inner);
    scrollH_ = std::clamp(scrollH_, 0.0, maxH);
}

// Scrolls just far enough to show the caret. After an edit it must follow contentChanged(), or it
// would measure the old text.
void TextField::keepCaretInView() {
    if (type_ != TextFieldType::Input) return;
    layOutIfOwed();
    const double inner = std::max(0.0, boxW_ - 2 * kGutter);
    if (!wordWrap_) {
        double cx = 0, cy = 0, ch = 0;
        layout_.caret(displayByteOf(caret_), cx, cy, ch);
        // With an inner width of 96, no scroll and the caret at 150, scrollH_ becomes 54 and the
        // caret stands at the right edge.
        if (cx - scrollH_ > inner) scrollH_ = cx - inner;
        if (cx < scrollH_) scrollH_ = cx;
    }
    const int line = layout_.lineOf(displayByteOf(caret_)) + 1;
    if (line > bottomScrollV()) scrollV_ = std::min(maxScrollV(), scrollV_ + (line - bottomScrollV()));
    if (line < scrollV_) scrollV_ = line;
    redrawContent();
}

std::string TextField::getLineText(int line) const {
    layOutIfOwed();
    // Here lines count from 0, unlike the scroll values; a line out of range gives an empty
    // string.
    if (line < 0 || line >= numLines()) return {};
    const TextLine& l = layout_.lines()[static_cast<std::size_t>(line)];
    // The offsets of this line point into the stars and must not be used to cut content_.
    if (password_) return std::string(l.end - l.begin, '*');
    std::string s = content_.text().substr(l.begin, l.end - l.begin);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// Moves the point into layout coordinates by taking off the gutter and adding the horizontal
// scroll and the y of the first line shown. Returns -1 where the layout reports no character.
int TextField::getCharIndexAtPoint(double px, double py) const {
    layOutIfOwed();
    const double top = layout_.lines().empty() ? 0 : layout_.lines()[static_cast<std::size_t>(scrollV_ - 1)].y;
    const std::size_t b = layout_.indexAt(px - kGutter + scrollH_, py - kGutter + top);
    return b == TextLayout::npos ? -1 : charOfDisplayByte(b);
}

void TextField::setScrollV(int line) {
    layOutIfOwed();
    const int v = std::clamp(line, 1, maxScrollV());
    if (v == scrollV_) return;
    scrollV_ = v;
    redrawContent();
}

int TextField::maxScrollV() const {
    layOutIfOwed();
    const auto& lines = layout_.lines();
    if (lines.empty()) return 1;
    const double visible = boxH_ - 2 * kGutter;
    const double bottom = lines.back().y + lines.back().height;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (bottom - lines[k].y <= visible + 0.01) return static_cast<int>(k) + 1;
    // Reached when even the last line alone is taller than the visible height.
    return static_cast<int>(lines.size());
}

int TextField::bottomScrollV() const {
    layOutIfOwed();
    const auto& lines = layout_.lines();
    if (lines.empty()) return 1;
    const double top = lines[static_cast<std::size_t>(scrollV_ - 1)].y;
    const double visible = boxH_ - 2 * kGutter;
    // Starting from the first line shown makes that line count as visible even if it is taller
    // than the box.
    int last = scrollV_;
    for (std::size_t k = static_cast<std::size_t>(scrollV_ - 1); k < lines.size(); ++k) {
        if (lines[k].y + lines[k].height - top <= visible + 0.01)
            last = static_cast<int>(k) + 1;
        else
            break;
    }
    return last;
}

// ------------------------------------------------------------------ appearance

void TextField::setBorder(bool on) {
    border_ = on;
    redrawContent();
}
void TextField::setBorderColor(std::uint32_t rgb) {
    borderColor_ = rgb & 0xFFFFFFu;
    redrawContent();
}
void TextField::setBackground(bool on) {
    background_ = on;
    redrawContent();
}
void TextField::setBackgroundColor(std::uint32_t rgb) {
    backgroundColor_ = rgb & 0xFFFFFFu;
    redrawContent();
}

// ------------------------------------------------------------------ input

void TextField::setType(TextFieldType t) {
    type_ = t;
    // moveFocus() collects tab-enabled objects, so the type decides whether Tab stops here by
    // default.
    setTabEnabled(t == TextFieldType::Input);
}

void TextField::setDisplayAsPassword(bool on) {
    password_ = on;
    contentChanged();
}

// begin becomes the fixed end and end the caret, so begin may be the larger of the two.
void TextField::setSelection(int begin, int end) {
    const int n = static_cast<int>(length());
    selAnchor_ = std::clamp(begin, 0, n);
    caret_ = std::clamp(end, 0, n);
    redrawContent();
}

// Removes the characters and sets count and caret, but leaves links_, the stars and the layout as
// they were. The caller must call contentChanged() afterwards.
void TextField::deleteRange(int begin, int end) {
    if (begin >= end) return;
    content_.replace(byteOf(begin), byteOf(end), "", defaultFormat_);
    chars_ = utf8::length(content_.text());
    caret_ = selAnchor_ = begin;
}

void TextField::typeText(std::string_view utf8Text) {
    // Line breaks only in multiline fields; other control characters never.
    std::string filtered;
    for (std::size_t i = 0; i < utf8Text.size();) {
        const std::size_t start = i;
        const char32_t c = utf8::next(utf8Text, i);
        if (c == '\r' || c == '\n') {
            if (multiline_) filtered.push_back('\n');
            continue;
        }
        // A tab character is below 0x20 and is dropped here as well.
        if (c < 0x20 || c == 0x7F) continue;
        if (restrict_.allows(c)) filtered.append(utf8Text.substr(start, i - start));
    }
    const int selB = selectionBeginIndex(), selE = selectionEndIndex();
    if (maxChars_ > 0) {
        // The selection is about to be replaced, so its characters count as free. With a limit of
        // 10, a length of 8 and 3 selected, room is 5, and seven typed characters are cut to five.
        const int room = maxChars_ - (static_cast<int>(length()) - (selE - selB));
        if (room <= 0) return;
        filtered.resize(utf8::offsetOf(filtered, static_cast<std::size_t>(room)));
    }
    if (filtered.empty()) return;
    // Sent before anything changes, so that a listener can still refuse the input. What gets
    // inserted is filtered, not the text of the event.
    TextEvent input(std::string(TextEvent::TEXT_INPUT), filtered, true, true);
    // A listener may release the last reference to this field, after which no member may be
    // touched. The check also requires that a shared_ptr owns the field: without one the weak
    // pointer is expired from the start and nothing would be inserted.
    std::weak_ptr<DisplayObject> alive = weak_from_this();
    dispatchEvent(input);
    if (alive.expired() || input.isDefaultPrevented()) return;

    const ResolvedTextFormat& f = defaultFormat_;
    content_.replace(byteOf(selB), byteOf(selE), filtered, f);
    chars_ = utf8::length(content_.text());
    caret_ = selAnchor_ = selB + static_cast<int>(utf8::length(filtered));
    // The order matters: contentChanged() refreshes the state, keepCaretInView() measures the new
    // layout, and the event goes last, so that its listeners see the finished edit and no member
    // is used after them.
    contentChanged();
    keepCaretInView();
    TextEvent change(std::string(TextEvent::CHANGE), "", true, false);
    dispatchEvent(change);
}

std::string TextField::selectedText() const {
    const int selB = selectionBeginIndex(), selE = selectionEndIndex();
    const std::string all = text();
    const std::size_t from = byteOf(selB), to = byteOf(selE);
    return from < to && to <= all.size() ? all.substr(from, to - from) : std::string();
}

namespace {

// The run's clipboard (the system's while a window is open); none outside a run.
Clipboard* runClipboard() {
    Services* run = Services::currentOrNull();
    return run ? &run->ensure<Clipboard>() : nullptr;
}

}  // namespace

bool TextField::onShortcut(const KeyboardEvent& event) {
    // Many keyboards report AltGr as Ctrl with Alt, so that pair must stay free for typing
    // characters.
    const bool ctrl = event.ctrlKey && !event.altKey;
    const std::uint32_t key = event.keyCode;
    const bool copy = ctrl && (key == 'C' || key == Keyboard::INSERT);
    const bool cut = ctrl && key == 'X';
    const bool paste = (ctrl && key == 'V') || (event.shiftKey && !event.ctrlKey && key == Keyboard::INSERT);
    if (ctrl && key == 'A') {
        setSelection(0, static_cast<int>(length()));
        return true;
    }
    if (!copy && !cut && !paste) return false;
    Clipboard* clipboard = runClipboard();
    // Without a clipboard the key still counts as handled, so onKeyDown() does nothing more with
    // it.
    if (!clipboard) return true;
    if (paste) {
        typeText(clipboard->text());
        return true;
    }
    // A password never leaves its field.
    const std::string chosen = selectedText();
    if (password_ || chosen.empty()) return true;
    clipboard->setText(chosen);
    // In a field that is not for input, a cut ends as a copy.
    if (cut && type_ == TextFieldType::Input) {
        deleteRange(selectionBeginIndex(), selectionEndIndex());
        contentChanged();
        keepCaretInView();
        TextEvent change(std::string(TextEvent::CHANGE), "", true, false);
        dispatchEvent(change);
    }
    return true;
}

void TextField::onKeyDown(KeyboardEvent& event) {
    // Handled before the type is looked at, so that a field that takes no input passes the focus
    // on too.
    if (event.keyCode == Keyboard::TAB) {
        moveFocus(event.shiftKey);
        return;
    }
    if (type_ != TextFieldType::Input && !selectable_) return;
    // onShortcut() must be asked first: it can send events whose listeners release the field, and
    // when it returns true the type is not read any more.
    if (onShortcut(event) || type_ != TextFieldType::Input) return;
    const int n = static_cast<int>(length());
    const int selB = selectionBeginIndex(), selE = selectionEndIndex();
    // With Shift the caret moves and the selection follows it.
    const bool extend = event.shiftKey;
    // Without Shift the anchor moves along, which ends the selection; with Shift it stays as the
    // fixed end.
    auto moveTo = [&](int to) {
        caret_ = to;
        if (!extend) selAnchor_ = to;
    };
    bool edited = false;
    switch (event.keyCode) {
    case Keyboard::BACKSPACE:
        // A selection is deleted as a whole, otherwise the character before the caret. At the
        // start of the text there is nothing to delete, and the return avoids a "change" event for
        // it.
        if (selB != selE)
            deleteRange(selB, selE);
        else if (caret_ > 0)
            deleteRange(caret_ - 1, caret_);
        else
            return;
        edited = true;
        break;
    case Keyboard::DELETE:
        if (selB != selE)
            deleteRange(selB, selE);
        else if (caret_ < n)
            deleteRange(caret_, caret_ + 1);
        else
            return;
        edited = true;
        break;
    // With a selection and no Shift, the arrows go to its edge instead of moving by one: for 2 to
    // 5, Left goes to 2 and Right to 5.
    case Keyboard::LEFT: moveTo(selB != selE && !extend ? selB : std::max(0, caret_ - 1)); break;
    case Keyboard::RIGHT: moveTo(selB != selE && !extend ? selE : std::min(n, caret_ + 1)); break;
    case Keyboard::HOME: moveTo(0); break;
    case Keyboard::END: moveTo(n); break;
    case Keyboard::ENTER:
        // typeText() does the layout, the scrolling and the events itself, hence the return.
        if (multiline_) typeText("\n");
        return;
    default: return;
    }
    // deleteRange() left the refresh to its caller, and it has to come before the caret is
    // measured. Plain caret moves skip it and send no event.
    if (edited) contentChanged();
    keepCaretInView();
    if (edited) {
        TextEvent change(std::string(TextEvent::CHANGE), "", true, false);
        dispatchEvent(change);
    }
}

void TextField::onFocusChanged(bool focused) {
    focused_ = focused;
    redrawContent();
}

void TextField::moveFocus(bool backwards) {
    Stage* st = stage();
    if (!st) return;
    // The tab chain: objects with a tab index in index order when any has
    // one, otherwise every tab-enabled visible object in display order.
    std::vector<InteractiveObject*> all, indexed;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
        // Returning here leaves out the children of a hidden object as well.
        if (!o.visible()) return;
        if (auto* io = o.asInteractive(); io && io->tabEnabled()) {
            all.push_back(io);
            if (io->tabIndex() >= 0) indexed.push_back(io);
        }
        for (const auto& c : o.displayChildren())
            if (c) walk(*c);
    };
    st->bringUpToDate();
    walk(*st);
    // chain is a reference, so the sort on the next line also puts the chain in order. The sort is
    // stable to keep display order among equal tab indexes.
    auto& chain = indexed.empty() ? all : indexed;
    std::stable_sort(indexed.begin(), indexed.end(), [](auto* a, auto* b) { return a->tabIndex() < b->tabIndex(); });
    if (chain.empty()) return;
    auto it = std::find(chain.begin(), chain.end(), static_cast<InteractiveObject*>(this));
    std::size_t i = it == chain.end() ? 0 : static_cast<std::size_t>(it - chain.begin());
    const std::size_t n = chain.size();
    // Wraps around at both ends: with four objects, going back from 0 gives (0 + 4 - 1) % 4 = 3.
    // Adding n first keeps the unsigned value from dropping below zero. A field that is not in the
    // chain goes to the first object, or backwards to the last.
    const std::size_t next = it == chain.end() ? (backwards ? n - 1 : 0) : (backwards ? (i + n - 1) % n : (i + 1) % n);
    st->setFocus(chain[next]);
    if (auto* tf = dynamic_cast<TextField*>(chain[next])) tf->setSelection(0, static_cast<int>(tf->length()));
}

void TextField::onMouseDown(Event& e) {
    if (type_ != TextFieldType::Input) return;
    // The stage gives the field the focus on the press; place the caret.
    if (auto* me = dynamic_cast<MouseEvent*>(&e)) {
        const int i = getCharIndexAtPoint(me->localX, me->localY);
        // A press that meets no character puts the caret at the end. The anchor is set with it and
        // is the fixed point for a drag in onMouseMove().
        caret_ = selAnchor_ = i < 0 ? static_cast<int>(length()) : i;
        redrawContent();
    }
}

void TextField::onMouseMove(Event& e) {
    // Dragging with the button down selects from the press to the pointer.
    Stage* st = stage();
    if (type_ != TextFieldType::Input || !st || !st->pointerIsDown() || st->focus() != this) return;
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me) return;
    const int i = getCharIndexAtPoint(me->localX, me->localY);
    // Only the caret moves, so the selection grows from the anchor. While the pointer meets no
    // character, the selection stays as it is.
    if (i >= 0 && i != caret_) {
        caret_ = i;
        redrawContent();
    }
}

void TextField::onClick(Event& e) {
    if (links_.empty()) return;
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me) return;
    const int ci = getCharIndexAtPoint(me->localX, me->localY);
    // A password field shows stars, so no link is followed there even if its content has some.
    if (ci < 0 || password_) return;
    const TextLink* link = content_.linkAt(links_, byteOf(ci));
    // A link with any other address sends nothing from here.
    if (!link || !link->isEvent()) return;
    TextEvent ev(std::string(TextEvent::LINK), link->eventText(), true, false);
    dispatchEvent(ev);
}

// ------------------------------------------------------------------ display hooks

Rectangle TextField::contentBounds(bool) const { return Rectangle{0, 0, boxW_, boxH_}; }

bool TextField::hitTestContent(const Point& local, bool) const {
    // The whole box is hit, also between the letters. The right and bottom edges are outside: in a
    // box 100 wide, x = 100 misses.
    return local.x >= 0 && local.y >= 0 && local.x < boxW_ && local.y < boxH_;
}

void TextField::redrawContent() {
    // The picture holds the last drawing, so each change that can be seen has to come through
    // here, or renderContent() could show the old one.
    picture_.invalidate();
    invalidate();
}

void TextField::renderContent(RenderContext& ctx) {
    // Drawn from its picture, but while it is edited (the caret blinks).
    if (!(focused_ && type_ == TextFieldType::Input) &&
        picture_.paint(ctx, {0, 0, boxW_, boxH_}, [&](cairo_t* cr) { drawContent(ctx, cr); }))
        return;
    // Reached for an input field with the focus, or when paint() returned false.
    drawContent(ctx, ctx.cairo());
}

void TextField::drawContent(RenderContext& ctx, cairo_t* cr) {
    cairo_save(cr);
    if (background_) {
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        ctx.setSourceColor(cr, backgroundColor_, 1.0);
        cairo_fill(cr);
    }
    if (border_) {
        // Shifted by half a pixel so that the line of width 1 covers whole pixels: in a box 100
        // wide it runs at 0.5 and 99.5 and fills the first and the last column.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxW_ - 1), std::max(0.0, boxH_ - 1));
        ctx.setSourceColor(cr, borderColor_, 1.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, boxW_, boxH_);
    cairo_clip(cr);

    // Must come before the colour check and before scrollV_ is read, because layOut() resets
    // layoutColor_ and may clamp scrollV_.
    layOutIfOwed();
    const ColorTransform& ct = ctx.colorTransform();
    if (!(ct == layoutColor_)) {
        if (ct.isIdentity())
            layout_.recolor({});
        else
            layout_.recolor([ct](std::uint32_t argb) { return ct.apply(argb); });
        layoutColor_ = ct;
    }
    const int first = scrollV_ - 1;
    layout_.draw(cr, kGutter - scrollH_, kGutter, first, boxH_);

    if (focused_ && type_ == TextFieldType::Input && selectionBeginIndex() != selectionEndIndex()) {
        // The selection: a translucent band over each line it covers.
        const std::size_t b = displayByteOf(selectionBeginIndex()), e = displayByteOf(selectionEndIndex());
        const double top = layout_.lines()[static_cast<std::size_t>(first)].y;
        for (const TextLine& l : layout_.lines()) {
            if (l.end < b || l.begin >= e) continue;
            double x0 = 0, x1 = 0, cy = 0, ch = 0;
            layout_.caret(std::max(b, l.begin), x0, cy, ch);
            layout_.caret(std::min(e, l.end), x1, cy, ch);
            cairo_rectangle(cr, kGutter - scrollH_ + x0, kGutter + l.y - top, std::max(1.0, x1 - x0), l.height);
        }
        // All bands are filled as one path, so the translucent colour is not laid twice where they
        // touch or overlap.
        ctx.setSourceColor(cr, 0x3366CC, 0.35);
        cairo_fill(cr);
    }
    if (focused_ && type_ == TextFieldType::Input) {
        double cx = 0, cy = 0, ch = 0;
        layout_.caret(displayByteOf(caret_), cx, cy, ch);
        const double top = layout_.lines().empty() ? 0 : layout_.lines()[static_cast<std::size_t>(first)].y;
        cairo_rectangle(cr, kGutter - scrollH_ + std::round(cx), kGutter + cy - top, 1, ch);
        // The colour comes from content_, so this offset is from byteOf(), while the position
        // above needs displayByteOf().
        ctx.setSourceColor(cr, content_.formatAt(byteOf(caret_), defaultFormat_).color, 1.0);
        cairo_fill(cr);
    }
    // Also lifts the clip to the box, which would otherwise stay in force for whatever is drawn
    // next.
    cairo_restore(cr);
}

}  // namespace platform
