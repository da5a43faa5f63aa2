# The expedition road's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(sarvekRoad_messages DEPS client_sarvekRoad)
