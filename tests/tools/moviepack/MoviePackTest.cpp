/*
 * Runs packMovie on small source folders built in a temporary directory and checks what reaches
 * the disk. Each test first writes its sources below dir_/src with the fixture's helpers, then
 * packs them. A successful pack is read back through ZipArchive, while a failing one is judged by
 * its exception type, its message or the absence of an output file.
 */
#include "tools/moviepack/MoviePack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/codec/ZipArchive.h"
#include "platform/core/Error.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class MoviePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together give each test its own folder, so tests running at the
        // same time don't delete each other's files.
        dir_ = fs::temp_directory_path() / ("moviepack_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "src" / "images");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const fs::path& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // packMovie runs. Only src and src/images exist, so a deeper path needs its folder created
        // first.
        std::ofstream(dir_ / "src" / rel, std::ios::binary) << text;
    }
    std::string description(const std::string& file) {
        // The file name is spliced in unescaped and must not hold quotes or backslashes.
        return R"({"format":"velmora-movie","version":1,"symbols":[
            {"name":"Coin","kind":"bitmap","file":")" +
               file + R"("},
            {"name":"Ping","kind":"sound","file":"ping.ogg"}]})";
    }

    fs::path dir_;
};

TEST_F(MoviePackTest, PacksDescriptionAndNamedFilesOnly) {
    write("movie.json", description("images/coin.png"));
    write("images/coin.png", "PNGDATA");
    write("ping.ogg", "OGGDATA");
    write("notes.txt", "not named, not packed");
    const fs::path out = dir_ / "out" / "demo.vmv";
    packMovie(dir_ / "src", out);

    std::ifstream in(out, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZipArchive zip(std::move(bytes));
    ASSERT_EQ(zip.size(), 3u);
    EXPECT_EQ(zip.entry(0).name, "movie.json");
    EXPECT_EQ(zip.read("images/coin.png")->toString(), "PNGDATA");
    EXPECT_EQ(zip.read("ping.ogg")->toString(), "OGGDATA");
    EXPECT_FALSE(zip.contains("notes.txt"));
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
}

TEST_F(MoviePackTest, MissingFileNamesTheSymbolAndWritesNothing) {
    write("movie.json", description("images/gone.png"));
    write("ping.ogg", "OGGDATA");
    const fs::path out = dir_ / "demo.vmv";
    try {
        packMovie(dir_ / "src", out);
        FAIL() << "packed a movie with a missing file";
    } catch (const IoError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("images/gone.png"), std::string::npos) << what;
        EXPECT_NE(what.find("'Coin'"), std::string::npos) << what;
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(MoviePackTest, BadDescriptionIsAFormatError) {
    write(
        "movie.json",
        R"({"format":"velmora-movie","version":1,"symbols":[{"name":"Btn","kind":"button","up":[{"symbol":"Nope"}]}]})");
    // The JSON itself is valid, but the button refers to "Nope", which no symbol defines.
    EXPECT_THROW(packMovie(dir_ / "src", dir_ / "x.vmv"), FormatError);
    EXPECT_THROW(packMovie(dir_ / "nowhere", dir_ / "x.vmv"), IoError);
}

}  // namespace
