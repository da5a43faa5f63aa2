# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# LLVM's linker when the machine has it (scripts/deps installs it): it links
# the large sanitizer programs in a fraction of the GNU linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VELMORA_HAS_LLD)
if(VELMORA_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Warnings apply to the project's own targets only (see velmora_warnings).
add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wformat=2
  -Wimplicit-fallthrough)
# GCC 12 reports -Wrestrict/-Warray-bounds inside libstdc++'s inlined string
# concatenation at -O2 (a known false positive of that release).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(velmora_warnings INTERFACE -Wno-restrict -Wno-array-bounds)
endif()

if(VELMORA_WERROR)
  target_compile_options(velmora_warnings INTERFACE -Werror)
endif()

# The sanitizer and fuzz builds keep the line tables and function names of
# the debug information (-g1): what the sanitizers' reports and stack traces
# print (file, line, inlined frames) is all there, at about half the size of
# the objects and four fifths of their compile time. VELMORA_FULL_DEBUG_INFO
# keeps the full information (local variables, types) for a debugger.
option(VELMORA_FULL_DEBUG_INFO "Full debug information in the sanitizer and fuzz builds" OFF)
if(VELMORA_FULL_DEBUG_INFO)
  set(VELMORA_SANITIZE_DEBUG -g)
else()
  set(VELMORA_SANITIZE_DEBUG -g1)
endif()

if(VELMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -O1 ${VELMORA_SANITIZE_DEBUG})
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' data of every checked site make a test program's data
  # hundreds of megabytes, all of it pointers: a position-independent program
  # relocates (and so touches) every page of it at each start, and ctest starts
  # one per test case. Fixed-address test programs start in half the time.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# Fuzzing: every library gets libFuzzer's coverage instrumentation and the
# sanitizers; the fuzz targets alone link libFuzzer's driver (velmora_fuzz).
# VELMORA_FUZZ_LINK_ONLY instruments nothing and keeps the build's own flags:
# the fuzz targets still link libFuzzer's driver, which is how
# scripts/clang-check checks them beside the rest of the tree (not a tree to
# fuzz with: scripts/fuzz builds that one).
option(VELMORA_FUZZ_LINK_ONLY "Fuzz builds: link the fuzz targets with libFuzzer, instrument nothing" OFF)
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  if(NOT VELMORA_FUZZ_LINK_ONLY)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined -O1 ${VELMORA_SANITIZE_DEBUG})
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# Debug information is most of a test build's size: the compiler writes it
# compressed into the objects and the linker into the programs, which the
# debuggers and the sanitizers' symbolizer read as is. The static libraries
# are thin (they name their objects instead of copying them), so each object
# is stored once.
if(VELMORA_SANITIZE OR (VELMORA_FUZZ AND NOT VELMORA_FUZZ_LINK_ONLY))
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag("-gz=zlib" VELMORA_COMPILER_COMPRESSES_DEBUG)
  if(VELMORA_COMPILER_COMPRESSES_DEBUG)
    add_compile_options(-gz=zlib)
  endif()
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" VELMORA_LINKER_COMPRESSES_DEBUG)
  if(VELMORA_LINKER_COMPRESSES_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
endif()
if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
