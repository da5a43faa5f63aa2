# The gift packs' fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(libao_answers DEPS devserver_lib tools_recordbuilder platform_codec)
