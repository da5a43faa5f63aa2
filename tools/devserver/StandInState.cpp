/*
 * Keeps one JSON document on disk and remembers in written_ the text the file is believed to hold.
 * load() sets written_ once the content has proved usable; otherwise putAside() renames the file
 * and empties it. save() compares against written_ to skip needless writes, and written() parses
 * that text again without touching the disk.
 */
#include "tools/devserver/StandInState.h"

#include <exception>
#include <iostream>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/storage/Storage.h"

namespace devserver {

namespace fs = std::filesystem;

namespace {

// The stand-in's state is small; a larger file is not one of ours.
constexpr std::size_t kMaxStateBytes = 64u << 20;

}  // namespace

// Made absolute so that a bare name such as "state.json" still has a parent directory to scan, and
// a later change of working directory does not move the file.
StandInState::StandInState(fs::path file) : file_(fs::absolute(std::move(file)).lexically_normal()) {}

void StandInState::clearLeftovers() {
    // Storage writes "<dir>/.<name>.tmp<random>" and renames it over the
    // file; a stand-in killed between the two leaves the temporary behind.
    const std::string prefix = "." + file_.filename().string() + ".tmp";
    std::error_code ec;
    int removed = 0;
    // increment(ec) resets ec before the condition tests it, so an entry that fails to be checked
    // or removed does not stop the scan.
    for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    if (removed > 0)
        std::cout << "devserver: removed " << removed << " unfinished cop" << (removed == 1 ? "y" : "ies")
                  << " of the state file " << file_.string() << std::endl;
}

std::optional<platform::JsonValue> StandInState::load() {
    clearLeftovers();
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link goes on to the read instead of
    // passing for a first run.
    if (!fs::exists(fs::symlink_status(file_, ec))) return std::nullopt;
    std::string text;
    try {
        const auto bytes = platform::Storage(file_.parent_path()).read(file_.filename().string(), kMaxStateBytes);
        text = bytes.toString();
    } catch (const std::exception& e) {
        putAside(std::string("cannot be read: ") + e.what());
        return std::nullopt;
    }
    platform::JsonValue doc;
    try {
        doc = platform::Json::parse(text);
    } catch (const std::exception& e) {
        putAside(std::string("does not parse: ") + e.what());
        return std::nullopt;
    }
    if (!doc.is_object()) {
        putAside("is not a JSON object");
        return std::nullopt;
    }
    written_ = text;
    return doc;
}

void StandInState::putAside(const std::string& why) {
    fs::path bad = file_;
    bad += ".bad";
    std::error_code ec;
    fs::rename(file_, bad, ec);
    std::cout << "devserver: the state file " << file_.string() << " " << why << "; "
              << (ec ? "it could not be moved aside (" + ec.message() + ")" : "kept as " + bad.string())
              << "; starting from the scenario" << std::endl;
    // No dumped document equals an empty text, so the next save() writes even if its content is
    // what the file held before.
    written_.clear();
}

bool StandInState::save(const platform::JsonValue& doc) {
    std::string text = platform::Json::dump(doc);
    if (text == written_) return true;
    try {
        platform::Storage(file_.parent_path()).writeText(file_.filename().string(), text, true);
        // Updated only after the write returned: when it throws, the old text stays and saving the
        // same document again retries.
        written_ = std::move(text);
        return true;
    } catch (const std::exception& e) {
        std::cout << "devserver: the state could not be saved to " << file_.string() << ": " << e.what()
                  << "; what the request changed is undone and it is not answered" << std::endl;
        return false;
    }
}

platform::JsonValue StandInState::written() const {
    return written_.empty() ? platform::JsonValue::object() : platform::Json::parse(written_);
}

}  // namespace devserver
