# The shop's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(mall_messages DEPS client_shareDataModule devserver_lib platform_loop)
