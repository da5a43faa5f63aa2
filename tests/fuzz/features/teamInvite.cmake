# The team invitation inbox's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(teamInvite_messages DEPS client_teamInvite)
