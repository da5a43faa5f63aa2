#pragma once
// Small serialised values that the client keeps between runs, one value per
// file under "samples/" in private storage (remembered login, recent
// servers). Each file holds one JSON value: a text, a bool, a number, an
// array or a record with named fields, and reads back equal to what was
// written. Writes replace the file atomically.
//
// A file that is missing reads as nothing. A file that cannot be read or
// does not decode also reads as nothing, with a warning in the log: what was
// remembered is lost, but the client carries on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/storage/Storage.h"

namespace platform {

class SampleStore {
public:
    static constexpr std::string_view kFolder = "samples";
    // Sample files are small; anything larger than this is treated as corrupt.
    static constexpr std::size_t kMaxFileSize = 4u << 20;

    explicit SampleStore(Storage& storage) : storage_(storage) {}

    // The value stored under `fileName` (for example "cookie.txt"), or
    // nothing. Throws FormatError only for an unacceptable file name.
    std::optional<JsonValue> read(std::string_view fileName) const;
    // Creates or replaces the file; "samples/" is created when missing.
    // Throws IoError when the file cannot be written.
    void write(std::string_view fileName, const JsonValue& value);
    bool exists(std::string_view fileName) const;
    // Deletes the file; returns whether it was there.
    bool remove(std::string_view fileName);

    // Typed reads: nothing when the file is absent or holds another kind.
    std::optional<std::string> readText(std::string_view fileName) const;
    std::optional<bool> readBool(std::string_view fileName) const;

private:
    static std::string pathOf(std::string_view fileName);

    Storage& storage_;
};

}  // namespace platform
