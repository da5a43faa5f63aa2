# The chat's fuzz targets (included by tests/fuzz/CMakeLists.txt).
# chat_messages: the requests as the stand-in reads them; chat_lines: the
# server's lines as the client reads and shows them.
velmora_fuzz(chat_messages DEPS client_chat devserver_lib platform_codec)
velmora_fuzz(chat_lines DEPS client_chat client_shareDataModule platform_text platform_display)
