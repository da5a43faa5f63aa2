#pragma once
// Builds a movie file from a source folder: movie.json plus the image and
// sound files it names (docs/movie-format.md).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Checks `sourceDir`/movie.json and the files it names, then writes the
// archive to `output` (through a temporary file, so a failure never leaves a
// partial output). Throws FormatError for a bad description (the message names
// the symbol) and IoError for a missing or unreadable file or a failed write.
void packMovie(const std::filesystem::path& sourceDir, const std::filesystem::path& output);

// The archive bytes of a movie: `description` as movie.json, then `files`
// (archive name, bytes) in the order given, deflated, with fixed times so that
// the same input gives the same bytes. Does not check the description (tests
// use it to build malformed movies too). Throws IoError when libzip fails.
using MovieFile = std::pair<std::string, std::vector<std::uint8_t>>;
std::vector<std::uint8_t> buildMovieArchive(const std::string& description, const std::vector<MovieFile>& files);

}  // namespace platform
