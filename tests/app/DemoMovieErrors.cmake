# Runs the client on a resource folder whose demo movie is missing, and on one
# whose demo movie is not a movie: each run must end with exit code 1 and one
# clear error line naming the movie, never a crash.
#   cmake -DCLIENT=<client> -DSETTINGS=<settings.json> -DWORK=<folder> -P DemoMovieErrors.cmake
foreach(_case missing garbage)
  set(_dir "${WORK}/${_case}")
  file(REMOVE_RECURSE "${_dir}")
  file(MAKE_DIRECTORY "${_dir}")
  file(COPY_FILE "${SETTINGS}" "${_dir}/settings.json")
  if(_case STREQUAL "garbage")
    file(WRITE "${_dir}/demo.vmv" "PK this is not a movie")
  endif()
  execute_process(
    COMMAND "${CLIENT}" --demo --headless --frames 3 --resources "${_dir}" --storage "${_dir}/storage"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 1)
    message(FATAL_ERROR "${_case} demo movie: exit code ${_rc}, not 1\n${_err}")
  endif()
  if(NOT _err MATCHES "client: [^\n]*demo movie [^\n]*demo\\.vmv")
    message(FATAL_ERROR "${_case} demo movie: no error line naming the movie\n${_err}")
  endif()
  if(_err MATCHES "AddressSanitizer|runtime error|terminate called")
    message(FATAL_ERROR "${_case} demo movie: the client crashed\n${_err}")
  endif()
endforeach()
