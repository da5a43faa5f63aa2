# cmake -DSOX=... -DCUES=SoundCues.def -DOUT=<resources>/sound -P GenerateSounds.cmake
file(MAKE_DIRECTORY "${OUT}/cues")
file(STRINGS "${CUES}" _lines REGEX "^X\\(")
set(_freq 440)
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "^X\\([A-Za-z_0-9]+, \"([^\"]+)\"\\).*$" "\\1" _asset "${_line}")
  # A different pitch per cue, 80 ms, quiet.
  math(EXPR _freq "(${_freq} + 37) % 1200 + 300")
  execute_process(
    COMMAND "${SOX}" -n -r 8000 -c 1 -b 16 -t wav "${OUT}/cues/${_asset}.wav" synth 0.08 sine ${_freq} vol 0.3
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sox failed for ${_asset}")
  endif()
endforeach()
set(_tracks login maincity fubenbkg arenabgm losttower fight1 fight2 goldmine miaomuxianshan first zhuanchang1)
set(_freq 196)
foreach(_track IN LISTS _tracks)
  math(EXPR _freq "${_freq} + 22")
  execute_process(
    COMMAND "${SOX}" -n -r 8000 -c 1 -b 16 -t wav "${OUT}/${_track}.mp3" synth 2 sine ${_freq} vol 0.1
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sox failed for ${_track}")
  endif()
endforeach()
file(TOUCH "${OUT}/.generated")
