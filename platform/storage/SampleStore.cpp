/*
 * Turns JSON values into small files below one storage folder and back. Reading folds an absent,
 * unreadable or undecodable file into an empty result, while writing and the path check let their
 * errors reach the caller; the typed reads go through the general one and add a test of the
 * value's kind.
 */
#include "platform/storage/SampleStore.h"

#include <exception>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

// "cookie.txt" becomes "samples/cookie.txt"; an empty name leaves "samples/", whose last component
// is empty, and is refused with FormatError.
std::string SampleStore::pathOf(std::string_view fileName) {
    std::string path(kFolder);
    path += '/';
    path += fileName;
    Storage::validate(path);
    return path;
}

std::optional<JsonValue> SampleStore::read(std::string_view fileName) const {
    // Built outside the try, so a refused name throws instead of being logged as an unreadable
    // file.
    const std::string path = pathOf(fileName);
    try {
        auto bytes = storage_.tryRead(path, kMaxFileSize);
        if (!bytes) return std::nullopt;
        return Json::parse(bytes->span());
    } catch (const std::exception& e) {
        logWarning("samples: ignoring unreadable " + path + ": " + e.what());
        return std::nullopt;
    }
}

void SampleStore::write(std::string_view fileName, const JsonValue& value) {
    storage_.writeText(pathOf(fileName), Json::dump(value));
}

bool SampleStore::exists(std::string_view fileName) const { return storage_.isFile(pathOf(fileName)); }

bool SampleStore::remove(std::string_view fileName) { return storage_.remove(pathOf(fileName)); }

std::optional<std::string> SampleStore::readText(std::string_view fileName) const {
    auto value = read(fileName);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<bool> SampleStore::readBool(std::string_view fileName) const {
    auto value = read(fileName);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

}  // namespace platform
