#pragma once
// A text field on the display list: plain or HTML text laid out with Pango,
// optionally an input field fed by the window's text input.
//
// Geometry: the field is a box of width × height (set with setWidth/setHeight
// or setSize, which change the box, not the scale). Text sits 2 pixels inside
// the box; textWidth/textHeight measure the text alone. With autoSize the box
// follows the text (its width too unless wordWrap), keeping its left edge,
// centre or right edge in place.
//
// Indices (setTextFormat, selection, caret) count characters (code points).
// Lines are separated by '\n' in text(); <br> and paragraphs produce it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/ContentPicture.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/Restrict.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace platform {

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }

    // --- content ---
    std::string text() const { return content_.text(); }
    // Replaces the text, in the default format.
    void setText(std::string_view text);
    void appendText(std::string_view text);
    std::string htmlText() const { return content_.toHtml(); }
    // Replaces the text with parsed HTML (the default format is its base).
    void setHtmlText(std::string_view html);
    // Styles for HTML text; setting them re-reads the last HTML text given.
    const std::shared_ptr<const StyleSheet>& styleSheet() const { return styleSheet_; }
    void setStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    // Number of characters.
    std::size_t length() const;
    const StyledText& styledText() const { return content_; }
    const TextLayout& textLayout() const {
        layOutIfOwed();
        return layout_;
    }

    // --- formats ---
    TextFormat defaultTextFormat() const { return defaultFormat_.toFormat(); }
    // The format of text set or typed from now on (fields it leaves unset keep
    // their value).
    void setDefaultTextFormat(const TextFormat& f);
    // Applies the set fields of f to characters [begin, end); begin -1 means
    // the whole text, end -1 one character from begin.
    void setTextFormat(const TextFormat& f, int beginIndex = -1, int endIndex = -1);
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;

    // --- box and layout ---
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h);
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    double textWidth() const { return textLayout().textWidth(); }
    double textHeight() const { return textLayout().textHeight(); }
    int numLines() const { return textLayout().numLines(); }
    // The text of one line (0-based), without its line break.
    std::string getLineText(int line) const;
    // The character under a local point, or -1.
    int getCharIndexAtPoint(double x, double y) const;

    // Vertical scrolling by lines, 1-based.
    // Horizontal scroll in pixels (input fields follow the caret).
    double scrollH() const {
        layOutIfOwed();
        return scrollH_;
    }
    int scrollV() const {
        layOutIfOwed();
        return scrollV_;
    }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // --- appearance ---
    bool border() const { return border_; }
    void setBorder(bool on);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool on);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb);
    // Sets the colour of all text and of the default format.
    std::uint32_t textColor() const { return defaultFormat_.color; }
    void setTextColor(std::uint32_t rgb);
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }

    // --- input ---
    TextFieldType type() const { return type_; }
    void setType(TextFieldType t);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    // Most characters the user may enter (0: no limit). Text set by code is not cut.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Characters the user may enter (see Restrict); nullopt allows all.
    const std::optional<std::string>& restrict() const { return restrict_.rule(); }
    void setRestrict(std::optional<std::string> rule) { restrict_ = Restrict(std::move(rule)); }
    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(selAnchor_, caret_); }
    int selectionEndIndex() const { return std::max(selAnchor_, caret_); }
    void setSelection(int begin, int end);
    // Inserts text as if typed (restrict, maxChars, "textInput" and "change").
    void typeText(std::string_view utf8);
    // The selected characters.
    std::string selectedText() const;

    // --- display hooks ---
    bool acceptsTextInput() const override { return type_ == TextFieldType::Input; }
    void onTextInput(std::string_view utf8) override { typeText(utf8); }
    void onKeyDown(KeyboardEvent& event) override;
    void onFocusChanged(bool focused) override;

protected:
    // Select all, copy, cut and paste (Ctrl+A, Ctrl+C or Ctrl+Insert, Ctrl+X,
    // Ctrl+V or Shift+Insert) through the run's clipboard; true when taken.
    bool onShortcut(const KeyboardEvent& event);
    Rectangle contentBounds(bool withStrokes) const override;
    void renderContent(RenderContext& ctx) override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;
    bool drawsGlyphs() const override { return true; }

private:
    // Draws the background, border, lines, selection and caret onto `cr`.
    void drawContent(RenderContext& ctx, cairo_t* cr);
    // What it draws changed: its picture goes, and it is drawn again.
    void redrawContent();
    void relayout();
    // Relayout, clamp caret and scroll, redraw; `chars`: the length of the
    // text in characters when the caller knows it.
    void contentChanged(std::optional<std::size_t> chars = std::nullopt);
    void onClick(Event& e);
    void onMouseDown(Event& e);
    void onMouseMove(Event& e);
    void deleteRange(int begin, int end);
    void keepCaretInView();
    void moveFocus(bool backwards);
    std::size_t byteOf(int charIndex) const;
    std::size_t displayByteOf(int charIndex) const;
    int charOfDisplayByte(std::size_t byte) const;

    StyledText content_;
    std::size_t chars_ = 0;  // the text's length in characters
    std::shared_ptr<const StyleSheet> styleSheet_;
    std::string lastHtml_;  // re-read when the style sheet changes
    bool contentFromHtml_ = false;
    StyledText passwordText_;  // what is shown when displayAsPassword
    ResolvedTextFormat defaultFormat_;
    TextLayout layout_;
    ColorTransform layoutColor_;
    ContentPicture picture_;
    // A field of a fixed box lays its lines out when they are first needed
    // (drawn, measured, scrolled or edited), not on every change.
    bool layoutOwed_ = false;
    void layOut();
    void layOutIfOwed() const {
        if (layoutOwed_) const_cast<TextField*>(this)->layOut();
    }
    std::vector<TextLink> links_;

    double boxW_ = 100;
    double boxH_ = 100;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = true;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    int scrollV_ = 1;
    double scrollH_ = 0;

    TextFieldType type_ = TextFieldType::Dynamic;
    bool password_ = false;
    int maxChars_ = 0;
    Restrict restrict_;
    int caret_ = 0;
    int selAnchor_ = 0;
    bool focused_ = false;
};

}  // namespace platform
