# The card-draw hall's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(clawCard_messages DEPS client_clawCard devserver_lib platform_loop)
