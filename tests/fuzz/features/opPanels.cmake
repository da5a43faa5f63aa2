# The events panels' stand-in readers (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(opPanels_answers DEPS devserver_lib platform_codec)
