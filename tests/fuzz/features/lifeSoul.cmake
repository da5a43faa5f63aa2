# The life souls' fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(lifeSoul_messages DEPS client_lifeSoul_protocols)
