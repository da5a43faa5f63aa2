# Helpers for the project's leaf CMakeLists.txt files.
#
#   velmora_library(name SOURCES a.cpp ... [DEPS public libs] [PRIVATE_DEPS libs])
#   velmora_executable(name SOURCES ... [DEPS libs])
#   velmora_test(name SOURCES ... [DEPS libs])      GoogleTest binary under ctest
#   velmora_benchmark(name SOURCES ... [DEPS libs]) Google Benchmark binary
#   velmora_fuzz(name [SOURCES ...] DEPS libs)      libFuzzer target fuzz_<name>
#
# Include paths are rooted at the repository: #include "platform/bytes/ByteArray.h".

function(velmora_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS} velmora_warnings)
endfunction()

function(velmora_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} velmora_warnings)
endfunction()

function(velmora_test name)
  # tests/support joins a benchmark build for its libraries; its tests do not.
  if(NOT VELMORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock velmora_warnings)
  # Tests find the source tree, the build tree and the assembled resource folder
  # through these string macros, whether ctest or a person runs them.
  target_compile_definitions(${name} PRIVATE
    VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELMORA_BINARY_DIR="${PROJECT_BINARY_DIR}"
    VELMORA_RESOURCE_DIR="${VELMORA_RESOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()

function(velmora_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark velmora_warnings)
endfunction()

# A libFuzzer target built from <name>.cpp (or SOURCES) beside the calling
# CMakeLists.txt; its seeds live in tests/fuzz/corpus/<name>/. Built only when
# VELMORA_FUZZ is on (see docs/fuzzing.md); a no-op otherwise.
function(velmora_fuzz name)
  if(NOT VELMORA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    set(A_SOURCES ${name}.cpp)
  endif()
  add_executable(fuzz_${name} ${A_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS} velmora_warnings)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(fuzz_${name} PRIVATE VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # scripts/fuzz builds this one target: the fuzz targets and what they link.
  if(NOT TARGET fuzz_targets)
    add_custom_target(fuzz_targets)
  endif()
  add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# The sample resource folder that the build assembles from resources/: each leaf
# under resources/ adds an ALL custom target that writes into it.
set(VELMORA_RESOURCE_DIR "${PROJECT_BINARY_DIR}/sample-resources" CACHE INTERNAL "")
file(MAKE_DIRECTORY "${VELMORA_RESOURCE_DIR}")
