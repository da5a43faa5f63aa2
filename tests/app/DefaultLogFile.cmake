# Runs the client without --log: it names its log file in the user's state
# folder on the standard error, and the file holds the run's lines, each
# marked with its run.
#   cmake -DCLIENT=<client> -DRESOURCES=<folder> -DWORK=<folder> -P DefaultLogFile.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "XDG_STATE_HOME=${WORK}/state"
          "${CLIENT}" --headless --frames 3 --resources "${RESOURCES}" --storage "${WORK}/storage"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "exit code ${_rc}\n${_err}")
endif()
set(_log "${WORK}/state/velmora/client.log")
string(FIND "${_err}" "client: the log is in ${_log}" _named)
if(_named EQUAL -1)
  message(FATAL_ERROR "the log file is not named at the start\n${_err}")
endif()
file(READ "${_log}" _text)
if(NOT _text MATCHES "[0-9-]+ [0-9:]+ \\[run [0-9]+\\] \\[info\\] settings: ")
  message(FATAL_ERROR "the log file lacks the settings line\n${_text}")
endif()
