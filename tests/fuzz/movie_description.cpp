// Movie descriptions (movie.json inside a movie file).
#include <exception>

#include "platform/movie/MovieFormat.h"
#include "tests/fuzz/FuzzSupport.h"

// Parses the input as a movie description and, if that succeeds, looks up each symbol by its own
// name and builds the file list; a std::exception ends the run quietly.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::MovieDescription d = platform::parseMovieDescription(fuzz::text(data, size));
        for (const auto& s : d.symbols) (void)d.find(s.name);
        (void)d.files();
    } catch (const std::exception&) {}
    return 0;
}
