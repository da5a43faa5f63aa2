// moviepack SOURCE_DIR OUTPUT.vmv — builds a movie file from a source folder.
#include <cstdio>
#include <exception>

#include "tools/moviepack/MoviePack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: moviepack SOURCE_DIR OUTPUT.vmv\n");
        return 2;
    }
    try {
        platform::packMovie(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moviepack: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
