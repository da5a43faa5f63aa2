# The life souls' fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(lifeSoul_messages DEPS client_lifeSoul_protocols)
velmora_fuzz(lifeSoul_answers DEPS devserver_lib tools_recordbuilder platform_codec)
