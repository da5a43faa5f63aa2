# The RoleBag screen's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(roleBag_messages DEPS client_roleBag)
