#pragma once
// What the answer sets write their answers with: a body in the protocol's
// byte order, a warning box's body, and the checked numbers of their scenario
// sections and of the state file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "tools/devserver/Wire.h"

namespace devserver {

// An empty body to write, little-endian as the protocol's bodies are.
platform::ByteArray answerBody();

// The body of a box order (4361) showing the warning of notice row `row`:
// kind 1, the row, the values of its markers ("|param1|", ...), no items.
Bytes warningBody(int row, const std::vector<std::string>& params = {});

// The whole number `key` of a section's object, `fallback` when the object
// lacks it; anything but a whole number is refused with a FormatError naming
// the section and the key.
std::int32_t sectionInt(const platform::JsonValue& o, const char* key, std::int32_t fallback, std::string_view section);

// One line of an event's ranking (the wire's IncomeRank).
struct RankRow {
    std::string name;
    std::int32_t score = 0;
};
// The scenario's ranking `rows` ([{"name", "score"}]) with the player `name`
// on it by his own `score` (a row of his name in the scenario gives way; no
// row while his score is 0), best first; `place` is his (from 1; 0 when he is
// not on it).
std::vector<RankRow> rankingWith(const platform::JsonValue& rows, const std::string& name, std::int32_t score,
                                 std::int32_t& place);
// A ranking as the client reads it: the count, then guid, name, level,
// appearance and score a row.
void writeRanking(platform::ByteArray& out, const std::vector<RankRow>& rows);

// The one reader of the numbers of the scenario and of the state file: `v` as
// a whole number within T's range. Anything else (a number beyond T, one with
// a fraction, a text, a list, null) is refused with a FormatError naming `key`
// and the value, never cast.
template <class T>
T whole(const platform::JsonValue& v, std::string_view key = {});
extern template std::int32_t whole<std::int32_t>(const platform::JsonValue&, std::string_view);
extern template std::int64_t whole<std::int64_t>(const platform::JsonValue&, std::string_view);
extern template std::uint32_t whole<std::uint32_t>(const platform::JsonValue&, std::string_view);
extern template std::size_t whole<std::size_t>(const platform::JsonValue&, std::string_view);
// A finite number (whole or not), refused as above otherwise.
double number(const platform::JsonValue& v, std::string_view key = {});

// The number `key` of the object `o`, `fallback` when it lacks the key, read
// by whole (an integer fallback) or number (a floating one). An `o` that is no
// object is refused.
template <class T>
T valueOr(const platform::JsonValue& o, const char* key, T fallback) {
    if (!o.is_object()) throw platform::FormatError(std::string("\"") + key + "\" asked of a value that has no keys");
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(number(*it, key));
    else if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>)
        return static_cast<T>(whole<std::int32_t>(*it, key));
    else
        return whole<T>(*it, key);
}

}  // namespace devserver
