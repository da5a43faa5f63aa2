# The Guild screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(guild_messages DEPS client_guild)
velmora_fuzz(guild_war_messages DEPS client_guild)
