# The FortuneCat screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(fortunecat_messages DEPS client_fortunecat)
