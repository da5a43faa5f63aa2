# The ClawCard screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(clawCard_messages DEPS client_clawCard)
