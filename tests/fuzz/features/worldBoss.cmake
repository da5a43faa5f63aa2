# The world boss's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(worldBoss_messages DEPS client_worldBoss_net)
