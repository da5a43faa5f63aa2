# The LostTower screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(lostTower_messages DEPS client_lostTower)
