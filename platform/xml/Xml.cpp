/*
 * Parses XML into a shared document and offers helpers to collect nodes, read numbers out of text,
 * and look up a row's children by name. The number functions build on parseNumber, which tells
 * unreadable text from zero; toReal and toInt fold both into 0. XmlRow indexes one row's child
 * elements in a hash table that reset() refills for the next row, so going through many rows
 * reuses the same memory.
 */
#include "platform/xml/Xml.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Error.h"

namespace platform {

std::shared_ptr<XmlDocument> XmlDocument::parse(std::string_view utf8) {
    auto doc = std::make_shared<XmlDocument>();
    // load_buffer copies the text, so the caller's buffer may go away after the call.
    const pugi::xml_parse_result r =
        doc->doc_.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        throw FormatError(std::string("XML: ") + r.description() + " at offset " + std::to_string(r.offset));
    }
    if (!doc->root()) throw FormatError("XML: no root element");
    return doc;
}

namespace xml {

// Without child elements this is the plain text. With them, the children are written back as XML,
// so escapes stay escaped: a & next to a <b> element comes out as &amp;.
std::string innerText(XmlNode n) {
    bool markup = false;
    for (XmlNode c = n.first_child(); c && !markup; c = c.next_sibling()) markup = c.type() == pugi::node_element;
    if (!markup) return std::string(text(n));
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    for (XmlNode c = n.first_child(); c; c = c.next_sibling()) c.print(writer, "", pugi::format_raw);
    return writer.out;
}

std::vector<XmlNode> children(XmlNode parent) {
    std::vector<XmlNode> out;
    forEachChild(parent, [&](XmlNode n) { out.push_back(n); });
    return out;
}

std::vector<XmlNode> children(XmlNode parent, std::string_view childName) {
    std::vector<XmlNode> out;
    forEachChild(parent, childName, [&](XmlNode n) { out.push_back(n); });
    return out;
}

std::vector<XmlNode> descendants(XmlNode parent, std::string_view elementName) {
    std::vector<XmlNode> out;
    forEachDescendant(parent, elementName, [&](XmlNode n) { out.push_back(n); });
    return out;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// ECMAScript ToInt32: truncate, then wrap modulo 2^32.
std::int32_t wrapToInt32(double d) {
    // NaN and the infinities give 0.
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    if (d >= -2147483648.0 && d <= 2147483647.0) return static_cast<std::int32_t>(d);
    // Casting an out-of-range double is undefined, so it is wrapped first. fmod keeps the sign,
    // hence the correction: -2147483649 plus 2^32 gives 2147483647, and 4294967295 ends as -1.
    double m = std::fmod(d, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

}  // namespace

// Blank text is 0, while text that is not wholly a number gives nothing: "12px" and a lone "-"
// fail, "-0x10" is -16.
std::optional<double> parseNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return 0.0;
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        // One sign is taken. In "--5" a '-' is left over, which the check for a leading digit
        // refuses.
        s.remove_prefix(1);
        if (s.empty()) return std::nullopt;
    }
    double value = 0;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        for (char c : s.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            // Summed as a double, so long hex numbers lose precision instead of overflowing.
            value = value * 16 + digit;
        }
    } else if (s == "Infinity") {
        value = HUGE_VAL;
    } else {
        // Digits or a '.' must lead (from_chars would also take "inf" and "nan").
        if (!((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return std::nullopt;
        // from_chars rejects a leading '.', which the tables may write (".5").
        std::string withZero;
        if (s.front() == '.') {
            withZero = "0";
            withZero.append(s);
            s = withZero;
        }
        // Taken after s may have moved to withZero, which is declared outside the if because s
        // still views it here.
        const char* end = s.data() + s.size();
        auto [p, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
        if (p != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) return std::nullopt;
        if (ec == std::errc::result_out_of_range) {
            // Beyond the range of a double: strtod gives the infinity or the zero.
            value = std::strtod(std::string(s).c_str(), nullptr);
        }
    }
    return negative ? -value : value;
}

std::int32_t toInt32(double value) { return wrapToInt32(value); }

double toReal(std::string_view text) {
    const std::optional<double> v = parseNumber(text);
    return v && !std::isnan(*v) ? *v : 0.0;
}

// Cuts towards zero and wraps: "3.9" gives 3, "4294967295" gives -1, and unreadable text gives 0.
std::int32_t toInt(std::string_view text) {
    const std::optional<double> v = parseNumber(text);
    return v ? wrapToInt32(*v) : 0;
}

// Reads digits up to the first other character: "12abc" gives 12, "-5" gives 0. Unsigned
// arithmetic makes overflow wrap, so "4294967297" gives 1.
std::int32_t leadingInt(std::string_view text) {
    std::uint32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return std::bit_cast<std::int32_t>(v);
}

// The result views buffer and holds until that changes. suffix must not point into buffer, which
// is overwritten first. Stem "row", 7 and "_a" give "row7_a".
std::string_view numbered(std::string& buffer, std::string_view stem, long n, std::string_view suffix) {
    buffer.assign(stem);
    // Enough for a 64-bit long, at most 20 characters with its sign, so the conversion cannot
    // fail.
    char digits[24];
    auto [p, ec] = std::to_chars(digits, digits + sizeof digits, n);
    (void)ec;
    buffer.append(digits, p);
    buffer.append(suffix);
    return buffer;
}

}  // namespace xml

// --- XmlRow ------------------------------------------------------------------

std::uint32_t XmlRow::hashOf(std::string_view s) {
    // FNV-1a: short keys, good spread over UTF-8 bytes.
    std::uint32_t h = 2166136261u;
    // Unsigned bytes matter: reset() hashes names the same way, and the two must agree or find()
    // would miss them.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Entries point into the document, which must outlive their use.
void XmlRow::reset(XmlNode row) {
    row_ = row;
    std::size_t count = 0;
    for (XmlNode c = row.first_child(); c; c = c.next_sibling()) ++count;
    // The size is a power of two, so mask_ can replace a division, and at least twice the child
    // count: 9 children need 32 slots. That leaves empty slots, which end every probe.
    std::size_t size = 16;
    while (size < count * 2) size <<= 1;
    if (slots_.size() < size) slots_.resize(size);
    // Only a table of the needed size is used; a smaller row reuses the front
    // of a bigger table.
    mask_ = size - 1;
    for (std::size_t i = 0; i < size; ++i) slots_[i].name = nullptr;
    for (XmlNode c = row.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const char* n = c.name();
        // FNV-1a and the length in one pass.
        std::uint32_t h = 2166136261u;
        std::size_t len = 0;
        for (; n[len]; ++len) {
            h ^= static_cast<unsigned char>(n[len]);
            h *= 16777619u;
        }
        std::size_t i = h & mask_;
        bool duplicate = false;
        while (slots_[i].name) {
            if (slots_[i].hash == h && slots_[i].length == len && std::memcmp(slots_[i].name, n, len) == 0) {
                duplicate = true;  // the first child of a name counts
                break;
            }
            i = (i + 1) & mask_;
        }
        // child_value() is "" for an element without text, so the entry's text is never null.
        if (!duplicate) slots_[i] = Entry{n, static_cast<std::uint32_t>(len), h, c, c.child_value()};
    }
}

const XmlRow::Entry* XmlRow::find(std::string_view column) const {
    // Before the first reset() there are no slots to probe.
    if (slots_.empty()) return nullptr;
    const std::uint32_t h = hashOf(column);
    std::size_t i = h & mask_;
    while (slots_[i].name) {
        const Entry& e = slots_[i];
        if (e.hash == h && e.length == column.size() && std::memcmp(e.name, column.data(), column.size()) == 0) {
            return &e;
        }
        i = (i + 1) & mask_;
    }
    return nullptr;
}

XmlNode XmlRow::child(std::string_view column) const {
    const Entry* e = find(column);
    return e ? e->node : XmlNode{};
}

// Tells a missing column (nothing) from an empty one (""); text() returns an empty view for both.
std::optional<std::string_view> XmlRow::get(std::string_view column) const {
    const Entry* e = find(column);
    if (!e) return std::nullopt;
    return std::string_view(e->text);
}

std::string_view XmlRow::text(std::string_view column) const {
    const Entry* e = find(column);
    return e ? std::string_view(e->text) : std::string_view{};
}

}  // namespace platform
