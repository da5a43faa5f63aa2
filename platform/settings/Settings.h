#pragma once
// The client's settings: one JSON document built from layers, later layers
// overriding earlier ones key by key:
//   1. settings.json of the resource folder (or the file given with --settings),
//   2. settings.json in the application's private storage, when present:
//      only the top-level sections the caller names as player preferences;
//      any other section found there is ignored with a warning, so nothing
//      written into storage can change addresses, keys or the update source,
//   3. the command line's --set key=value options.
// Values are read by dotted key ("server.gamePort"). Every value that is the
// implementer's choice or that must not live in the code (addresses, ports,
// keys, salts, the debug switch ...) is a setting.
//
// Secrets: describe() masks every value whose key names a key, secret,
// password, salt, seed, token or hardware address, or ends in "account" (an
// account name), also inside lists; a list or object under such a key is
// masked whole. Never log the raw document. A file that does not parse is
// reported by its path, line and column only (the parser's text would quote
// the file).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codec/Json.h"

namespace platform {

class Settings {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    // The process-wide settings that the executable loads at start.
    static Settings& global();

    Settings() : root_(JsonValue::object()) {}
    explicit Settings(JsonValue root);

    // The three layers in order. `baseFile` is required (IoError when missing,
    // FormatError when it is not a JSON object); `storageDir`/settings.json is
    // optional and contributes only its top-level sections named in
    // `storageSections`: one that cannot be used (not JSON, not an object,
    // too large) is moved aside to "settings.json.bad" beside it with one
    // warning naming it (and the line and column where it stops parsing),
    // and the run starts on the other layers; `overrides` are "key=value"
    // texts as given to --set.
    void loadLayers(const std::filesystem::path& baseFile, const std::filesystem::path& storageDir,
                    const std::vector<std::string>& overrides, const std::vector<std::string>& storageSections);

    // Merges a JSON file over the current values. Missing: IoError when
    // `required`, otherwise nothing. Malformed or not an object: FormatError.
    void mergeFile(const std::filesystem::path& file, bool required);
    // A JSON object file as it stands (an empty object when absent and not
    // `required`), with the same errors as mergeFile.
    static JsonValue readFile(const std::filesystem::path& file, bool required);
    // The storage folder's settings file, read as the storage reads its files
    // (platform::Storage::tryRead): never through a link, never blocking on a
    // FIFO, only a plain file (IoError otherwise); an empty object when absent.
    static JsonValue readStorageFile(const std::filesystem::path& storageDir);
    // Merges an object over the current values (objects merge recursively; any
    // other value replaces).
    void merge(const JsonValue& overrides);
    // Applies one "dotted.key=value" override. The value is read as JSON when it
    // is valid JSON (numbers, true/false, null, quoted text, arrays, objects),
    // otherwise taken as plain text. FormatError when there is no '=' or the key
    // is empty.
    void applyOverride(std::string_view assignment);
    // Sets a value, creating the objects along the dotted key.
    void set(std::string_view key, JsonValue value);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value under the dotted key, or nullptr.
    const JsonValue* find(std::string_view key) const;

    // Typed getters: the default when the key is absent (or null); FormatError
    // naming the key when the value has another type.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0.0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::vector<std::string> getStringList(std::string_view key) const;

    const JsonValue& json() const { return root_; }

    // The whole document, pretty-printed, with secret values masked.
    std::string describe() const;
    static bool isSecretKey(std::string_view name);

private:
    static JsonValue parseFile(const std::string& text, const std::filesystem::path& file);
    JsonValue root_;
};

}  // namespace platform
