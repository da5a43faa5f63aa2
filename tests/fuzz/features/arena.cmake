# The arena's, the leaderboards' and the slavery layouts' fuzz targets
# (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(arena_messages DEPS client_arena client_slavery client_arena_protocols devserver_lib platform_loop)
