#pragma once
// One serialised value per file under "samples/" in private storage (recent
// servers, remembered login). Values are texts, booleans, numbers, arrays and
// records (JSON). Each write replaces the file atomically, so a crash never
// leaves a half-written file; a file that does not decode reads as null.
#include <optional>
#include <string_view>

#include "platform/codec/Json.h"

namespace platform {
class Storage;
}

namespace com {

class Cookie {
public:
    // Over the private storage the files live in, which must outlive it.
    explicit Cookie(platform::Storage& storage) : storage_(storage) {}

    // The value stored in "samples/<fileName>", or null when absent or unreadable.
    std::optional<platform::JsonValue> read(std::string_view fileName) const;
    // Creates or replaces the file; "samples" is created when missing. Throws
    // platform::IoError when it cannot be written.
    void write(const platform::JsonValue& value, std::string_view fileName);

private:
    platform::Storage& storage_;
};

}  // namespace com
