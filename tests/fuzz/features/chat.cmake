# The chat's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(chat_messages DEPS client_chat devserver_lib platform_codec)
