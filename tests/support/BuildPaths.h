#pragma once
// The folders a test or a benchmark reads and writes: the source tree, the
// build tree and the sample resource folder the build assembles. Every test,
// fuzz and benchmark program gets this header on its compile line and its
// definitions from a source the build generates (velmora_build_paths), so a
// test's object is the same in every clone and the compiler cache shares it.
#include <string>

namespace velmora_build {

const char* sourceDir();
const char* binaryDir();
const char* resourceDir();

// A path under the build tree: binaryPath("screenshots").
inline std::string binaryPath(const char* relative) { return std::string(binaryDir()) + "/" + relative; }

}  // namespace velmora_build

#define VELMORA_SOURCE_DIR (::velmora_build::sourceDir())
#define VELMORA_BINARY_DIR (::velmora_build::binaryDir())
#define VELMORA_RESOURCE_DIR (::velmora_build::resourceDir())
