# The Hire screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(hire_messages DEPS client_hire)
