/*
 * Holds the settings as one JSON object, built up in layers and read through dotted keys.
 * loadLayers() merges the base file, then the permitted sections of the player's stored file, then
 * the command overrides, so a later layer wins. Reads go through find(): a missing or null value
 * gives the fallback, while a value of the wrong type throws. The root stays an object throughout,
 * which merging and key lookup rely on. Messages and describe() are built so that secret values
 * don't show.
 */
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/Ascii.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

// 4 MiB, or 4194304 bytes. A file of exactly this size is still accepted by readFile().
constexpr std::uintmax_t kMaxFileSize = 4u << 20;
constexpr std::string_view kMask = "********";

// Splits at every dot and keeps empty parts, so that set() can refuse them: "a.b" gives "a" and
// "b", "a." gives "a" and "", and an empty key gives one empty part. The result therefore has at
// least one element. The views point into key and must not outlive it.
std::vector<std::string_view> splitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The comparison includes the end, so a trailing dot still yields its empty last part.
    while (start <= key.size()) {
        const std::size_t dot = key.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? key.size() : dot;
        parts.push_back(key.substr(start, end - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Merges objects key by key and replaces everything else whole, lists included. Merging {"a":
// {"y": 3}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}. A null in the source is
// stored as null and doesn't remove the key; the getters then return their fallback.
void mergeInto(JsonValue& target, const JsonValue& source) {
    if (!target.is_object() || !source.is_object()) {
        target = source;
        return;
    }
    for (auto it = source.begin(); it != source.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            mergeInto(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

// Works in place, so it must be given a copy, as describe() does. A secret number or null turns
// into the mask text as well, and the mask's fixed length doesn't reveal the value's length.
void maskSecrets(JsonValue& value) {
    if (value.is_array()) {
        // Lists of records (the network interfaces, for example) are masked entry by entry.
        for (auto& element : value) maskSecrets(element);
        return;
    }
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (Settings::isSecretKey(it.key())) {
            // A secret list or record is hidden whole; only an empty text shows.
            if (!(it->is_string() && it->get_ref<const std::string&>().empty())) *it = std::string(kMask);
        } else {
            maskSecrets(*it);
        }
    }
}

// " at line L, column C" from a parser message, or "" when it names no place.
std::string parsePlace(std::string_view message) {
    auto number = [&](std::size_t& at) {
        const std::size_t start = at;
        while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
        return std::string(message.substr(start, at - start));
    };
    for (std::size_t at = message.find("line "); at != std::string_view::npos; at = message.find("line ", at + 1)) {
        std::size_t cursor = at + 5;
        const std::string line = number(cursor);
        if (line.empty() || message.substr(cursor, 9) != ", column ") continue;
        cursor += 9;
        const std::string column = number(cursor);
        if (!column.empty()) return " at line " + line + ", column " + column;
    }
    return {};
}

// Names the key and the expected type but not the value, which may be a secret.
[[noreturn]] void wrongType(std::string_view key, const char* expected) {
    throw FormatError("setting \"" + std::string(key) + "\" is not " + expected);
}

}  // namespace

Settings& Settings::global() {
    static Settings settings;
    return settings;
}

// Checks root_ and not the parameter, which has been moved from by then.
Settings::Settings(JsonValue root) : root_(std::move(root)) {
    if (!root_.is_object()) throw FormatError("settings must be a JSON object");
}

void Settings::loadLayers(const std::filesystem::path& baseFile, const std::filesystem::path& storageDir,
                          const std::vector<std::string>& overrides, const std::vector<std::string>& storageSections) {
    // The base file is required: if it is missing or damaged the exception reaches the caller,
    // unlike a damaged preferences file below.
    mergeFile(baseFile, true);
    if (!storageDir.empty()) {
        const std::filesystem::path file = storageDir / FILE_NAME;
        // Stays an empty object if reading throws, so the rest of the function runs as though
        // nothing had been stored.
        JsonValue stored = JsonValue::object();
        try {
            stored = readStorageFile(storageDir);
        } catch (const std::exception& e) {
            // The player's preferences are not worth a start that fails: they
            // go back to the defaults, and the damaged file stays for a look.
            std::filesystem::path aside = file;
            // Appends to the whole file name, so "x.json" becomes "x.json.bad".
            aside += ".bad";
            std::error_code ec;
            // With the error code a failed rename doesn't throw; it only changes the warning, and
            // the next start meets the same file again.
            std::filesystem::rename(file, aside, ec);
            logWarning(
                std::string(e.what()) + "; starting on the default preferences, " +
                (ec ? "the file could not be moved aside: " + ec.message() : "the file is kept as " + aside.string()));
        }
        JsonValue kept = JsonValue::object();
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            // The check is on top-level names. Without it the stored file, merged after the base
            // file, could replace any setting.
            if (std::find(storageSections.begin(), storageSections.end(), it.key()) != storageSections.end()) {
                kept[it.key()] = *it;
            } else {
                logWarning("settings: \"" + it.key() + "\" in " + file.string() +
                           " ignored: storage holds player preferences only");
            }
        }
        merge(kept);
    }
    // Applied in order, so the last assignment to a key wins. A malformed one throws and leaves
    // the earlier ones in place.
    for (const auto& assignment : overrides) applyOverride(assignment);
}

void Settings::mergeFile(const std::filesystem::path& file, bool required) { merge(readFile(file, required)); }

JsonValue Settings::readFile(const std::filesystem::path& file, bool required) {
    std::error_code ec;
    // False for a directory as well as for a missing file. An optional file then counts as empty,
    // and merging it changes nothing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (required) throw IoError("settings file not found: " + file.string());
        return JsonValue::object();
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw IoError("cannot read settings file " + file.string() + ": " + ec.message());
    // Checked before reading, so an oversized file is not loaded into memory.
    if (size > kMaxFileSize) throw RangeError("settings file too large: " + file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) throw IoError("cannot open settings file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parseFile(text.str(), file);
}

JsonValue Settings::readStorageFile(const std::filesystem::path& storageDir) {
    // As the storage reads its files: never through a link, without
    // blocking on a FIFO, and only a plain file (checked on the descriptor
    // read, so nothing swapped in after a check is read instead).
    const std::filesystem::path file = storageDir / FILE_NAME;
    std::optional<ByteArray> bytes;
    try {
        bytes = Storage(storageDir).tryRead(FILE_NAME, kMaxFileSize);
    } catch (const RangeError&) {
        // Gives the error the same wording as readFile() and names the full path.
        throw RangeError("settings file too large: " + file.string());
    } catch (const IoError& e) {
        throw IoError(std::string("settings file ") + file.string() + " not read: " + e.what());
    }
    // No stored file is the normal case before any preference is saved, not an error.
    if (!bytes) return JsonValue::object();
    return parseFile(bytes->toString(), file);
}

JsonValue Settings::parseFile(const std::string& text, const std::filesystem::path& file) {
    JsonValue value;
    try {
        value = Json::parse(text);
    } catch (const FormatError& e) {
        // The parser's own text quotes the file (secrets included): only the place.
        throw FormatError("settings file " + file.string() + " is not valid JSON" + parsePlace(e.what()));
    }
    if (!value.is_object()) throw FormatError("settings file " + file.string() + " is not a JSON object");
    return value;
}

// With both sides objects, the replacing branch of mergeInto() can't apply to the root, so root_
// remains an object.
void Settings::merge(const JsonValue& overrides) {
    if (!overrides.is_object()) throw FormatError("settings overrides must be a JSON object");
    mergeInto(root_, overrides);
}

void Settings::applyOverride(std::string_view assignment) {
    // Splits at the first equals sign, so the value may hold more of them: "a=b=c" sets "a" to
    // "b=c".
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) throw FormatError("expected key=value, got \"" + std::string(assignment) + "\"");
    const std::string_view key = assignment.substr(0, eq);
    const std::string_view text = assignment.substr(eq + 1);
    JsonValue value;
    try {
        // The text decides the type: "volume=0.5" stores a number, "mute=true" a boolean and
        // "name=guest" a text, as a bare word isn't JSON. Quotes make a text of something that
        // would parse: name="5".
        value = Json::parse(text);
    } catch (const FormatError&) {
        value = std::string(text);  // plain text
    }
    set(key, std::move(value));
}

void Settings::set(std::string_view key, JsonValue value) {
    const auto parts = splitKey(key);
    // Tested before the tree is touched, so a bad key leaves the settings as they were.
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); }))
        throw FormatError("bad settings key \"" + std::string(key) + "\"");
    JsonValue* node = &root_;
    // Walks all parts but the last, creating what is missing.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        JsonValue& child = (*node)[std::string(parts[i])];
        // A missing child arrives here as null and becomes an object. An existing plain value is
        // replaced too: setting "a.b" where "a" is 5 discards the 5.
        if (!child.is_object()) child = JsonValue::object();
        node = &child;
    }
    (*node)[std::string(parts.back())] = std::move(value);
}

// Returns a pointer into the settings' own tree, so it must not be kept across a merge or a set. A
// path that runs through a list or a plain value gives nullptr, as does a missing key.
const JsonValue* Settings::find(std::string_view key) const {
    const JsonValue* node = &root_;
    for (std::string_view part : splitKey(key)) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(std::string(part));
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const JsonValue* v = find(key);
    if (v == nullptr || v->is_null()) return std::string(fallback);
    if (!v->is_string()) wrongType(key, "a text");
    return v->get<std::string>();
}

std::int64_t Settings::getInt(std::string_view key, std::int64_t fallback) const {
    const JsonValue* v = find(key);
    if (v == nullptr || v->is_null()) return fallback;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        // A larger value, such as 9223372036854775808, falls through to the error instead of
        // wrapping to a negative number.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
    } else if (v->is_number_integer()) {
        return v->get<std::int64_t>();
    } else if (v->is_number_float()) {
        // A whole number written with a fraction part (3.0) within range.
        const double d = v->get<double>();
        // The bounds lie just inside the 64-bit range (about 9.22e18), because converting a double
        // beyond it is undefined. 3.0 gives 3, while 2.5 is refused and not rounded.
        if (std::isfinite(d) && std::trunc(d) == d && d >= -9.2e18 && d <= 9.2e18) return static_cast<std::int64_t>(d);
    }
    wrongType(key, "an integer");
}

double Settings::getDouble(std::string_view key, double fallback) const {
    const JsonValue* v = find(key);
    if (v == nullptr || v->is_null()) return fallback;
    if (!v->is_number()) wrongType(key, "a number");
    return v->get<double>();
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const JsonValue* v = find(key);
    if (v == nullptr || v->is_null()) return fallback;
    if (!v->is_boolean()) wrongType(key, "true or false");
    return v->get<bool>();
}

// A missing key gives an empty list. One entry that is not a text rejects the whole list, so
// callers never get part of it.
std::vector<std::string> Settings::getStringList(std::string_view key) const {
    const JsonValue* v = find(key);
    if (v == nullptr || v->is_null()) return {};
    if (!v->is_array()) wrongType(key, "a list of texts");
    std::vector<std::string> out;
    for (const auto& item : *v) {
        if (!item.is_string()) wrongType(key, "a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Compares in lower case and anywhere in the name, so "apiToken" matches "token". The words in the
// list must themselves be lower case to match.
bool Settings::isSecretKey(std::string_view name) {
    const std::string lower = asciiLower(name);
    for (std::string_view word :
         {"key", "secret", "password", "salt", "seed", "token", "hardwareaddress", "macaddress"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    // An account name ("login.testAccount"), but not a setting about accounts
    // such as "accountApiBaseUrl".
    return lower.ends_with("account");
}

std::string Settings::describe() const {
    JsonValue copy = root_;
    maskSecrets(copy);
    return Json::dump(copy, 2);
}

}  // namespace platform
