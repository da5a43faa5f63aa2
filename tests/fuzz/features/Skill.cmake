# The skill screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(Skill_messages DEPS client_skill_protocols client_shareDataModule)
