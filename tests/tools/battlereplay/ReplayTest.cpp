// The replay tool plays every sample battle to its result, a corrupted copy
// of each ends cleanly with a clear message, and its PNG frames show the
// battle as it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/image/Image.h"

#include "tools/battlerecord/BattleRecordBuilder.h"
#include "tools/battlereplay/Replay.h"

namespace {

// Runs battles through the replay tool and judges the outcome it returns. Battles come as files
// named by path, as damaged binary records held in memory, and as a run that also writes PNG
// frames. The played flag says whether a replay ran through, so the tests of good battles assert
// it before they look at the result, the steps or the frames; when it is false, the error text has
// to say why.
const std::string kBattles = std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/battles/";

// Builds the binary record in memory from a battle's JSON, which gives the corruption test bytes
// to cut and overwrite.
platform::ByteArray recordOf(const std::string& name) {
    std::ifstream in(kBattles + name);
    std::stringstream text;
    text << in.rdbuf();
    return battlerecord::buildRecord(platform::JsonValue::parse(text.str()));
}

battlereplay::Options quiet() {
    battlereplay::Options o;
    o.printSteps = false;
    return o;
}

}  // namespace

TEST(BattleReplay, SampleBattlesPlayToTheirResults) {
    // A result of -1 means the outcome is not compared: long_battle.json only has to play without
    // stalling, take more than 10 steps and log a red action, and its won value goes unused.
    struct Case {
        std::string file;
        int result;
        bool won;
    } cases[] = {{"campaign_won.json", 0, true},
                 {"campaign_lost.json", 1, false},
                 {"campaign_draw.json", 2, false},
                 {"firstFight.json", 0, true},
                 {"long_battle.json", -1, false}};
    for (const auto& c : cases) {
        std::ostringstream out;
        // Default options instead of quiet(), because the step log in out is searched for "red
        // action" below.
        const auto o = battlereplay::replayFile(kBattles + c.file, battlereplay::Options{}, out);
        ASSERT_TRUE(o.played) << c.file << ": " << o.error;
        EXPECT_FALSE(o.stalled) << c.file;
        if (c.result >= 0) {
            EXPECT_EQ(o.result, c.result) << c.file;
            EXPECT_EQ(o.viewerWon, c.won) << c.file;
        }
        EXPECT_GT(o.steps, 10u);
        EXPECT_NE(out.str().find("red action"), std::string::npos);
    }
    // The stored first battle in the resource folder is the same record.
    std::ostringstream out;
    const auto stored =
        battlereplay::replayFile(std::string(VELMORA_RESOURCE_DIR) + "/zipfile/firstFight.dat", quiet(), out);
    ASSERT_TRUE(stored.played) << stored.error;
    EXPECT_TRUE(stored.viewerWon);
}

TEST(BattleReplay, CorruptedCopiesEndCleanly) {
    for (const char* name : {"campaign_won.json", "campaign_lost.json", "campaign_draw.json", "firstFight.json"}) {
        const platform::ByteArray good = recordOf(name);
        std::vector<platform::ByteArray> bad;
        // The cast rounds down, so even 0.999 drops at least one byte: 500 bytes become 499.
        for (double cut : {0.1, 0.5, 0.9, 0.999})
            bad.emplace_back(std::span<const std::uint8_t>(good.data(), static_cast<std::size_t>(good.length() * cut)));
        // The largest unsigned value, which is -1 if read as signed, and the largest positive
        // signed one.
        for (std::uint32_t count : {0xffffffffu, 0x7fffffffu}) {
            platform::ByteArray flipped = good;  // the event count
            std::memcpy(flipped.data(), &count, 4);
            bad.push_back(flipped);
            platform::ByteArray fighters = good;  // the red fighter count after the first event type
            // Bytes 0 to 3 hold the event count and 4 to 7 the first event's type, so this count
            // starts at offset 8. The copy is not bounds-checked: the record must have at least 12
            // bytes.
            std::memcpy(fighters.data() + 8, &count, 4);
            bad.push_back(fighters);
        }
        for (const auto& b : bad) {
            std::ostringstream out;
            const auto o = battlereplay::replay(b, quiet(), out);
            EXPECT_FALSE(o.played) << name;
            EXPECT_FALSE(o.error.empty()) << name;
        }
    }
}

TEST(BattleReplay, FramesShowTheBattleAsItPlays) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots" / "battlereplay";
    // Frames left by an earlier run could otherwise be loaded below in place of this run's.
    std::filesystem::remove_all(dir);
    battlereplay::Options o = quiet();
    o.framesDir = dir.string();
    o.resourceDir = VELMORA_RESOURCE_DIR;
    o.frameEveryMs = 3000;
    std::ostringstream out;
    const auto r = battlereplay::replayFile(kBattles + "firstFight.json", o, out);
    ASSERT_TRUE(r.played) << r.error;
    EXPECT_TRUE(r.viewerWon);
    // Stops here if there are too few frames, since the third one is loaded below.
    ASSERT_GE(r.frames, 3u);
    // One frame for each full 3000 ms and one more: 7500 ms of battle gives 2 + 1 = 3 frames.
    EXPECT_EQ(static_cast<double>(r.frames), std::floor(r.simulatedMs / 3000) + 1);
    auto pixels = [&](std::size_t n) {
        // Even a 20-digit number fits: 6 + 20 + 4 characters and the closing null make 31.
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05zu.png", n);
        return platform::loadImageFile((dir / name).string());
    };
    const auto first = pixels(1), later = pixels(3);
    ASSERT_EQ(first.width, 1136);
    ASSERT_EQ(first.height, 640);
    EXPECT_NE(first.rgba, later.rgba) << "the battle moves between frames";

    // Without the battle art there is nothing to draw with: a clear error.
    o.resourceDir = (dir / "none").string();
    // The frames folder is still set, so this run has to draw and cannot do without the art.
    const auto missing = battlereplay::replayFile(kBattles + "firstFight.json", o, out);
    EXPECT_FALSE(missing.played);
    EXPECT_NE(missing.error.find("battle art"), std::string::npos) << missing.error;
}
