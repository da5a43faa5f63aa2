#pragma once
// The process's resident memory, for the benchmarks that watch it grow.
#include <fstream>

namespace bench {

inline double residentMb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

}  // namespace bench
