# The big wheel's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(bigWheel_messages DEPS client_bigWheel)
