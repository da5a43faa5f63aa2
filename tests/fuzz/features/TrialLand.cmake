# The Trial screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(TrialLand_messages DEPS client_TrialLand)
