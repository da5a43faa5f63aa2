// The driver of the fuzz targets in the test builds: one program linking every
// target, `fuzz_seed_replay TARGET SEED_OR_FOLDER...`, runs the named target
// once over each file named after it (a folder stands for its files, read in
// name order), as libFuzzer does with seeds, so that the sanitizer build checks
// every target over its seeds without a clang build. A crash or a sanitizer
// report ends the run; a folder without a file fails it, since it would check
// nothing, and so does a target of no such name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "tests/fuzz/SeedReplay.h"

namespace {

namespace fs = std::filesystem;

bool collect(const fs::path& arg, std::vector<fs::path>& files) {
    std::error_code ec;
    if (!fs::is_directory(arg, ec)) {
        if (!fs::is_regular_file(arg, ec)) {
            std::fprintf(stderr, "seed replay: no file %s\n", arg.c_str());
            return false;
        }
        files.push_back(arg);
        return true;
    }
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(arg, ec)) {
        if (entry.is_regular_file(ec)) {
            found.push_back(entry.path());
        }
    }
    if (ec || found.empty()) {
        std::fprintf(stderr, "seed replay: no seeds in %s\n", arg.c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

const fuzz::ReplayTarget* findTarget(std::string_view name) {
    for (const fuzz::ReplayTarget& target : fuzz::replayTargets()) {
        if (name == target.name) {
            return &target;
        }
    }
    return nullptr;
}

bool replay(const fuzz::ReplayTarget& target, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "seed replay: cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Copied into a buffer of exactly the input's size, so that the address
    // sanitizer sees a read past its end, as under libFuzzer.
    std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
    target.testOneInput(input.empty() ? nullptr : input.data(), input.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET SEED_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    const fuzz::ReplayTarget* target = findTarget(argv[1]);
    if (target == nullptr) {
        std::fprintf(stderr, "seed replay: no fuzz target %s\n", argv[1]);
        return 2;
    }
    // The target sees the command line libFuzzer would give it: the program,
    // then the seeds.
    argv[1] = argv[0];
    --argc;
    ++argv;
    if (target->initialize != nullptr) {
        target->initialize(&argc, &argv);
    }
    std::vector<fs::path> files;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        ok = collect(argv[i], files) && ok;
    }
    for (const fs::path& file : files) {
        ok = replay(*target, file) && ok;
    }
    std::printf("seed replay: %zu inputs\n", files.size());
    return ok ? 0 : 1;
}
