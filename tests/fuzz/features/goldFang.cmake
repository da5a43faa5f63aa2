# The gem workshop's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(goldFang_messages DEPS client_smithy_protocols)
