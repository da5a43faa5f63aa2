/*
 * Packs a movie source folder into one zip file. packMovie parses the description, loads the files
 * it names and hands them, with the description's bytes unchanged, to buildMovieArchive, which
 * builds the whole archive in memory. Only then does packMovie touch the disk, writing a temporary
 * file and renaming it over the output.
 */
#include "tools/moviepack/MoviePack.h"

#include <zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/movie/MovieFormat.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("cannot read " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("cannot read " + path.string());
    return bytes;
}

// Owns a libzip error record.
struct ZipError {
    zip_error_t e;
    ZipError() { zip_error_init(&e); }
    ~ZipError() { zip_error_fini(&e); }
    std::string text() { return zip_error_strerror(&e); }
};

}  // namespace

std::vector<std::uint8_t> buildMovieArchive(const std::string& description, const std::vector<MovieFile>& files) {
    ZipError err;
    // The archive is written into a growing memory source that outlives zip_close().
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &err.e);
    if (!target) throw IoError("cannot create an archive: " + err.text());
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &err.e);
    if (!z) {
        zip_source_free(target);
        throw IoError("cannot create an archive: " + err.text());
    }
    // A successful open hands the source to the archive, and zip_close or zip_discard drops that
    // reference. This second reference keeps the bytes readable after closing, and target must be
    // freed for it.
    zip_source_keep(target);
    auto fail = [&](const std::string& what) {
        // The message belongs to the handle, so it is copied before zip_discard destroys it.
        const std::string why = zip_strerror(z);
        zip_discard(z);
        zip_source_free(target);
        throw IoError(what + ": " + why);
    };
    auto add = [&](const std::string& name, const void* data, std::size_t size) {
        // The last argument 0 leaves the data with the caller. libzip reads it only at zip_close,
        // so the buffers must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(z, data, size, 0);
        if (!src) fail("cannot add " + name);
        // With the overwrite flag a repeated name replaces the earlier entry instead of failing.
        const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            fail("cannot add " + name);
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(z, i, ZIP_CM_DEFLATE, 9) < 0) fail("cannot compress " + name);
        if (zip_file_set_mtime(z, i, 315532800, 0) < 0) fail("cannot date " + name);
    };
    add(std::string(kMovieDescriptionEntry), description.data(), description.size());
    for (const auto& [name, bytes] : files) add(name, bytes.data(), bytes.size());
    // The entries are compressed and written here. A failed close leaves the handle open, so fail
    // can still read its error and discard it.
    if (zip_close(z) < 0) fail("cannot finish the archive");

    std::vector<std::uint8_t> out;
    // The handle is gone after a successful close, so errors from here on free target directly
    // instead of calling fail.
    if (zip_source_open(target) < 0) {
        zip_source_free(target);
        throw IoError("cannot read the archive back");
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(st.size);
        const zip_int64_t n = zip_source_read(target, out.data(), st.size);
        // An empty result marks a failed stat or a short read. A finished archive holds at least
        // the description, so it is never empty itself.
        if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) out.clear();
    }
    zip_source_close(target);
    zip_source_free(target);
    if (out.empty()) throw IoError("cannot read the archive back");
    return out;
}

void packMovie(const fs::path& sourceDir, const fs::path& output) {
    const fs::path descriptionPath = sourceDir / std::string(kMovieDescriptionEntry);
    if (!fs::is_regular_file(descriptionPath))
        throw IoError("no " + std::string(kMovieDescriptionEntry) + " in " + sourceDir.string());
    const auto raw = readFile(descriptionPath);
    const std::string description(raw.begin(), raw.end());
    const MovieDescription movie = parseMovieDescription(description);

    // Every named file must be there before anything is written.
    std::vector<MovieFile> files;
    for (const auto& file : movie.files()) {
        if (!fs::is_regular_file(sourceDir / file)) {
            std::string users;
            for (const auto& s : movie.symbols)
                if (s.file == file) users += (users.empty() ? "" : ", ") + ("'" + s.name + "'");
            throw IoError("file \"" + file + "\" named by symbol " + users + " is missing");
        }
        files.emplace_back(file, readFile(sourceDir / file));
    }
    const std::vector<std::uint8_t> archive = buildMovieArchive(description, files);

    std::error_code ec;
    if (output.has_parent_path()) {
        fs::create_directories(output.parent_path(), ec);
        if (ec) throw IoError("cannot create " + output.parent_path().string() + ": " + ec.message());
    }
    // The temporary file sits beside the output, so the rename stays within one folder.
    const fs::path temp = output.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        out.close();
        // Tested after close, so that one check covers a failed open, write or final flush.
        if (!out) {
            fs::remove(temp, ec);
            throw IoError("cannot write " + temp.string());
        }
    }
    fs::rename(temp, output, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw IoError("cannot write " + output.string() + ": " + ec.message());
    }
}

}  // namespace platform
