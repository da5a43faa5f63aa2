# The mountain cultivation's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(asgard_messages DEPS client_asgard platform_loop)
