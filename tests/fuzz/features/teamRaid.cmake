# The team dungeon's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(teamRaid_messages DEPS client_teamRaid_net devserver_lib)
velmora_fuzz(teamRaid_recruit_link DEPS client_shareDataModule)
