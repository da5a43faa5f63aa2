# The friends' fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(friends_messages DEPS client_friends)
velmora_fuzz(friend_answers DEPS devserver_lib platform_codec)
