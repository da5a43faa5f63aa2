# The forge's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(smithy_messages DEPS client_smithy_protocols)
