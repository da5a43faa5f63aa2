#include "platform/codec/Json.h"

#include "platform/core/Error.h"

namespace platform {

JsonValue Json::parse(std::string_view text) {
    // The callback sees the depth of every element; refusing deep input here
    // stops the recursive parser before it goes any deeper.
    const JsonValue::parser_callback_t limit = [](int depth, JsonValue::parse_event_t event, JsonValue&) {
        if (depth > kMaxDepth &&
            (event == JsonValue::parse_event_t::object_start || event == JsonValue::parse_event_t::array_start)) {
            throw FormatError("json: nesting deeper than " + std::to_string(kMaxDepth));
        }
        return true;
    };
    try {
        return JsonValue::parse(text.begin(), text.end(), limit, true, false);
    } catch (const FormatError&) {
        throw;
    } catch (const JsonValue::exception& e) {
        throw FormatError(std::string("json: ") + e.what());
    }
}

JsonValue Json::parse(std::span<const std::uint8_t> bytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Json::dump(const JsonValue& value, int indent) {
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace platform
