/*
 * Builds one scenario out of several JSON files. Both entry points hand each file to mergeFile,
 * which takes over its object sections and passes those the scenario already has to mergeSection.
 * Files are merged one after another, so for a value that is not a list the last file wins.
 */
#include "tools/devserver/ScenarioIncludes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Error.h"

namespace devserver {

namespace {

// Lists on both sides are joined, anything else is replaced. [a] with [b] becomes [a, b], while a
// number or a nested object is overwritten whole.
void mergeSection(platform::JsonValue& into, const platform::JsonValue& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        auto& target = into[it.key()];
        if (target.is_array() && it.value().is_array()) {
            for (const auto& frame : it.value()) target.push_back(frame);
        } else {
            target = it.value();
        }
    }
}

void mergeFile(platform::JsonValue& scenario, const std::filesystem::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw platform::FormatError("cannot read the scenario include " + name);
    std::stringstream text;
    text << in.rdbuf();
    platform::JsonValue extra = platform::Json::parse(text.str());
    if (!extra.is_object()) throw platform::FormatError("the scenario include " + name + " is not a JSON object");
    // Top-level values that are not objects are ignored. An "include" list inside an included file
    // is therefore not followed.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().is_object() && scenario[it.key()].is_object())
            mergeSection(scenario[it.key()], it.value());
        else if (it.value().is_object())
            scenario[it.key()] = it.value();
    }
}

}  // namespace

void applyIncludes(platform::JsonValue& scenario, const std::filesystem::path& dir) {
    if (!scenario.is_object() || !scenario.contains("include")) return;
    // Copied before the erase, which would destroy the list being looped over.
    platform::JsonValue names = scenario["include"];
    scenario.erase("include");
    if (!names.is_array()) throw platform::FormatError("scenario include is not a list of file names");
    for (const auto& entry : names) {
        if (!entry.is_string()) throw platform::FormatError("scenario include is not a list of file names");
        const std::string name = entry.get<std::string>();
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.find("..") != std::string::npos)
            throw platform::FormatError("scenario include " + name + " is not a plain file name");
        mergeFile(scenario, dir / name, name);
    }
}

void applyFeatureSections(platform::JsonValue& scenario, const std::filesystem::path& dir) {
    const std::filesystem::path folder = dir / "features";
    std::error_code ec;
    // The features folder is optional; without it the scenario stays as it is.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the merge result repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) mergeFile(scenario, file, "features/" + file.filename().string());
}

}  // namespace devserver
