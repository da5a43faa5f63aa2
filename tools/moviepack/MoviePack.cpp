#include "tools/moviepack/MoviePack.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/movie/MovieFormat.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("cannot read " + path.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("cannot read " + path.string());
    return text;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

[[noreturn]] void zipFail(zip_t* z, const std::string& what) {
    throw IoError(what + ": " + zip_strerror(z));
}

}  // namespace

void packMovie(const fs::path& sourceDir, const fs::path& output) {
    const fs::path descriptionPath = sourceDir / std::string(kMovieDescriptionEntry);
    if (!fs::is_regular_file(descriptionPath)) throw IoError("no " + std::string(kMovieDescriptionEntry) + " in " + sourceDir.string());
    const std::string description = readFile(descriptionPath);
    const MovieDescription movie = parseMovieDescription(description);

    // Every named file must be there before anything is written.
    const std::vector<std::string> files = movie.files();
    for (const auto& file : files) {
        if (!fs::is_regular_file(sourceDir / file)) {
            std::string users;
            for (const auto& s : movie.symbols)
                if (s.file == file) users += (users.empty() ? "" : ", ") + ("'" + s.name + "'");
            throw IoError("file \"" + file + "\" named by symbol " + users + " is missing");
        }
    }

    if (output.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(output.parent_path(), ec);
        if (ec) throw IoError("cannot create " + output.parent_path().string() + ": " + ec.message());
    }
    const fs::path temp = output.string() + ".tmp";
    fs::remove(temp);

    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
    if (!archive) throw IoError("cannot create " + temp.string());
    zip_t* z = archive.get();

    // libzip reads the sources at zip_close(), so the buffers must live until then.
    std::vector<std::string> contents;
    contents.reserve(files.size() + 1);
    auto add = [&](const std::string& name, std::string bytes) {
        contents.push_back(std::move(bytes));
        const std::string& kept = contents.back();
        zip_source_t* src = zip_source_buffer(z, kept.data(), kept.size(), 0);
        if (!src) zipFail(z, "cannot add " + name);
        const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            zipFail(z, "cannot add " + name);
        }
        if (zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) < 0) zipFail(z, "cannot compress " + name);
        // Fixed times keep the archives byte-identical between builds.
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 315532800, 0);
    };
    add(std::string(kMovieDescriptionEntry), description);
    for (const auto& file : files) add(file, readFile(sourceDir / file));

    zip_t* raw = archive.release();
    if (zip_close(raw) < 0) {
        const std::string why = zip_strerror(raw);
        zip_discard(raw);
        fs::remove(temp);
        throw IoError("cannot write " + output.string() + ": " + why);
    }
    std::error_code ec;
    fs::rename(temp, output, ec);
    if (ec) {
        fs::remove(temp);
        throw IoError("cannot write " + output.string() + ": " + ec.message());
    }
}

}  // namespace platform
