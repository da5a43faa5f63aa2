/*
 * Runs the sample store over a real folder: values of several JSON kinds must read back equal,
 * while absent or unusable files read as nothing. Each test puts a SampleStore on top of a Storage
 * at the fixture's fresh root, then goes through the Storage directly to check or plant files
 * under "samples/". The log is captured because an absent sample must stay silent and a broken one
 * must warn.
 */
#include "platform/storage/SampleStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "tests/platform/storage/StorageFixture.h"

namespace platform {
namespace {

class SampleStoreTest : public testing_support::StorageTest {};

// Captures warnings for one test and restores the stderr sink afterwards.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        setLogSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) lines.emplace_back(m);
        });
    }
    // The sink holds a pointer to this object, so it has to go before the lines are destroyed.
    ~LogCapture() { setLogSink({}); }
};

TEST_F(SampleStoreTest, SampleValuesReadBackEqual) {
    Storage storage(root_);
    SampleStore samples(storage);
    const JsonValue servers = JsonValue::array({
        {{"name", "一区 金币"}, {"ip", "127.0.0.1"}, {"port", 8001}, {"index", 1}},
        {{"name", "s2"}, {"ip", "127.0.0.2"}, {"port", 8002}, {"index", 2}},
    });
    const std::vector<std::pair<const char*, JsonValue>> values = {
        {"cookie.txt", servers},    {"qz_username.txt", "玩家01"}, {"qz_selected.txt", true},
        {"qz_fb_login.txt", false}, {"number.txt", 12.5},          {"record.txt", {{"a", 1}, {"b", "x"}}},
    };
    // All writes come before the first read, so a file that overwrote another would show as a
    // mismatch.
    for (const auto& [file, value] : values) samples.write(file, value);
    for (const auto& [file, value] : values) {
        EXPECT_EQ(samples.read(file), value) << file;
        EXPECT_TRUE(storage.isFile(std::string("samples/") + file));
    }
    EXPECT_EQ(samples.readText("qz_username.txt"), "玩家01");
    EXPECT_EQ(samples.readBool("qz_selected.txt"), true);
    EXPECT_EQ(samples.readBool("qz_fb_login.txt"), false);
    EXPECT_FALSE(samples.readText("qz_selected.txt").has_value());  // another kind
    EXPECT_FALSE(samples.readBool("qz_username.txt").has_value());

    samples.write("cookie.txt", JsonValue::array());  // a shorter value replaces the whole file
    EXPECT_EQ(samples.read("cookie.txt"), JsonValue::array());
}

TEST_F(SampleStoreTest, MissingAndCorruptSamplesReadAsNothing) {
    Storage storage(root_);
    SampleStore samples(storage);
    LogCapture log;
    EXPECT_FALSE(samples.read("qz_username.txt").has_value());
    EXPECT_FALSE(samples.exists("qz_username.txt"));
    EXPECT_TRUE(log.lines.empty());  // absent is not a problem

    storage.writeText("samples/bad.txt", "{\"name\": ");
    EXPECT_FALSE(samples.read("bad.txt").has_value());
    storage.mkdirs("samples/folder.txt");
    EXPECT_FALSE(samples.read("folder.txt").has_value());
    storage.writeText("samples/huge.txt", std::string(SampleStore::kMaxFileSize + 1, ' '));
    EXPECT_FALSE(samples.read("huge.txt").has_value());
    // One warning each for the cut-off JSON, the folder and the file one byte over the limit; the
    // missing sample added none.
    EXPECT_EQ(log.lines.size(), 3u);

    EXPECT_TRUE(samples.remove("bad.txt"));
    EXPECT_FALSE(samples.remove("bad.txt"));
    // A bad name is the caller's mistake and throws, unlike a bad file, which reads as nothing.
    EXPECT_THROW(samples.read("../settings.json"), FormatError);
    EXPECT_THROW(samples.write("", true), FormatError);
}

}  // namespace
}  // namespace platform
