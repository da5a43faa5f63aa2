# The lucky wheel's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(lotteryActivity_messages DEPS client_lotteryActivity)
