# The pet house's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(pet_messages DEPS client_pet)
