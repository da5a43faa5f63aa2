#pragma once
// Scenario files may name further files to add: a top-level "include" lists
// plain file names beside the scenario; each one's sections are merged in, a
// frame list being appended to the list of the same key (so an include adds
// pushes to a request the scenario already answers).
#include <filesystem>

#include "platform/codec/Json.h"

namespace devserver {

// Merges the included files into the scenario and drops "include". A name
// with a path separator or "..", a file that cannot be read or that is not a
// JSON object is refused with a FormatError naming it.
void applyIncludes(platform::JsonValue& scenario, const std::filesystem::path& dir);

// Merges the features' own sections, every `features/*.json` beside the
// scenario (in the order of their names), as includes are merged; a file that
// cannot be read or that is not a JSON object is refused as an include is.
void applyFeatureSections(platform::JsonValue& scenario, const std::filesystem::path& dir);

}  // namespace devserver
