/*
 * Builds real archives with libzip, loads their bytes into ZipArchive and checks listing, lookup,
 * reading and failures. The tests share one set of sample entries and refer to them by index, so
 * the order of that set matters. Damage to the archive's structure is reported by the constructor,
 * whereas damage to one entry's data appears when that entry is read. An unknown index throws
 * RangeError, but an unknown name gives an empty optional.
 */
#include "platform/codec/ZipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Error.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Entry {
    std::string name;
    std::string content;
    bool stored;
};

// Builds an archive with libzip's writer, in the order given.
Bytes buildZip(const std::vector<Entry>& entries) {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's archive.
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("velmora_zip_" + std::to_string(::getpid()) + ".zip");
    std::filesystem::remove(path);
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    for (const Entry& e : entries) {
        // libzip does not copy the content; it reads it in zip_close, so the entries must stay
        // alive until then.
        zip_source_t* src = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
        // A trailing slash marks a directory. zip_dir_add appends the slash itself, so it is cut
        // off first.
        const bool dir = !e.name.empty() && e.name.back() == '/';
        const zip_int64_t idx = dir ? zip_dir_add(z, e.name.substr(0, e.name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8)
                                    : zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source when it succeeds, but a directory does not use it, so
        // it has to be freed here.
        if (dir) zip_source_free(src);
        EXPECT_GE(idx, 0) << e.name;
        if (!dir)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    // The archive is written at this point, so the file cannot be read back any earlier.
    EXPECT_EQ(zip_close(z), 0);
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

const std::string kLong(5000, 'z');

// Tests rely on these positions: entry 0 is stored uncompressed, entry 1 shrinks well, 2 is a
// directory and 4 is empty. The backslash, the non-ASCII name and the leading ".." must come back
// unchanged.
std::vector<Entry> sampleEntries() {
    return {
        {"resource\\update.dat", "v12", true}, {"图标/金币.png", kLong, false}, {"dir/", "", true},
        {"../escape.txt", "raw name", false},  {"empty.txt", "", false},
    };
}

std::string text(const ByteArray& b) { return b.toString(); }

TEST(ZipArchive, ListsEntriesInDirectoryOrderWithRawNames) {
    const ZipArchive zip(buildZip(sampleEntries()));
    ASSERT_EQ(zip.size(), 5u);
    const auto entries = sampleEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(zip.entry(i).name, entries[i].name);
        EXPECT_EQ(zip.entry(i).size, entries[i].content.size());
    }
    EXPECT_TRUE(zip.entry(0).stored);
    EXPECT_FALSE(zip.entry(1).stored);
    EXPECT_LT(zip.entry(1).compressedSize, zip.entry(1).size);
    EXPECT_TRUE(zip.entry(2).directory());
    EXPECT_FALSE(zip.entry(3).directory());
    EXPECT_THROW(zip.entry(5), RangeError);
}

TEST(ZipArchive, ReadsStoredDeflatedAndEmptyEntries) {
    const ZipArchive zip(ByteArray(buildZip(sampleEntries())));
    EXPECT_EQ(text(zip.read(0)), "v12");
    const ByteArray icon = zip.read(1);
    EXPECT_EQ(text(icon), kLong);
    EXPECT_EQ(icon.position(), 0u);
    EXPECT_EQ(zip.read(4).length(), 0u);
    EXPECT_THROW(zip.read(9), RangeError);
}

// A name must match byte for byte: swapping the slash, changing case, giving the last path part
// alone or adding a space all miss.
TEST(ZipArchive, LooksNamesUpExactly) {
    const ZipArchive zip(buildZip(sampleEntries()));
    EXPECT_EQ(zip.find("图标/金币.png"), 1u);
    EXPECT_EQ(text(*zip.read("resource\\update.dat")), "v12");
    for (const char* miss : {"resource/update.dat", "RESOURCE\\update.dat", "update.dat", "empty.txt ", ""}) {
        EXPECT_FALSE(zip.find(miss).has_value()) << miss;
        EXPECT_FALSE(zip.read(std::string_view(miss)).has_value());
    }
}

TEST(ZipArchive, CapIsCheckedBeforeInflating) {
    const ZipArchive zip(buildZip(sampleEntries()));
    // The cap is inclusive: the 5000-byte entry passes at 5000 and fails at 4999.
    EXPECT_EQ(zip.read(1, kLong.size()).length(), kLong.size());
    EXPECT_THROW(zip.read(1, kLong.size() - 1), RangeError);
    EXPECT_THROW(zip.read("图标/金币.png", 10), RangeError);
}

TEST(ZipArchive, MalformedArchivesThrowFormatError) {
    const Bytes good = buildZip(sampleEntries());
    EXPECT_THROW(ZipArchive(Bytes{}), FormatError);
    EXPECT_THROW(ZipArchive(Bytes{'P', 'K', 3, 4, 1, 2, 3}), FormatError);
    EXPECT_THROW(ZipArchive(Bytes(good.begin(), good.end() - 30)), FormatError);  // end record cut

    // Damaged entry data: the directory is fine, reading the entry fails.
    Bytes damaged = good;
    // Entry 0 is stored, so its text appears literally in the archive and can be altered in place.
    // The length stays the same, but the CRC-32 recorded for the entry no longer matches.
    const std::string needle = "v12";
    const auto at = std::search(damaged.begin(), damaged.end(), needle.begin(), needle.end());
    ASSERT_NE(at, damaged.end());
    *at = 'X';
    const ZipArchive zip(damaged);
    EXPECT_THROW(zip.read(0), FormatError);
    EXPECT_EQ(text(zip.read(1)), kLong);  // the others still read
}

TEST(ZipArchive, EmptyArchiveHasNoEntries) {
    // The 22-byte end-of-central-directory record alone.
    Bytes empty = {'P', 'K', 5, 6};
    // After the 4-byte signature the other 18 bytes are zero, which means no entries and a
    // directory of size 0.
    empty.resize(22, 0);
    const ZipArchive zip(empty);
    EXPECT_EQ(zip.size(), 0u);
}

}  // namespace
}  // namespace platform
