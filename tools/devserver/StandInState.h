#pragma once
// The stand-in's memory between runs: one JSON file holding the accounts,
// their roles and the roles' progress (tutorial and feature guides, dramas
// seen, campaign stages and prizes), so that a stand-in started again on the
// same file finds every player where he left:
//
//   {"accounts": {...}, "orders": {...}, "guides": {...}, "stories": {...}, "campaign": {...}}
//
// (the accounts' and orders' sections are what AccountScenario saves, each other one what
// the answer set of its name saves, see AnswerSet.h). The file is replaced atomically whenever what it
// holds changes, so a stand-in stopped at any moment leaves the old file or
// the new one. A file that cannot be read back is moved aside with a ".bad"
// suffix, named in one line, and the stand-in starts on the scenario alone.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/codec/Json.h"

namespace devserver {

class StandInState {
public:
    explicit StandInState(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // The saved document: nothing when there is no file yet, or when the file
    // does not parse as a JSON object (then it is put aside, see above).
    // Unfinished copies a stand-in killed while saving left beside the file
    // are removed first (one line says how many).
    std::optional<platform::JsonValue> load();
    // Puts a file whose content could not be used aside ("<file>.bad"),
    // saying why in one line.
    void putAside(const std::string& why);
    // Writes `doc` when it differs from what the file holds; whether the file
    // now holds it. A failure is reported in one line.
    bool save(const platform::JsonValue& doc);
    // What the file holds, as far as we know (an empty object before the
    // first save of a new file).
    platform::JsonValue written() const;

private:
    void clearLeftovers();

    std::filesystem::path file_;
    std::string written_;  // the text the file holds, as far as we know
};

}  // namespace devserver
