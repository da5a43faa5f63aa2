#pragma once
// XML documents and the traversals that the configuration tables need, over
// pugixml.
//
// A table is a document whose root element holds its rows; a row holds its
// values as child elements named by column (names are UTF-8 and often CJK with
// digits, e.g. "奖励1"). The helpers here select rows (every child, named
// children, descendants at any depth, all in document order), read a child's
// text telling a missing child from an empty one, and convert texts to numbers
// the way the tables are written.
//
// `XmlRow` indexes one row's children once so that a row with many columns is
// read with one hash look-up per column instead of a scan per column.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform {

using XmlNode = pugi::xml_node;

// One parsed document. Documents are shared (`std::shared_ptr`): whoever hands
// a document out keeps handing out the same object, and `release` empties it
// for every holder.
class XmlDocument {
public:
    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses UTF-8 text (a leading byte-order mark is skipped). Throws
    // FormatError with the parser's message and offset when the text is not
    // well-formed XML or has no root element.
    static std::shared_ptr<XmlDocument> parse(std::string_view utf8);

    // The root element; an empty node once released.
    XmlNode root() const { return doc_.document_element(); }
    // Frees every node. The object stays valid and reads as an empty document.
    void release() { doc_.reset(); }
    bool empty() const { return !root(); }

    const pugi::xml_document& document() const { return doc_; }

private:
    pugi::xml_document doc_;
};

namespace xml {

// --- names and texts ---------------------------------------------------------

inline std::string_view name(XmlNode n) { return n.name(); }

// The text of an element: its first text or CDATA child ("" when it has none).
inline std::string_view text(XmlNode n) { return n.child_value(); }

// The content of an element as text: its text when it holds only text, its
// children written back as markup when it holds elements (an HTML text written
// into a table without escaping).
std::string innerText(XmlNode n);

// The first child element named `childName`; an empty node when there is none.
inline XmlNode child(XmlNode parent, std::string_view childName) {
    for (XmlNode c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && childName == c.name()) return c;
    }
    return {};
}

// The text of the first child named `childName`; nullopt when the child is
// missing, an empty view when it is present and empty.
inline std::optional<std::string_view> childText(XmlNode parent, std::string_view childName) {
    XmlNode c = child(parent, childName);
    if (!c) return std::nullopt;
    return text(c);
}

// The same with the missing child read as "".
inline std::string_view childTextOr(XmlNode parent, std::string_view childName) {
    XmlNode c = child(parent, childName);
    return c ? text(c) : std::string_view{};
}

// --- row selection (document order) ------------------------------------------

// Every child element, whatever its name.
template <typename F>
void forEachChild(XmlNode parent, F&& f) {
    for (XmlNode c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) f(c);
    }
}

// The child elements named `childName`.
template <typename F>
void forEachChild(XmlNode parent, std::string_view childName, F&& f) {
    for (XmlNode c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && childName == c.name()) f(c);
    }
}

// Every element named `elementName` anywhere below `parent` (not `parent`
// itself), in document order.
template <typename F>
void forEachDescendant(XmlNode parent, std::string_view elementName, F&& f) {
    XmlNode n = parent.first_child();
    while (n) {
        if (n.type() == pugi::node_element && elementName == n.name()) f(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != parent && !n.next_sibling()) n = n.parent();
        if (!n || n == parent) break;
        n = n.next_sibling();
    }
}

// The first child element named `childName` (any name when empty) for which
// `pred` is true; an empty node when there is none. Stops at the match.
template <typename Pred>
XmlNode findChild(XmlNode parent, std::string_view childName, Pred&& pred) {
    for (XmlNode c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && (childName.empty() || childName == c.name()) && pred(c)) return c;
    }
    return {};
}

std::vector<XmlNode> children(XmlNode parent);
std::vector<XmlNode> children(XmlNode parent, std::string_view childName);
std::vector<XmlNode> descendants(XmlNode parent, std::string_view elementName);

// --- numbers as the tables write them -------------------------------------------

// The text read as a number: surrounding blanks ignored, an optional sign, a
// decimal with optional fraction and exponent, or "0x" hexadecimal. An empty
// text is 0; anything else that is not a number is nullopt.
std::optional<double> parseNumber(std::string_view text);

// A number truncated toward zero and wrapped to 32 bits (0 for NaN and infinities).
std::int32_t toInt32(double value);

// A real: the number, 0 when empty or not a number.
double toReal(std::string_view text);

// An integer: the number truncated toward zero and wrapped to 32 bits; 0 when
// empty, not a number or infinite.
std::int32_t toInt(std::string_view text);

// The integer of the leading decimal digits; 0 when the text does not begin
// with a digit. Wraps to 32 bits like `toInt`.
std::int32_t leadingInt(std::string_view text);

// "stem" + n + "suffix" into `buffer`, for numbered columns ("奖励" 3 ->
// "奖励3", "变量" 2 "基础值" -> "变量2基础值"). The view points into `buffer`.
std::string_view numbered(std::string& buffer, std::string_view stem, long n, std::string_view suffix = {});

}  // namespace xml

// The child elements of one row, indexed by name (the first child of each
// name counts). Meant to be reused from row to row: `reset` keeps its storage.
class XmlRow {
public:
    XmlRow() = default;
    explicit XmlRow(XmlNode row) { reset(row); }

    void reset(XmlNode row);
    XmlNode node() const { return row_; }

    bool has(std::string_view column) const { return find(column) != nullptr; }
    XmlNode child(std::string_view column) const;
    // nullopt when the column is missing; "" when present and empty.
    std::optional<std::string_view> get(std::string_view column) const;
    // Missing reads as "".
    std::string_view text(std::string_view column) const;
    std::string str(std::string_view column) const { return std::string(text(column)); }
    std::int32_t toInt(std::string_view column) const { return xml::toInt(text(column)); }
    double toReal(std::string_view column) const { return xml::toReal(text(column)); }
    std::int32_t leadingInt(std::string_view column) const { return xml::leadingInt(text(column)); }
    // True when the column is missing or its text is empty (the end of a
    // numbered run).
    bool blank(std::string_view column) const { return text(column).empty(); }

    // Numbered columns: "stem" + n + "suffix".
    std::string_view text(std::string_view stem, long n, std::string_view suffix = {}) const {
        return text(xml::numbered(scratch_, stem, n, suffix));
    }
    std::int32_t toInt(std::string_view stem, long n, std::string_view suffix = {}) const {
        return xml::toInt(text(stem, n, suffix));
    }
    double toReal(std::string_view stem, long n, std::string_view suffix = {}) const {
        return xml::toReal(text(stem, n, suffix));
    }
    bool blank(std::string_view stem, long n, std::string_view suffix = {}) const {
        return text(stem, n, suffix).empty();
    }

private:
    struct Entry {
        const char* name;
        std::uint32_t length;
        std::uint32_t hash;
        XmlNode node;
        const char* text;  // the child's text, taken once when indexed
    };
    const Entry* find(std::string_view column) const;
    static std::uint32_t hashOf(std::string_view s);

    XmlNode row_;
    std::vector<Entry> slots_;  // open addressing, size a power of two
    std::size_t mask_ = 0;
    mutable std::string scratch_;
};

}  // namespace platform
