# The operations events' fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(opActivity_messages DEPS client_opActivity_protocols)
