# Writes the ctest tests of a test program (see velmora_write_test_programs in
# cmake/Velmora.cmake), run after each link:
#   cmake -D PROGRAM=<exe> -D SOURCES=<sources.txt> -D OUT=<tests.cmake> -P VelmoraTestList.cmake
# SOURCES holds one "<folder test>|<working directory>|<source>" per line. The
# suites of a folder test are the first arguments of the TEST, TEST_F and
# TEST_P lines of its sources. Each case the program lists becomes the test
# "<folder test>.<Suite>.<Case>", labelled with its folder test, which runs
# that case alone in the folder's build directory. A suite of two folder
# tests, or a case whose suite no folder names, fails the step.
file(STRINGS "${SOURCES}" _entries)
foreach(_e IN LISTS _entries)
  string(REPLACE "|" ";" _parts "${_e}")
  list(GET _parts 0 _test)
  list(GET _parts 1 _dir)
  list(GET _parts 2 _source)
  file(STRINGS "${_source}" _lines REGEX "^[ \t]*TEST(_F|_P)?\\([ \t]*[A-Za-z0-9_]+")
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "TEST(_F|_P)?\\([ \t]*([A-Za-z0-9_]+)")
      continue()
    endif()
    set(_suite "${CMAKE_MATCH_2}")
    if(DEFINED _folder_${_suite} AND NOT _folder_${_suite} STREQUAL _test)
      message(FATAL_ERROR "${PROGRAM}: the suite ${_suite} is defined by two test folders, "
                          "${_folder_${_suite}} and ${_test}; give one of them another name")
    endif()
    set(_folder_${_suite} "${_test}")
    set(_dir_${_suite} "${_dir}")
  endforeach()
endforeach()

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE _out RESULT_VARIABLE _rc TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${_rc})")
endif()
string(REPLACE ";" "\\;" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")

set(_text "# Generated after the link of ${PROGRAM} (cmake/VelmoraTestList.cmake).\n")
set(_current "")
set(_count 0)
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    # A suite: "Suite.", "Prefix/Suite." (values), "Suite/0." (types).
    set(_current "${CMAKE_MATCH_1}")
    string(REPLACE "/" ";" _names "${_current}")
    set(_owner "")
    foreach(_n IN LISTS _names)
      if(DEFINED _folder_${_n})
        set(_owner "${_n}")
      endif()
    endforeach()
    if(NOT _owner)
      message(FATAL_ERROR "${PROGRAM}: the suite ${_current} belongs to no test folder "
                          "(its TEST line is not of the form read by velmora_test)")
    endif()
  elseif(_line MATCHES "^  ([^ ]+)")
    set(_case "${CMAKE_MATCH_1}")
    if(_case MATCHES "^DISABLED_" OR _current MATCHES "^DISABLED_")
      continue()
    endif()
    set(_name "${_folder_${_owner}}.${_current}.${_case}")
    string(APPEND _text
      "add_test([==[${_name}]==] \"${PROGRAM}\" [==[--gtest_filter=${_current}.${_case}]==])\n"
      "set_tests_properties([==[${_name}]==] PROPERTIES WORKING_DIRECTORY \"${_dir_${_owner}}\" "
      "TIMEOUT 300 LABELS [==[${_folder_${_owner}}]==])\n")
    math(EXPR _count "${_count} + 1")
  endif()
endforeach()
file(WRITE "${OUT}.new" "${_text}")
file(RENAME "${OUT}.new" "${OUT}")
message(STATUS "${PROGRAM}: ${_count} tests")
