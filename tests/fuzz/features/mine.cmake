# The silver mine's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(mine_messages DEPS client_mine)
