#pragma once
// What the answer sets write their answers with: a body in the protocol's
// byte order, a warning box's body, and the whole numbers of their scenario
// sections.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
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

}  // namespace devserver
