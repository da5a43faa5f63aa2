#pragma once
// Builds a movie file from a source folder: movie.json plus the image and
// sound files it names (docs/movie-format.md).
#include <filesystem>

namespace platform {

// Checks `sourceDir`/movie.json and the files it names, then writes the
// archive to `output` (through a temporary file, so a failure never leaves a
// partial output). Throws FormatError for a bad description (the message names
// the symbol) and IoError for a missing or unreadable file or a failed write.
void packMovie(const std::filesystem::path& sourceDir, const std::filesystem::path& output);

}  // namespace platform
