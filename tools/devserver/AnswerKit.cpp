#include "tools/devserver/AnswerKit.h"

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
    if (!o[key].is_number_integer())
        throw platform::FormatError("scenario: " + std::string(section) + " " + key + " is not a whole number");
    return o[key].get<std::int32_t>();
}

}  // namespace devserver
