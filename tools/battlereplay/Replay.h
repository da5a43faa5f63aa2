#pragma once
// Plays a battle record headless on virtual time: reads the record, plays it
// on the headless presentation over the manual clock, and reports the steps
// shown and the outcome.
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/bytes/ByteArray.h"

namespace battlereplay {

struct Options {
    bool fast = false;       // the user's speed-up
    bool printSteps = true;  // one line per thing the presentation was asked to show
    double limitMs = 30 * 60 * 1000.0;
    std::uint32_t seed = 1;  // approach and return kinds
    // PNG frames: when set, the battle is drawn by the battle views (the
    // battle art movie from resourceDir) on a 1136 x 640 stage stepped 30
    // frames a second, and a frame is written every frameEveryMs of battle
    // time as framesDir/frame-00001.png, ...
    std::string framesDir;
    std::string resourceDir;
    double frameEveryMs = 500;
};

struct Outcome {
    bool played = false;  // the record was read and its result reached
    std::string error;    // why it was not
    int result = -1;      // 0 red won, 1 blue won, 2 draw
    bool viewerWon = false;
    double simulatedMs = 0;
    std::size_t steps = 0;
    // The playback stalled and the watchdog ended it.
    bool stalled = false;
    std::size_t frames = 0;  // PNG frames written
};

Outcome replay(const platform::ByteArray& record, const Options& options, std::ostream& out);
// A file: a JSON battle description (".json") or the record's bytes.
Outcome replayFile(const std::string& path, const Options& options, std::ostream& out);

}  // namespace battlereplay
