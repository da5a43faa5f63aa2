/*
 * Builds the small bodies that answer sets share and reads the numbers of the scenario and the
 * state file under one strict rule. A section's number goes from sectionInt through whole, and a
 * refusal ends in refuseNumber's FormatError, to which sectionInt adds the section's name. A
 * ranking takes two steps: rankingWith places the player among the scenario's rows, then
 * writeRanking puts the finished list on the wire. Nothing is kept between calls.
 */
#include "tools/devserver/AnswerKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Error.h"

namespace devserver {

platform::ByteArray answerBody() {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    return b;
}

Bytes warningBody(int row, const std::vector<std::string>& params) {
    constexpr std::int32_t kWarningKind = 1;
    auto b = answerBody();
    for (std::int32_t v : {kWarningKind, static_cast<std::int32_t>(row), 0}) b.writeInt(v);
    b.writeInt(static_cast<std::int32_t>(params.size()));
    for (const auto& p : params) b.writeString(p);
    b.writeInt(0);  // no items
    return b.bytes();
}

std::int32_t sectionInt(const platform::JsonValue& o, const char* key, std::int32_t fallback,
                        std::string_view section) {
    if (!o.is_object() || !o.contains(key)) return fallback;
    try {
        return whole<std::int32_t>(o[key], key);
    } catch (const platform::FormatError& e) {
        throw platform::FormatError("scenario: " + std::string(section) + " " + e.what());
    }
}

// Rows under the player's name are dropped and his own is added last, so the stable sort leaves
// him behind equal scores. Rows of 50 and 30 with a score of 30 give him place 3. Rows that are no
// list count as empty.
std::vector<RankRow> rankingWith(const platform::JsonValue& rows, const std::string& name, std::int32_t score,
                                 std::int32_t& place) {
    std::vector<RankRow> out;
    if (rows.is_array())
        for (const auto& e : rows) {
            RankRow row{e.is_object() && e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>()
                                                                                     : std::string(),
                        sectionInt(e, "score", 0, "ranking")};
            if (row.name != name) out.push_back(std::move(row));
        }
    if (score > 0) out.push_back({name, score});
    // The player ranks after the rows of his score: they reached it first.
    std::stable_sort(out.begin(), out.end(), [](const RankRow& a, const RankRow& b) { return a.score > b.score; });
    place = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i].name == name && score > 0) place = static_cast<std::int32_t>(i + 1);
    return out;
}

void writeRanking(platform::ByteArray& out, const std::vector<RankRow>& rows) {
    out.writeInt(static_cast<std::int32_t>(rows.size()));
    for (const auto& r : rows) {
        out.writeString("g-" + r.name);
        out.writeString(r.name);
        out.writeInt(40);
        out.writeInt(1);
        out.writeInt(r.score);
    }
}

namespace {

// Being noreturn, this lets whole and number end in the call without a return. A long value is cut
// to 40 bytes to keep the message readable.
[[noreturn]] void refuseNumber(const platform::JsonValue& v, std::string_view key, const char* wanted) {
    std::string shown = platform::Json::dump(v);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    throw platform::FormatError((key.empty() ? std::string() : "\"" + std::string(key) + "\" ") + shown + " is not " +
                                wanted);
}

}  // namespace

template <class T>
T whole(const platform::JsonValue& v, std::string_view key) {
    using Limits = std::numeric_limits<T>;
    // is_number_integer holds for signed and unsigned values alike, so the unsigned ones are
    // sorted out first and each kind is read in its own 64-bit type before the range check.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.get<std::int64_t>();
        if ((Limits::is_signed || n >= 0) && static_cast<long double>(n) >= static_cast<long double>(Limits::min()) &&
            static_cast<long double>(n) <= static_cast<long double>(Limits::max()))
            return static_cast<T>(n);
    } else if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (static_cast<long double>(n) <= static_cast<long double>(Limits::max())) return static_cast<T>(n);
    } else if (v.is_number_float()) {
        // A whole value written with a point ("3.0") is the same number.
        const double d = v.get<double>();
        // The upper bound is exclusive and one above T's maximum, because the maximum of a 64-bit
        // type has no exact double. For int32 it is 2147483648, so 2147483647.0 still passes.
        if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(Limits::min()) &&
            d < std::ldexp(1.0, Limits::digits))
            return static_cast<T>(d);
    }
    refuseNumber(v, key, Limits::is_signed ? "a whole number within range" : "a whole number from 0 within range");
}

// The template's body is in this file, so a further T needs a line here and an extern one in the
// header.
template std::int32_t whole<std::int32_t>(const platform::JsonValue&, std::string_view);
template std::int64_t whole<std::int64_t>(const platform::JsonValue&, std::string_view);
template std::uint32_t whole<std::uint32_t>(const platform::JsonValue&, std::string_view);
template std::size_t whole<std::size_t>(const platform::JsonValue&, std::string_view);

double number(const platform::JsonValue& v, std::string_view key) {
    if (v.is_number()) {
        const double d = v.get<double>();
        if (std::isfinite(d)) return d;
    }
    refuseNumber(v, key, "a finite number");
}

}  // namespace devserver
