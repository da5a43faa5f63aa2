# The guild raid's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(guildRaid_messages DEPS client_guildRaid)
