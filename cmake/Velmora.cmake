# Helpers for the project's leaf CMakeLists.txt files.
#
#   velmora_library(name SOURCES a.cpp ... [DEPS public libs] [PRIVATE_DEPS libs])
#   velmora_executable(name SOURCES ... [DEPS libs])
#   velmora_test(name SOURCES ... [DEPS libs] [ALONE]) GoogleTest cases under ctest
#   velmora_benchmark(name SOURCES ... [DEPS libs]) Google Benchmark binary
#   velmora_fuzz(name [SOURCES ...] DEPS libs)      libFuzzer target fuzz_<name>
#                                                   (test builds: one seed replay)
#
# Include paths are rooted at the repository: #include "platform/bytes/ByteArray.h".

# The libraries and programs compile in batches (CMake's unity build): the
# sources of one target, VELMORA_UNITY_BATCH at a time, form one translation
# unit, so the headers they share are read and their templates instantiated
# once a batch instead of once a source. Names private to a source (anonymous
# namespaces, static functions, file-local using-declarations and macros)
# therefore share a unit with those of the target's other sources: they must
# differ from them. A source that cannot share a unit sets
# SKIP_UNITY_BUILD_INCLUSION with a comment why. VELMORA_UNITY=OFF compiles
# each source alone.
option(VELMORA_UNITY "Compile each library's and program's sources in batches" ON)
set(VELMORA_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")
function(_velmora_unity name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VELMORA_UNITY}
                                           UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH})
  # GCC takes a batch's sources for headers and warns of every type there
  # that holds a type of its source's anonymous namespace: true of a header,
  # never of a source.
  if(VELMORA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # A batch includes its sources by their absolute paths, so __FILE__ (in
  # assert and GoogleTest's messages) would name the clone's folder and the
  # compiler cache of another clone would miss: it names the path from the
  # repository's root instead.
  if(VELMORA_UNITY)
    target_compile_options(${name} PRIVATE "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
  endif()
endfunction()

function(velmora_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  _velmora_unity(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS} velmora_warnings)
endfunction()

function(velmora_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _velmora_unity(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} velmora_warnings)
endfunction()

# The tests of a tree build into one program per tree, linked once: the
# platform's (tests/platform), the client's framework folders, the client's
# feature folders and the tools' (see _velmora_test_program). A velmora_test
# there compiles its folder's sources, in unity batches as a library's (a
# folder whose sources share a fixture's or helper's name sets UNITY_BUILD OFF
# on its target), into an object library of its own name
# (its compile definitions and resource dependencies stay its own) and lends
# them to the program; each GoogleTest case of its sources becomes the ctest
# test "<name>.<Suite>.<Case>", labelled <name>, run alone in its process in
# the folder's build directory as before. The suites of a folder are the
# first arguments of the TEST, TEST_F and TEST_P lines of its sources (read
# after each link), so a suite name belongs to one folder of a program. Elsewhere (app, deps, e2e,
# support), or with ALONE, a velmora_test is a program of its own.
function(_velmora_test_program out)
  file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  file(STRINGS "${PROJECT_SOURCE_DIR}/client/framework-folders.txt" _framework REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/client/framework-folders.txt")
  set(_program "")
  if(_rel MATCHES "^tests/platform(/|$)")
    set(_program platform_tests)
  elseif(_rel STREQUAL "tests/client")
    set(_program client_framework_tests)
  elseif(_rel MATCHES "^tests/client/([^/]+)")
    if(CMAKE_MATCH_1 IN_LIST _framework)
      set(_program client_framework_tests)
    else()
      set(_program client_feature_tests)
    endif()
  elseif(_rel MATCHES "^tests/tools(/|$)")
    set(_program tools_tests)
  endif()
  set(${out} "${_program}" PARENT_SCOPE)
endfunction()

# Tests, fuzz targets and benchmarks find the source tree, the build tree and
# the assembled resource folder through VELMORA_SOURCE_DIR, VELMORA_BINARY_DIR
# and VELMORA_RESOURCE_DIR (tests/support/BuildPaths.h, on their compile line),
# whether ctest or a person runs them. The folders themselves are in one
# generated source that only the link sees: no compile line holds a clone's
# path, so the compiler cache shares every object between clones.
function(_velmora_build_paths name)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include tests/support/BuildPaths.h>")
  target_link_libraries(${name} PRIVATE velmora_build_paths)
endfunction()

function(_velmora_test_setup name)
  _velmora_build_paths(${name})
  # A test's own sources are mostly assertions and fixtures, heavy to optimise
  # and light to run: under the sanitizers they compile unoptimised, while the
  # code they test keeps its level.
  if(VELMORA_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
endfunction()

function(velmora_test name)
  # tests/support joins a benchmark build for its libraries; its tests do not.
  if(NOT VELMORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "ALONE" "" "SOURCES;DEPS" ${ARGN})
  _velmora_test_program(_program)
  if(A_ALONE OR NOT _program)
    add_executable(${name} ${A_SOURCES})
    _velmora_test_setup(${name})
    target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock velmora_warnings)
    gtest_discover_tests(${name}
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300)
    return()
  endif()
  add_library(${name} OBJECT ${A_SOURCES})
  _velmora_unity(${name})
  _velmora_test_setup(${name})
  target_link_libraries(${name} PUBLIC ${A_DEPS} GTest::gtest GTest::gmock PRIVATE velmora_warnings)
  # What the folder finds for itself (find_package in its CMakeLists.txt) and
  # links, the program links too: made global once the folder is read.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _velmora_share_imports [[${name}]])")
  set_property(GLOBAL APPEND PROPERTY VELMORA_TEST_PROGRAMS ${_program})
  set_property(GLOBAL APPEND PROPERTY VELMORA_TESTS_OF_${_program} ${name})
endfunction()

function(_velmora_share_imports name)
  get_property(_local DIRECTORY PROPERTY IMPORTED_TARGETS)
  get_target_property(_links ${name} LINK_LIBRARIES)
  foreach(_l IN LISTS _links)
    if(_l IN_LIST _local)
      set_property(TARGET ${_l} PROPERTY IMPORTED_GLOBAL TRUE)
    endif()
  endforeach()
endfunction()

# Makes the test programs of the trees (see velmora_test) once every folder
# has lent its tests: each links its folders' object libraries, and after
# each link lists its cases and writes their ctest tests
# (cmake/VelmoraTestList.cmake), refusing a case of no folder's suite.
function(velmora_write_test_programs)
  get_property(_programs GLOBAL PROPERTY VELMORA_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES _programs)
  foreach(_program IN LISTS _programs)
    get_property(_tests GLOBAL PROPERTY VELMORA_TESTS_OF_${_program})
    # The folders' sources (those a leaf added with target_sources too), whose
    # suites the program's test list reads after each link, and what the
    # folders link, privately too (an object library passes on only its
    # public links).
    set(_sources "")
    set(_links "")
    foreach(_test IN LISTS _tests)
      get_target_property(_src_dir ${_test} SOURCE_DIR)
      get_target_property(_bin_dir ${_test} BINARY_DIR)
      get_target_property(_test_sources ${_test} SOURCES)
      foreach(_src IN LISTS _test_sources)
        get_filename_component(_abs "${_src}" ABSOLUTE BASE_DIR "${_src_dir}")
        if(_abs MATCHES "\\.(cpp|cc)$")
          list(APPEND _sources "${_test}|${_bin_dir}|${_abs}")
        endif()
      endforeach()
      get_target_property(_test_links ${_test} LINK_LIBRARIES)
      if(_test_links)
        list(APPEND _links ${_test_links})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _links)
    set(_dir "${PROJECT_BINARY_DIR}/tests/${_program}")
    set(_main "${PROJECT_BINARY_DIR}/generated/tests/${_program}.cpp")
    file(CONFIGURE OUTPUT "${_main}" CONTENT
         "// Generated by the build (cmake/Velmora.cmake): the test program ${_program}.\n")
    add_executable(${_program} "${_main}")
    set_target_properties(${_program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${_dir}")
    target_link_libraries(${_program} PRIVATE ${_tests} ${_links} GTest::gtest_main velmora_warnings)
    # Folder test, its working directory and one of its sources, one per line.
    # (A new map relinks the program, so that its list follows.)
    string(REPLACE ";" "\n" _map "${_sources}")
    file(CONFIGURE OUTPUT "${_dir}/sources.txt" CONTENT "${_map}\n" @ONLY)
    set_property(TARGET ${_program} APPEND PROPERTY LINK_DEPENDS "${_dir}/sources.txt")
    set(_list "${_dir}/tests.cmake")
    add_custom_command(TARGET ${_program} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${_program}>" -D "SOURCES=${_dir}/sources.txt"
              -D "OUT=${_list}" -P "${PROJECT_SOURCE_DIR}/cmake/VelmoraTestList.cmake"
      VERBATIM)
    set(_include "${_dir}/include.cmake")
    file(WRITE "${_include}"
         "if(EXISTS \"${_list}\")\n  include(\"${_list}\")\nelse()\n"
         "  add_test(${_program}_NOT_BUILT ${_program}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
  endforeach()
endfunction()

function(velmora_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _velmora_build_paths(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark velmora_warnings)
endfunction()

# A libFuzzer target built from <name>.cpp (or SOURCES) beside the calling
# CMakeLists.txt; its seeds live in tests/fuzz/corpus/<name>/. With
# VELMORA_FUZZ (clang) it links libFuzzer's driver (see docs/fuzzing.md). In a
# test build its sources compile into the object library fuzz_<name>, with its
# entry points renamed to names of its own, and every target joins one program,
# the seed replay (tests/fuzz/SeedReplay.cpp, see velmora_write_fuzz_replay),
# linked once; the ctest test fuzz_seeds.<name> runs it for the target over its
# seeds, under the build's sanitizers.
function(velmora_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    set(A_SOURCES ${name}.cpp)
  endif()
  if(NOT VELMORA_FUZZ)
    if(NOT VELMORA_TESTS)
      return()
    endif()
    string(MAKE_C_IDENTIFIER "${name}" _id)
    add_library(fuzz_${name} OBJECT ${A_SOURCES})
    target_compile_definitions(fuzz_${name} PRIVATE LLVMFuzzerTestOneInput=velmora_fuzz_${_id}_one
                                                    LLVMFuzzerInitialize=velmora_fuzz_${_id}_init)
    target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(fuzz_${name} PUBLIC ${A_DEPS} PRIVATE velmora_warnings)
    _velmora_build_paths(fuzz_${name})
    set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_REPLAYED "${name}")
    add_test(NAME fuzz_seeds.${name}
             COMMAND fuzz_seed_replay ${name} "${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name}"
             WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(fuzz_seeds.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
    return()
  endif()
  add_executable(fuzz_${name} ${A_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS} velmora_warnings)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  _velmora_build_paths(fuzz_${name})
  # scripts/fuzz builds this one target: the fuzz targets and what they link.
  if(NOT TARGET fuzz_targets)
    add_custom_target(fuzz_targets)
  endif()
  add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# Makes the seed replay of a test build once every fuzz target is declared:
# one program, tests/fuzz/fuzz_seed_replay, linking every target's objects
# and libraries, and the generated list that finds a target by its name.
function(velmora_write_fuzz_replay)
  get_property(_names GLOBAL PROPERTY VELMORA_FUZZ_REPLAYED)
  if(VELMORA_FUZZ OR NOT _names)
    return()
  endif()
  set(_declarations "")
  set(_entries "")
  set(_targets "")
  foreach(_name IN LISTS _names)
    string(MAKE_C_IDENTIFIER "${_name}" _id)
    string(APPEND _declarations "extern \"C\" int velmora_fuzz_${_id}_one(const std::uint8_t*, std::size_t);\n"
                                "extern \"C\" __attribute__((weak)) int velmora_fuzz_${_id}_init(int*, char***);\n")
    string(APPEND _entries "        {\"${_name}\", &velmora_fuzz_${_id}_one, &velmora_fuzz_${_id}_init},\n")
    list(APPEND _targets fuzz_${_name})
  endforeach()
  set(_list "${PROJECT_BINARY_DIR}/generated/tests/FuzzTargets.cpp")
  set(_text "// Generated by the build (cmake/Velmora.cmake, velmora_write_fuzz_replay).\n")
  string(APPEND _text "#include \"tests/fuzz/SeedReplay.h\"\n\n${_declarations}\nnamespace fuzz {\n\n")
  string(APPEND _text "std::span<const ReplayTarget> replayTargets() {\n")
  string(APPEND _text "    static const ReplayTarget all[] = {\n${_entries}    };\n    return all;\n}\n\n}  // namespace fuzz\n")
  file(CONFIGURE OUTPUT "${_list}" CONTENT "${_text}" @ONLY)
  add_executable(fuzz_seed_replay "${PROJECT_SOURCE_DIR}/tests/fuzz/SeedReplay.cpp" "${_list}")
  set_target_properties(fuzz_seed_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests/fuzz")
  target_include_directories(fuzz_seed_replay PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(fuzz_seed_replay PRIVATE ${_targets} velmora_build_paths velmora_warnings)
endfunction()

# The sample resource folder that the build assembles from resources/: each leaf
# under resources/ adds an ALL custom target that writes into it.
set(VELMORA_RESOURCE_DIR "${PROJECT_BINARY_DIR}/sample-resources" CACHE INTERNAL "")
file(MAKE_DIRECTORY "${VELMORA_RESOURCE_DIR}")

# The folders of tests/support/BuildPaths.h, for this build tree.
set(_paths_source "${PROJECT_BINARY_DIR}/generated/BuildPaths.cpp")
file(CONFIGURE OUTPUT "${_paths_source}" CONTENT [[// Generated by the build (cmake/Velmora.cmake): this build tree's folders.
namespace velmora_build {
const char* sourceDir() { return "@PROJECT_SOURCE_DIR@"; }
const char* binaryDir() { return "@PROJECT_BINARY_DIR@"; }
const char* resourceDir() { return "@VELMORA_RESOURCE_DIR@"; }
}  // namespace velmora_build
]] @ONLY)
add_library(velmora_build_paths STATIC "${_paths_source}")

# velmora_feature(library NAMESPACE ns): `library` is a feature module whose
# descriptor is `ns::feature()` (its folder's <Name>Feature.cpp). The
# start-up links every feature library and reads their descriptors from the
# list that velmora_write_feature_list generates.
function(velmora_feature library)
  cmake_parse_arguments(A "" "NAMESPACE" "" ${ARGN})
  if(NOT A_NAMESPACE)
    message(FATAL_ERROR "velmora_feature(${library}): NAMESPACE is missing")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMORA_FEATURES "${library}|${A_NAMESPACE}")
endfunction()

# Generates the list of the feature modules (client::builtFeatures()) into the
# start-up library `target` and links `target` to every feature library.
function(velmora_write_feature_list target)
  get_property(_features GLOBAL PROPERTY VELMORA_FEATURES)
  list(SORT _features)
  set(_declarations "")
  set(_entries "")
  set(_libraries "")
  foreach(_f IN LISTS _features)
    string(REPLACE "|" ";" _parts "${_f}")
    list(GET _parts 0 _library)
    list(GET _parts 1 _namespace)
    string(APPEND _declarations "namespace ${_namespace} {\nconst ::basic::FeatureModule& feature();\n}\n")
    string(APPEND _entries "        {\"${_library}\", &::${_namespace}::feature},\n")
    list(APPEND _libraries ${_library})
  endforeach()
  set(_out "${PROJECT_BINARY_DIR}/generated/client/boot/FeatureList.cpp")
  set(_text "// Generated by the build (cmake/Velmora.cmake, velmora_write_feature_list).\n")
  string(APPEND _text "#include \"client/boot/Features.h\"\n\n${_declarations}\nnamespace client {\n\n")
  string(APPEND _text "std::span<const basic::BuiltFeature> builtFeatures() {\n")
  if(_entries)
    string(APPEND _text "    static const basic::BuiltFeature all[] = {\n${_entries}    };\n    return all;\n")
  else()
    string(APPEND _text "    return {};\n")
  endif()
  string(APPEND _text "}\n\n}  // namespace client\n")
  file(CONFIGURE OUTPUT "${_out}" CONTENT "${_text}" @ONLY)
  target_sources(${target} PRIVATE "${_out}")
  target_link_libraries(${target} PUBLIC ${_libraries})
endfunction()
