// battlereplay FILE [--fast] [--quiet] [--seed N]: plays a battle record (the
// record's bytes, e.g. zipfile/firstFight.dat, or a JSON battle description)
// headless on virtual time, prints what the presentation was asked to show and
// the outcome. Exit 0 when the battle reached its result, 1 otherwise.
#include <iostream>
#include <string>

#include "tools/battlereplay/Replay.h"

int main(int argc, char** argv) {
    battlereplay::Options options;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fast") {
            options.fast = true;
        } else if (a == "--quiet") {
            options.printSteps = false;
        } else if (a == "--seed" && i + 1 < argc) {
            options.seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
        } else if (file.empty() && a.rfind("--", 0) != 0) {
            file = a;
        } else {
            std::cerr << "usage: battlereplay FILE [--fast] [--quiet] [--seed N]\n";
            return 2;
        }
    }
    if (file.empty()) {
        std::cerr << "usage: battlereplay FILE [--fast] [--quiet] [--seed N]\n";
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
              << o.simulatedMs << " ms of battle time" << (o.stalled ? " (stalled: ended by the watchdog)" : "") << "\n";
    return 0;
}
