// battlereplay FILE [--fast] [--quiet] [--seed N] [--frames DIR --resources DIR [--every MS]]:
// plays a battle record (the record's bytes, e.g. zipfile/firstFight.dat, or a
// JSON battle description) headless on virtual time, prints what the
// presentation was asked to show and the outcome. With --frames the battle is
// drawn by the battle views from the battle art of the resource folder and a
// PNG frame is written to DIR every MS of battle time (default 500). Exit 0
// when the battle reached its result, 1 otherwise.
#include <iostream>
#include <string>

#include "tools/battlereplay/Replay.h"

namespace {
const char* const kUsage =
    "usage: battlereplay FILE [--fast] [--quiet] [--seed N] [--frames DIR --resources DIR [--every MS]]\n";
}  // namespace

int main(int argc, char** argv) {
    battlereplay::Options options;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fast") {
            options.fast = true;
        } else if (a == "--quiet") {
            options.printSteps = false;
        } else if (a == "--frames" && i + 1 < argc) {
            options.framesDir = argv[++i];
        } else if (a == "--resources" && i + 1 < argc) {
            options.resourceDir = argv[++i];
        } else if (a == "--every" && i + 1 < argc) {
            options.frameEveryMs = std::stod(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            options.seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
        } else if (file.empty() && a.rfind("--", 0) != 0) {
            file = a;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (file.empty() || (!options.framesDir.empty() && options.resourceDir.empty())) {
        std::cerr << kUsage;
        return 2;
    }
    const battlereplay::Outcome o = battlereplay::replayFile(file, options, std::cout);
    if (!o.played) {
        std::cerr << "battlereplay: " << file << ": " << o.error << "\n";
        return 1;
    }
    static const char* names[] = {"red won", "blue won", "draw"};
    std::cout << "result: " << (o.result >= 0 && o.result <= 2 ? names[o.result] : "draw") << " ("
              << (o.viewerWon ? "the viewer won" : "the viewer did not win") << "), " << o.steps << " steps, "
              << o.simulatedMs << " ms of battle time" << (o.stalled ? " (stalled: ended by the watchdog)" : "");
    if (o.frames > 0) std::cout << ", " << o.frames << " frames written to " << options.framesDir;
    std::cout << "\n";
    return 0;
}
